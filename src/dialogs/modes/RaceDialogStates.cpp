/*
 * Drives the race dialogs: the unlock notices, the weekly tournament, its reward, and the video
 * offered for a starting booster. Each state runs the common OnEnter first and then fills its
 * controller from a manager. The actions a state handles itself end in a change to the null state,
 * and the rest go on to the base class. The tournament dialog also checks its end date on each
 * update, and the video state turns the outcome of a video into a game action.
 */
#include "dialogs/modes/RaceDialogStates.h"

#include "engine/core/Cast.h"
#include "engine/core/time/Countdown.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/DialogStates.h"
#include "foundation/util/timers/TimeUtils.h"
#include "modes/race/MultiplayerManager.h"
#include "modes/race/PowerupType.h"
#include "modes/race/WeeklyRacingManager.h"
#include "services/TimerTextHelper.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/SharedEventsManager.h"

namespace Korvalen::Brisklane {

void MultiplayerUnlockedDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    MultiplayerManager->DoTutorialShowAnalytics();
}

void MultiplayerUnlockedDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action != DialogAction::Close && action != DialogAction::BackButton)
        return CommonDialogState::OnAction(action, data);
    // Moving the tutorial on from MultiplayerUnlocked is also what keeps this pop-up from coming
    // back, since CanOpenMasterPopup demands exactly that state. Leaving by the close button and
    // by the back key both count.
    MultiplayerManager->SetTutorialState(MultiplayerTutorialState::MultiplayerYardButton);
    ChangeState(nullptr);
}

std::string MultiplayerUnlockedDialogState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                               MasterPopupResolution& resolution) {
    // Set ahead of the checks so that both refusals below carry GameCriteria; only the path past
    // them replaces it with CanOpen.
    resolution = MasterPopupResolution::GameCriteria;
    if (!MultiplayerManager->IsMultiplayerEnabled) return "Multiplayer is not enabled yet!";
    if (MultiplayerManager->MultiplayerTutorialState() != MultiplayerTutorialState::MultiplayerUnlocked)
        return "MultiplayerManager.MultiplayerTutorialState != MultiplayerTutorialState.MultiplayerUnlocked";
    resolution = MasterPopupResolution::CanOpen;
    return "";
}

void MultiplayerUnlockInfoDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    DialogController()->SetNumberOfRuns(MultiplayerManager->NumberOfRunsLeftToShowMultiplayer());
}

void MultiplayerUnlockInfoDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action != DialogAction::Close && action != DialogAction::BackButton)
        return CommonDialogState::OnAction(action, data);
    ChangeState(nullptr);
}

void WeeklyRacingDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    // The flag outlives a visit, so without this reset a second opening of the same state could
    // never be closed through Close.
    _closing = false;
    const auto config = WeeklyRacingManager->ActiveWeeklyRacingConfig();
    DialogController()->SetData(config ? config->RewardTiers : std::vector<WeeklyRacingRewardTier>{});
    // Without an active tournament the tier list is empty and the end date is the present moment,
    // so the next OnUpdate finds no time left and closes the dialog with "timeout".
    _weeklyRacingEndDate = config ? config->EndDate : Enterprise::TimeUtils::UtcNow();
    DialogController()->PlayEntrySequence();
}

void WeeklyRacingDialogState::OnUpdate() {
    CommonDialogState::OnUpdate();
    const TimeSpan left = Engine::Countdown::Between(Enterprise::TimeUtils::UtcNow(), _weeklyRacingEndDate);
    // Zero counts as ended: with one second left the timer is still drawn, with exactly none the
    // dialog closes and the timer text is not touched.
    if (left <= TimeSpan::Zero()) return Close("timeout");
    if (const auto controller = DialogController())
        controller->UpdateTimer(TimerTextHelper::GetFormattedTimerText(left));
}

void WeeklyRacingDialogState::OnAction(DialogAction action, const Payload& data) {
    // Each way out has its own close type for the event that Close sends. Confirm stands for a
    // click on the background here, not for an acceptance.
    switch (action) {
    case DialogAction::BackButton: return Close("back");
    case DialogAction::Confirm: return Close("background-click");
    case DialogAction::Close: return Close("x");
    default: return CommonDialogState::OnAction(action, data);
    }
}

// Returns false for the reward dialog alone, so that the prize can appear over the tournament.
bool WeeklyRacingDialogState::BlockOtherDialogs(BaseDialogState* other) {
    return !Engine::CastTo<const WeeklyRacingRewardDialogState>(other);
}

void WeeklyRacingDialogState::Close(const std::string& closeType) {
    // Once for each visit: a closing dialog still gets frames while its exit plays.
    if (std::exchange(_closing, true)) return;
    // Sits behind the guard together with the state change, so a timeout during the exit adds no
    // second event after, say, "x".
    WeeklyRacingManager->AddTimerCloseEvent(closeType);
    ChangeState(nullptr);
}

void WeeklyRacingRewardDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    // A claim in the payload is for display only: this path returns before the event and before
    // GiveReward, so showing it again pays nothing.
    if (const auto shown = data.Shared<WeeklyRacingRewardClaim>()) {
        DialogController()->SetData(*shown);
        return DialogController()->PlayEntrySequence();
    }
    // The claim is read and put on screen before GiveReward runs, so the dialog shows the prize as
    // it stood before the payment.
    if (const auto claim = WeeklyRacingManager->RewardToClaim()) {
        WeeklyRacingManager->AddRewardsPopUpEvent(claim->Tier);
        DialogController()->SetData(*claim);
    }
    WeeklyRacingManager->GiveReward();
    DialogController()->PlayEntrySequence();
}

void WeeklyRacingRewardDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action != DialogAction::BackButton && action != DialogAction::Confirm)
        return CommonDialogState::OnAction(action, data);
    ChangeState(nullptr);
}

void StartRaceWithPowerupWatchVideoDialogState::VideoWatchSuccess() {
    WatchVideoManager->DidWatchVideo(WatchVideoType::StartWithPowerup);
    // The choice made here must agree with the name sent in Report; both ask IsOverdrive, so a
    // video for Overdrive selects SelectOverdrive and is reported as "overdrive".
    FireAndClose(IsOverdrive() ? GameAction::SelectOverdrive : GameAction::SelectHelmet, true);
}

void StartRaceWithPowerupWatchVideoDialogState::VideoWatchFail() {
    // The close is queued before the failure action is fired, so the request to leave is already
    // in place when the game reacts.
    EnqueueStateChange(nullptr);
    GameStateManager->FireAction(GameAction::FailedPowerUpForVideo);
}

void StartRaceWithPowerupWatchVideoDialogState::Report(const VideoEvent& event) {
    SharedEventsManager->AddVideoOfferEvent(event.Id, "power-up", 1, event.Rewarded,
                                            IsOverdrive() ? "overdrive" : "helmet", event.CustomData(), true);
}

bool StartRaceWithPowerupWatchVideoDialogState::IsOverdrive() const {
    // Everything but Overdrive is treated as the helmet, so a further PowerupType would need its
    // own case in both callers.
    return EnterData.As<PowerupType>() == PowerupType::Overdrive;
}

} // namespace Korvalen::Brisklane
