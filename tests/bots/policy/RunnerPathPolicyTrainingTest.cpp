/*
 * Checks how the block policy learns a graph of runner states and actions, and how that graph is
 * used afterwards. Tests mark edges with outcomes or record passive flights, and the policy
 * refuses whatever contradicts its earlier records and puts the cause into the shared `Reason`.
 * The stored edges then feed the choice of training actions, the coverage figures, the runtime
 * choice and the routes for alias probes. Coverage has to be recalculated after marking, and the
 * policy is prepared before it is asked for a runtime action. The last test covers the probe
 * records themselves: equality, hashing and text.
 */
#include "bots/agent/RunnerPathStateAliasProbeRecords.h"
#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/RunnerPathBlockPolicy.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

using Action = RunnerPathAction;
using Status = RunnerPathEdgeStatus;
using Selection = RunnerPathTrainingActionSelection;

// The fields are filled by position, so a change to their order in `RunnerPathState` must be
// carried over here and in `Airborne`.
RunnerPathState At(int progress, int lane, int trigger = 0) {
    return {progress, lane, 0, 0, trigger, 0, 0, 0};
}

/// In the air before the next boundary: a jump that lands before it.
RunnerPathState Airborne(int progress, int lane) {
    return {progress, lane, 0, 0, 0, 1, 2, 0};
}

/// A new policy of three lanes, two boundaries, one timing phase and both trigger buckets.
class TrainingTest : public testing::Test {
protected:
    TrainingTest() {
        Policy.Name = "Training";
        Policy.Initialize("guid", "Block", "signature", Dimensions);
    }

    // Kept as a member because a later test passes the same dimensions to `EnsureTable` again. The
    // second argument is the number of boundaries, so progress runs from 0 to 1.
    RunnerPathPolicyDimensions Dimensions = RunnerPathPolicyDimensions::Create(3, 2, 1, 1, 2, 7, 57, 3, 5);
    RunnerPathBlockPolicy Policy;
    std::string Reason;
};

TEST_F(TrainingTest, AnObservationThatContradictsTheGraphIsRefusedAsAliasing) {
    EXPECT_TRUE(Policy.TryMarkEdgeValidTransition(At(0, 1), Action::Stay, At(1, 1), Reason, {}));
    // The weaker mark for the same next state is accepted but leaves the edge `Valid`.
    EXPECT_TRUE(Policy.TryMarkEdgeObservedTransition(At(0, 1), Action::Stay, At(1, 1), Reason, {}));
    EXPECT_EQ(Policy.GetEdgeStatus(At(0, 1), Action::Stay), Status::Valid) << "never lowered";
    // The same state and action already lead to the middle lane, so an end in the right lane means
    // that one state stands for two situations. The stored edge wins and the new one is refused.
    EXPECT_FALSE(Policy.TryMarkEdgeValidTransition(At(0, 1), Action::Stay, At(1, 2), Reason, {}));
    EXPECT_TRUE(Reason.starts_with("state aliasing detected state=(0, 1, ")) << Reason;
    EXPECT_FALSE(Policy.TryValidateTransition(At(0, 1), Action::Stay, At(1, 0), Reason, {}));

    // An observed transition may end in a crash or a dead end, but a success needs a confirmed run.
    EXPECT_TRUE(Policy.TryMarkEdgeObservedTransition(At(0, 0), Action::Stay, At(1, 0), Reason, {}));
    // The edge holds an observed next state and no confirmed one, so success is refused and the
    // text names that stored state.
    EXPECT_FALSE(Policy.TryMarkEdgeSuccessTerminal(At(0, 0), Action::Stay, Reason, {}));
    EXPECT_TRUE(Reason.ends_with("previousNext=" + At(1, 0).Text() + " observedTerminal=SuccessTerminal")) << Reason;
    // A dead end may replace the observed transition. From then on the edge is terminal, and the
    // crash marked next cannot replace it.
    EXPECT_TRUE(Policy.TryMarkEdgeDeadEnd(At(0, 0), Action::Stay, Reason, {}, false));
    EXPECT_FALSE(Policy.TryMarkEdgeInvalidCrash(At(0, 0), Action::Stay, Reason, {}, false)) << "terminal over terminal";

    // A valid edge is a crash only when this very run took it.
    EXPECT_FALSE(Policy.TryMarkEdgeInvalidCrash(At(0, 1), Action::Stay, Reason, {}, false));
    // The same call as before but for the last argument, which says that this run took the edge;
    // that alone lets a valid edge become a crash.
    EXPECT_TRUE(Policy.TryMarkEdgeInvalidCrash(At(0, 1), Action::Stay, Reason, {}, true));
    // Any other way of ending than Stay is no safe success.
    EXPECT_TRUE(Policy.TryMarkEdgeSuccessTerminal(At(1, 1), Action::Left, Reason, {}));
    EXPECT_EQ(Policy.GetEdgeStatus(At(1, 1), Action::Left), Status::InvalidCrash);
    // A runner in the air cannot end the block through an edge. Its success is recorded as a
    // passive terminal state instead.
    EXPECT_FALSE(Policy.TryMarkEdgeSuccessTerminal(Airborne(1, 1), Action::Stay, Reason, {}));

    // The stored edges stay in edge-number order.
    EXPECT_TRUE(std::ranges::is_sorted(Policy.SerializedEdges, {}, &RunnerPathSparseEdgeData::Index));
}

TEST_F(TrainingTest, PassiveFlightIsRecordedOnceAndIsEitherAContinuationOrAnEnd) {
    EXPECT_TRUE(Policy.TryRecordPassiveContinuation(Airborne(0, 1), Airborne(1, 1), Reason, {}));
    // Recording the same flight again succeeds without a second entry, so repeated runs do not
    // make the list grow.
    EXPECT_TRUE(Policy.TryRecordPassiveContinuation(Airborne(0, 1), Airborne(1, 1), Reason, {}));
    EXPECT_EQ(Policy.SerializedPassiveContinuations.size(), 1u);
    // A flight has one next state. Another lane after the same flight contradicts the record, and
    // so does calling it an end.
    EXPECT_FALSE(Policy.TryRecordPassiveContinuation(Airborne(0, 1), Airborne(1, 2), Reason, {}));
    EXPECT_FALSE(Policy.TryMarkPassiveSuccessTerminalState(Airborne(0, 1), Reason, {}));
    EXPECT_FALSE(Policy.TryRecordPassiveContinuation(At(0, 1), Airborne(1, 1), Reason, {})) << "not in the air";

    EXPECT_TRUE(Policy.TryMarkPassiveSuccessTerminalState(Airborne(1, 1), Reason, {}));
    // The rule holds the other way round too: a state stored as an end takes no continuation,
    // while marking the end again changes nothing.
    EXPECT_FALSE(Policy.TryRecordPassiveContinuation(Airborne(1, 1), Airborne(1, 2), Reason, {}));
    EXPECT_TRUE(Policy.TryMarkPassiveSuccessTerminalState(Airborne(1, 1), Reason, {}));
    EXPECT_EQ(Policy.SerializedPassiveTerminalStates.size(), 1u);
}

TEST_F(TrainingTest, TheTrainerExploresTheUnknownFirstThenFollowsRoutesTowardsIt) {
    Action action{}, blocked{};
    Selection selection{};
    Status blockedStatus{};
    // No edge is known yet, so there is nothing to follow and `Stay` is taken as an unknown edge.
    ASSERT_TRUE(Policy.TryChooseTrainingAction(At(0, 1), 3, {}, {}, action, selection, blocked, blockedStatus, {}));
    EXPECT_EQ(action, Action::Stay);
    EXPECT_EQ(selection, Selection::UnknownEdge);

    for (const Action resolved : {Action::Stay, Action::Jump, Action::Slide, Action::Left, Action::Right})
        if (resolved != Action::Left)
            EXPECT_TRUE(Policy.TryMarkEdgeInvalidCrash(At(0, 1), resolved, Reason, {}, false));
    // With the other four moves crashed, Left is the one way on. It leads to a state whose own
    // edges are all unknown, which makes it a route towards something unresolved.
    EXPECT_TRUE(Policy.TryMarkEdgeValidTransition(At(0, 1), Action::Left, At(1, 0), Reason, {}));
    ASSERT_TRUE(Policy.TryChooseTrainingAction(At(0, 1), 3, {}, {}, action, selection, blocked, blockedStatus, {}));
    EXPECT_EQ(action, Action::Left);
    EXPECT_EQ(selection, Selection::ValidRouteToUnresolved);

    // At the next boundary the runner cannot jump yet: the trainer does not go round what it cannot try.
    const auto noJump = [](Action a) { return a != Action::Jump; };
    // In the left lane the move to the left is not valid, so three crashes leave `Jump` as the
    // sole unresolved edge.
    for (const Action resolved : {Action::Stay, Action::Slide, Action::Right})
        EXPECT_TRUE(Policy.TryMarkEdgeInvalidCrash(At(1, 0), resolved, Reason, {}, false));
    EXPECT_FALSE(
        Policy.TryChooseTrainingAction(At(1, 0), 3, noJump, {}, action, selection, blocked, blockedStatus, {}));
    // The outputs are filled although the call returned false; they tell what was blocked, so a
    // caller can wait for it.
    EXPECT_EQ(selection, Selection::BlockedUnresolved);
    EXPECT_EQ(blocked, Action::Jump);
}

TEST_F(TrainingTest, CoverageIsCompleteOnceEveryReachableEdgeIsKnownAndEachTriggerReachesASuccess) {
    // Every start runs into a wall but in the left lane, whose way through ends the block.
    const auto resolveStart = [&](int trigger) {
        for (int lane = 0; lane < 3; ++lane) {
            for (const Action action : RunnerPathActions) {
                // An action that would leave the lanes has no edge to resolve, such as Left from
                // lane 0.
                if (!RunnerPathBlockPolicy::IsActionValid(action, At(0, lane, trigger), 3)) continue;
                if (lane == 0 && action == Action::Stay)
                    EXPECT_TRUE(
                        Policy.TryMarkEdgeValidTransition(At(0, 0, trigger), action, At(1, 0, trigger), Reason, {}));
                else
                    EXPECT_TRUE(Policy.TryMarkEdgeInvalidCrash(At(0, lane, trigger), action, Reason, {}, false));
            }
        }
        for (const Action action : RunnerPathActions) {
            if (!RunnerPathBlockPolicy::IsActionValid(action, At(1, 0, trigger), 3)) continue;
            if (action == Action::Stay)
                EXPECT_TRUE(Policy.TryMarkEdgeSuccessTerminal(At(1, 0, trigger), action, Reason, {}));
            else
                EXPECT_TRUE(Policy.TryMarkEdgeDeadEnd(At(1, 0, trigger), action, Reason, {}, false));
        }
    };
    resolveStart(0);
    // There is a single phase sample, so marking sample 0 leaves none unobserved and the missing
    // edges decide the result below.
    Policy.MarkTimingPhaseSampleObserved(0, 1);
    std::string line;
    Policy.RecalculateCoverage(3, 1, 2, 1, [&](const std::string& text) { line = text; });
    EXPECT_FALSE(Policy.CoverageComplete) << "the triggered start is still unexplored";
    EXPECT_GT(Policy.UnresolvedReachableEdgeCount, 0);

    // Known but without a success when triggered: still not complete.
    for (int lane = 0; lane < 3; ++lane)
        for (const Action action : RunnerPathActions)
            if (RunnerPathBlockPolicy::IsActionValid(action, At(0, lane, 1), 3))
                EXPECT_TRUE(Policy.TryMarkEdgeInvalidCrash(At(0, lane, 1), action, Reason, {}, false));
    // With `Stay` from the left lane crashed as well, the triggered start leads nowhere. Nothing
    // reachable is unresolved any more, yet no success exists for that trigger value, and coverage
    // needs both.
    Policy.RecalculateCoverage(3, 1, 2, 1, [&](const std::string& text) { line = text; });
    EXPECT_EQ(Policy.UnresolvedReachableEdgeCount, 0);
    EXPECT_FALSE(Policy.CoverageComplete);
    EXPECT_NE(line.find("missingTriggerSuccess=[Triggered]"), std::string::npos) << line;
    EXPECT_EQ(Policy.FormatTriggerSuccessCoverage(), "1 / 2, missing=[Triggered]");

    // Start again, and this time the triggered block has its way through too.
    Policy.SerializedEdges.clear();
    // The edge list was emptied from outside, so what the policy derived from it has to be dropped
    // before new edges are marked. The old crash on the triggered left lane would otherwise
    // contradict the way through that is marked there next.
    Policy.InvalidateRuntimeCaches();
    resolveStart(0);
    resolveStart(1);
    Policy.RecalculateCoverage(3, 1, 2, 1, {});
    EXPECT_TRUE(Policy.CoverageComplete);
    // Four states for each of the two trigger values: three starts and the left lane at the last
    // boundary.
    EXPECT_EQ(Policy.ReachableStateCount, 8);
    std::string error;
    // Comes before the runtime choice, which works on the prepared policy.
    EXPECT_TRUE(Policy.TryPrepareForRuntimeUse(error)) << error;
    Action action{};
    ASSERT_TRUE(
        Policy.TryChooseRuntimeAction(At(0, 0, 1), 3, RunnerPathBotStrength::Smart, 0, nullptr, nullptr, action));
    EXPECT_EQ(action, Action::Stay);
    EXPECT_FALSE(
        Policy.TryChooseRuntimeAction(At(0, 1, 1), 3, RunnerPathBotStrength::Smart, 0, nullptr, nullptr, action))
        << "every move from the middle crashes";
}

TEST_F(TrainingTest, ANewTimedObstacleSignatureGrowsTheGraphAndKeepsEveryEdgeWhereItWas) {
    // Lane 2, boundary 1 and the trigger put this state well away from the start of the table, so
    // a larger table gives its edges new numbers.
    const RunnerPathState from{1, 2, 0, 0, 1, 0, 0, 0};
    const RunnerPathState to{1, 1, 0, 0, 1, 0, 0, 0};
    EXPECT_TRUE(Policy.TryMarkEdgeValidTransition(from, Action::Left, to, Reason, {}));
    EXPECT_TRUE(Policy.TryMarkEdgeInvalidCrash(from, Action::Jump, Reason, {}, false));
    const int before = Policy.SerializedEdges.front().Index;

    std::string line;
    // One bit for each lane, with bit 1 for the middle one, hence blocking=0x2 in the text.
    const RunnerPathTimedObstacleSignature blockedMiddle{0b010, 0, 0};
    // The empty signature holds bucket 0 from the start, so the first new one gets 1 and the count
    // becomes 2.
    EXPECT_EQ(Policy.GetOrRegisterTimedObstacleBucket(blockedMiddle, [&](const std::string& text) { line = text; }), 1);
    EXPECT_EQ(line, "policy registered timed-obstacle signature bucket=1/2 blocking=0x2 support=0x0 duck=0x0");
    // A known signature returns its bucket and does not grow the table again.
    EXPECT_EQ(Policy.GetOrRegisterTimedObstacleBucket(blockedMiddle, {}), 1);
    EXPECT_EQ(Policy.GetOrRegisterTimedObstacleBucket({}, {}), 0);
    EXPECT_EQ(Policy.TimedObstacleBucketCount(), 2);
    EXPECT_NE(Policy.SerializedEdges.front().Index, before) << "renumbered";
    // Numbers change but states do not, so edges must be looked up by state and action. A number
    // kept from before the growth no longer points to the same edge.
    EXPECT_EQ(Policy.GetEdgeStatus(from, Action::Left), Status::Valid);
    EXPECT_EQ(Policy.GetEdgeStatus(from, Action::Jump), Status::InvalidCrash);
    EXPECT_TRUE(Policy.TryValidateTransition(from, Action::Left, to, Reason, {})) << Reason;
    EXPECT_FALSE(Policy.CoverageComplete);

    // The grown graph is kept by the training that set it up.
    Policy.EnsureTable(Dimensions);
    EXPECT_EQ(Policy.SerializedEdges.size(), 2u);
    // Four boundaries instead of two.
    Policy.EnsureTable(RunnerPathPolicyDimensions::Create(3, 4, 1, 1, 2, 7, 57, 3, 5));
    EXPECT_TRUE(Policy.SerializedEdges.empty()) << "a different block length starts afresh";
}

TEST_F(TrainingTest, TimingSamplesAndStartSituationsAreKeptAsBitsAndPairs) {
    // Sample 7 of 6 is held at the last one, 5, and so sets bit 5.
    Policy.MarkTimingPhaseSampleObserved(7, 6);
    EXPECT_EQ(Policy.GetObservedTimingPhaseSampleMask(6), 1 << 5);
    int sample = -1;
    EXPECT_TRUE(Policy.TryGetFirstUnobservedTimingPhaseSample(6, sample));
    EXPECT_EQ(sample, 0) << "sample 0 comes first";
    Policy.MarkTimingPhaseSampleObserved(0, 6);
    EXPECT_TRUE(Policy.TryGetFirstUnobservedTimingPhaseSample(6, sample));
    EXPECT_EQ(sample, 1);
    // The count of 45 is held at 30, which is why the mask is read back with 30. Samples 0 and 5
    // of the former count are gone.
    Policy.MarkTimingPhaseSampleObserved(2, 45);
    EXPECT_EQ(Policy.GetObservedTimingPhaseSampleMask(30), 1 << 2) << "a new count starts a new mask";

    std::string line;
    Policy.MarkStartTimedObstacleBucketObserved(0, 1, 0, [&](const std::string& text) { line = text; });
    EXPECT_EQ(line, "policy observed start timed-obstacle bucket timingPhaseSample=0/1 timedObstacle=0/1");
    line.clear();
    // The same pair again is no news, so the log callback is not called.
    Policy.MarkStartTimedObstacleBucketObserved(0, 1, 0, [&](const std::string& text) { line = text; });
    EXPECT_TRUE(line.empty());
    EXPECT_EQ(RunnerPathBlockPolicy::FormatStartTimedObstacleSeeds(Policy.GetStartTimedObstacleSeeds(1, 1)),
              "[phase0:timed0]");
    // Text longer than 512 characters is cut to that length.
    EXPECT_EQ(RunnerPathBlockPolicy::TrimStateAliasProbePresetText(std::string(600, 'x')).size(), 512u);
}

TEST_F(TrainingTest, AProbeKnowsTheStoredOutcomeAndEachKnownWayIntoItsSource) {
    // From the start, the middle of the next boundary is one step straight on, or a jump and its flight.
    const RunnerPathState start = At(0, 1), source = At(1, 1), flight = Airborne(0, 1);
    ASSERT_TRUE(Policy.TryMarkEdgeValidTransition(start, Action::Stay, source, Reason, {}));
    ASSERT_TRUE(Policy.TryMarkEdgeObservedTransition(start, Action::Jump, flight, Reason, {}));
    ASSERT_TRUE(Policy.TryRecordPassiveContinuation(flight, source, Reason, {}));
    // Gives the flight two records at once, a continuation and a crashed edge, to see which one a
    // probe is told.
    ASSERT_TRUE(Policy.TryMarkEdgeInvalidCrash(flight, Action::Stay, Reason, {}, false));

    RunnerPathStateAliasProbeOutcome outcome;
    ASSERT_TRUE(Policy.TryGetStateAliasProbeStoredOutcome(flight, Action::Stay, outcome));
    // The continuation wins over the crashed edge for `Stay` in the air.
    EXPECT_EQ(outcome.Format(),
              "kind=NextState terminal=Valid state=" + source.Text() + " reason='stored passive continuation'");
    ASSERT_TRUE(Policy.TryGetStateAliasProbeStoredOutcome(start, Action::Jump, outcome));
    EXPECT_EQ(outcome.Reason, "stored edge ObservedTransition");
    // Nothing is stored for this edge, so there is no outcome to compare a probe with.
    EXPECT_FALSE(Policy.TryGetStateAliasProbeStoredOutcome(start, Action::Slide, outcome));

    RunnerPathStateAliasProbeWarmupRoute route;
    std::string details;
    // Variants are counted from 0 with the shortest first: variant 0 is the single step straight
    // on.
    ASSERT_TRUE(Policy.TryBuildStateAliasProbeWarmupRoute(start, source, 3, 0, route, details));
    EXPECT_EQ(route.StepCount(), 1);
    EXPECT_EQ(route.VariantCount, 2);
    ASSERT_TRUE(Policy.TryBuildStateAliasProbeWarmupRoute(start, source, 3, 1, route, details));
    ASSERT_EQ(route.StepCount(), 2);
    EXPECT_TRUE(route.Steps[1].IsPassiveContinuation);
    EXPECT_EQ(details, route.FormatSummary());
    // Index 2 is past the two known ways. The text counts from 1 and therefore speaks of variant
    // 3.
    EXPECT_FALSE(Policy.TryBuildStateAliasProbeWarmupRoute(start, source, 3, 2, route, details));
    EXPECT_EQ(details, "all incoming route variants tested requestedVariant=3 routeVariantCount=2");
    EXPECT_FALSE(Policy.TryBuildStateAliasProbeWarmupRoute(start, At(1, 2), 3, 0, route, details));
    EXPECT_EQ(details, "no incoming route variants and no fallback route to requested source");

    Action action{};
    RunnerPathState next;
    int distance = 0;
    ASSERT_TRUE(Policy.TryChooseStateAliasProbeRouteAction(start, source, 3, {}, action, next, distance, details));
    EXPECT_EQ(action, Action::Stay);
    // The distance is what remains after the chosen action, and `Stay` already ends at the source.
    EXPECT_EQ(distance, 0);
    EXPECT_FALSE(Policy.TryChooseStateAliasProbeRouteAction(start, At(1, 2), 3, {}, action, next, distance, details));
    // Without a route the text still names the nearest state that can be reached, here one step
    // from the start.
    EXPECT_EQ(details, "no route closestReachable=" + source.Text() + " depth=1 score=100000");
}

TEST(StateAliasProbeRecordsTest, OutcomesWithoutAStateCompareAndHashAlikeWhateverStateTheyCarry) {
    using Kind = RunnerPathStateAliasProbeOutcomeKind;
    const auto crash = RunnerPathStateAliasProbeOutcome::ForTerminal(Kind::Crash, Status::InvalidCrash, "stored");
    auto other = crash;
    other.State = At(1, 2);
    other.Reason = "observed";
    // Equality leaves out the reason and, for a kind without a next state, the state too. The hash
    // has to leave out the same fields, or equal outcomes could land in different places of a
    // hashed container.
    EXPECT_EQ(crash, other);
    EXPECT_EQ(crash.Hash(), other.Hash());
    EXPECT_EQ(crash.Format(), "kind=Crash terminal=InvalidCrash reason='stored'");

    const auto next = RunnerPathStateAliasProbeOutcome::ForNextState(At(1, 0), "");
    // For this kind the state is the outcome, so it does count.
    EXPECT_NE(next, RunnerPathStateAliasProbeOutcome::ForNextState(At(1, 1), ""));
    // An empty reason is left out of the text altogether.
    EXPECT_EQ(next.Format(), "kind=NextState terminal=Valid state=" + At(1, 0).Text());

    RunnerPathStateAliasProbeWarmupRoute route;
    EXPECT_EQ(route.FormatSummary(), "incoming route: already at source");
    route.Steps.push_back({At(0, 1), Action::Left, At(1, 0), Status::Valid, false});
    EXPECT_EQ(route.FormatSummary(),
              "incoming route 1/1 steps=1 | 1: " + At(0, 1).Text() + " + Left [Valid] -> " + At(1, 0).Text());
    RunnerPathStateAliasProbeWarmupStep step;
    // Steps are counted from 0 here but from 1 in the summary, so with one step index 1 is past
    // the end.
    EXPECT_FALSE(route.TryGetStep(1, step));

    RunnerPathBlockPolicy policy;
    RunnerPathStateAliasProbePreset preset;
    EXPECT_FALSE(policy.TryGetLastStateAliasProbePreset(preset));
    // Stored texts are cut as they are set: 600 characters come back as 512, and an empty text
    // stays empty.
    policy.SetLastStateAliasProbePreset({At(1, 1), Action::Jump, std::string(600, 'r'), "", "observed"});
    ASSERT_TRUE(policy.TryGetLastStateAliasProbePreset(preset));
    EXPECT_EQ(preset.Reason.size(), 512u);
    EXPECT_EQ(preset.Action, Action::Jump);
    EXPECT_TRUE(preset.ExpectedOutcome.empty());
}

} // namespace
} // namespace Korvalen::Brisklane
