/*
 * Joins the daily contest, which has two kinds of run, time trial and survival, each with its own
 * selection, lobby and game-over screens. Home's contest action carries the kind as its payload,
 * and StartDailyContest turns it into the matching selection screen. One manager serves both kinds
 * and is made from the grid configuration. The managers must exist before the run analytics are
 * added, and the screens before InitStates runs.
 */
#include "app/joins/ModeJoin.h"
#include "data/common/DefaultGridConfig.h"
#include "dialogs/modes/DailyContestDialogStates.h"
#include "foundation/util/Assert.h"
#include "modes/RunnerAnalytics.h"
#include "modes/contest/ContestRunAnalytics.h"
#include "modes/contest/ContestRuns.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/contest/DailyContestVideoOffers.h"
#include "states/home/HomeState.h"
#include "states/modes/contest/SurvivalConsumableSelectionState.h"
#include "states/modes/contest/SurvivalGameOverState.h"
#include "states/modes/contest/SurvivalSelectionState.h"
#include "states/modes/contest/TimeTrialConsumableSelectionState.h"
#include "states/modes/contest/TimeTrialGameOverState.h"
#include "states/modes/contest/TimeTrialSelectionState.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection DailyContestMenuSection();
#endif

namespace {

bool StartDailyContest(HomeState& home, const Payload& mode) {
    // TryAs checks that the payload holds a run mode at all, before As reads it on the next line.
    Assert::NotNull(mode.TryAs<RunnerMode>(), "mode");
    // A payload of RunnerMode::Survival leads to SurvivalSelectionState. Any mode outside the two
    // contest kinds throws, so a new kind needs a case here as well as its screens below.
    switch (mode.As<RunnerMode>()) {
    case RunnerMode::Survival: home.ChangeState(home.GameStateManager->Joined<SurvivalSelectionState>()); break;
    case RunnerMode::TimeTrial: home.ChangeState(home.GameStateManager->Joined<TimeTrialSelectionState>()); break;
    default: throw Engine::NotSupportedError("mode: {}", mode.ToString());
    }
    return true;
}

class Join : public ModeJoin {
public:
    void AddRunModes(std::vector<const RunMode*>& kinds) const override {
        // The list takes plain pointers and owns nothing, so the two rules are static to outlive
        // every use of it.
        static const TimeTrialRun timeTrial;
        static const SurvivalRun survival;
        kinds.insert(kinds.end(), {&timeTrial, &survival});
    }

    void CreateManagers(ManagerMaker& maker) const override {
        // Given reads the configuration from the services and dereferences it, so it must have
        // been provided before the managers are made. The manager receives a plain pointer, and
        // the configuration keeps ownership.
        maker.Make<DailyContestManager>(maker.Given<DefaultGridConfig>().DailyContestConfig.get());
        maker.Make<DailyContestVideoOffers>();
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        // DailyContestVideoOffers gets no Init here; only the contest manager is started, in the
        // offers phase.
        if (phase == JoinPhase::Offers) Find<DailyContestManager>(services).Init();
    }

    // Home's contest button opens the selection of the day's kind, with the offer's mode (AddHomeActions).
    void CreateStates(BrskGameStateManager& machine) const override {
        // Each lobby and game-over screen is tied to its run mode, by which the machine can tell
        // the two kinds apart.
        MakeLobby<TimeTrialConsumableSelectionState>(machine, RunnerMode::TimeTrial);
        MakeLobby<SurvivalConsumableSelectionState>(machine, RunnerMode::Survival);
        MakeScreenAfter<TimeTrialGameOverState>(machine, RunnerMode::TimeTrial);
        MakeScreenAfter<SurvivalGameOverState>(machine, RunnerMode::Survival);
        // The selection screens have no opening action or deep link, because a single action
        // serves both and StartDailyContest has to pick one by the payload.
        MakeState<TimeTrialSelectionState>(machine);
        MakeState<SurvivalSelectionState>(machine);
    }

    void InitStates(const GameStates& states) const override {
        // Relies on CreateStates having made both lobbies, since the result is used without a test
        // for null.
        states.Joined<TimeTrialConsumableSelectionState>()->Init();
        states.Joined<SurvivalConsumableSelectionState>()->Init();
    }

    void CreateDialogs(BrskDialogStateManager& machine) const override {
        MakeDialog<DailyContestWatchVideoDialogState>(machine);
    }

    void AddRunAnalytics(RunnerAnalytics& analytics, const Services& services) const override {
        analytics.AddKind(RunnerMode::Survival, std::make_unique<SurvivalRunAnalytics>());
        // The time trial's analytics read from the contest manager, while survival's need nothing
        // but the run, so only this one is handed a service.
        analytics.AddKind(RunnerMode::TimeTrial,
                          std::make_unique<TimeTrialRunAnalytics>(Find<DailyContestManager>(services)));
    }

    // The button carries the day's kind.
    void AddHomeActions(HomeActions& actions) const override {
        // Home looks the handler up by this action, so StartDailyContest is reached without home
        // knowing the contest's screens.
        actions.Add(GameAction::DailyContest, StartDailyContest);
    }

#if BRISKLANE_DEVELOPMENT
    void AddDeveloperMenuSections(BrskDeveloperMenuSections& sections) const override {
        sections.Add(DailyContestMenuSection());
    }
#endif
};

} // namespace

const ModeJoin& DailyContestJoin() {
    static const Join join;
    return join;
}

} // namespace Korvalen::Brisklane
