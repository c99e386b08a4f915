#include "app/joins/ModeJoin.h"
#include "dialogs/modes/RaceDialogStates.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "modes/RunnerAnalytics.h"
#include "modes/race/MultiplayerManager.h"
#include "modes/race/RaceRankingsManager.h"
#include "modes/race/RaceRun.h"
#include "modes/race/RaceRunAnalytics.h"
#include "platform/native/AntiAddictionManager.h"
#include "player/TutorialManager.h"
#include "runner/session/RunnerManager.h"
#include "states/home/HomeState.h"
#include "states/modes/LeaderboardsMenuState.h"
#include "states/modes/race/RaceConsumableSelectionState.h"
#include "states/modes/race/RaceGameOverState.h"
#include "states/modes/race/RaceHome.h"
#include "states/run/RunnerState.h"
#include "ui/run/race/OverdriveUiController.h"
#include "ui/run/race/RaceHighScoresButton.h"
#include "ui/run/race/RaceHud.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection MultiplayerMenuSection();
BrskDeveloperMenuSection MultiplayerTutorialMenuSection();
BrskDeveloperMenuSection MultiplayerDialogsMenuSection();
#endif

namespace {

// At every run's start the race tutorial's step that points at the overdrive's button readies its hand.
void TeachOverdrive(RunnerState& run) {
    MultiplayerManager& races = *run.RunnerManager->MultiplayerManager;
    const bool teachOverdrive = races.MultiplayerTutorialState() == MultiplayerTutorialState::OverdriveButton;
    if (const auto overdrive = run.UiController()->OverdriveUiController)
        overdrive->CanShowTutorialHand = teachOverdrive;
    if (teachOverdrive) races.DoTutorialShowAnalytics();
}

// Once the player has run enough runs of any kind for races to open, each saved run reports that they are open.
void ReportRacesUnlocked(RunnerState& run) {
    MultiplayerManager& races = *run.RunnerManager->MultiplayerManager;
    if (races.NumberOfRunsLeftToShowMultiplayer() == 0) races.AddEventMultiplayerUnlocked();
}

// The hub of score boards offers the race rankings once races are open and the player has been told of them.
void ShowRaceRankingsButton(LeaderboardsMenuState& hub) {
    const MultiplayerManager& races = Need(hub.GameStateManager->Services->Find<MultiplayerManager>());
    RegisterRaceHighScoresClick(*hub.UiController());
    SetRaceHighScoresButtonVisibility(
        *hub.UiController(), races.IsMultiplayerEnabled && hub.TutorialManager->IsMultiplayerUnlockedTutorialDone());
}

class Join : public ModeJoin {
    static bool ActionOpenMultiplayerYard(HomeState& home, const Payload&) {
        RaceHome& races = Find<RaceHome>(*home.GameStateManager->Services);
        if (races.MultiplayerManager->StatusOfMultiplayerButtonOnCurrentYard() == MultiplayerButtonStatus::Enabled)
            races.GoToRaceYard(home);
        else
            home.DialogStateManager->OpenDialog(home.DialogStateManager->Joined<MultiplayerUnlockInfoDialogState>());
        return true;
    }

public:
    void AddRunModes(std::vector<const RunMode*>& kinds) const override {
        static const RaceRun race;
        kinds.push_back(&race);
    }

    void CreateManagers(ManagerMaker& maker) const override {
        maker.Offer<MetaNicknames>(maker.Make<MultiplayerManager>());
        maker.Make<RaceRankingsManager>();
        // Home's part is made with the managers, so that home's action finds it as it finds a manager.
        maker.Make<RaceHome>();
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        if (phase == JoinPhase::Offers) Find<MultiplayerManager>(services).Init();
    }

    // Home's Go on the race yard opens the lobby (RaceRun); the race's result follows it.
    void CreateStates(BrskGameStateManager& machine) const override {
        MakeLobby<RaceConsumableSelectionState>(machine, RunnerMode::Race);
        MakeScreenAfter<RaceGameOverState>(machine, RunnerMode::Race);
    }

    void InitStates(const GameStates& states) const override {
        states.Joined<RaceConsumableSelectionState>()->Init();
        states.RunnerState->OnRunStarted.Add(&TeachOverdrive);
        states.RunnerState->OnRunSaved.Add(&ReportRacesUnlocked);
        states.LeaderboardMenuState->OnMenuOpened.Add(&ShowRaceRankingsButton);
    }

    void CreateDialogs(BrskDialogStateManager& machine) const override {
        // It tells of races once they open, so it waits for no pop-up's turn.
        MakeDialog<MultiplayerUnlockedDialogState>(machine, {.OpensByItself = true});
        MakeDialog<MultiplayerUnlockInfoDialogState>(machine);
        MakeDialog<StartRaceWithPowerupWatchVideoDialogState>(machine);
    }

    void AddRunAnalytics(RunnerAnalytics& analytics, const Services&) const override {
        analytics.AddKind(RunnerMode::Race, std::make_unique<RaceRunAnalytics>());
    }

    // The race yard, with the weekly race's timer on it, and the chequered flag that leads there.
    void AddHomeButtons(HomeButtons& buttons, const Services& services) const override {
        buttons.Add(Find<RaceHome>(services));
    }

    void AddInterruptibleTransitions(Enterprise::AntiAddictionStateTransitions& transitions) const override {
        transitions.AddInterruptibleTransition("RunnerState", "RaceGameOverState");
    }

    void AddHomeActions(HomeActions& actions) const override {
        // The chequered flag leads to the race yard once races are open, and tells what opens them before.
        actions.Add(GameAction::OpenMultiplayerYard, ActionOpenMultiplayerYard);
    }

    // The place, the clock and the track's map of every race-like run, the contest's kinds' too.
    void AddRunnerHudParts(RunnerHudParts& parts, const Services&) const override {
        parts.Add(std::make_unique<RaceHud>());
    }

#if BRISKLANE_DEVELOPMENT
    void AddDeveloperMenuSections(BrskDeveloperMenuSections& sections) const override {
        sections.Add(MultiplayerMenuSection());
        sections.Add(MultiplayerTutorialMenuSection());
        sections.Add(MultiplayerDialogsMenuSection());
    }
#endif
};

} // namespace

const ModeJoin& RaceJoin() {
    static const Join join;
    return join;
}

} // namespace Korvalen::Brisklane
