/*
 * Tests an agent that steers a runner across progress boundaries by a policy's table of edges, in
 * playback, in training and in probes of one edge. The tests stand in for the game loop: they set
 * the runner's fields, call the agent's boundary and block hooks, and read the MoveQueue or the
 * results a callback received. AgentTest builds the small world; two fixtures derived from it add
 * a fresh policy to train or an edge to probe. Timing context, trace context and game time are
 * static, so the tests clear them.
 */
#include "bots/agent/RunnerPathAgentController.h"

#include "bots/agent/RunnerPathRunExplorer.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "data/run/GameTime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"
#include "runner/kinematics/route/RunnerPathTrainingTraceContext.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {
namespace {

using Action = RunnerPathAction;
using Status = RunnerPathEdgeStatus;

// A state on the ground with the other six buckets at zero. The tests compare edges by whole
// states, so a runner who is airborne or meets another trigger bucket is in a different state even
// at the same progress and lane.
RunnerPathState At(int progress, int lane) {
    return {progress, lane, 0, 0, 0, 0, 0, 0};
}

/// Three lanes, two boundaries: from the middle of the start only the left lane leads on to the end.
void Train(RunnerPathBlockPolicy& policy) {
    policy.Name = "Agent";
    policy.SerializedPolicyVersion = 80;
    // These counts are the sides of the state table: 3 lanes x 2 progress x 7 landing x 57
    // vertical x 3 air swipe buckets, the others being 1, make 7182 states, and with 5 actions
    // 35910 edges. Changing a count shifts the indices worked out below, so the dimensions are
    // read back after the counts are set.
    policy.SerializedLaneCount = 3;
    policy.SerializedProgressBucketCount = 2;
    policy.SerializedTimingPhaseBucketCount = 1;
    policy.SerializedTimedObstacleBucketCount = 1;
    policy.SerializedTriggerBucketCount = 1;
    policy.SerializedLandingBucketCount = 7;
    policy.SerializedVerticalBucketCount = 57;
    policy.SerializedAirSwipeBucketCount = 3;
    policy.SerializedActionCount = 5;
    policy.CoverageComplete = true;
    // One default signature, to match the single timed obstacle bucket declared above. It blocks
    // nothing, which the playback log shows as masks of 0x0.
    policy.SerializedTimedObstacleSignatures = {{}};
    const auto dimensions = policy.GetSerializedDimensions();
    const auto edge = [&](RunnerPathState from, Action action) {
        // An edge's index is its state's index times the number of actions, plus the action. The 5
        // must therefore equal SerializedActionCount, or neighbouring states would share indices.
        return RunnerPathBlockPolicy::GetStateIndex(dimensions, from) * 5 + static_cast<int>(action);
    };
    const auto next = [&](RunnerPathState to) { return RunnerPathBlockPolicy::GetStateIndex(dimensions, to); };
    // Three edges out of the whole table; what is not listed is unknown to the policy. From the
    // middle, Stay crashes and Left leads to (1, 0), from where Stay ends in success. Nothing
    // leaves (0, 2) and nothing leads to (1, 2), and later tests rely on both gaps. A target of -1
    // goes with the edges that end a run.
    policy.SerializedEdges = {
        {edge(At(0, 1), Action::Stay), Status::InvalidCrash, -1},
        {edge(At(0, 1), Action::Left), Status::Valid, next(At(1, 0))},
        {edge(At(1, 0), Action::Stay), Status::SuccessTerminal, -1},
    };
    // The order of the list above follows the route, not the indices, which depend on the state
    // layout and on the numeric value of the actions, so the edges are put in ascending order
    // here.
    std::ranges::sort(policy.SerializedEdges, {}, &RunnerPathSparseEdgeData::Index);
}

/// A run controller with the player in the middle lane at the start of a block over z 0 to 40.
class AgentTest : public EngineTest {
protected:
    // Builds the world from the inside out: the policy is trained before the level block points to
    // it, and the block is made active before the agent is created on the game. The runner's
    // place, lane 1 on the ground, is the state At(0, 1) that the trained edges start from.
    void SetUp() override {
        Train(Policy);
        LevelBlock = &Engine::Assets::Create<LevelBlockWithLane>();
        LevelBlock->PathPolicy = &Policy;
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        // Game and runner refer to each other, so both links are set by hand once both components
        // exist.
        Game->CharacterPathKinematics = Runner;
        Runner->GameController = Game;
        Runner->CurrentLane = 1;
        Runner->IsOnGround = Runner->IsNearGround = true;
        Runner->SetRunnerPathDeterministicKinematicsEnabled(true);
        Block = NewBlock(LevelBlock);
        Game->ActiveLevelBlockBehaviour = Block;
        Agent = std::make_unique<RunnerPathAgentController>(*Game);
    }

    // The timing context is static and would otherwise carry a forced phase or trigger pose into
    // the next test.
    void TearDown() override { RunnerPathTrainingTimingContext::Clear(); }

    // Makes a block with a lane mesh of its own. One mesh means one active lane, whatever the
    // policy was trained for, so tests that need the policy's three lanes add two more entries.
    static Ref<LevelBlockBehaviour> NewBlock(LevelBlockWithLane* levelBlock) {
        const auto block = Engine::SceneObject::Create("Block")->AddComponent<LevelBlockBehaviour>();
        block->LevelBlock = levelBlock;
        const auto lane = Engine::SceneObject::Create("Lane")->AddComponent<LaneMesh>();
        // The length sets the block's duration: 40 at the speed of 2.5 that the training log
        // reports is 16 seconds, the figure that the timeout test and the log test build on.
        lane->LaneMeshData.EndPosition = {0, 0, 40};
        block->LaneMeshes.Add(lane);
        return block;
    }

    // The level block keeps a plain pointer to this policy. Members are destroyed in reverse
    // order, so the agent, declared last, goes before the policy it may still point to.
    RunnerPathBlockPolicy Policy;
    // Not owned here: it is the address of an asset that Engine::Assets::Create handed out by
    // reference.
    LevelBlockWithLane* LevelBlock = nullptr;
    Ref<GameController> Game;
    Ref<CharacterPathKinematics> Runner;
    Ref<LevelBlockBehaviour> Block;
    std::unique_ptr<RunnerPathAgentController> Agent;
};

// From (0, 1) the trained edges allow one way to the end, Left and then Stay, so Left must be
// queued. The return value says that the boundary was evaluated, while moved says whether a move
// came of it; the two part company in the right lane.
TEST_F(AgentTest, AtABoundaryTheAgentQueuesTheMoveOfTheCheapestRouteToTheEnd) {
    EXPECT_FALSE(Agent->IsRuntimePlaybackActive());
    Agent->SetRuntimeEnabled(true, RunnerPathBotStrength::Smart);
    ASSERT_TRUE(Agent->IsRuntimePlaybackActive());
    EXPECT_TRUE(Agent->IsProgressBoundarySteppingEnabled());
    EXPECT_EQ(Agent->ProgressBucketCount(), 2);
    EXPECT_EQ(Agent->GetActiveLaneCount(), 1) << "the block's own lanes, here its one lane mesh";

    // Three lane meshes, as the arena's blocks have.
    for (int lane = 0; lane < 2; ++lane) Block->LaneMeshes.Add(Block->LaneMeshes[0]);
    EXPECT_EQ(Agent->GetActiveLaneCount(), 3);
    ASSERT_TRUE(Agent->CanEvaluateProgressBoundary());
    bool moved = false;
    ASSERT_TRUE(Agent->TryEvaluateProgressBoundary(0, moved));
    EXPECT_TRUE(moved);
    ASSERT_EQ(Runner->MoveQueue.Count(), 1);
    EXPECT_EQ(Runner->MoveQueue[0], MoveActions::Left);
    EXPECT_EQ(Agent->DecisionCount(), 1);

    // Where the policy knows no route the runner keeps going as he is.
    Runner->ClearInputQueue();
    Runner->CurrentLane = 2;
    ASSERT_TRUE(Agent->TryEvaluateProgressBoundary(0, moved));
    EXPECT_FALSE(moved);
    EXPECT_TRUE(Runner->MoveQueue.IsEmpty());
}

// Steering is claimed from the moment playback starts, before a decision has been made. An
// undecided boundary withdraws the claim, and the next decision or a change of block restores it.
// Playback itself stays active throughout.
TEST_F(AgentTest, ItClaimsToSteerOnlyUntilABoundaryAtWhichItDecidesNothing) {
    Agent->SetRuntimeEnabled(true, RunnerPathBotStrength::Smart);
    for (int lane = 0; lane < 2; ++lane) Block->LaneMeshes.Add(Block->LaneMeshes[0]);
    EXPECT_TRUE(Agent->IsSteering());

    // No route on from the right lane: he runs on as he is, and nobody steers him.
    Runner->CurrentLane = 2;
    bool moved = false;
    ASSERT_TRUE(Agent->TryEvaluateProgressBoundary(0, moved));
    EXPECT_TRUE(Agent->IsRuntimePlaybackActive());
    EXPECT_FALSE(Agent->IsSteering());

    Runner->CurrentLane = 1;
    ASSERT_TRUE(Agent->TryEvaluateProgressBoundary(0, moved));
    EXPECT_TRUE(moved);
    EXPECT_TRUE(Agent->IsSteering());

    Runner->ClearInputQueue();
    Runner->CurrentLane = 2;
    ASSERT_TRUE(Agent->TryEvaluateProgressBoundary(0, moved));
    ASSERT_FALSE(Agent->IsSteering());
    // Old and new block are the same here, which shows that the notice of a change resets the
    // claim, not a difference between the blocks.
    Agent->OnLevelBlockChanged(Block.Get(), Block.Get());
    EXPECT_TRUE(Agent->IsSteering()) << "each block starts afresh";
}

// Unlike an undecided boundary, these conditions leave no mark: the claim to steer vanishes while
// the runner's field is set and returns as soon as it is reset, without another boundary in
// between.
TEST_F(AgentTest, NobodySteersARunnerWhoPassesHisBoundariesUndecided) {
    Agent->SetRuntimeEnabled(true, RunnerPathBotStrength::Smart);
    bool moved = false;
    ASSERT_TRUE(Agent->TryEvaluateProgressBoundary(0, moved));
    ASSERT_TRUE(Agent->IsSteering());
    Runner->ClearInputQueue();

    // A hit sets him wobbling or slipping; he cannot move yet while he drops into the arena, nor after his crash; at a
    // stage's finish he stands still and reaches no boundary.
    struct Case {
        const char* Name;
        // Switches the condition on or off. The lambdas capture nothing, so they convert to plain
        // function pointers and get the runner as an argument.
        void (*Set)(CharacterPathKinematics& runner, bool on);
        // False for a runner who reaches no boundary at all, for whom the check of the boundary
        // stepping is left out.
        bool PassesBoundaries;
    };
    for (const Case& c :
         {Case{"wobble", [](CharacterPathKinematics& r, bool on) { r.IsInWobble = on; }, true},
          Case{"slipping", [](CharacterPathKinematics& r, bool on) { r.IsSlipping = on; }, true},
          Case{"cannot move", [](CharacterPathKinematics& r, bool on) { r.CanMove = !on; }, true},
          Case{"crashed", [](CharacterPathKinematics& r, bool on) { r.GameOver = on; }, true},
          Case{"stands still", [](CharacterPathKinematics& r, bool on) { r.CurrentSpeed = on ? 0 : 12; }, false}}) {
        c.Set(*Runner, true);
        // It is enough that one of the two is false: either the boundary cannot be evaluated or
        // stepping is off, and in both cases he passes without a decision.
        if (c.PassesBoundaries)
            EXPECT_FALSE(Agent->CanEvaluateProgressBoundary() && Agent->IsProgressBoundarySteppingEnabled()) << c.Name;
        EXPECT_TRUE(Agent->IsRuntimePlaybackActive()) << c.Name;
        EXPECT_FALSE(Agent->IsSteering()) << c.Name;
        // Puts the field back before the next case, so that conditions do not add up. For the
        // standing runner this sets a speed of 12.
        c.Set(*Runner, false);
        EXPECT_TRUE(Agent->IsSteering()) << c.Name;
    }
}

// The hold follows the block that the agent plays. The next block gets it with the change of
// block, not when it is created, and the block left behind loses it. A null block is answered with
// false.
TEST_F(AgentTest, OnlyTheBlockThatPlaybackRunsHasItsTimedObstaclesHeldForIt) {
    const auto next = NewBlock(LevelBlock);
    EXPECT_FALSE(Agent->HoldsTimedObstaclePoses(Block.Get())) << "playback is off";
    Agent->SetRuntimeEnabled(true, RunnerPathBotStrength::Smart);
    EXPECT_TRUE(Agent->HoldsTimedObstaclePoses(Block.Get()));
    EXPECT_FALSE(Agent->HoldsTimedObstaclePoses(next.Get()));
    EXPECT_FALSE(Agent->HoldsTimedObstaclePoses(nullptr));

    // The second block shares the asset, and with it the policy, so playback goes on and the hold
    // moves over.
    Agent->OnLevelBlockChanged(Block.Get(), next.Get());
    EXPECT_FALSE(Agent->HoldsTimedObstaclePoses(Block.Get()));
    EXPECT_TRUE(Agent->HoldsTimedObstaclePoses(next.Get()));

    Agent->SetRuntimeEnabled(false, RunnerPathBotStrength::Smart);
    EXPECT_FALSE(Agent->HoldsTimedObstaclePoses(next.Get()));
}

// Takes the agent through a block with no policy, one with an empty policy and back to the trained
// one. Being enabled is not enough: playback also needs a ready policy on the current block.
TEST_F(AgentTest, ABlockWithoutAReadyPolicyIsLeftToThePlayerAndOffDropsThePolicy) {
    Agent->SetRuntimeEnabled(true, RunnerPathBotStrength::Normal);
    EXPECT_EQ(Agent->ActivePolicy(), &Policy);
    const auto bare = NewBlock(&Engine::Assets::Create<LevelBlockWithLane>());
    Agent->OnLevelBlockChanged(Block.Get(), bare.Get());
    EXPECT_FALSE(Agent->IsRuntimePlaybackActive());
    EXPECT_FALSE(Agent->IsProgressBoundarySteppingEnabled());

    // A local that the asset below points to, so the agent is moved on to another block before the
    // test returns.
    RunnerPathBlockPolicy untrained;
    auto& levelBlock = Engine::Assets::Create<LevelBlockWithLane>();
    levelBlock.PathPolicy = &untrained;
    Agent->OnLevelBlockChanged(bare.Get(), NewBlock(&levelBlock).Get());
    EXPECT_EQ(Agent->ActivePolicy(), nullptr) << "an empty policy holds no route";

    // Back on the trained block first, so that the null checked next comes from switching off and
    // not from a block without a policy.
    Agent->OnLevelBlockChanged(nullptr, Block.Get());
    Agent->SetRuntimeEnabled(false, RunnerPathBotStrength::Normal);
    EXPECT_EQ(Agent->ActivePolicy(), nullptr);
}

// ApplyAction returns whether the action is a move, not whether the runner took it. A refused jump
// thus still gives true, and the queue has to be read to tell the difference. Stay gives false,
// and a value outside the enumeration throws.
TEST_F(AgentTest, AJumpTakesTheBoundaryAsItsLaunchBucketOnlyWhenItIsAccepted) {
    Agent->SetRuntimeEnabled(true, RunnerPathBotStrength::Smart);
    EXPECT_TRUE(Agent->ApplyAction(Action::Jump, 1));
    EXPECT_EQ(Runner->MoveQueue.Count(), 1);
    Runner->ClearInputQueue();
    // Marks the runner as already jumping, which makes him refuse the second jump.
    Runner->AnimateJump = true;
    EXPECT_TRUE(Agent->ApplyAction(Action::Jump, 1)) << "a move, though refused";
    EXPECT_TRUE(Runner->MoveQueue.IsEmpty());
    EXPECT_FALSE(Agent->ApplyAction(Action::Stay, 1));
    EXPECT_THROW(Agent->ApplyAction(static_cast<Action>(9), 1), Engine::OutOfRangeError);
    // The mask has one bit for a lane: lane 2 gives 1 << 2 = 0b100. With three lanes the valid
    // numbers are 0 to 2, so lane 3 yields an empty mask rather than a fourth bit.
    EXPECT_EQ(RunnerPathAgentController::GetLaneMask(2, 3), 0b100);
    EXPECT_EQ(RunnerPathAgentController::GetLaneMask(3, 3), 0);
}

/// A fresh policy of the block's three lanes, trained by the agent with the results kept.
class AgentTrainingTest : public AgentTest {
protected:
    // The two extra entries are the same mesh again, since the number of entries is what makes
    // three lanes.
    void SetUp() override {
        AgentTest::SetUp();
        for (int lane = 0; lane < 2; ++lane) Block->LaneMeshes.Add(Block->LaneMeshes[0]);
        Fresh.Name = "Fresh";
        // Four timing phases and two trigger buckets here, against one of each in the trained
        // policy. That is why log lines in these tests count triggers as 0/2 where playback writes
        // 0/1.
        Fresh.Initialize("guid", "Block", "signature", RunnerPathPolicyDimensions::Create(3, 2, 4, 1, 2, 7, 57, 3, 5));
        // With a block of 16 seconds this allows a run 48 seconds.
        Config.TimeoutMultiplier = 3;
        // The middle lane, so that a run begins in the state At(0, 1) whose edges the tests read.
        Config.ForcedStartLane = 1;
        Config.TimingPhaseSampleCount = 1;
        Config.RunningSimulationSpeed = 1;
    }

    void TearDown() override {
        AgentTest::TearDown();
        // Training scales the game's time and the timeout test advances it; both are static and
        // must not reach the next test.
        GameTime::Reset();
    }

    // Brings a run to the point where boundaries can be evaluated. Training has to be started
    // first, as it supplies the policy and the callback, then the block, and the last call stands
    // for the first frame's update. Settings in Config and on the runner must be made beforehand
    // to take effect.
    void StartRun() {
        Agent->StartTraining(&Fresh, Config,
                             [this](const RunnerPathTrainingResult& result) { Results.push_back(result); });
        Agent->StartBlock(Block.Get());
        Agent->OnBeforePlayerUpdate();
    }

    /// Evaluates a boundary as the stepper would.
    bool Boundary(int bucket) {
        bool moved = false;
        // The bucket is recorded before it is evaluated. The log line on skipped buckets later
        // reports it as the last one processed.
        Agent->SetLastProcessedProgressBucket(bucket);
        return Agent->TryEvaluateProgressBoundary(bucket, moved);
    }

    // Filled by the runs themselves. It survives from one StartRun to the next within a test, so a
    // second run finds the edges that the first one learned.
    RunnerPathBlockPolicy Fresh;
    RunnerPathTrainingConfig Config;
    // Gains one entry when a run ends; its size is how the tests see that a run has ended, and
    // ended once.
    std::vector<RunnerPathTrainingResult> Results;
};

// The fresh policy tries Stay first, so the wobble is blamed on Stay at (0, 1) and written there
// as a crash. Once the result is out, a second call to end the run changes nothing.
TEST_F(AgentTrainingTest, ACrashAfterADecisionEndsTheRunAtOnceAndOnlyOnce) {
    StartRun();
    ASSERT_TRUE(Agent->CanAdvanceTrainingThisFrame());
    ASSERT_TRUE(Agent->IsProgressBoundarySteppingEnabled());
    ASSERT_TRUE(Boundary(0));

    Runner->IsInWobble = true;
    Agent->OnBeforePlayerUpdate();
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_TRUE(Results[0].ResolvedTerminalEdge);
    EXPECT_FALSE(Results[0].CompletedBlock);
    EXPECT_EQ(Fresh.GetEdgeStatus(At(0, 1), Action::Stay), Status::InvalidCrash);
    EXPECT_FALSE(Agent->CanAdvanceTrainingThisFrame());

    Agent->CompleteTrainingRun(true, false, RunnerPathUnresolvedTerminalOutcome::None);
    EXPECT_EQ(Results.size(), 1u) << "a run ends once";
}

TEST_F(AgentTrainingTest, ACrashBeforeAnyDecisionWaitsForTheBoundaryAndWritesNothing) {
    // Set before the run starts, so the update inside StartRun already sees the crash while there
    // is no decision to blame it on. The result waits until the boundary is tried, and that
    // attempt returns false.
    Runner->IsInWobble = true;
    StartRun();
    EXPECT_TRUE(Results.empty()) << "held until the next boundary";
    EXPECT_FALSE(Boundary(0));
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].UnresolvedTerminalOutcome, RunnerPathUnresolvedTerminalOutcome::CrashBeforeDecision);
    EXPECT_TRUE(Fresh.SerializedEdges.empty());
    EXPECT_EQ(Fresh.TrainingRuns, 0);
}

// A run can end before its block has begun, and so before there is an explorer: it ends unresolved and learns nothing.
TEST_F(AgentTrainingTest, ARunThatEndsWithoutAnExplorerIsUnresolvedAndWritesNothing) {
    for (const bool reachedBlockEnd : {false, true}) {
        SCOPED_TRACE(reachedBlockEnd ? "at the block's end" : "by a crash");
        Results.clear();
        // StartBlock is left out on purpose, since creating the explorer is part of beginning the
        // block.
        Agent->StartTraining(&Fresh, Config,
                             [this](const RunnerPathTrainingResult& result) { Results.push_back(result); });
        if (reachedBlockEnd)
            Agent->CompleteTrainingRun(true, true, RunnerPathUnresolvedTerminalOutcome::None);
        else
            EXPECT_TRUE(Agent->TryConsumeTrainingCrashEnd());
        ASSERT_EQ(Results.size(), 1u) << "the callback is told";
        EXPECT_FALSE(Results[0].CompletedBlock);
        EXPECT_FALSE(Results[0].ResolvedTerminalEdge);
        EXPECT_EQ(Results[0].ReachedBlockEnd, reachedBlockEnd);
        EXPECT_EQ(Results[0].UnresolvedTerminalOutcome, reachedBlockEnd
                                                            ? RunnerPathUnresolvedTerminalOutcome::None
                                                            : RunnerPathUnresolvedTerminalOutcome::CrashBeforeDecision);
        EXPECT_TRUE(Fresh.SerializedEdges.empty());
        EXPECT_EQ(Fresh.TrainingRuns, 0);
        EXPECT_FALSE(Fresh.CoverageComplete);
    }
}

// A timeout does not wait for a boundary as an early crash does. It is reported with the outcome
// None, so it can be told apart from CrashBeforeDecision.
TEST_F(AgentTrainingTest, ATimeoutEndsTheRunAtOnceEvenBeforeADecision) {
    StartRun();
    // Runs to 16 x 3 + 1 = 49 seconds, one more than the limit, in steps of a tenth. The extra
    // second keeps rounding in the float sum from leaving the clock just short of the timeout.
    for (float waited = 0; waited < RunnerPathAgentController::CalculateBlockDuration(Block.Get()) * 3 + 1;
         waited += 0.1f)
        GameTime::Advance(0.1f);
    Agent->OnBeforePlayerUpdate();
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].UnresolvedTerminalOutcome, RunnerPathUnresolvedTerminalOutcome::None);
    EXPECT_FALSE(Results[0].ResolvedTerminalEdge);
}

// Two grounded Stays teach two edges: the first is Valid because it led to the next boundary, the
// second is SuccessTerminal because the block ended after it. A run that ends on a jump is not
// ready for success, even though the block's end was reached.
TEST_F(AgentTrainingTest, TheBlockEndCountsAsSuccessOnlyAfterAGroundedStay) {
    StartRun();
    ASSERT_TRUE(Boundary(0));
    ASSERT_TRUE(Boundary(1));
    // A change to no block at all is how these tests tell the agent that the runner has reached
    // the end.
    Agent->OnLevelBlockChanged(Block.Get(), nullptr);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_TRUE(Results[0].CompletedBlock);
    EXPECT_EQ(Fresh.GetEdgeStatus(At(0, 1), Action::Stay), Status::Valid);
    EXPECT_EQ(Fresh.GetEdgeStatus(At(1, 1), Action::Stay), Status::SuccessTerminal);

    // The next run tries the next unknown move at the start, a jump, and meets the end after it.
    StartRun();
    ASSERT_TRUE(Boundary(0));
    ASSERT_EQ(Runner->MoveQueue.Count(), 1);
    EXPECT_EQ(Runner->MoveQueue[0], MoveActions::Jump);
    Agent->OnLevelBlockChanged(Block.Get(), nullptr);
    ASSERT_EQ(Results.size(), 2u);
    EXPECT_FALSE(Results[1].TerminalSuccessReady);
}

TEST_F(AgentTrainingTest, TriggerAndTimingPhaseAreForcedWithinTheBlocksCounts) {
    // Out of range for four samples, numbered 0 to 3. The expected bucket 3 shows that it is
    // clamped to the last one; wrapping round would have given 1.
    Config.ForcedTimingPhaseSample = 9;
    Config.TimingPhaseSampleCount = 4;
    StartRun();
    EXPECT_EQ(Agent->GetCurrentTimingPhaseBucket(), 3);
    EXPECT_EQ(Agent->GetCurrentTriggerBucket(), 0) << "a block without triggers meets them triggered";
    EXPECT_EQ(RunnerPathTrainingTimingContext::TryGetForcedTriggerObstaclePose(), true);
    EXPECT_FLOAT_EQ(Agent->GetTimingPeriodSeconds(), 6);
    // Equal to Config.RunningSimulationSpeed, which the fixture sets to 1.
    EXPECT_FLOAT_EQ(GameTime::TimeScaling(), 1);
}

TEST_F(AgentTrainingTest, ATracedRunLogsItsReleaseItsAirborneBoundariesAndItsEnd) {
    std::vector<std::string> lines;
    // The listener writes into a local vector, so it is removed at the end of the test, before
    // that vector goes away.
    const int listener = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
        if (entry.Level == Engine::LogLevel::Info) lines.push_back(entry.Message);
    });
    // Beginnings of lines, cut off before the parts that vary. Each has to occur exactly once in
    // the traced run and not at all in the other.
    const std::vector<std::string> kinds = {
        "kinematics trace release block='Block' releaseAge=",
        "kinematics trace edge begin traceEdge block='' progressBucket=0 lane=1 action=Stay ",
        "policy boundary jump phase block='' progressBucket=1 ",
        "timed obstacle signature trace progressBucket=0 lane=1 timingPhase=0/4 triggerBucket=0/2 "
        "signature=blocking=0x0 support=0x0 duck=0x0 diagnostics=failure='invalidSamplerInputs'",
        "kinematics trace terminal reachedBlockEnd=True markFailureAsCrash=True activeEdge=",
    };
    // The traced run goes first, while the policy is still fresh: the expected line names
    // action=Stay, and Stay is what the agent tries first at an unknown start.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "trace on" : "trace off");
        lines.clear();
        Results.clear();
        // The previous pass left him airborne, and the start must be evaluated on the ground.
        Runner->IsOnGround = Runner->IsNearGround = true;
        Config.EnableKinematicsTrace = on;
        StartRun();
        ASSERT_TRUE(Boundary(0));
        // He leaves the ground between the boundaries, so that the second one yields the line on
        // the jump phase. What Boundary returns there is of no interest.
        Runner->IsOnGround = Runner->IsNearGround = false;
        Boundary(1);
        Agent->OnLevelBlockChanged(Block.Get(), nullptr);
        ASSERT_EQ(Results.size(), 1u);
        for (const auto& kind : kinds)
            EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(kind); }),
                      on ? 1 : 0)
                << kind;
        RunnerPathTrainingTraceContext::Clear();
    }
    Engine::Log::RemoveListener(listener);
}

/// Whether exactly one line begins with `start`, and it holds `part`.
void ExpectOneLine(const std::vector<std::string>& lines, std::string_view start, std::string_view part) {
    const auto found = std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(start); });
    EXPECT_EQ(found, 1) << start;
    const auto line = std::ranges::find_if(lines, [&](const std::string& each) { return each.starts_with(start); });
    // Guards the dereference: when no line matches, the count above has already reported the
    // failure.
    if (line != lines.end()) EXPECT_NE(line->find(part), std::string::npos) << *line;
}

// The training log tells a run's story step by step; most lines end on the runner's situation at that moment.
TEST_F(AgentTrainingTest, ATrainingRunWritesEachStepToItsLog) {
    std::vector<std::string> lines;
    Agent->TrainingLog = [&](const std::string& line) { lines.push_back(line); };
    LevelBlock->Name = "Street";
    StartRun();
    ASSERT_TRUE(Boundary(0));
    // A runner who cannot decide passes the boundary, and says so once for it.
    Runner->MoveQueue.Add(MoveActions::Left);
    // The same boundary is reported twice, yet one line is expected for it.
    for (const int bucket : {1, 1}) Agent->OnProgressBoundarySkipped(bucket);
    // The first and the last skipped bucket, both included, so this is a range of one.
    Agent->OnProgressBucketsSkipped(1, 1);
    Runner->ClearInputQueue();
    Agent->OnLevelBlockChanged(Block.Get(), nullptr);

    const std::string situation = " canQueue=True moveQueue=1 isDucking=False isInMoveAnimation=False ";
    // Start picks the line out and Part must occur in it; text between the two is not checked. The
    // numbers fit together: the encounter age of 3 s is half the 6 s period, and with a raw age of
    // 0 the age error is 0 - 3 = -3 s. The run's last state is still the Stay at bucket 0, because
    // boundary 1 was passed without a decision, and so coverage stands at one edge.
    const struct {
        std::string_view Start, Part;
    } expected[] = {
        {"block started 'Street', duration 16.000s, speed 2.500, lanes 3, timed obstacle signatures ",
         ", timing phase samples 1, trigger variants 1"},
        {"selected timing phase sample 0/1; frozen encounter age 3.000s; timing period 6.000s; waiting for "
         "deterministic readiness; trigger bucket 0/2; ",
         "simulation speed 1x"},
        {"timed obstacle poses frozen after placeables ready phase=0/1 encounterAge=3.000s triggerBucket=0/2 ",
         " deferred=False bouncyPadsExcluded=True"},
        {"training movement released phase=0/1 encounterAge=3.000s worldZ=0.000 triggerBucket=0/2 simulation speed 1x ",
         "deferredTimedObstacleFreeze=False deferredProgressBucketRange=False"},
        {"decision block='Street' progressBucket=0 timingPhase=0/1 timedObstacle=0/1 signature=blocking=0x0 "
         "support=0x0 duck=0x0 boundaryAge=3.000s rawAge=0.000s ageError=-3.000s boundaryPhase=3.000s rawPhase=0.000s "
         "boundaryTravel=0.000s releaseAge=3.000s trigger=0/2 landing=0/7(Grounded) ",
         " lane=1/3 action=Stay positionZ=0.000 runningSpeed=2.500 groundNormal=(0.000,1.000,0.000) "},
        {"decision skipped progressBoundary=1; policy not ready at boundary lane=1/3 landing=0/7(Grounded) ",
         situation},
        {"skipping missed progress boundaries first=1 last=1 current=0 previousLastProcessed=0 lane=1/3 ", situation},
        {"run terminal reachedBlockEnd=True, terminalSuccessReady=True, completed=True, progress=0.000, coverage=1/",
         ", last=(0, 1, phase=0, timed=0, trigger=0, landing=0, vertical=0, airSwipe=0, Stay)"},
    };
    for (const auto& [start, part] : expected) ExpectOneLine(lines, start, part);
    EXPECT_TRUE(std::ranges::none_of(lines, [](const std::string& line) {
        return line.ends_with("groundNormal=(0.000,1.000,0.000)");
    })) << "the ground's normal is told once, at the head of its contact";

    // In the next run, where the start's Stay is known, a second swipe in the air is refused, and the log says why.
    lines.clear();
    StartRun();
    // Two conditions together make the refusal: he is in the air, and a swipe to the left has
    // already been accepted there.
    Runner->AnimateJump = true;
    Runner->PreviousAcceptedAirSwipeMoveAction = MoveActions::Left;
    RunnerPathAction action = Action::Stay;
    // Asked directly rather than at a boundary, since the lines written while choosing matter here
    // and not the action chosen.
    Agent->TryGetAction(At(0, 1), 3, action);
    // Both directions are refused, not just a repeat of the earlier Left.
    for (const std::string_view refused : {"Left", "Right"}) {
        const std::string start =
            fmt::format("policy action skipped: {} blocked by used airborne side-swipe ", refused);
        const auto line = std::ranges::find_if(lines, [&](const std::string& each) { return each.starts_with(start); });
        ASSERT_NE(line, lines.end()) << start;
        EXPECT_NE(line->find(" reason=\"previousAcceptedAirSwipe=Left\" lane=1/3 "), std::string::npos) << *line;
    }
    EXPECT_TRUE(std::ranges::none_of(lines, [](const std::string& line) {
        return line.find(": Jump ") != std::string::npos;
    })) << "a jump refused for being in the air names no reason";
}

// Outside training the agent tells each decision, and where the policy has none, that it has none.
TEST_F(AgentTest, PlaybackWritesItsDecisionsToTheLog) {
    std::vector<std::string> lines;
    Agent->TrainingLog = [&](const std::string& line) { lines.push_back(line); };
    LevelBlock->Name = "Street";
    for (int lane = 0; lane < 2; ++lane) Block->LaneMeshes.Add(Block->LaneMeshes[0]);
    Agent->SetRuntimeEnabled(true, RunnerPathBotStrength::Smart);
    bool moved = false;
    ASSERT_TRUE(Agent->TryEvaluateProgressBoundary(0, moved));
    Runner->ClearInputQueue();
    Runner->CurrentLane = 2;
    ASSERT_TRUE(Agent->TryEvaluateProgressBoundary(0, moved));
    ExpectOneLine(lines,
                  "decision block='Street' progressBucket=0 timingPhase=0/1 timedObstacle=0/1 signature=blocking=0x0 "
                  "support=0x0 duck=0x0 trigger=0/1 landing=0/7(Grounded) ",
                  " lane=1/3 action=Left selectedMovementAction=True positionZ=0.000 runningSpeed=");
    ExpectOneLine(lines, "no action returned state=(0, 2, phase=0, timed=0, trigger=0, landing=Grounded, ",
                  ") lane=2/3 landing=0/7(Grounded) ");
}

/// Probes of the trained policy's edges, from the runner's place at the block's start.
class AgentProbeTest : public AgentTest {
protected:
    // Starts one attempt to reach the source state and force the action there. The trace flag is
    // read at this point, so a test has to set KinematicsTrace before calling.
    void Probe(const RunnerPathState& source, Action action, int attempt = 1) {
        RunnerPathTrainingConfig config;
        config.TimingPhaseSampleCount = 1;
        config.RunningSimulationSpeed = 1;
        config.EnableKinematicsTrace = KinematicsTrace;
        Agent->StartStateAliasProbe(
            &Policy, config, {source, action, 3, attempt},
            [this](const RunnerPathStateAliasProbeResult& result) { Results.push_back(result); });
        Agent->StartBlock(Block.Get());
    }

    // Evaluates a boundary without recording it as processed, unlike the helper of the training
    // tests. While an attempt is open the result is true; the call that settles it, and those
    // after it, give false.
    bool Boundary(int bucket) {
        bool moved = false;
        return Agent->TryEvaluateProgressBoundary(bucket, moved);
    }

    void TearDown() override {
        AgentTest::TearDown();
        // The trace context is static like the timing context, and a traced probe would leave its
        // edge active for the next test.
        RunnerPathTrainingTraceContext::Clear();
        GameTime::Reset();
    }

    std::vector<RunnerPathStateAliasProbeResult> Results;
    bool KinematicsTrace = false;
};

// The runner already stands at the source, so the route there is empty and the first boundary
// forces the move. What state he is in at the next boundary is the outcome, here (1, 0), the same
// target that the trained edge names.
TEST_F(AgentProbeTest, AnEdgeAtTheStartIsForcedAtOnceAndTheNextBoundarySettlesIt) {
    for (int lane = 0; lane < 2; ++lane) Block->LaneMeshes.Add(Block->LaneMeshes[0]);
    Probe(At(0, 1), Action::Left);
    ASSERT_TRUE(Boundary(0));
    ASSERT_EQ(Runner->MoveQueue.Count(), 1);
    EXPECT_EQ(Runner->MoveQueue[0], MoveActions::Left);
    EXPECT_TRUE(Results.empty());

    Runner->ClearInputQueue();
    // Does the lane change by hand, since the tests run no kinematics that would carry out the
    // queued Left.
    Runner->CurrentLane = 0;
    EXPECT_FALSE(Boundary(1));
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].Outcome.Kind, RunnerPathStateAliasProbeOutcomeKind::NextState);
    EXPECT_EQ(Results[0].Outcome.State, At(1, 0));
    EXPECT_TRUE(Results[0].SourceReached && Results[0].TargetEdgeForced);
    EXPECT_EQ(Results[0].RouteVariantCount, 1) << "an empty route, the runner being there already";
    EXPECT_FALSE(Boundary(1)) << "settled once";
    EXPECT_EQ(Results.size(), 1u);
}

// Once the move has been forced, the end of the block settles the attempt as a success and a
// wobble settles it as a crash, neither waiting for another boundary. The agent can start a second
// probe after the first is settled.
TEST_F(AgentProbeTest, WhatEndsAnAttemptAfterTheForcedMoveIsItsOutcome) {
    for (int lane = 0; lane < 2; ++lane) Block->LaneMeshes.Add(Block->LaneMeshes[0]);
    Probe(At(0, 1), Action::Left);
    ASSERT_TRUE(Boundary(0));
    Agent->OnLevelBlockChanged(Block.Get(), nullptr);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].Outcome.Kind, RunnerPathStateAliasProbeOutcomeKind::SuccessTerminal);
    EXPECT_TRUE(Results[0].SourceReached);

    Runner->ClearInputQueue();
    Probe(At(0, 1), Action::Left);
    ASSERT_TRUE(Boundary(0));
    Runner->IsInWobble = true;
    Agent->OnBeforePlayerUpdate();
    ASSERT_EQ(Results.size(), 2u);
    EXPECT_EQ(Results[1].Outcome.Kind, RunnerPathStateAliasProbeOutcomeKind::Crash);
    EXPECT_EQ(Results[1].Outcome.TerminalStatus, Status::InvalidCrash);
    EXPECT_EQ(Results[1].Details, "failure before policy decision: wobble/collision");
}

// The agent's trace lines and the kinematics' event lines go to the engine's log, and only while a trace is on; those
// of the agent end on a snapshot of the runner.
TEST_F(AgentProbeTest, TraceLinesAreLoggedOnlyWhileTheKinematicsTraceIsOn) {
    for (int lane = 0; lane < 2; ++lane) Block->LaneMeshes.Add(Block->LaneMeshes[0]);
    std::vector<std::string> lines;
    const int listener = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
        if (entry.Level == Engine::LogLevel::Info) lines.push_back(entry.Message);
    });
    // The labels repeat the edge being probed, so a line can be matched to its attempt. The
    // duckStart entry is the kinematics' own event and carries no snapshot of the runner.
    const std::vector<std::string> kinds = {
        "kinematics trace edge begin traceEdge block='' progressBucket=0 lane=1 action=Left ",
        "lane-change policy decision traceEdge block='' progressBucket=0 lane=1 action=Left state=",
        "duckStart traceEdge block='' progressBucket=0 lane=1 action=Left",
        "kinematics trace action beforeExecute traceEdge block='' progressBucket=0 lane=1 action=Left "
        "progressBucket=0 ",
        "kinematics trace slice start traceEdge block='' progressBucket=0 lane=1 action=Left targetProgressBucket=1 "
        "stepIndex=0 traceSlice=1 ",
        "kinematics trace slice end traceEdge block='' progressBucket=0 lane=1 action=Left targetProgressBucket=1 "
        "stepIndex=0 traceSlice=1 ",
        "state alias probe trace terminal traceEdge block='' progressBucket=0 lane=1 action=Left outcome=(",
    };
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "trace on" : "trace off");
        lines.clear();
        Results.clear();
        // Undoes the previous pass, which ended in lane 0, so that both passes probe from the same
        // state.
        Runner->ClearInputQueue();
        Runner->CurrentLane = 1;
        KinematicsTrace = on;
        Probe(At(0, 1), Action::Left);
        ASSERT_TRUE(Boundary(0));
        std::string decision;
        EXPECT_EQ(RunnerPathTrainingTraceContext::TryGetActiveLaneChangeSignatureDiagnostics(decision), on);
        if (on) EXPECT_NE(decision.find("currentLane=1/3 targetLane=0/3 "), std::string::npos) << decision;
        // The event and the slice calls come between the two boundaries, while the forced edge is
        // active; Boundary(1) settles the attempt that their labels refer to.
        Runner->OnDeterministicKinematicEvent("duckStart");
        Agent->OnProgressBoundaryActionExecution(0, true, true);
        Agent->OnProgressBoundaryMoveSliceStart(1, 0, 0.1f, 0.2f, 10, 20, 0);
        Agent->OnProgressBoundaryMoveSliceEnd(1, 0, 0.1f, 0.1f, 10, 20, 0, 0.9f);
        Runner->ClearInputQueue();
        Runner->CurrentLane = 0;
        EXPECT_FALSE(Boundary(1));
        ASSERT_EQ(Results.size(), 1u);
        for (const auto& kind : kinds) {
            const auto found = std::ranges::count_if(lines, [&](const std::string& line) {
                // A snapshot is recognised by its frame field, which is asked of the agent's lines
                // but not of the event's.
                return line.starts_with(kind) &&
                       (kind.starts_with("duckStart") || line.find("=frame=") != std::string::npos);
            });
            EXPECT_EQ(found, on ? 1 : 0) << kind;
        }
        if (on) {
            const auto decisionLine = std::ranges::find_if(
                lines, [](const std::string& line) { return line.starts_with("lane-change policy decision"); });
            ASSERT_NE(decisionLine, lines.end());
            // One bit for a lane: lane 1 is 0x2, lane 0 is 0x1, and the lanes swept on the way are
            // both together, 0x3.
            EXPECT_NE(decisionLine->find(" currentMask=0x2 targetMask=0x1 sweptMask=0x3 "), std::string::npos)
                << *decisionLine;
            EXPECT_NE(decisionLine->find(" actionPolicyValid=True "), std::string::npos) << *decisionLine;
            const auto sliceEnd = std::ranges::find_if(
                lines, [](const std::string& line) { return line.starts_with("kinematics trace slice end"); });
            ASSERT_NE(sliceEnd, lines.end());
            // The expected distance is 0.1 s at speed 10 = 1.000. The slice ended at 0.9 from 0,
            // so the error is 0.900 - 1.000 = -0.100, negative when he falls short.
            EXPECT_NE(sliceEnd->find(" expectedDeltaZ=1.000 actualDeltaZ=0.900 deltaZError=-0.100 "), std::string::npos)
                << *sliceEnd;
        }
    }
    Engine::Log::RemoveListener(listener);
}

TEST_F(AgentProbeTest, ASourceThatNoKnownRouteReachesIsReportedUnreachable) {
    // Attempts 0 and 1 are both reported as routeVariant=1, so an attempt number below one is
    // treated as the first.
    for (const int attempt : {0, 1}) {
        Results.clear();
        // No trained edge leads to (1, 2); the one step between the two boundaries goes to (1, 0).
        // The probe is given up at the first boundary, without forcing anything.
        Probe(At(1, 2), Action::Stay, attempt);
        EXPECT_FALSE(Boundary(0));
        ASSERT_EQ(Results.size(), 1u);
        EXPECT_EQ(Results[0].Outcome.Kind, RunnerPathStateAliasProbeOutcomeKind::UnreachableSource);
        EXPECT_NE(Results[0].Details.find("routeVariant=1 "), std::string::npos) << Results[0].Details;
        EXPECT_FALSE(Results[0].SourceReached);
    }
}

} // namespace
} // namespace Korvalen::Brisklane
