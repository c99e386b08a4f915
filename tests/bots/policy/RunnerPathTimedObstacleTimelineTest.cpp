/*
 * Checks how the time and distance since a runner reached an obstacle, or set it off, are worked
 * out, and whether an object counts as unstable support. A sample context holds the clock, the
 * runner's place and speed, the block and the mode. A timeline is computed from that context plus
 * the places of reach and trigger, so a changed context needs a new timeline. The support checks
 * need only objects placed in the scene tree.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/placeables/obstacles/moving/RotatingObstacle.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using Mode = RunnerPathObstaclePoseMode;

class TimelineTest : public EngineTest {
protected:
    // The block gets a single lane, whose start and end give the direction of the run: Block(0,
    // 100) runs towards +z and Block(100, 0) towards -z.
    Ref<LevelBlockBehaviour> Block(float startZ, float endZ) {
        const auto block = Engine::SceneObject::Create("Block")->AddComponent<LevelBlockBehaviour>();
        const auto lane = Engine::SceneObject::Create("Lane")->AddComponent<LaneMesh>();
        lane->LaneMeshData.StartPosition = {0, 0, startZ};
        lane->LaneMeshData.EndPosition = {0, 0, endZ};
        block->LaneMeshes.Add(lane);
        return block;
    }
};

TEST_F(TimelineTest, TimesFollowTheBlockClockInTrainingAndTheRunnerElsewhere) {
    const auto forward = Block(0, 100);
    auto context = RunnerPathObstacleSampleContext::Create(1.5f, 40, 10, forward, Mode::TrainingPolicySample, true);
    auto timeline = RunnerPathTimedObstacleTimeline::FromReachAndTrigger(context, 50, 30);
    // In this mode both times are the clock's 1.5, though reach and trigger lie 20 apart. The
    // distance still comes from the places: 40 - 50 = -10, so the obstacle is 10 ahead.
    EXPECT_EQ(timeline.TimeSinceReach, 1.5f);
    EXPECT_EQ(timeline.TimeSinceTrigger, 1.5f);
    EXPECT_EQ(timeline.SignedDistanceSinceReach, -10);
    EXPECT_TRUE(timeline.HasTriggered());

    context.Mode = Mode::ObstacleArenaBotReplay;
    timeline = RunnerPathTimedObstacleTimeline::FromReachAndTrigger(context, 50, 30);
    // Outside training the times are distance over speed: (40 - 50) / 10 = -1, a second before the
    // reach, and (40 - 30) / 10 = 1, a second after the trigger.
    EXPECT_FLOAT_EQ(timeline.TimeSinceReach, -1);
    EXPECT_FLOAT_EQ(timeline.TimeSinceTrigger, 1);
    // From 0.0001 before the trigger on, and never with trigger obstacles off or without a trigger.
    EXPECT_TRUE(RunnerPathTimedObstacleTimeline::FromReachAndTrigger(context, 50, 40.00009f).HasTriggered());
    EXPECT_FALSE(RunnerPathTimedObstacleTimeline::FromReachAndTrigger(context, 50, 40.001f).HasTriggered());
    EXPECT_FALSE(RunnerPathTimedObstacleTimeline::FromReach(context, 50).HasTriggered());
    context.TriggerObstaclesEnabled = false;
    EXPECT_FALSE(RunnerPathTimedObstacleTimeline::FromReachAndTrigger(context, 50, 30).HasTriggered());

    // Standing still, the times are 0 and not to be trusted; a block run towards -z counts the other way.
    const auto standing =
        RunnerPathObstacleSampleContext::Create(2, 40, -3, forward, Mode::ObstacleArenaWorldFrame, true);
    EXPECT_FALSE(RunnerPathTimedObstacleTimeline::FromReach(standing, 50).HasReliableSpeed);
    EXPECT_EQ(RunnerPathTimedObstacleTimeline::FromReach(standing, 50).TimeSinceReach, 0);
    const auto backwards =
        RunnerPathObstacleSampleContext::Create(0, 40, 10, Block(100, 0), Mode::ObstacleArenaWorldFrame, true);
    // The same places gave -10 on the forward block. Here the runner comes down from 100, so at 40
    // it is already 10 past the reach at 50.
    EXPECT_EQ(RunnerPathTimedObstacleTimeline::FromReach(backwards, 50).SignedDistanceSinceReach, 10);
}

TEST_F(TimelineTest, MovingObstaclesAreNoSupportAndPadsNeverAre) {
    const auto bar = Engine::SceneObject::Create("Bar")->AddComponent<RotatingObstacle>();
    const auto part = Engine::SceneObject::Create("Arm")->AddComponent<CollidableObject>();
    part->GetTransform().SetParent(&bar->GetTransform());
    CollidableObject* support = nullptr;
    std::string type;
    // The arm is a plain collidable, so the answer has to come from its parent: the support handed
    // back is the bar, not the part that was asked about.
    ASSERT_TRUE(RunnerPathTimedObstacleSupport::TryGetUnstableTimedSupport(part.Get(), support, type));
    EXPECT_EQ(support, bar.Get());
    EXPECT_EQ(type, "RotatingObstacle");

    const auto pad = Engine::SceneObject::Create("Pad")->AddComponent<BouncyPad>();
    const auto spring = Engine::SceneObject::Create("Spring")->AddComponent<CollidableObject>();
    spring->GetTransform().SetParent(&pad->GetTransform());
    EXPECT_FALSE(RunnerPathTimedObstacleSupport::IsUnstableTimedSupport(spring.Get()));
    EXPECT_FALSE(RunnerPathTimedObstacleSupport::IsUnstableTimedSupport(pad.Get()));
    const auto crate = Engine::SceneObject::Create("Crate")->AddComponent<CollidableObject>();
    EXPECT_FALSE(RunnerPathTimedObstacleSupport::IsUnstableTimedSupport(crate.Get()));
}

} // namespace
} // namespace Korvalen::Brisklane
