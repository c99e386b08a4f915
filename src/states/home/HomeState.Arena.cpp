/*
 * Connects home with the obstacle arena: its entry button, the interface and bots on its yard, its
 * tutorial hands and its tickets. Ticket changes and display go together, as
 * UpdateObstacleArenaYardUiVisuals shows the balance and then sets the time of the next refresh.
 * TryRefreshObstacleArenaTickets grants what is due and calls it again, which keeps the cycle
 * going.
 */
#include "states/home/HomeState.h"

#include "flow/BrskGameStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/localization/L10n.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/ObstacleArenaYardBotSceneController.h"
#include "meta/collection/yard/YardController.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "player/TutorialManager.h"
#include "services/analytics/TutorialState.h"
#include "states/modes/ObstacleArenaIntroState.h"
#include "ui/events/arena/ObstacleArenaHomeButtons.h"
#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Brisklane {

// The second argument is derived from the source: "auto-open" gives true, while "icon" gives
// false.
void HomeState::ReportObstacleArenaOpen(const std::string& source) {
    ObstacleArenaBqEvents::AddBqEventObstacleArenaOpen(ObstacleArenaManager->TicketManager->Balance(),
                                                       source == "auto-open", source,
                                                       ObstacleArenaManager->IsUnlocked());
}

void HomeState::UpdateObstacleArenaButtonVisibility() {
    // Comes first, so that an unlock that has just become possible already counts in the checks
    // below.
    ObstacleArenaManager->TryUnlock();
    if (!ObstacleArenaManager->CanShowEntryButton()) return SetObstacleArenaButtonVisuals(*UiController(), false, {});
    const int requiredRuns = Need(ObstacleArenaManager->Configuration()).RequiredNumberOfRuns;
    SetObstacleArenaButtonVisuals(
        *UiController(), true, {requiredRuns, ObstacleArenaManager->EnoughRunsCompleted(), L10n::IsArabicLanguage()});
}

// Also has to run away from the arena yard, where isThere is false and the same call takes the
// interface down. A tournament under way can be continued even if the tickets do not cover another
// entry.
void HomeState::UpdateObstacleArenaYardUiVisuals() {
    const ObstacleArenaTicketManager& tickets = *ObstacleArenaManager->TicketManager;
    const bool isThere = YardManager->IsOnObstacleArenaYard();
    SetObstacleArenaYardUiVisuals(*UiController(), isThere,
                                  {.Nickname = isThere ? ObstacleArenaManager->PlayerName() : "",
                                   .CanEditNickname = ObstacleArenaManager->CanEditPlayerName(),
                                   .TicketBalance = tickets.Balance(),
                                   .EntryTicketCost = tickets.TournamentEntryTicketCost(),
                                   .CanStartTournament = tickets.HasEnoughTicketsForTournamentEntry() ||
                                                         ObstacleArenaManager->TournamentUnderWay()});
    ScheduleObstacleArenaTicketRefresh();
}

// The steps are shown in different places: step 2 on the arena yard, step 1 on other yards, once
// the intro has been shown and enough runs are completed. Each call reports the step again until
// its tutorial is done.
void HomeState::TryShowObstacleArenaTutorial() {
    if (YardManager->IsOnObstacleArenaYard()) {
        if (TutorialManager->IsObstacleArenaGoTutorialDone()) return;
        ShowObstacleArenaGoButtonTutorialHand(*UiController());
        ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState::Show, 2);
    } else if (GameStateManager->Joined<ObstacleArenaIntroState>()->WasAlreadyShown() &&
               ObstacleArenaManager->EnoughRunsCompleted() &&
               !TutorialManager->IsObstacleArenaYardButtonTutorialDone()) {
        ShowObstacleArenaYardButtonTutorialHand(*UiController());
        ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState::Show, 1);
    }
}

// The old yard's bots are hidden before the checks, so they go even if the new yard has none. A
// null previous yard is accepted.
void HomeState::UpdateObstacleArenaYardBots(const Ref<YardController>& previousYard) {
    HideObstacleArenaYardBots(previousYard);
    const Ref<YardController> yard = YardManager->CurrentYardController;
    if (!YardManager->IsOnObstacleArenaYard() || !yard || !yard->ObstacleArenaYardBotScene) return;
    yard->ObstacleArenaYardBotScene->Init(*CharacterManager, *Character3DManager, *ObstacleArenaManager, *yard);
    yard->ObstacleArenaYardBotScene->Show();
}

void HomeState::HideObstacleArenaYardBots(const Ref<YardController>& yard) {
    if (yard && yard->ObstacleArenaYardBotScene) yard->ObstacleArenaYardBotScene->Hide();
}

// Tickets

bool HomeState::ShouldTrackObstacleArenaTicketRefresh() const {
    return YardManager->IsOnObstacleArenaYard() && ObstacleArenaManager->IsUnlocked();
}

// The initial tickets are granted before the free ones, and both only on the arena yard once the
// arena is unlocked.
void HomeState::TryGrantObstacleArenaTicketsForYard() {
    if (!ShouldTrackObstacleArenaTicketRefresh()) return;
    ObstacleArenaManager->TicketManager->GrantInitialTicketsIfNeeded();
    ObstacleArenaManager->TicketManager->GrantFreeTicketsIfAvailable();
}

void HomeState::ScheduleObstacleArenaTicketRefresh() {
    const TimeSpan wait = ShouldTrackObstacleArenaTicketRefresh()
                              ? ObstacleArenaManager->TicketManager->GetTimeUntilNextFreeTicket()
                              : TimeSpan::Zero();
    // MaxValue means that no refresh is planned. A wait of 10 minutes at 12:00 gives 12:10; a wait
    // of zero, as on other yards, gives MaxValue.
    _nextObstacleArenaTicketRefreshTime =
        wait > TimeSpan::Zero() ? Engine::Clock::UtcNow() + wait : DateTime::MaxValue();
}

void HomeState::TryRefreshObstacleArenaTickets() {
    // Granted before the display is updated, so that the new balance is shown and the next wait is
    // measured after the grant.
    if (ShouldTrackObstacleArenaTicketRefresh()) ObstacleArenaManager->TicketManager->GrantFreeTicketsIfAvailable();
    UpdateObstacleArenaYardUiVisuals();
}

// Home's actions

void HomeState::HandleObstacleArenaAction() {
    if (!ObstacleArenaManager->CanShowEntryButton()) return;
    // Too few runs still count as an attempt to open, so it is reported here before returning.
    if (!ObstacleArenaManager->EnoughRunsCompleted()) {
        ObstacleArenaButtonOf(*UiController()).ShowPopupLocked();
        ReportObstacleArenaOpen("icon");
        return;
    }
    if (!TutorialManager->IsObstacleArenaYardButtonTutorialDone()) {
        ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState::Complete, 1);
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::ObstacleArenaYardButtonTutorial);
    }
    TutorialHandHelper::HideHand();
    GoToObstacleArenaYard("icon");
}

// Free tickets are collected first: if they bring the balance up to the entry cost, the run starts
// and no offer appears.
void HomeState::HandleObstacleArenaWatchVideoAction() {
    ObstacleArenaManager->TicketManager->GrantFreeTicketsIfAvailable();
    if (ObstacleArenaManager->TicketManager->HasEnoughTicketsForTournamentEntry())
        PlayGame(RunnerMode::ObstacleArena);
    else
        OpenObstacleArenaTicketOffer();
}

} // namespace Korvalen::Brisklane
