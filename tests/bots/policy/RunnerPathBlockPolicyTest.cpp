/*
 * Tests the stored graph of path decisions for a level block, from the numbering of states up to
 * the choice of an action. Many tests build their own PolicyFixture, a small hand-made graph, from
 * whose serialized fields route costs, the arena table and validation results are prepared. Costs
 * add up along the edges to a successful end; Smart bots take the cheapest route and weaker ones
 * stray from it by chance. The text tests read a second policy, of one lane, and damage it one
 * line at a time, and the last test checks the training settings.
 */
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/RunnerPathKinematicBuckets.h"
#include "bots/policy/RunnerPathPolicyText.h"
#include "engine/core/math/Random.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

using Action = RunnerPathAction;
using Status = RunnerPathEdgeStatus;

/// A grounded runner at a boundary: progress, lane, timing phase and timed-obstacle bucket.
RunnerPathState At(int progress, int lane, int phase = 0, int timed = 0) {
    // The last four fields are trigger, landing, vertical and air swipe; 0 in them means grounded
    // and no swipe in the air.
    return {progress, lane, phase, timed, 0, 0, 0, 0};
}

/// A block of three boundaries in three lanes. From the middle of the start, staying leads into a wall that must be
/// jumped; the outer lanes are clear. Only timing phase 0 and timed bucket 0 were trained.
class PolicyFixture {
public:
    PolicyFixture() {
        Policy.Name = "Test";
        Policy.SerializedPolicyVersion = 80;
        Policy.SerializedLaneCount = 3;
        Policy.SerializedProgressBucketCount = 3;
        Policy.SerializedTimingPhaseBucketCount = 2;
        Policy.SerializedTimedObstacleBucketCount = 2;
        Policy.SerializedTriggerBucketCount = 1;
        Policy.SerializedLandingBucketCount = 7;
        Policy.SerializedVerticalBucketCount = 57;
        Policy.SerializedAirSwipeBucketCount = 3;
        Policy.SerializedActionCount = 5;
        Policy.CoverageComplete = true;
        // Bucket 0 has to be the empty signature, and the two entries match the bucket count
        // above. Bucket 1 has a signature but no edges, so a state in it shows what happens when a
        // known bucket was never trained.
        Policy.SerializedTimedObstacleSignatures = {{}, {0b010, 0, 0}};
        // Has to follow the counts and precede the edges, because the helpers below number states
        // with these dimensions.
        Dimensions = Policy.GetSerializedDimensions();
        Transition(At(0, 1), Action::Stay, At(1, 1));
        Transition(At(0, 1), Action::Left, At(1, 0));
        Transition(At(0, 1), Action::Right, At(1, 2));
        Terminal(At(1, 1), Action::Stay, Status::InvalidCrash);
        Transition(At(1, 1), Action::Jump, At(2, 1));
        Transition(At(1, 0), Action::Stay, At(2, 0));
        Transition(At(1, 2), Action::Stay, At(2, 2));
        for (int lane = 0; lane < 3; ++lane) Terminal(At(2, lane), Action::Stay, Status::SuccessTerminal);
        // The edges were added in the order of the story, but a policy keeps them ascending by
        // index, and the text reader refuses edges that descend.
        std::ranges::sort(Policy.SerializedEdges, {}, &RunnerPathSparseEdgeData::Index);
    }

    void Transition(RunnerPathState from, Action action, RunnerPathState to) {
        Policy.SerializedEdges.push_back(
            {Edge(from, action), Status::Valid, RunnerPathBlockPolicy::GetStateIndex(Dimensions, to)});
    }
    // A terminal edge leads to no state, so it stores -1; validation refuses another value beside
    // SuccessTerminal.
    void Terminal(RunnerPathState from, Action action, Status status) {
        Policy.SerializedEdges.push_back({Edge(from, action), status, -1});
    }
    // Each state owns five consecutive numbers, one for each action, so action 3 of state 2 is
    // edge 2 * 5 + 3 = 13. The 5 has to agree with SerializedActionCount.
    int Edge(RunnerPathState from, Action action) const {
        return RunnerPathBlockPolicy::GetStateIndex(Dimensions, from) * 5 + static_cast<int>(action);
    }

    RunnerPathBlockPolicy Policy;
    // Taken once in the constructor, so a test that changes a count afterwards can no longer
    // number states with it.
    RunnerPathPolicyDimensions Dimensions;
};

TEST(RunnerPathStateSpace, StatesNumberAndDecodeBothWays) {
    // Create takes lanes before progress, the reverse of their order in a state: this is 3 lanes
    // and 15 progress buckets.
    const auto d = RunnerPathPolicyDimensions::Create(3, 15, 6, 4, 2, 7, 57, 3, 5);
    // Counts below 1 are raised to 1, so the table size is a product of ones.
    EXPECT_EQ(RunnerPathPolicyDimensions::Create(0, -2, 0, 0, 0, 0, 0, 0, 0).TableSize(), 1);
    EXPECT_EQ(RunnerPathBlockPolicy::GetStateIndex(d, {}), 0);
    // Each field is one below its count, so this state must get the highest number.
    const RunnerPathState last{14, 2, 5, 3, 1, 6, 56, 2};
    EXPECT_EQ(RunnerPathBlockPolicy::GetStateIndex(d, last), RunnerPathBlockPolicy::GetStateCount(d) - 1);
    for (const RunnerPathState& state : {last, RunnerPathState{3, 1, 2, 0, 1, 4, 17, 1}, RunnerPathState{}})
        EXPECT_EQ(RunnerPathBlockPolicy::GetStateFromIndex(d, RunnerPathBlockPolicy::GetStateIndex(d, state)), state);
    // Outside the dimensions a state counts as clamped.
    EXPECT_EQ(RunnerPathBlockPolicy::GetStateIndex(d, {99, -3, 0, 0, 0, 0, 0, 0}),
              RunnerPathBlockPolicy::GetStateIndex(d, {14, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(RunnerPathStateSpace, ActionsFollowTheStateRules) {
    const RunnerPathState grounded = At(0, 0);
    const RunnerPathState airborne{0, 1, 0, 0, 0, 1, 3, 0};
    // Differs from the airborne state only in its air swipe of 1, with which Right is refused
    // although lane 2 exists.
    const RunnerPathState afterLeft{0, 1, 0, 0, 0, 1, 3, 1};
    // Valid tells whether the state allows the action, Selectable whether it may be offered as a
    // choice. Stay in the air is the case that parts the two: valid, but not selectable.
    struct Case {
        Action Action;
        RunnerPathState State;
        int Lanes;
        bool Valid, Selectable;
    };
    for (const Case& c : {Case{Action::Left, grounded, 3, false, false}, Case{Action::Right, At(0, 2), 5, true, true},
                          Case{Action::Right, At(0, 2), 3, false, false}, Case{Action::Stay, airborne, 3, true, false},
                          Case{Action::Jump, airborne, 3, false, false}, Case{Action::Slide, grounded, 3, true, true},
                          Case{Action::Left, airborne, 3, true, true}, Case{Action::Right, afterLeft, 3, false, false},
                          Case{Action::Stay, {0, 0, 0, 0, 0, 6, 0, 0}, 3, false, false}}) {
        SCOPED_TRACE(fmt::format("{} in {}", static_cast<int>(c.Action), c.State.Text()));
        EXPECT_EQ(RunnerPathBlockPolicy::IsActionValid(c.Action, c.State, c.Lanes), c.Valid);
        EXPECT_EQ(RunnerPathBlockPolicy::IsActionSelectable(c.Action, c.State, c.Lanes, nullptr), c.Selectable);
    }
    // A number outside the enum throws instead of returning false, so a damaged action cannot pass
    // for one that is merely forbidden.
    EXPECT_THROW(RunnerPathBlockPolicy::IsActionValid(static_cast<Action>(9), grounded, 3), Engine::OutOfRangeError);
    EXPECT_EQ(grounded.Text(), "(0, 0, phase=0, timed=0, trigger=0, landing=Grounded, vertical=Grounded/TrueContact, "
                               "airSwipe=None)");
    // Vertical 3 is the value of the airborne states above. Policy text stores the bare number, so
    // another bucket layout would change what stored states mean.
    EXPECT_EQ(RunnerPathKinematicBuckets::FormatVertical(3), "NormalJump/Rising/Age1");
    EXPECT_EQ(RunnerPathKinematicBuckets::FormatVertical(52), "FreeFall/FallingNearGround");
}

TEST(RunnerPathStateSpace, ATableTooLargeToNumberIsRefused) {
    // 3,231,900 edges a timed bucket: 665 buckets pass 2^31, which 32-bit numbers would wrap.
    PolicyFixture fixture;
    RunnerPathPolicyDimensions dimensions;
    std::string error;
    // With the fixture's other counts these make 3 lanes * 15 * 6 * 2 * 7 * 57 * 3 * 5 actions =
    // 3,231,900 edges for one timed bucket. 664 buckets give 2,145,981,600, just below 2^31 =
    // 2,147,483,648.
    fixture.Policy.SerializedTimingPhaseBucketCount = 6;
    fixture.Policy.SerializedTriggerBucketCount = 2;
    fixture.Policy.SerializedProgressBucketCount = 15;
    fixture.Policy.SerializedTimedObstacleBucketCount = 664;
    EXPECT_TRUE(fixture.Policy.TryGetSerializedDimensions(dimensions, error)) << error;
    EXPECT_EQ(dimensions.TableSize(), int64_t{3231900} * 664);
    // One bucket more passes the limit, and the message has to show the true product, not a
    // wrapped one.
    fixture.Policy.SerializedTimedObstacleBucketCount = 665;
    EXPECT_FALSE(fixture.Policy.TryGetSerializedDimensions(dimensions, error));
    EXPECT_EQ(error, "Path policy 'Test' has invalid TableSize: 2149213500.");
    // A check on a wrapped product could miss this one: 3,231,900 is divisible by 4, so times 2^30
    // it is a multiple of 2^32, of which 32 bits would keep just 0.
    fixture.Policy.SerializedTimedObstacleBucketCount = 1 << 30;
    EXPECT_FALSE(fixture.Policy.TryGetSerializedDimensions(dimensions, error));
}

TEST(RunnerPathRouteChoice, RouteCostsPreferTheClearLanes) {
    PolicyFixture fixture;
    RunnerPathBlockPolicy& policy = fixture.Policy;
    std::string error;
    ASSERT_TRUE(policy.TryPrepareForRuntimeUse(error)) << error;
    const RunnerPathRuntimeRouteCache& routes = policy.GetRuntimeRouteCache(3);
    const auto cost = [&](RunnerPathState state) {
        // Starts at 0, so the -1 expected below for a state without a route must have been written
        // by the lookup.
        int value = 0;
        routes.TryGetRouteCost(RunnerPathBlockPolicy::GetStateIndex(fixture.Dimensions, state), value);
        return value;
    };
    // A cost sums the steps to a successful end, whose own Stay adds nothing. Stay costs 1, a lane
    // change 101 and a jump 121. So At(1, 1) pays 121 for its jump, and At(0, 1) pays 101 + 1 =
    // 102 to go around the wall, against 1 + 121 = 122 for running up to it.
    EXPECT_EQ(cost(At(2, 1)), 0);
    EXPECT_EQ(cost(At(1, 0)), 1);
    EXPECT_EQ(cost(At(1, 1)), 121);
    EXPECT_EQ(cost(At(0, 1)), 102);
    // No edge leaves the left lane at the start, so this state has no route, and the choice at the
    // end of the test fails for it too.
    EXPECT_EQ(cost(At(0, 0)), -1);

    Action action = Action::Stay;
    // Without a random source a tie goes to the first candidate; with one it is drawn, as the test
    // of weaker bots shows.
    ASSERT_TRUE(policy.TryChooseRuntimeAction(At(0, 1), 3, RunnerPathBotStrength::Smart, 0, nullptr, nullptr, action));
    EXPECT_EQ(action, Action::Left) << "the first of two equal lane changes";
    // A runner who cannot change lanes now has only the wall to jump.
    const auto noLaneChange = [](Action a) { return !RunnerPathBlockPolicy::IsLaneChangeAction(a); };
    ASSERT_TRUE(
        policy.TryChooseRuntimeAction(At(0, 1), 3, RunnerPathBotStrength::Smart, 0, nullptr, noLaneChange, action));
    EXPECT_EQ(action, Action::Stay);
    // With two lanes the right one counts for nothing.
    ASSERT_TRUE(policy.TryChooseRuntimeAction(At(1, 1), 2, RunnerPathBotStrength::Smart, 0, nullptr, nullptr, action));
    EXPECT_EQ(action, Action::Jump);
    EXPECT_FALSE(policy.TryChooseRuntimeAction(At(0, 0), 3, RunnerPathBotStrength::Smart, 0, nullptr, nullptr, action));
}

TEST(RunnerPathRouteChoice, TheDiagnosticsShowTheCandidatesAndTheRouteAhead) {
    PolicyFixture fixture;
    const std::string text =
        fixture.Policy.FormatRuntimeActionDiagnostics(At(0, 1), 3, nullptr, Action::Stay, false, true);
    EXPECT_NE(text.find("stateHasRoute=True stateRouteCost=102"), std::string::npos) << text;
    // The rules allow a jump here, so valid is True, but the fixture holds no edge for it: the
    // status stays Unknown and it becomes no candidate.
    EXPECT_NE(text.find("Jump:valid=True,transient=False,eligible=True,status=Unknown,candidate=None"),
              std::string::npos)
        << text;
    // Each number is the cost of the whole route that begins with the action, so Stay already
    // includes the jump that follows it.
    EXPECT_NE(text.find(" candidates=[Stay:122,Left:102,Right:102]"), std::string::npos) << text;
    // The route goes left, runs on, and ends the block.
    EXPECT_NE(text.find("+Left:Valid=>(1, 0,"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("+Stay:SuccessTerminal=>terminal")) << text;

    fixture.Policy.SerializedPolicyVersion = 79;
    // Prepared data is cached, so a field changed after use calls for this before the policy is
    // asked again.
    fixture.Policy.InvalidateRuntimeCaches();
    EXPECT_EQ(fixture.Policy.FormatRuntimeActionDiagnostics(At(0, 1), 3, nullptr, Action::Stay, false, false),
              "runtimePolicyUnavailable error='Path policy 'Test' uses version 79; expected 80.'");
}

TEST(RunnerPathRouteChoice, WeakerBotsTakeWorseRoutesByChance) {
    PolicyFixture fixture;
    // The fixed seed makes the counts repeatable. All strengths draw from this one source, so a
    // further strength or draw in the loop shifts the numbers after it; the wide margins below
    // leave room for that.
    Engine::RandomSource random(7);
    std::map<std::pair<RunnerPathBotStrength, Action>, int> picks;
    for (int i = 0; i < 400; ++i) {
        for (const auto strength :
             {RunnerPathBotStrength::Smart, RunnerPathBotStrength::Normal, RunnerPathBotStrength::Dummy}) {
            Action action = Action::Stay;
            // The chance governs how often a bot takes a dearer action. Stay, at 122, is the only
            // dearer candidate in this state, so its share of the picks measures the chance
            // directly.
            const float chance = RunnerPathBotStrengthUtility::GetDefaultOptionalActionChance(strength);
            ASSERT_TRUE(fixture.Policy.TryChooseRuntimeAction(At(0, 1), 3, strength, chance, &random, nullptr, action));
            ++picks[{strength, action}];
        }
    }
    // Subscripting the map adds a missing pair with 0, which is how a Stay that Smart never picked
    // is counted.
    const auto count = [&](RunnerPathBotStrength strength, Action action) { return picks[{strength, action}]; };
    EXPECT_EQ(count(RunnerPathBotStrength::Smart, Action::Stay), 0);
    EXPECT_GT(count(RunnerPathBotStrength::Smart, Action::Left), 150);
    EXPECT_GT(count(RunnerPathBotStrength::Smart, Action::Right), 150);
    // 60 and 340 of 400 picks are shares of 15 and 85 percent. The standard deviation of both
    // counts is about 7, so the margins of 25 and 30 are more than three times the usual scatter.
    EXPECT_NEAR(count(RunnerPathBotStrength::Normal, Action::Stay), 60, 25);
    EXPECT_NEAR(count(RunnerPathBotStrength::Dummy, Action::Stay), 340, 30);
    // A strength outside the enum counts as Smart.
    EXPECT_EQ(RunnerPathBotStrengthUtility::Normalize(static_cast<RunnerPathBotStrength>(7)),
              RunnerPathBotStrength::Smart);
}

TEST(RunnerPathRouteChoice, AStayIntoAnotherTimingGivesWayToACheapestLaneChangeDrawnInTheirOrder) {
    using Candidate = RunnerPathRuntimeActionCandidate;
    // This stay passes from timed bucket 0 to bucket 1, while the next one remains in bucket 0.
    // Only the first may give way to a lane change of the same cost.
    const Candidate staysIntoOtherTiming{Action::Stay, 5, At(0, 1), true, At(1, 1, 0, 1)};
    const Candidate staysInTiming{Action::Stay, 5, At(0, 1), true, At(1, 1)};
    // The cheapest cost is 5. Jump shares it but changes no lane, and the Right at 7 and the Left
    // at 9 are too dear, so Left and Right at 5 remain to be drawn, in that order.
    const std::vector<Candidate> mixed{{Action::Left, 5, At(0, 1), true, At(1, 0)},
                                       {Action::Jump, 5, At(0, 1), false, {}},
                                       staysIntoOtherTiming,
                                       {Action::Right, 7, At(0, 1), true, At(1, 2)},
                                       {Action::Right, 5, At(0, 1), true, At(1, 2)},
                                       {Action::Left, 9, At(0, 1), true, At(1, 0)}};
    struct Case {
        const char* Name;
        std::vector<Candidate> Candidates;
        /// The cheapest lane changes, in their order; none where the stay keeps its place.
        std::vector<Action> Drawn;
    };
    const Case cases[] = {
        {"two cheapest lane changes", mixed, {Action::Left, Action::Right}},
        {"a stay in its own timing", {staysInTiming, {Action::Left, 5, At(0, 1), true, At(1, 0)}}, {}},
        {"no lane change as cheap", {staysIntoOtherTiming, {Action::Left, 6, At(0, 1), true, At(1, 0)}}, {}},
        {"none at all", {}, {}},
    };
    for (const Case& item : cases) {
        for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", item.Name, seed));
            Engine::RandomSource random(seed);
            // A twin with the same seed foretells the draw: its first number has to pick the same
            // entry of Drawn.
            Engine::RandomSource expected(seed);
            Candidate chosen;
            const bool took =
                RunnerPathBlockPolicy::TryChooseStayTimedRiskTieBreakCandidate(item.Candidates, 0, &random, chosen);
            ASSERT_EQ(took, !item.Drawn.empty());
            // Where the stay keeps its place Drawn is empty, so indexing it below would be out of
            // range.
            if (!took) continue;
            EXPECT_EQ(chosen.Action, item.Drawn[expected.Range(0, static_cast<int>(item.Drawn.size()))]);
            EXPECT_EQ(chosen.Cost, 5);
            // The draw takes one number, as any other choice would.
            EXPECT_EQ(random.Range(0, 1000), expected.Range(0, 1000));
        }
    }
}

TEST(RunnerPathArenaTable, TheTableAnswersLikeTheGraphAndFallsBack) {
    PolicyFixture fixture;
    RunnerPathBlockPolicy& policy = fixture.Policy;
    std::string error;
    // The rebuild fixes the table's lane count at 3, and preparing compares that count with the
    // one asked for, so it has to come second.
    ASSERT_TRUE(policy.TryRebuildOABotRuntimeTable(3, error)) << error;
    ASSERT_TRUE(policy.TryPrepareOABotRuntimeUse(3, error)) << error;
    using Kind = RunnerPathRuntimeActionSelectionKind;
    struct Case {
        RunnerPathState State;
        Kind Kind;
        Action Action;
        int Cost;
        const char* KindName;
    };
    // Phase 1 and timed bucket 1 have no edges and are answered from phase 0 and bucket 0. Action
    // and cost therefore equal those of the exact state, and Kind is what tells a fallback from a
    // true match. A state with no route returns false, with Stay and -1 in the result.
    for (const Case& c : {Case{At(0, 1), Kind::Exact, Action::Left, 102, "Exact"},
                          Case{At(0, 1, 1), Kind::TimingPhaseFallback, Action::Left, 102, "TimingPhaseFallback"},
                          Case{At(0, 1, 0, 1), Kind::TimedBucketFallback, Action::Left, 102, "TimedBucketFallback"},
                          Case{At(1, 1, 0, 1), Kind::TimedBucketFallback, Action::Jump, 121, "TimedBucketFallback"},
                          Case{At(0, 0, 0, 0), Kind::None, Action::Stay, -1, "None"}}) {
        SCOPED_TRACE(c.State.Text());
        RunnerPathRuntimeActionSelection table;
        RunnerPathRuntimeActionSelection graph;
        const bool chosen = policy.TryChooseOABotRuntimeActionFromTable(c.State, 3, RunnerPathBotStrength::Smart, 0,
                                                                        nullptr, nullptr, table);
        EXPECT_EQ(chosen, c.Kind != Kind::None);
        EXPECT_EQ(table.Kind, c.Kind);
        EXPECT_EQ(table.Action, c.Action);
        EXPECT_EQ(table.Cost, c.Cost);
        const std::string diagnostics = RunnerPathBlockPolicy::FormatRuntimeActionSelectionDiagnostics(table);
        EXPECT_TRUE(diagnostics.starts_with(fmt::format("selectionKind={} ", c.KindName))) << diagnostics;
        // The timing-phase fallback is checked on the table alone. For the other kinds, the failed
        // choice included, the graph has to give the same action and cost.
        if (c.Kind != Kind::TimingPhaseFallback) {
            policy.TryChooseOABotRuntimeAction(c.State, 3, RunnerPathBotStrength::Smart, 0, nullptr, nullptr, graph);
            EXPECT_EQ(graph.Action, table.Action);
            EXPECT_EQ(graph.Cost, table.Cost);
        }
    }
    // Three lanes asked of a table for three, and seven clamped to them; two refused.
    EXPECT_TRUE(policy.TryPrepareOABotRuntimeUse(7, error));
    EXPECT_FALSE(policy.TryPrepareOABotRuntimeUse(2, error));
    EXPECT_EQ(error, "Path policy 'Test' OA bot runtime table was built for 3 lane(s); expected 2.");
}

TEST(RunnerPathTimedBuckets, SignaturesResolveExactlyOrByTheirBlockedLanes) {
    PolicyFixture fixture;
    RunnerPathBlockPolicy& policy = fixture.Policy;
    // The list and the count grow together, and the caches are dropped so that lookups work from
    // all three buckets.
    policy.SerializedTimedObstacleSignatures = {{}, {0b010, 0, 0}, {0b011, 0, 0}};
    policy.SerializedTimedObstacleBucketCount = 3;
    policy.InvalidateRuntimeCaches();
    int bucket = -1;
    RunnerPathRuntimeTimedObstacleMatchKind kind{};
    ASSERT_TRUE(policy.TryResolveOABotRuntimeTimedObstacleBucket({0b010, 0, 0}, bucket, kind));
    EXPECT_EQ(bucket, 1);
    EXPECT_EQ(kind, RunnerPathRuntimeTimedObstacleMatchKind::Exact);
    // No stored signature equals 0b001. Bucket 2, 0b011, contains its bit and one more, so it
    // covers the lane asked for; bucket 1, 0b010, does not.
    ASSERT_TRUE(policy.TryResolveOABotRuntimeTimedObstacleBucket({0b001, 0, 0}, bucket, kind));
    EXPECT_EQ(bucket, 2);
    EXPECT_EQ(kind, RunnerPathRuntimeTimedObstacleMatchKind::BlockingSuperset);
    // No stored first mask holds both bits of 0b110, so nothing covers it, but 0b010 and 0b011
    // share its middle bit, which is enough for an overlap.
    ASSERT_TRUE(policy.TryResolveOABotRuntimeTimedObstacleBucket({0b110, 0b001, 0}, bucket, kind));
    EXPECT_EQ(kind, RunnerPathRuntimeTimedObstacleMatchKind::BlockingOverlap);
    // 0b100 shares no bit with a stored mask, and the empty bucket 0 is not handed out in its
    // place.
    EXPECT_FALSE(policy.TryResolveOABotRuntimeTimedObstacleBucket({0b100, 0, 0}, bucket, kind));
    EXPECT_FALSE(policy.TryGetTimedObstacleBucket({0b001, 0, 0}, bucket)) << "the autopilot takes exact ones only";
}

/// A small policy as the trainer writes it, with a comment of the author's.
const char* const WrittenPolicy = R"(# Two boundaries in one lane.
LevelBlockAssetGuid 
LevelBlockName Tiny
LevelBlockTrainingSignature lanes=1
SerializedPolicyVersion 80
TrainingRuns 3
SerializedLaneCount 1
SerializedProgressBucketCount 2
SerializedTimingPhaseBucketCount 1
SerializedTimedObstacleBucketCount 1
SerializedTriggerBucketCount 1
SerializedLandingBucketCount 7
SerializedVerticalBucketCount 57
SerializedAirSwipeBucketCount 3
SerializedActionCount 5
SerializedObservedTimingPhaseSampleCount 1
SerializedObservedTimingPhaseSampleMask 1
SerializedObservedStartTimedObstaclePhaseSampleCount 1
ObservedStartTimedObstacleBucket 0 0
ReachableStateCount 2
ReachableEdgeCount 10
ResolvedReachableEdgeCount 10
UnresolvedReachableEdgeCount 0
CoverageComplete true
TriggerSuccessBucketCount 1
TriggerSuccessMask 1
TimedObstacleSignature 0 0 0
Edge 0 Valid 1197
Edge 1 InvalidCrash -1
Edge 5985 SuccessTerminal -1
PassiveContinuation 0 0 0 0 0 1 3 0 -> 1 0 0 0 0 0 0 0
SerializedOABotRuntimeTableVersion 0
SerializedOABotRuntimeTableActiveLaneCount 0
HasLastStateAliasProbePreset true
LastStateAliasProbeState 0 0 0 0 0 0 0 0
LastStateAliasProbeAction Jump
LastStateAliasProbeReason routes differ
LastStateAliasProbeExpectedOutcome Valid
LastStateAliasProbeObservedOutcome InvalidCrash
)";

TEST(RunnerPathPolicyText, APolicyReadsAndWritesBackAsItWas) {
    // One progress step holds 7 * 57 * 3 = 1197 states here, so state 1197 is the grounded start
    // of progress 1, and edge 1197 * 5 = 5985 is its Stay. Edge 0 leads there, which makes Stay
    // the route chosen below.
    const auto policy = RunnerPathPolicyText::Read("Policies/Tiny.policy", WrittenPolicy);
    policy->Name = "Tiny";
    EXPECT_EQ(policy->SerializedEdges.size(), 3u);
    EXPECT_EQ(policy->LastStateAliasProbeAction, Action::Jump);
    // Lines count from 1 and include the comment at the top, so the three edges stand on 28 to 30.
    // Failures in an edge are reported at these lines.
    EXPECT_EQ(policy->Lines.Edges, (std::vector<int>{28, 29, 30}));
    std::string error;
    EXPECT_TRUE(policy->TryPrepareForRuntimeUse(error)) << error;
    Action action = Action::Jump;
    EXPECT_TRUE(policy->TryChooseRuntimeAction(At(0, 0), 1, RunnerPathBotStrength::Smart, 0, nullptr, nullptr, action));
    EXPECT_EQ(action, Action::Stay);

    const std::string written = RunnerPathPolicyText::Write(*policy);
    const auto again = RunnerPathPolicyText::Read("again.policy", written);
    EXPECT_EQ(RunnerPathPolicyText::Write(*again), written);
    // The first line is left out, since the author's comment need not survive the trip; all that
    // follows has to match to the character.
    EXPECT_EQ(written.substr(written.find('\n') + 1),
              std::string(WrittenPolicy).substr(std::string(WrittenPolicy).find('\n') + 1));

    // A fixture built in code survives the trip with its arena table.
    PolicyFixture fixture;
    ASSERT_TRUE(fixture.Policy.TryRebuildOABotRuntimeTable(3, error));
    const auto copy = RunnerPathPolicyText::Read("copy.policy", RunnerPathPolicyText::Write(fixture.Policy));
    // The table's entries are compared one by one, the edges only by their number.
    EXPECT_EQ(copy->SerializedOABotRuntimeActionEntries, fixture.Policy.SerializedOABotRuntimeActionEntries);
    EXPECT_EQ(copy->SerializedEdges.size(), fixture.Policy.SerializedEdges.size());
}

TEST(RunnerPathPolicyText, DamagedPoliciesGetTheirMessagesAtTheirLines) {
    struct Case {
        std::string From, To, Message;
        int Line;
    };
    // Two edges with the same number pass the reader and fail here as duplicates, while descending
    // numbers already fail in the reader, as the second list shows. Edge 5986 is action 1 of state
    // 1197 instead of its Stay, so no terminal is left that counts as an anchor.
    const std::vector<Case> cases{
        {"SerializedPolicyVersion 80", "SerializedPolicyVersion 79", "Path policy 'Tiny' uses version 79; expected 80.",
         5},
        {"SerializedTimedObstacleBucketCount 1", "SerializedTimedObstacleBucketCount 0",
         "Path policy 'Tiny' has invalid serializedTimedObstacleBucketCount: 0.", 7},
        {"Edge 5985 SuccessTerminal -1", "Edge 5985 SuccessTerminal 5",
         "Path policy 'Tiny' has invalid sparse edge 2: NextStateIndex must be -1 for terminal status SuccessTerminal.",
         30},
        {"Edge 1 InvalidCrash -1", "Edge 1 Unknown -1",
         "Path policy 'Tiny' has invalid sparse edge 1: Status cannot be serialized: Unknown.", 29},
        {"Edge 1 InvalidCrash -1", "Edge 0 DeadEnd -1", "Path policy 'Tiny' has duplicate sparse edge index 0.", 29},
        {"Edge 5985 SuccessTerminal -1", "Edge 5986 SuccessTerminal -1",
         "Path policy 'Tiny' has no successful terminal route anchor.", 24},
        {"CoverageComplete true", "CoverageComplete false", "Path policy 'Tiny' is incomplete.", 24},
        {"TimedObstacleSignature 0 0 0", "TimedObstacleSignature 1 0 0",
         "Path policy 'Tiny' timed-obstacle signature bucket 0 must be empty.", 27},
        {"-> 1 0 0 0 0 0 0 0", "-> 1 0 0 0 0 9 0 0",
         "Path policy 'Tiny' has passive continuation 0 next state outside current dimensions: (1, 0, phase=0, "
         "timed=0, trigger=0, landing=UnknownLanding(9), vertical=Grounded/TrueContact, airSwipe=None).",
         31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.To);
        std::string text = WrittenPolicy;
        // Guards the replacement below, which would throw on a From that is no longer in the text.
        ASSERT_NE(text.find(c.From), std::string::npos);
        text.replace(text.find(c.From), c.From.size(), c.To);
        const auto policy = RunnerPathPolicyText::Read("Policies/Tiny.policy", text);
        // The expected messages quote Name, so it is set before the policy is prepared.
        policy->Name = "Tiny";
        std::string error;
        EXPECT_FALSE(policy->TryPrepareForRuntimeUse(error));
        EXPECT_EQ(error, c.Message);
        EXPECT_EQ(policy->FailedLine(), c.Line);
        // Remembered until the policy is invalidated.
        EXPECT_FALSE(policy->TryPrepareForRuntimeUse(error));
        EXPECT_EQ(error, c.Message);
    }
    // Text that is not a policy is named by file and line.
    for (const auto& [from, to, message] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"Edge 1 InvalidCrash -1", "Edge one InvalidCrash -1",
              "Policies/Tiny.policy:29: one is not a whole number"},
             {"Edge 5985 SuccessTerminal -1", "Edge 0 SuccessTerminal -1",
              "Policies/Tiny.policy:30: the edges must ascend by number, and 0 comes after 1"},
             {"TrainingRuns 3", "Runs 3", "Policies/Tiny.policy:6: expected TrainingRuns, found Runs"}}) {
        std::string text = WrittenPolicy;
        text.replace(text.find(from), from.size(), to);
        // A read that succeeds is itself the failure here. ContentError is the one exception
        // expected, and its whole text has to match, path and line included.
        try {
            RunnerPathPolicyText::Read("Policies/Tiny.policy", text);
            ADD_FAILURE() << "read " << to;
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

TEST(GlobalRunnerPathTrainingConfig, DefaultsValidateAndTheFirstBadSettingIsNamed) {
    GlobalRunnerPathTrainingConfig config;
    std::string error;
    EXPECT_TRUE(config.IsValid(error));
    // An argument of 0 still yields counts of at least 1.
    EXPECT_EQ(config.CreatePolicyDimensions(0), RunnerPathPolicyDimensions::Create(1, 15, 6, 1, 2, 7, 57, 3, 5));
    // Two settings are bad at once, and the message names just the one that is checked first.
    config.SavePolicyEveryRuns = 0;
    config.TimingPeriodSeconds = 0;
    EXPECT_FALSE(config.IsValid(error));
    EXPECT_EQ(error, "SavePolicyEveryRuns must be greater than 0.");
    // Chances outside 0 to 1 are pulled to the nearer end, 1.4 to 1 and -0.2 to 0.
    config.DummyOptionalActionChance = 1.4f;
    config.NormalOptionalActionChance = -0.2f;
    EXPECT_EQ(config.GetOptionalActionChance(RunnerPathBotStrength::Dummy), 1);
    EXPECT_EQ(config.GetOptionalActionChance(RunnerPathBotStrength::Normal), 0);
}

} // namespace
} // namespace Korvalen::Brisklane
