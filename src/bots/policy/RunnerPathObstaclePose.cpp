/*
 * Works out how far, and for how long, a runner has been past an obstacle's reach and trigger
 * points at one sampled moment. FromReachAndTrigger starts from the result of FromReach and adds
 * the trigger part. Both measure along the active block's own direction, and both take their times
 * from the block's age in training but from distance and speed otherwise.
 */
#include "bots/policy/RunnerPathObstaclePose.h"

#include "engine/assets/Describe.h"
#include "engine/scene/Transform.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float MinimumReliableSpeed = 1e-4f;
constexpr float TriggerTolerance = 1e-4f;

/// A block laid the other way round counts its distances backwards.
float ForwardSign(const RunnerPathObstacleSampleContext& context) {
    // With no active block, distances count along positive z.
    if (!context.ActiveBlock) return 1;
    return (context.ActiveBlock->GetTransform().Rotation() * Math::Forward).z < 0 ? -1.0f : 1.0f;
}

} // namespace

DESCRIBE_ENUM(RunnerPathObstaclePoseMode, TrainingPolicySample, ObstacleArenaBotReplay, ObstacleArenaWorldFrame,
              ObstacleArenaBotScopedPose);

RunnerPathTimedObstacleTimeline
RunnerPathTimedObstacleTimeline::FromReach(const RunnerPathObstacleSampleContext& context, float reachZ) {
    const bool isTraining = context.Mode == RunnerPathObstaclePoseMode::TrainingPolicySample;
    const float speed = std::abs(context.Speed);
    RunnerPathTimedObstacleTimeline timeline;
    // Training samples count as reliable at any speed, since their times don't depend on it.
    timeline.HasReliableSpeed = speed > MinimumReliableSpeed || isTraining;
    timeline.ReachZ = reachZ;
    // On a reversed block with the point at 10, a runner at 8 gets (8 - 10) * -1 = 2, which is 2
    // past it.
    timeline.SignedDistanceSinceReach = (context.WorldZ - reachZ) * ForwardSign(context);
    // Assumes the present speed throughout: 2 past the point at speed 4 gives 0.5. Near standstill
    // the time is 0 to avoid a huge quotient, and HasReliableSpeed tells that 0 from being right
    // at the point.
    timeline.TimeSinceReach = isTraining                     ? context.BlockAge
                              : speed > MinimumReliableSpeed ? timeline.SignedDistanceSinceReach / speed
                                                             : 0;
    return timeline;
}

RunnerPathTimedObstacleTimeline
RunnerPathTimedObstacleTimeline::FromReachAndTrigger(const RunnerPathObstacleSampleContext& context, float reachZ,
                                                     float triggerZ) {
    RunnerPathTimedObstacleTimeline timeline = FromReach(context, reachZ);
    const bool isTraining = context.Mode == RunnerPathObstaclePoseMode::TrainingPolicySample;
    const float speed = std::abs(context.Speed);
    timeline.TriggerZ = triggerZ;
    timeline.SignedDistanceSinceTrigger = (context.WorldZ - triggerZ) * ForwardSign(context);
    timeline.TimeSinceTrigger = isTraining                     ? context.BlockAge
                                : speed > MinimumReliableSpeed ? timeline.SignedDistanceSinceTrigger / speed
                                                               : 0;
    // Decided by distance in every mode, even in training. The tolerance lets a runner who is
    // short of the point by a rounding error count as having reached it.
    timeline.HasTriggered = context.TriggerObstaclesEnabled && timeline.SignedDistanceSinceTrigger >= -TriggerTolerance;
    return timeline;
}

} // namespace Korvalen::Brisklane
