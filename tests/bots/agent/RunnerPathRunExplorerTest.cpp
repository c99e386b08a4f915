/*
 * Runs the explorer boundary by boundary, as an agent would, and then checks which edges it wrote
 * into the policy. Each run asks for an action at one state after another. A transition becomes
 * known when the next state arrives, and it stays pending in the explorer until `CompleteRun`
 * stores it or drops it. The explorers of one test share a policy, so what one run learned steers
 * the next. The last part trains whole policies on a small simulated block and walks the learned
 * route.
 */
#include "bots/agent/RunnerPathRunExplorer.h"
#include "bots/policy/RunnerPathPolicyText.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

using Action = RunnerPathAction;
using Status = RunnerPathEdgeStatus;
using Outcome = RunnerPathUnresolvedTerminalOutcome;

// The six remaining fields stay zero, so two calls with the same progress and lane name the same
// state, and an edge marked in a test is found again when the explorer reaches it.
RunnerPathState At(int progress, int lane) {
    return {progress, lane, 0, 0, 0, 0, 0, 0};
}

/// A fresh policy of three lanes and three boundaries, and one explorer over it.
class ExplorerTest : public testing::Test {
protected:
    ExplorerTest() {
        Policy.Name = "Explorer";
        Policy.Initialize("guid", "Block", "signature", RunnerPathPolicyDimensions::Create(3, 3, 1, 1, 1, 7, 57, 3, 5));
    }

    // The log callback captures the fixture, so an explorer must not outlive the test. The context
    // callback returns a fixed "ctx", which lets a test recognise it at the end of a stop reason.
    RunnerPathRunExplorer MakeExplorer(bool logging = false) {
        RunnerPathTrainingConfig config;
        config.LogTraining = logging;
        return RunnerPathRunExplorer(
            Policy, config, [this](const std::string& line) { Lines.push_back(line); },
            [] { return std::string("ctx"); });
    }

    /// What the explorer answers at a boundary, every action eligible.
    bool Reach(RunnerPathRunExplorer& explorer, const RunnerPathState& state, Action& action,
               const RunnerPathActionPredicate& eligible = {}, const RunnerPathActionReason& selfInvalidation = {}) {
        return explorer.TryChooseAction(state, 3, eligible, {}, {}, selfInvalidation, {}, action);
    }

    // A failed assertion leaves only this helper: the remaining actions stay open and the calling
    // test carries on.
    void Close(const RunnerPathState& state, std::initializer_list<Action> actions) {
        for (const Action action : actions)
            ASSERT_TRUE(Policy.TryMarkEdgeInvalidCrash(state, action, Reason, {}, false));
    }

    RunnerPathBlockPolicy Policy;
    std::vector<std::string> Lines;
    std::string Reason;
};

TEST_F(ExplorerTest, ARunWithoutADecisionWritesNothingAndSaysWhy) {
    // Both outcomes run against the same policy with a new explorer each, so the checks after the
    // loop prove that neither run left an edge or a run count behind.
    for (const auto& [outcome, reason] :
         {std::pair{Outcome::None, "run finished before any decision; no graph edge was resolved"},
          std::pair{Outcome::CrashBeforeDecision, "run crashed before any decision edge was resolved"}}) {
        RunnerPathRunExplorer explorer = MakeExplorer();
        const RunnerPathTrainingResult result = explorer.CompleteRun(false, false, 1.3f, true, outcome);
        EXPECT_FALSE(result.ResolvedTerminalEdge);
        EXPECT_EQ(result.TerminalEdgeFailureReason, reason);
        EXPECT_EQ(result.UnresolvedTerminalOutcome, outcome);
        // The run reported 1.3, so progress past the end of the block is cut to 1.
        EXPECT_FLOAT_EQ(result.Progress, 1.0f);
    }
    EXPECT_TRUE(Policy.SerializedEdges.empty());
    EXPECT_EQ(Policy.TrainingRuns, 0);
    EXPECT_TRUE(Lines.empty()) << "the log is written only when training asks for it";
}

TEST_F(ExplorerTest, ACrashClosesTheLastEdgeAndKeepsEarlierTransitionsAsObserved) {
    RunnerPathRunExplorer explorer = MakeExplorer(true);
    Action action{};
    ASSERT_TRUE(Reach(explorer, At(0, 1), action));
    EXPECT_EQ(action, Action::Stay);
    // Arriving at the second state is what tells the explorer where Stay at boundary 0 led.
    // Without this call there would be no transition to keep pending.
    ASSERT_TRUE(Reach(explorer, At(1, 1), action));
    ASSERT_EQ(explorer.PendingTransitions().size(), 1u) << "not trusted before the run's end";
    EXPECT_EQ(Policy.GetEdgeStatus(At(0, 1), Action::Stay), Status::Unknown);

    const RunnerPathTrainingResult result = explorer.CompleteRun(false, false, 0.6f, true, Outcome::None);
    EXPECT_TRUE(result.ResolvedTerminalEdge);
    EXPECT_FALSE(result.CompletedBlock);
    EXPECT_EQ(result.LastProgressBucket, 1);
    // A crashed run stores its earlier transitions as merely observed, whereas a successful one
    // makes them `Valid`. Only the edge chosen last, at boundary 1, takes the blame for the crash.
    EXPECT_EQ(Policy.GetEdgeStatus(At(0, 1), Action::Stay), Status::ObservedTransition);
    EXPECT_EQ(Policy.GetEdgeStatus(At(1, 1), Action::Stay), Status::InvalidCrash);
    EXPECT_EQ(Policy.TrainingRuns, 1);
    EXPECT_TRUE(Lines.back().starts_with("run failed progress=0.600 ")) << Lines.back();
}

TEST_F(ExplorerTest, SuccessConfirmsThePendingTransitionsButOnlyAStayEndsTheBlockSafely) {
    // With Stay closed at boundary 1 the explorer has to move on to the next open action, Jump, so
    // the run ends on something other than a Stay.
    Close(At(1, 1), {Action::Stay});
    RunnerPathRunExplorer explorer = MakeExplorer();
    Action action{};
    ASSERT_TRUE(Reach(explorer, At(0, 1), action));
    ASSERT_TRUE(Reach(explorer, At(1, 1), action));
    EXPECT_EQ(action, Action::Jump);

    const RunnerPathTrainingResult result = explorer.CompleteRun(true, true, 1, false, Outcome::None);
    EXPECT_TRUE(result.CompletedBlock);
    EXPECT_TRUE(result.ResolvedTerminalEdge);
    EXPECT_EQ(result.LastAction, Action::Jump);
    EXPECT_EQ(Policy.GetEdgeStatus(At(0, 1), Action::Stay), Status::Valid);
    // The run counts as completed and its terminal edge as resolved, yet a Jump as the last move
    // is stored as a crash. The success still confirms the edge before it.
    EXPECT_EQ(Policy.GetEdgeStatus(At(1, 1), Action::Jump), Status::InvalidCrash);
    EXPECT_TRUE(explorer.PendingTransitions().empty());
}

TEST_F(ExplorerTest, OneEdgeLeadingToTwoStatesInOneRunStopsAsAliasing) {
    RunnerPathRunExplorer explorer = MakeExplorer();
    Action action{};
    ASSERT_TRUE(Reach(explorer, At(0, 1), action));
    ASSERT_TRUE(Reach(explorer, At(1, 1), action));
    // Going back to boundary 0 repeats the decision whose first result, state (1, 1), is still
    // pending. The next call reports (1, 2) for the same edge, and that contradiction stops the
    // run.
    ASSERT_TRUE(Reach(explorer, At(0, 1), action));
    EXPECT_FALSE(Reach(explorer, At(1, 2), action));
    EXPECT_TRUE(explorer.StoppedByStateAliasing());
    EXPECT_TRUE(explorer.StateAliasingReason().ends_with(" ctx")) << explorer.StateAliasingReason();

    const RunnerPathTrainingResult result = explorer.CompleteRun(false, false, 0.5f, true, Outcome::None);
    EXPECT_FALSE(result.ResolvedTerminalEdge);
    EXPECT_TRUE(result.StoppedByStateAliasing);
    ASSERT_TRUE(result.HasStateAliasProbePreset);
    EXPECT_EQ(result.StateAliasProbePreset.SourceState, At(0, 1));
    // This text names what was contradicted: here a transition held by the run itself, since the
    // policy has no edge yet. A conflict with the policy reads "stored edge status" instead.
    EXPECT_EQ(result.StateAliasProbePreset.ExpectedOutcome, "current-run pending transition");
    EXPECT_EQ(result.StateAliasProbePreset.ObservedOutcome, "observed next " + At(1, 2).Text());
    EXPECT_TRUE(Policy.SerializedEdges.empty()) << "nothing is written after the stop";
    EXPECT_EQ(Policy.TrainingRuns, 0);
}

TEST_F(ExplorerTest, AProvenEdgeThatNowCrashesIsNotOverwritten) {
    // Stay is left as the one usable action at the start, so the explorer must take the edge that
    // is proven on the next line.
    Close(At(0, 1), {Action::Jump, Action::Slide, Action::Left, Action::Right});
    ASSERT_TRUE(Policy.TryMarkEdgeValidTransition(At(0, 1), Action::Stay, At(1, 1), Reason, {}));
    RunnerPathRunExplorer explorer = MakeExplorer();
    Action action{};
    ASSERT_TRUE(Reach(explorer, At(0, 1), action));
    // Stay is already proven and has nothing to teach, but it leads to (1, 1), where all actions
    // are still unknown. It is chosen as the way there.
    EXPECT_EQ(explorer.Trajectory().back().Selection, RunnerPathTrainingActionSelection::ValidRouteToUnresolved);

    // The run ends in a crash right after the proven Stay. Policy and run disagree, so the
    // explorer reports aliasing and leaves the stored status alone.
    const RunnerPathTrainingResult result = explorer.CompleteRun(false, false, 0.2f, true, Outcome::None);
    EXPECT_TRUE(result.StoppedByStateAliasing);
    EXPECT_EQ(result.StateAliasProbePreset.ExpectedOutcome, "stored edge status");
    EXPECT_EQ(Policy.GetEdgeStatus(At(0, 1), Action::Stay), Status::Valid);
}

TEST_F(ExplorerTest, AStateWithNoWayOnIsADeadEndOfTheDecisionThatLedThere) {
    // All lanes of boundary 1 are closed, so no decision at boundary 0 can land on a state with an
    // action left. The validity check skips the actions that a lane does not offer.
    for (int lane = 0; lane < 3; ++lane)
        for (const Action a : RunnerPathActions)
            if (RunnerPathBlockPolicy::IsActionValid(a, At(1, lane), 3)) Close(At(1, lane), {a});
    RunnerPathRunExplorer explorer = MakeExplorer();
    Action action{};
    ASSERT_TRUE(Reach(explorer, At(0, 1), action));
    EXPECT_FALSE(Reach(explorer, At(1, 1), action));
    EXPECT_FALSE(explorer.StoppedByStateAliasing());
    // The dead end is written as soon as the closed state is reached, before `CompleteRun`. The
    // later call must therefore not replace it with the pending transition of the same edge.
    EXPECT_EQ(Policy.GetEdgeStatus(At(0, 1), Action::Stay), Status::DeadEnd);

    const RunnerPathTrainingResult result = explorer.CompleteRun(false, false, 0.5f, false, Outcome::None);
    EXPECT_TRUE(result.ResolvedTerminalEdge);
    EXPECT_EQ(Policy.GetEdgeStatus(At(0, 1), Action::Stay), Status::DeadEnd)
        << "the blamed edge's pending transition is not stored as observed";
}

TEST_F(ExplorerTest, AnOpenMoveTheRunnerCannotMakeIsBlamedOrClosedOnItsOwnEdge) {
    // In lane 0 this leaves Jump as the only open action, and the predicate below refuses exactly
    // that one.
    Close(At(0, 0), {Action::Stay, Action::Slide, Action::Right});
    const auto noJump = [](Action a) { return a != Action::Jump; };
    {
        // The inner scope keeps the two explorers apart. The first stops without closing Jump, so
        // the second meets the same open edge.
        RunnerPathRunExplorer explorer = MakeExplorer();
        Action action{};
        EXPECT_FALSE(Reach(explorer, At(0, 0), action, noJump));
        EXPECT_TRUE(explorer.StoppedByStateAliasing()) << "nothing before the run's start can be blamed";
        RunnerPathStateAliasProbePreset preset;
        ASSERT_TRUE(explorer.TryGetStateAliasProbePreset(preset));
        EXPECT_EQ(preset.Action, Action::Jump);
        EXPECT_EQ(preset.ObservedOutcome, "blocked at run start");
    }
    RunnerPathRunExplorer explorer = MakeExplorer();
    Action action{};
    // A non-empty reason from the last callback makes the refusal the fault of the action itself.
    // Its own edge is closed, no earlier decision is needed, and the run is not stopped as
    // aliasing.
    EXPECT_FALSE(Reach(explorer, At(0, 0), action, noJump, [](Action) { return std::string("ramp support"); }));
    EXPECT_FALSE(explorer.StoppedByStateAliasing());
    EXPECT_EQ(Policy.GetEdgeStatus(At(0, 0), Action::Jump), Status::InvalidCrash);
}

TEST_F(ExplorerTest, AnUnstableSupportIsBlamedOnTheIncomingEdgeOnlyIfItWasOpen) {
    RunnerPathRunExplorer explorer = MakeExplorer();
    Action action{};
    // No decision came before this state, so there is no incoming edge to close. The call returns
    // false and the explorer stops.
    EXPECT_FALSE(explorer.RejectReachedStateAsPhysicallyIncompatible(At(0, 1), "moving car"));
    EXPECT_TRUE(explorer.StoppedByStateAliasing());

    RunnerPathRunExplorer second = MakeExplorer();
    ASSERT_TRUE(Reach(second, At(0, 1), action));
    // Now Stay from (0, 1) is the incoming edge and still unknown, so it takes the blame at once,
    // without waiting for `CompleteRun`.
    EXPECT_TRUE(second.RejectReachedStateAsPhysicallyIncompatible(At(1, 1), "moving car"));
    EXPECT_EQ(Policy.GetEdgeStatus(At(0, 1), Action::Stay), Status::InvalidCrash);
    EXPECT_FALSE(second.StoppedByStateAliasing());
}

/// A block of four boundaries drawn as lanes: "x" crashes a runner who arrives there, "j" one who arrives without
/// jumping over it. Moves take effect by the next boundary, and the block ends after the last one.
struct SyntheticBlock {
    std::array<std::string, 3> Lanes{"..j.", "..x.", ".x.."};

    enum class Result { Next, Crash, End };

    // Fills `next` for every result, crashes included, because the caller takes the run's progress
    // from it. The lane is not checked, so the action must be one that is valid in the current
    // lane.
    Result Step(const RunnerPathState& state, Action action, RunnerPathState& next) const {
        next = state;
        next.ProgressBucket = state.ProgressBucket + 1;
        next.Lane = state.Lane + (action == Action::Left ? -1 : action == Action::Right ? 1 : 0);
        if (action == Action::Slide) return Result::Crash;
        // Has to come before the lookup: each lane has cells 0 to 3, and boundary 4 lies past
        // them. A Slide is turned away even earlier, so it crashes on the last boundary too.
        if (next.ProgressBucket == 4) return Result::End;
        const char cell = Lanes[next.Lane][next.ProgressBucket];
        // From the middle lane at boundary 1, Right lands on a free cell, but Left meets the "j"
        // of lane 0 and crashes, since a sideways move is not a jump.
        return cell == 'x' || (cell == 'j' && action != Action::Jump) ? Result::Crash : Result::Next;
    }
};

/// Trains a fresh policy on the synthetic block until its coverage is complete; the runs it took.
int TrainToCoverage(RunnerPathBlockPolicy& policy, int maxRuns) {
    const SyntheticBlock block;
    policy.Name = "Synthetic";
    policy.Initialize("guid", "Synthetic", "signature", RunnerPathPolicyDimensions::Create(3, 4, 1, 1, 1, 7, 57, 3, 5));
    for (int run = 0; run < maxRuns; ++run) {
        // The last run may have changed edges, so coverage is worked out afresh before it is
        // tested and before the next start is chosen.
        policy.RecalculateCoverage(3, 1, 1, 1, {});
        if (policy.CoverageComplete) return run;
        RunnerPathState state;
        int phase = 0;
        if (!policy.TryChooseTrainingStartState(3, 1, 1, 1, state, phase)) return -1;
        // What the agent records of each run's start.
        policy.MarkTimingPhaseSampleObserved(phase, 1);
        policy.MarkStartTimedObstacleBucketObserved(phase, 1, 0, {});
        // Each run gets a new explorer; what was learned is carried from run to run by the policy
        // alone.
        RunnerPathRunExplorer explorer(policy, {}, {}, {});
        for (;;) {
            Action action{};
            if (!explorer.TryChooseAction(state, 3, {}, {}, {}, {}, {}, action)) {
                // No action is left here, so the run ends at the state it stands on: boundary 1 of
                // 4 gives a progress of 0.25.
                explorer.CompleteRun(false, false, state.ProgressBucket / 4.0f, false, Outcome::None);
                break;
            }
            RunnerPathState next;
            const auto result = block.Step(state, action, next);
            if (result == SyntheticBlock::Result::Next) {
                state = next;
                continue;
            }
            const bool end = result == SyntheticBlock::Result::End;
            // Reaching the end completes the block, but the second flag also needs a Stay as the
            // last move, in line with the explorer's rule for safe endings.
            explorer.CompleteRun(end, end && action == Action::Stay, next.ProgressBucket / 4.0f, true, Outcome::None);
            break;
        }
        // `Step` depends on nothing but state and action, so one edge cannot lead to two states
        // here. Aliasing would be an error in the bookkeeping, and training gives up.
        if (explorer.StoppedByStateAliasing()) return -1;
    }
    return -1;
}

TEST(RunnerPathTrainingCoverage, ATinyBlockTrainsToCoverageTheSameWayTwice) {
    RunnerPathBlockPolicy first, second;
    const int runs = TrainToCoverage(first, 500);
    ASSERT_GT(runs, 0) << "coverage within 500 runs, with no aliasing";
    EXPECT_EQ(TrainToCoverage(second, 500), runs);
    // Equal run counts could hide different choices. Comparing the written policies shows that
    // both trainings ended with the same content.
    EXPECT_EQ(RunnerPathPolicyText::Write(first), RunnerPathPolicyText::Write(second));

    // From every start lane the known route leads through: the middle lane must leave before its wall, and the left
    // lane must jump its bar.
    std::string error;
    // The trained policy is prepared before the first runtime choice is asked of it.
    ASSERT_TRUE(first.TryPrepareForRuntimeUse(error)) << error;
    const SyntheticBlock block;
    for (int lane = 0; lane < 3; ++lane) {
        RunnerPathState state = At(0, lane);
        for (int boundary = 0; boundary < 4; ++boundary) {
            Action action{};
            ASSERT_TRUE(first.TryChooseRuntimeAction(state, 3, RunnerPathBotStrength::Smart, 0, nullptr, {}, action))
                << state.Text();
            RunnerPathState next;
            const auto result = block.Step(state, action, next);
            // In lane 2 the wall at boundary 1 forces Left at once. The middle lane has its own
            // wall at 2, so the next move must be Right, after which the way to the end is free.
            ASSERT_NE(result, SyntheticBlock::Result::Crash) << state.Text() << " " << static_cast<int>(action);
            state = next;
        }
    }
}

} // namespace
} // namespace Korvalen::Brisklane
