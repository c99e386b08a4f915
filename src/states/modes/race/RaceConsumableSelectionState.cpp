/*
 * Adds two rivals and power-ups paid for by a video to the common lobby. Entering loads the
 * opponents and picks one way of paying for both buttons, video or dynamite, kept in
 * _powerUpForVideo; with dynamite the presses go on to the base class. A press in video mode opens
 * a dialog and holds back the run, and the same action coming in again with a payload grants the
 * power-up. When videos run out or the connection fails, the lobby falls back to dynamite for the
 * rest of the visit.
 */
#include "states/modes/race/RaceConsumableSelectionState.h"

#include "character/model/CharacterInstance.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/modes/RaceDialogStates.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "modes/race/MultiplayerManager.h"
#include "services/BrskBackendHelper.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "states/home/BaseHomeState.h"

namespace Korvalen::Brisklane {
namespace {

const char* IdOf(PowerupType type) {
    return type == PowerupType::Helmet ? ConsumableSelectionState::HelmetId : ConsumableSelectionState::OverdriveId;
}

} // namespace

void RaceConsumableSelectionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    ConsumableSelectionState::OnEnter(previousState, data);

    // The rivals of an earlier race go before new ones are picked, and the picking comes before
    // the loading that shows them.
    Character3DManager->DestroyBots();
    MultiplayerManager->LoadRandomBotPlayers();
    LogicController()->StartLoadingBots();

    RaceUiController& screen = *UiController();
    const auto& bots = LogicController()->BotInstances;
    // Both slots must exist by now, as at() throws on a missing one; a slot whose figure is not
    // loaded simply gives a null joint.
    screen.Bot1HeadJoint = HeadOf(bots.at(0));
    screen.Bot2HeadJoint = HeadOf(bots.at(1));
    screen.SetPlayer(CharacterManager->GetMultiplayerNickname(), BackendHelper->ClientCountryCode.value_or(""));
    if (const RaceOpponent* first = MultiplayerManager->GetRandomLoadedPlayer(0)) screen.SetBot1(*first);
    if (const RaceOpponent* second = MultiplayerManager->GetRandomLoadedPlayer(1)) screen.SetBot2(*second);

    // Until the tutorial is completed the lobby stays with dynamite, so the tutorial's overdrive
    // press reaches the base method that moves the tutorial on.
    if (VideoClipManager->IsEnvironmentReady() &&
        MultiplayerManager->MultiplayerTutorialState() == MultiplayerTutorialState::Completed)
        PowerUpForVideoAvailable();
    else
        FallbackToDynamites();
    // Needs _powerUpForVideo, which the branch above has just settled. Power-ups from before a
    // shop trip are put back after the reset, so that it cannot undo them.
    screen.ResetForRace(_powerUpForVideo);
    if (const auto selection = data.Shared<ConsumableSelectionData>()) ToggleConsumables(*selection);

    // Removed first, so that entering again never leaves two subscriptions.
    DialogStateManager->OnStateExit.Remove(this, &RaceConsumableSelectionState::OnDialogClose);
    DialogStateManager->OnStateExit.Add(this, &RaceConsumableSelectionState::OnDialogClose);
}

void RaceConsumableSelectionState::OnExit(BaseGameState* nextState, const Payload& data) {
    ConsumableSelectionState::OnExit(nextState, data);
    DialogStateManager->OnStateExit.Remove(this, &RaceConsumableSelectionState::OnDialogClose);
}

void RaceConsumableSelectionState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton:
        // Once both opponents are there, the countdown cannot be stopped.
        if (LogicController()->IsLoadingBots) CloseScreen();
        return;
    // The video gave nothing: the hold on the run is lifted, and the power-ups are offered for
    // dynamite instead.
    case GameAction::FailedPowerUpForVideo: PreventStateChange = false; return FallbackToDynamites();
    default: return ConsumableSelectionState::OnAction(action, data);
    }
}

void RaceConsumableSelectionState::PowerUpForVideoAvailable() {
    if (MultiplayerManager->MultiplayerTutorialState() != MultiplayerTutorialState::Completed) return;
    UiController()->UpdatePowerupButtons(true, false, false);
    _powerUpForVideo = true;
    for (const PowerupType type : {PowerupType::Helmet, PowerupType::Overdrive}) {
        if (!IsTaken(type)) SharedEventsManager->AddVideoOfferEvent("object-show", "power-up", 1, {}, IdOf(type));
    }
}

// Also called in the middle of a visit, so it passes on what is already taken and reports the
// dynamite offer only for what is still open. After a helmet from a video, only the overdrive is
// reported.
void RaceConsumableSelectionState::FallbackToDynamites() {
    UiController()->UpdatePowerupButtons(false, HelmetPowerupSelected, OverdrivePowerupSelected);
    _powerUpForVideo = false;
    for (const PowerupType type : {PowerupType::Helmet, PowerupType::Overdrive}) {
        if (!IsTaken(type))
            SharedEventsManager->AddNoVideoOfferEvent("object-show", "dynamite", "power-up", 1, {}, IdOf(type));
    }
}

bool RaceConsumableSelectionState::IsTaken(PowerupType type) const {
    return type == PowerupType::Helmet ? HelmetPowerupSelected : OverdrivePowerupSelected;
}

void RaceConsumableSelectionState::ActionSelectHelmet(const Payload& data) {
    if (HelmetPowerupSelected) return;
    if (!_powerUpForVideo) return ConsumableSelectionState::ActionSelectHelmet(data);
    SelectForVideo(PowerupType::Helmet, data);
}

void RaceConsumableSelectionState::ActionSelectOverdrive(const Payload& data) {
    if (OverdrivePowerupSelected) return;
    if (!_powerUpForVideo) return ConsumableSelectionState::ActionSelectOverdrive(data);
    SelectForVideo(PowerupType::Overdrive, data);
}

// Called twice for one power-up: by the button without a payload, which opens the video dialog,
// and then with one, which grants it. HelmetPaid and OverdrivePaid are left alone, so a video adds
// nothing to a refund.
void RaceConsumableSelectionState::SelectForVideo(PowerupType type, const Payload& data) {
    if (!data.IsNone()) {
        // The video was watched.
        PreventStateChange = false;
        UiController()->PowerupSelected(type, true);
        if (type == PowerupType::Helmet) {
            LogicController()->ToggleHelmetBeforeStart(true);
            HelmetPowerupSelected = true;
        } else {
            LogicController()->SelectedCharacterInstance()->CharacterData->PlayOverdriveGlowPS();
            OverdrivePowerupSelected = true;
        }
        PreventRefund = true;
        // With no further video ready, the other power-up would have a button that leads nowhere,
        // so it changes to dynamite.
        if (!VideoClipManager->IsEnvironmentReady()) FallbackToDynamites();
        return;
    }
    SharedEventsManager->AddVideoOfferEvent("object-click", "power-up", 1, {}, IdOf(type));
    if (VideoClipManager->IsEnvironmentReady()) {
        // Set before the dialog opens, because the countdown may end behind it; granting the
        // power-up or FailedPowerUpForVideo lifts it again.
        PreventStateChange = true;
        DialogStateManager->OpenDialog(DialogStateManager->Joined<StartRaceWithPowerupWatchVideoDialogState>(),
                                       Payload(type));
    } else {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState.Get());
        // The rivals wait while the connection message is open; OnDialogClose lets them go on.
        LogicController()->PauseLoadingBots();
    }
}

// Hears every dialog that closes and acts only while the connection message is still the current
// one. The video dialog is passed over here, as its outcome arrives as an action.
void RaceConsumableSelectionState::OnDialogClose(BaseDialogState*, const Payload&) {
    if (DialogStateManager->CurrentState() !=
        static_cast<BaseDialogState*>(DialogStateManager->NoInternetConnectionDialogState.Get()))
        return;
    LogicController()->ContinueLoadingBots();
    FallbackToDynamites();
}

} // namespace Korvalen::Brisklane
