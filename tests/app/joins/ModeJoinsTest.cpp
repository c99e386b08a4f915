#include "app/joins/ModeJoin.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/ClassName.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Payload.h"
#include "flow/BrskGameStateManager.h"
#include "flow/GameAction.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "platform/native/AntiAddictionManager.h"
#include "runner/RunMode.h"
#include "states/gameover/GameOverState.h"
#include "support/EngineTest.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

namespace {

/// The run's screen as the rules see it, with the game's real machines and nothing of a run.
class MachinesOnly final : public RunScreen {
public:
    MachinesOnly(BrskGameStateManager& states, BrskDialogStateManager& dialogs) : _states(states), _dialogs(dialogs) {}

    // There is no game here, so a rule that needs one must cope with null.
    Ref<GameController> Game() const override { return nullptr; }
    // Throwing makes a test fail loudly if a rule reaches for a part of the run that it should not
    // need; the run manager below does the same.
    IRunnerHud& Hud() const override { throw std::logic_error("no HUD here"); }
    BrskGameStateManager& States() const override { return _states; }
    BrskDialogStateManager& Dialogs() const override { return _dialogs; }
    RunnerManager& Runs() const override { throw std::logic_error("no run manager here"); }
    // Only notes the state and ends nothing, so a test can tell whether an action left the run,
    // and for which state.
    void EndRunAndChangeState(BaseGameState* nextState) override { LeftFor = nextState; }

    BaseGameState* LeftFor = nullptr;

private:
    BrskGameStateManager& _states;
    BrskDialogStateManager& _dialogs;
};

/// The class that a screen or dialog is of, or "none".
std::string ClassOf(const auto* screen) {
    return screen ? Engine::ClassNameOf(*screen) : "none";
}

class ModeJoinsTest : public EngineTest {
protected:
    BrskDialogStateManager Dialogs;
    // The order of these members matters: the state machine is built on the dialogs, and the
    // screen keeps references to both, so each must be declared after what it uses. They are
    // destroyed in the reverse order.
    BrskGameStateManager States{Dialogs};
    MachinesOnly Screen{States, Dialogs};
    RunnerStateData Run;

    // For a kind without a lobby the error comes from RunMode and passes through here, which the
    // first test relies on.
    std::string Lobby(RunnerMode kind) const { return ClassOf(RunMode::Of(kind).Lobby(States)); }
    std::string After(RunnerMode kind) const { return ClassOf(RunMode::Of(kind).NextState(Screen, Run)); }
    std::string Pause(RunnerMode kind) const { return ClassOf(RunMode::Of(kind).PauseDialog(Screen)); }
    // Asks the dialog machine directly, without RunMode; a kind with no joined exit gives null and
    // so "none".
    std::string Exit(RunnerMode kind) const { return ClassOf(Dialogs.JoinedExitFrom(kind)); }
};

} // namespace

TEST_F(ModeJoinsTest, EachKindLeavesHomeForTheLobbyThatItsJoinMade) {
    using enum RunnerMode;
    EXPECT_EQ(Lobby(Race), "RaceConsumableSelectionState");
    EXPECT_EQ(Lobby(TimeTrial), "TimeTrialConsumableSelectionState");
    EXPECT_EQ(Lobby(Survival), "SurvivalConsumableSelectionState");
    // These kinds have no lobby to leave home for, and asking for one is an error rather than a
    // null state.
    for (const RunnerMode kind : {InfiniteRun, FloorIsLava, Extraction, ObstacleArena, PathTraining}) {
        SCOPED_TRACE(Engine::EnumName(kind));
        EXPECT_THROW(Lobby(kind), Engine::InvalidOperationError);
    }
}

TEST_F(ModeJoinsTest, EachKindEndsOnItsOwnScreenWhetherTheGameOrItsJoinMadeIt) {
    using enum RunnerMode;
    EXPECT_EQ(After(InfiniteRun), "GameOverState");
    EXPECT_EQ(After(PathTraining), "GameOverState");
    EXPECT_EQ(After(Race), "RaceGameOverState");
    EXPECT_EQ(After(TimeTrial), "TimeTrialGameOverState");
    EXPECT_EQ(After(Survival), "SurvivalGameOverState");
    EXPECT_EQ(After(Extraction), "ExtractionGameOverState");
    EXPECT_EQ(After(ObstacleArena), "ObstacleArenaTournamentProgressionState");
    // The slot's state is the very one that the machine holds.
    EXPECT_EQ(RunMode::Of(InfiniteRun).NextState(Screen, Run), static_cast<BaseGameState*>(States.GameOverState.Get()));
    // The ordinary game over state is a member of the machine itself, so a lookup by slot does not
    // find it.
    EXPECT_EQ(States.InSlot(Dep<Brisklane::GameOverState>()).Get(), nullptr);
}

TEST_F(ModeJoinsTest, AKindPausesInItsJoinsDialogOrElseInTheOrdinaryOne) {
    using enum RunnerMode;
    EXPECT_EQ(Pause(Extraction), "ExtractionPauseDialogState");
    EXPECT_EQ(Pause(ObstacleArena), "ObstacleArenaPauseDialogState");
    for (const RunnerMode kind : {InfiniteRun, Race, TimeTrial, Survival, FloorIsLava, PathTraining}) {
        SCOPED_TRACE(Engine::EnumName(kind));
        EXPECT_EQ(Pause(kind), "GamePausedDialogState");
        EXPECT_EQ(Exit(kind), "none");
    }
    EXPECT_EQ(Exit(Extraction), "ExtractionModeExtractingConfirmDialogState");
}

TEST_F(ModeJoinsTest, AKindTakesOnlyTheActionsThatItsOwnRunAndDialogsFire) {
    using enum RunnerMode;
    // The pause and the run's other shared actions stay with the run's screen.
    const std::map<GameAction, std::optional<RunnerMode>> owners{{GameAction::OpenLavaProgression, FloorIsLava},
                                                                 {GameAction::OpenExtractionMode, Extraction},
                                                                 {GameAction::ExtractionModeContinue, Extraction},
                                                                 {GameAction::ObstacleArena, ObstacleArena},
                                                                 {GameAction::Pause, std::nullopt}};
    for (const RunnerMode kind :
         {InfiniteRun, Race, TimeTrial, Survival, FloorIsLava, Extraction, ObstacleArena, PathTraining}) {
        for (const auto& [action, owner] : owners) {
            // An empty owner equals no kind, so Pause is tried on all eight. Of the 40 pairs the
            // four owned ones are skipped, which leaves 36 that must be refused.
            if (kind == owner) continue;
            SCOPED_TRACE(Engine::EnumName(kind) + std::string(" ") + Engine::EnumName(action));
            EXPECT_FALSE(RunMode::Of(kind).TakeAction(Screen, action, {}));
        }
    }
    // A refused action must also leave no trace: returning false after changing the state would be
    // caught here.
    EXPECT_EQ(Screen.LeftFor, nullptr);

    // The counterpart to the refusals: an owned action returns true and leaves the run through
    // EndRunAndChangeState.
    EXPECT_TRUE(RunMode::Of(Extraction).TakeAction(Screen, GameAction::OpenExtractionMode, {}));
    EXPECT_EQ(ClassOf(Screen.LeftFor), "ExtractionModeState");
}

TEST_F(ModeJoinsTest, OnlyTheRacesAnnouncementOpensByItselfOfTheJoinedDialogs) {
    std::vector<std::string> opensByItself;
    for (const JoinedDialog& joined : Dialogs.JoinedDialogs)
        if (joined.OpensByItself) opensByItself.push_back(ClassOf(joined.Dialog));
    // The whole list is compared, so a second dialog that opens by itself fails the test as surely
    // as a missing one.
    EXPECT_EQ(opensByItself, std::vector<std::string>{"MultiplayerUnlockedDialogState"});
}

TEST_F(ModeJoinsTest, OfTheJoinedKindsOnlyTheRacesResultMayBeInterruptedAsItsRunEnds) {
    using enum RunnerMode;
    Enterprise::AntiAddictionStateTransitions transitions;
    // Every join adds its transitions to the one table, so an entry that one join adds for
    // another's screen would show up too.
    for (const ModeJoin* join : ModeJoins()) join->AddInterruptibleTransitions(transitions);
    for (const RunnerMode kind : {Race, TimeTrial, Survival, Extraction, ObstacleArena}) {
        SCOPED_TRACE(Engine::EnumName(kind));
        // The table is asked by state names, and After gives the class name of the real state, so
        // renaming a state's class without its entry breaks the race's case.
        EXPECT_EQ(transitions.IsInterruptibleTransition("RunnerState", After(kind)), kind == Race);
    }
}

} // namespace Korvalen::Brisklane
