#include "bots/agent/RunnerPathAgentController.h"

#include "bots/agent/RunnerPathTrainingTimingContext.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "engine/scene/SceneObject.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using Action = RunnerPathAction;
using Status = RunnerPathEdgeStatus;

RunnerPathState At(int progress, int lane) {
    return {progress, lane, 0, 0, 0, 0, 0, 0};
}

/// Three lanes, two boundaries: from the middle of the start only the left lane leads on to the end.
void Train(RunnerPathBlockPolicy& policy) {
    policy.Name = "Agent";
    policy.SerializedPolicyVersion = 80;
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
    policy.SerializedTimedObstacleSignatures = {{}};
    const auto dimensions = policy.GetSerializedDimensions();
    const auto edge = [&](RunnerPathState from, Action action) {
        return RunnerPathBlockPolicy::GetStateIndex(dimensions, from) * 5 + static_cast<int>(action);
    };
    const auto next = [&](RunnerPathState to) { return RunnerPathBlockPolicy::GetStateIndex(dimensions, to); };
    policy.SerializedEdges = {
        {edge(At(0, 1), Action::Stay), Status::InvalidCrash, -1},
        {edge(At(0, 1), Action::Left), Status::Valid, next(At(1, 0))},
        {edge(At(1, 0), Action::Stay), Status::SuccessTerminal, -1},
    };
    std::ranges::sort(policy.SerializedEdges, {}, &RunnerPathSparseEdgeData::Index);
}

/// A run controller with the player in the middle lane at the start of a block over z 0 to 40.
class AgentTest : public EngineTest {
protected:
    void SetUp() override {
        Train(Policy);
        LevelBlock = &Engine::Assets::Create<LevelBlockWithLane>();
        LevelBlock->PathPolicy = &Policy;
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        Game->CharacterPathKinematics = Runner;
        Runner->GameController = Game;
        Runner->CurrentLane = 1;
        Runner->IsOnGround = Runner->IsNearGround = true;
        Runner->SetRunnerPathDeterministicKinematicsEnabled(true);
        Block = NewBlock(LevelBlock);
        Game->ActiveLevelBlockBehaviour = Block;
        Agent = std::make_unique<RunnerPathAgentController>(*Game);
    }

    void TearDown() override { RunnerPathTrainingTimingContext::Clear(); }

    static Ref<LevelBlockBehaviour> NewBlock(LevelBlockWithLane* levelBlock) {
        const auto block = Engine::SceneObject::Create("Block")->AddComponent<LevelBlockBehaviour>();
        block->LevelBlock = levelBlock;
        const auto lane = Engine::SceneObject::Create("Lane")->AddComponent<LaneMesh>();
        lane->LaneMeshData.EndPosition = {0, 0, 40};
        block->LaneMeshes.Add(lane);
        return block;
    }

    RunnerPathBlockPolicy Policy;
    LevelBlockWithLane* LevelBlock = nullptr;
    Ref<GameController> Game;
    Ref<CharacterPathKinematics> Runner;
    Ref<LevelBlockBehaviour> Block;
    std::unique_ptr<RunnerPathAgentController> Agent;
};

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

TEST_F(AgentTest, ABlockWithoutAReadyPolicyIsLeftToThePlayerAndOffDropsThePolicy) {
    Agent->SetRuntimeEnabled(true, RunnerPathBotStrength::Normal);
    EXPECT_EQ(Agent->ActivePolicy(), &Policy);
    const auto bare = NewBlock(&Engine::Assets::Create<LevelBlockWithLane>());
    Agent->OnLevelBlockChanged(Block.Get(), bare.Get());
    EXPECT_FALSE(Agent->IsRuntimePlaybackActive());
    EXPECT_FALSE(Agent->IsProgressBoundarySteppingEnabled());

    RunnerPathBlockPolicy untrained;
    auto& levelBlock = Engine::Assets::Create<LevelBlockWithLane>();
    levelBlock.PathPolicy = &untrained;
    Agent->OnLevelBlockChanged(bare.Get(), NewBlock(&levelBlock).Get());
    EXPECT_EQ(Agent->ActivePolicy(), nullptr) << "an empty policy holds no route";

    Agent->OnLevelBlockChanged(nullptr, Block.Get());
    Agent->SetRuntimeEnabled(false, RunnerPathBotStrength::Normal);
    EXPECT_EQ(Agent->ActivePolicy(), nullptr);
}

TEST_F(AgentTest, AJumpTakesTheBoundaryAsItsLaunchBucketOnlyWhenItIsAccepted) {
    Agent->SetRuntimeEnabled(true, RunnerPathBotStrength::Smart);
    EXPECT_TRUE(Agent->ApplyAction(Action::Jump, 1));
    EXPECT_EQ(Runner->MoveQueue.Count(), 1);
    Runner->ClearInputQueue();
    Runner->AnimateJump = true;
    EXPECT_TRUE(Agent->ApplyAction(Action::Jump, 1)) << "a move, though refused";
    EXPECT_TRUE(Runner->MoveQueue.IsEmpty());
    EXPECT_FALSE(Agent->ApplyAction(Action::Stay, 1));
    EXPECT_THROW(Agent->ApplyAction(static_cast<Action>(9), 1), Engine::OutOfRangeError);
    EXPECT_EQ(RunnerPathAgentController::GetLaneMask(2, 3), 0b100);
    EXPECT_EQ(RunnerPathAgentController::GetLaneMask(3, 3), 0);
}

} // namespace
} // namespace Korvalen::Brisklane
