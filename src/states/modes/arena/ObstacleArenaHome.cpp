/*
 * Connects the arena mode to the home screen: home calls the overridden hooks at moments of its
 * visit, and these refresh the arena's button, yard panel, rivals, tutorial hands and tickets.
 * Lasting state sits in the arena manager and its ticket manager; what is kept here is the time of
 * the next free-ticket refresh, set by each yard panel update and polled by the early update. Go
 * on the yard leads through a ticket check, the outro animation and its callback into the
 * progression state. The entry ticket is only checked on this way and not spent.
 */
#include "states/modes/arena/ObstacleArenaHome.h"

#include "data/common/DialogEnterData.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/modes/ObstacleArenaDialogStates.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/localization/L10n.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/ObstacleArenaYardBotSceneController.h"
#include "meta/collection/yard/YardController.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/TutorialState.h"
#include "states/home/HomeState.h"
#include "states/modes/arena/ObstacleArenaIntroState.h"
#include "states/modes/arena/ObstacleArenaTournamentProgressionState.h"
#include "ui/events/arena/ObstacleArenaHomeButtons.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Brisklane {

namespace {

// Used both as the offer named in the no-fill event and as the offer type of the video itself, so
// the two can be matched in analytics.
constexpr const char* ArenaTicketOffer = "obstacle-arena-ticket";

} // namespace

// Home's actions

void ObstacleArenaHome::HandleObstacleArenaAction(HomeState& home) {
    // The checks go from hidden to locked to open: a hidden button ignores the tap, a locked one
    // explains itself in a pop-up.
    if (!ObstacleArenaManager->CanShowEntryButton()) return;
    if (!ObstacleArenaManager->EnoughRunsCompleted()) {
        ObstacleArenaButtonOf(*home.UiController()).ShowPopupLocked();
        // This branch returns before any move to the yard, so the tap on the locked arena is
        // reported here.
        ReportObstacleArenaOpen("icon");
        return;
    }
    // Tapping the button is what tutorial step 1 asks for. The done flag keeps the Complete event
    // from being sent again on later taps, and the intro's play button sets the same flag.
    if (!home.TutorialManager->IsObstacleArenaYardButtonTutorialDone()) {
        ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState::Complete, 1);
        home.TutorialManager->SetTutorialDone(TutorialSecondaryStage::ObstacleArenaYardButtonTutorial);
    }
    TutorialHandHelper::HideHand();
    GoToObstacleArenaYard(home, "icon");
}

void ObstacleArenaHome::HandleObstacleArenaWatchVideoAction(HomeState& home) {
    // Free tickets that are due are granted before the balance is tested, so a player who has just
    // earned one goes straight to play instead of being offered a video.
    ObstacleArenaManager->TicketManager->GrantFreeTicketsIfAvailable();
    if (ObstacleArenaManager->TicketManager->HasEnoughTicketsForTournamentEntry())
        home.PlayGame(RunnerMode::ObstacleArena);
    else
        OpenObstacleArenaTicketOffer(home);
}

void ObstacleArenaHome::GoToObstacleArenaYard(HomeState& home, const std::string& source) {
    home.RestartImpression();
    home.GoToYardAndRefreshUi(home.YardManager->ObstacleArenaYardIndex(), source);
}

// A visit

void ObstacleArenaHome::OnArrive(HomeState&) {
    // What the arena's won stages still owed when the game ended is paid once home is reached.
    ObstacleArenaManager->PayOwedRewards();
}

void ObstacleArenaHome::OnVisit(HomeState& home, const Engine::Trackable& visit) {
    // The handler holds home by reference, so it is registered under the visit and not under this
    // part.
    ObstacleArenaManager->ConfigurationChanged.Add(&visit, [&home] { home.UpdateArrowsVisibility(); });
}

void ObstacleArenaHome::OnEntered(HomeState& home, const Payload& data) {
    // A payload of another type, or none, gives null and leaves the player where home put them.
    // The intro's play button sets the flag, with "auto-open" as the source.
    const auto request = data.Shared<HomeStateData>();
    if (request && request->RefreshObstacleArenaYard) GoToObstacleArenaYard(home, request->ObstacleArenaOpenSource);
}

void ObstacleArenaHome::OnLeave(HomeState& home) {
    HideObstacleArenaYardBots(home.YardManager->CurrentYardController);
}

void ObstacleArenaHome::OnEarlyUpdate(HomeState& home) {
    // With nothing scheduled the time is MaxValue, so this stays false. A refresh always sets a
    // new time, so one that came due does not fire again on the next update.
    if (Engine::Clock::UtcNow() >= _nextObstacleArenaTicketRefreshTime) TryRefreshObstacleArenaTickets(home);
}

void ObstacleArenaHome::OnRefreshed(HomeState& home, HomeUiController& ui) {
    // The button goes first because its update tries the unlock, and the yard panel's ticket
    // schedule then reads the unlocked state.
    UpdateObstacleArenaButtonVisibility(ui);
    UpdateObstacleArenaYardUiVisuals(home, ui);
    // Tried here and not in OnLateUpdated, since showing a hand also sends a Show event.
    TryShowObstacleArenaTutorial(home, ui);
}

void ObstacleArenaHome::OnLateUpdated(HomeState& home, HomeUiController& ui) {
    UpdateObstacleArenaButtonVisibility(ui);
    UpdateObstacleArenaYardUiVisuals(home, ui);
}

void ObstacleArenaHome::OnResume(HomeState& home) {
    // Refreshes without looking at the scheduled time, so tickets that came due in the meantime
    // appear at once.
    TryRefreshObstacleArenaTickets(home);
}

void ObstacleArenaHome::OnYardChosen(HomeState& home, int index, const std::string& source) {
    if (index != home.YardManager->ObstacleArenaYardIndex()) return;
    ReportObstacleArenaOpen(source);
    // Done on the way in, while the player is still on another yard: once there, the yard panel
    // shows this name. Choosing the arena's yard again while on it changes nothing.
    if (!home.YardManager->IsOnObstacleArenaYard()) ObstacleArenaManager->AssignPlayerNameIfNeeded();
}

std::optional<RunnerMode> ObstacleArenaHome::YardMode(const HomeState& home) const {
    if (!home.YardManager->IsOnObstacleArenaYard()) return std::nullopt;
    return RunnerMode::ObstacleArena;
}

std::optional<int> ObstacleArenaHome::YardLeftOfFirst(const HomeState& home) const {
    if (!ObstacleArenaManager->CanShowEntryButton()) return std::nullopt;
    return home.YardManager->ObstacleArenaYardIndex();
}

std::optional<int> ObstacleArenaHome::WayBackFromYard(const BaseHomeState& home) const {
    if (!home.YardManager->IsOnObstacleArenaYard()) return std::nullopt;
    return home.YardManager->SelectedYardBeforeGoingToObstacleYardIndex;
}

bool ObstacleArenaHome::ShowsLeftArrow(const BaseHomeState&) const {
    // Stricter than YardLeftOfFirst: an arena that is visible but still locked has its place
    // beside the first yard, yet gets no arrow.
    return ObstacleArenaManager->CanShowEntryButton() && ObstacleArenaManager->EnoughRunsCompleted();
}

bool ObstacleArenaHome::ClearsYard(const BaseHomeState& home) const {
    return home.YardManager->IsOnObstacleArenaYard();
}

std::optional<RunnerMode> ObstacleArenaHome::OnPlayData(BaseHomeState&, const Payload& data) {
    // The payload's type is the proof that a ticket video was watched:
    // OpenObstacleArenaTicketOffer attaches it to the PlayGame action. Other play requests get no
    // ticket and no mode from here.
    const auto reward = data.Shared<ObstacleArenaTicketVideoRewardData>();
    if (!reward) return std::nullopt;
    ObstacleArenaManager->TicketManager->GrantAdTicketReward();
    return reward->Mode;
}

// The arena's yard

void ObstacleArenaHome::ReportObstacleArenaOpen(const std::string& source) {
    // The second argument marks openings without a tap: "icon" gives false, "auto-open" gives
    // true, and the source is passed on as well.
    ObstacleArenaBqEvents::AddBqEventObstacleArenaOpen(ObstacleArenaManager->TicketManager->Balance(),
                                                       source == "auto-open", source,
                                                       ObstacleArenaManager->IsUnlocked());
}

void ObstacleArenaHome::UpdateObstacleArenaButtonVisibility(HomeUiController& ui) {
    // The unlock is tried before the visibility is read, so a player who has just met the
    // condition sees the button change in this same update.
    ObstacleArenaManager->TryUnlock();
    if (!ObstacleArenaManager->CanShowEntryButton()) return SetObstacleArenaButtonVisuals(ui, false, {});
    const int requiredRuns = Need(ObstacleArenaManager->Configuration()).RequiredNumberOfRuns;
    SetObstacleArenaButtonVisuals(
        ui, true, {requiredRuns, ObstacleArenaManager->EnoughRunsCompleted(), L10n::IsArabicLanguage()});
}

// Pushes name, balance and cost to the panel, then plans the next refresh from the same state. Go
// stays available for a tournament under way even at a balance of 0, because resuming it costs no
// ticket.
void ObstacleArenaHome::UpdateObstacleArenaYardUiVisuals(const HomeState& home, HomeUiController& ui) {
    const ObstacleArenaTicketManager& tickets = *ObstacleArenaManager->TicketManager;
    const bool isThere = home.YardManager->IsOnObstacleArenaYard();
    SetObstacleArenaYardUiVisuals(ui, isThere,
                                  {.Nickname = isThere ? ObstacleArenaManager->PlayerName() : std::nullopt,
                                   .CanEditNickname = ObstacleArenaManager->CanEditPlayerName(),
                                   .TicketBalance = tickets.Balance(),
                                   .EntryTicketCost = tickets.TournamentEntryTicketCost(),
                                   .CanStartTournament = tickets.HasEnoughTicketsForTournamentEntry() ||
                                                         ObstacleArenaManager->TournamentUnderWay()});
    ScheduleObstacleArenaTicketRefresh(home);
}

// Shows at most one hand: step 2 on the arena's yard until Go was used, elsewhere step 1 at the
// home button. Step 1 waits until the intro was seen and enough runs are completed, so it never
// points at a locked arena.
void ObstacleArenaHome::TryShowObstacleArenaTutorial(const HomeState& home, HomeUiController& ui) {
    if (home.YardManager->IsOnObstacleArenaYard()) {
        if (home.TutorialManager->IsObstacleArenaGoTutorialDone()) return;
        ShowObstacleArenaGoButtonTutorialHand(ui);
        ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState::Show, 2);
    } else if (home.GameStateManager->Joined<ObstacleArenaIntroState>()->WasAlreadyShown() &&
               ObstacleArenaManager->EnoughRunsCompleted() &&
               !home.TutorialManager->IsObstacleArenaYardButtonTutorialDone()) {
        ShowObstacleArenaYardButtonTutorialHand(ui);
        ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState::Show, 1);
    }
}

void ObstacleArenaHome::UpdateObstacleArenaYardBots(const HomeState& home, const Ref<YardController>& previousYard) {
    // The rivals of the yard being left are hidden first, whichever yard comes next; an ordinary
    // yard then ends at the check below.
    HideObstacleArenaYardBots(previousYard);
    const Ref<YardController> yard = home.YardManager->CurrentYardController;
    // Yields null for a yard without the arena's lobby, hence the test before Init and Show.
    ObstacleArenaYardBotSceneController* const lobby = ObstacleArenaYardBotSceneController::Of(yard);
    if (!home.YardManager->IsOnObstacleArenaYard() || !lobby) return;
    lobby->Init(*home.CharacterManager, *home.Character3DManager, *ObstacleArenaManager, *yard);
    lobby->Show();
}

void ObstacleArenaHome::HideObstacleArenaYardBots(const Ref<YardController>& yard) {
    if (ObstacleArenaYardBotSceneController* const lobby = ObstacleArenaYardBotSceneController::Of(yard)) lobby->Hide();
}

// Tickets

bool ObstacleArenaHome::ShouldTrackObstacleArenaTicketRefresh(const BaseHomeState& home) const {
    return home.YardManager->IsOnObstacleArenaYard() && ObstacleArenaManager->IsUnlocked();
}

void ObstacleArenaHome::TryGrantObstacleArenaTicketsForYard(const HomeState& home) {
    // Runs on each arrival at a yard. Until the arena is unlocked even the initial tickets are
    // held back.
    if (!ShouldTrackObstacleArenaTicketRefresh(home)) return;
    ObstacleArenaManager->TicketManager->GrantInitialTicketsIfNeeded();
    ObstacleArenaManager->TicketManager->GrantFreeTicketsIfAvailable();
}

void ObstacleArenaHome::ScheduleObstacleArenaTicketRefresh(const HomeState& home) {
    // A zero wait stands for nothing to wait for, whether the player is elsewhere, the arena is
    // locked or no ticket is coming. At 12:00 a wait of 20 minutes schedules 12:20; a zero wait
    // schedules MaxValue, which never comes due.
    const TimeSpan wait = ShouldTrackObstacleArenaTicketRefresh(home)
                              ? ObstacleArenaManager->TicketManager->GetTimeUntilNextFreeTicket()
                              : TimeSpan::Zero();
    _nextObstacleArenaTicketRefreshTime =
        wait > TimeSpan::Zero() ? Engine::Clock::UtcNow() + wait : DateTime::MaxValue();
}

void ObstacleArenaHome::TryRefreshObstacleArenaTickets(const HomeState& home) {
    // The grant comes before the panel update, so the panel shows the new balance. The update runs
    // even when nothing is tracked, because it also replaces the time that has come due.
    if (ShouldTrackObstacleArenaTicketRefresh(home)) ObstacleArenaManager->TicketManager->GrantFreeTicketsIfAvailable();
    UpdateObstacleArenaYardUiVisuals(home, *home.UiController());
}

// From Go on the arena's yard into a tournament

void ObstacleArenaHome::TryPlayingObstacleArenaYardOutroAnimation(BaseHomeState& home) {
    // A tournament under way goes on without another ticket.
    if (!ObstacleArenaManager->TournamentUnderWay() &&
        !ObstacleArenaManager->TicketManager->HasEnoughTicketsForTournamentEntry()) {
        // No outro follows on this path, so home's controls are given back before the dialog
        // explains the missing tickets.
        home.SetUiInteractable(true);
        home.DialogStateManager->OpenDialog(home.DialogStateManager->Joined<ObstacleArenaNoTicketsDialogState>());
        return;
    }
    ObstacleArenaYardBotSceneController* const lobby =
        ObstacleArenaYardBotSceneController::Of(home.YardManager->CurrentYardController);
    if (!lobby) return;

    // Step 2 is the tutorial's last, so its completion is followed at once by the Finished event,
    // both sent a single time.
    if (!home.TutorialManager->IsObstacleArenaGoTutorialDone()) {
        ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState::Complete, 2);
        ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState::Finished, 2);
        home.TutorialManager->SetTutorialDone(TutorialSecondaryStage::ObstacleArenaGoTutorial);
    }
    home.UiController()->DismissTutorialHands();
    // Stays blocked through the outro; StartObstacleArenaTournament lifts it.
    home.UiController()->SetCharacterUpgradeAnimationBlocked(true);
    lobby->PlayBotAnimation();
    lobby->PlayPlayerAnimation();
    // The change of state waits for the camera's callback, so the outro is seen before home is
    // left. The callback uses both this part and home, which must still exist when it comes.
    home.UiController()->BuilderCamera->PlayObstacleArenaOutroCameraAnimation(
        [this, &home] { StartObstacleArenaTournament(home); });
}

void ObstacleArenaHome::StartObstacleArenaTournament(BaseHomeState& home) {
    home.UiController()->SetCharacterUpgradeAnimationBlocked(false);
    // Read before the progress reset, so that the reset cannot influence the answer.
    const bool resumed = ObstacleArenaManager->TournamentUnderWay().has_value();
    ObstacleArenaManager->ResetPlayerProgress();
    // A resumed tournament was counted and reported when it first began, so it skips both.
    if (resumed) {
        home.ChangeState(home.GameStateManager->Joined<ObstacleArenaTournamentProgressionState>());
        return;
    }
    const auto rewards = ObstacleArenaManager->GetTournamentRewardSession();
    // Sent before the counter goes up: a player's third tournament reports 2 started before it.
    // Without a final reward the currency id is empty.
    ObstacleArenaBqEvents::AddTournamentStartBqEvent(
        ObstacleArenaManager->GetTotalTournamentsCompleted(), ObstacleArenaManager->GetTotalTournamentsStarted(),
        rewards && rewards->FinalReward ? rewards->FinalReward->CurrencyId : "");
    ObstacleArenaManager->IncreaseTotalTournamentsStarted();
    home.ChangeState(home.GameStateManager->Joined<ObstacleArenaTournamentProgressionState>());
}

void ObstacleArenaHome::OpenObstacleArenaTicketOffer(BaseHomeState& home) {
    // Being offline has its own dialog and is tested first, so it is not reported as a lack of
    // videos.
    if (!AppPlugin::IsNetworkAvailable()) {
        home.DialogStateManager->OpenDialog(home.DialogStateManager->NoInternetConnectionDialogState);
        return;
    }
    // A ticket reward of 0 or less is treated like a missing video, since watching would earn
    // nothing.
    if (!home.VideoClipManager->CanShowVideoForReward() ||
        ObstacleArenaManager->TicketManager->AdTicketRewardAmount() <= 0) {
        ObstacleArenaBqEvents::AddObstacleArenaVideoOfferEvent("video-offers", "object-no-fill", ArenaTicketOffer);
        home.DialogStateManager->OpenDialog(home.DialogStateManager->NoVideoFillDialogState);
        return;
    }

    const auto video = std::make_shared<WatchVideoDialogData>();
    // After the video home receives PlayGame with this data; OnPlayData recognises its type,
    // grants the ticket and names the arena as the mode to play.
    video->SuccessAction = GameAction::PlayGame;
    video->SuccessActionData = std::make_shared<ObstacleArenaTicketVideoRewardData>();
    video->EventCustomData = JSONClass();
    video->EventCustomData["offerType"] = "video";
    video->AnalyticsEntryPoint = "tournament-entry";
    video->AnalyticsOfferType = ArenaTicketOffer;
    home.DialogStateManager->OpenDialog(home.DialogStateManager->RewardWatchVideoDialogState, video);
}

} // namespace Korvalen::Brisklane
