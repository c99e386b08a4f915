/*
 * Turns a sampled moment into distances and times relative to an obstacle's reach and trigger
 * points, and tells whether a collidable belongs to an obstacle that moves. Both timeline
 * factories end in `Build`, which takes the running direction from the active block and then fills
 * the times either from the block's age or from distance over speed. The support queries share one
 * search, which looks at the collidable itself first and then at its parents.
 */
#include "runner/kinematics/route/RunnerPathObstaclePose.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/ClassName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/kinematics/route/RunnerPathProgressBoundaryStepper.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/placeables/obstacles/moving/RotatingObstacle.h"
#include "runner/placeables/obstacles/moving/TriggeredMoveObstacle.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

namespace Korvalen::Brisklane {

namespace {

// At or below this speed no time is derived from a distance, which also keeps the divisions in
// `Build` away from zero.
constexpr float MinimumReliableSpeed = 1e-4f;
constexpr float TriggerTolerance = 1e-4f;

RunnerPathTimedObstacleTimeline Build(const RunnerPathObstacleSampleContext& context, float reachZ, bool hasTrigger,
                                      float triggerZ) {
    const bool isTraining = context.Mode == RunnerPathObstaclePoseMode::TrainingPolicySample;
    const float speed = std::abs(context.Speed);
    RunnerPathTimedObstacleTimeline timeline;
    timeline.HasTrigger = hasTrigger;
    // A training sample counts as reliable even at speed 0, because its times come from the
    // block's age and need no division.
    timeline.HasReliableSpeed = speed > MinimumReliableSpeed || isTraining;
    timeline.ForwardSign = RunnerPathTimedObstacleTimeline::GetForwardSign(context.ActiveBlock.Get());
    timeline.ReachZ = reachZ;
    timeline.TriggerZ = hasTrigger ? triggerZ : reachZ;
    timeline.TriggerObstaclesEnabled = context.TriggerObstaclesEnabled;
    // The sign makes "past the point" positive in either direction: on a block running towards
    // lower z, a reach of 50 and a runner at 47 give -1 * (47 - 50) = 3.
    timeline.SignedDistanceSinceReach = timeline.ForwardSign * (context.WorldZ - reachZ);
    timeline.SignedDistanceSinceTrigger = hasTrigger ? timeline.ForwardSign * (context.WorldZ - triggerZ) : 0;
    if (isTraining) {
        // Training poses by the block's own clock, not by where the runner is.
        timeline.TimeSinceReach = context.BlockAge;
        timeline.TimeSinceTrigger = hasTrigger ? context.BlockAge : 0;
    } else if (timeline.HasReliableSpeed) {
        // With 3 units past the reach at speed 12 this is 0.25 seconds; before the reach it is
        // negative. When the speed is not reliable both times keep their default of 0, so a reader
        // has to check `HasReliableSpeed` before taking 0 as "just reached".
        timeline.TimeSinceReach = timeline.SignedDistanceSinceReach / speed;
        timeline.TimeSinceTrigger = hasTrigger ? timeline.SignedDistanceSinceTrigger / speed : 0;
    }
    return timeline;
}

/// The obstacle of that class on the collidable or above it.
template <class T>
bool TryGetComponent(const CollidableObject* collidable, CollidableObject*& supportObject, std::string* supportType) {
    Ref<T> found = Engine::CastTo<T>(const_cast<CollidableObject*>(collidable));
    if (!found) found = collidable->GetComponentInParent<T>();
    if (!found) return false;
    auto* asCollidable = Engine::CastTo<CollidableObject>(found.Get());
    // The caller gets the moving obstacle rather than the part that was hit, as long as the
    // component found is itself a collidable; otherwise it gets the collidable it passed in.
    supportObject = asCollidable ? asCollidable : const_cast<CollidableObject*>(collidable);
    if (supportType) *supportType = Engine::ClassName(typeid(*found));
    return true;
}

/// The type's name is for diagnostics, and only written when asked for.
bool FindUnstableTimedSupport(const CollidableObject* collidable, CollidableObject*& supportObject,
                              std::string* supportType) {
    supportObject = nullptr;
    if (supportType) supportType->clear();
    // The pad test has to come before the search, since a pad that also sits under a moving
    // obstacle would otherwise be found as an unstable support.
    if (!collidable || RunnerPathTimedObstacleSupport::IsBouncyPad(collidable)) return false;
    // The first class that matches wins and gives the reported name, so the order matters when a
    // collidable has parents of several of these classes.
    return TryGetComponent<RotatingObstacle>(collidable, supportObject, supportType) ||
           TryGetComponent<AnimateableObstacle>(collidable, supportObject, supportType) ||
           TryGetComponent<TriggeredMoveObstacle>(collidable, supportObject, supportType);
}

} // namespace

DESCRIBE_ENUM(RunnerPathObstaclePoseMode, TrainingPolicySample, ObstacleArenaBotReplay, ObstacleArenaWorldFrame,
              ObstacleArenaBotScopedPose);

bool CanApplyDeterministicPoses(RunnerPathObstaclePoseMode mode) {
    return mode == RunnerPathObstaclePoseMode::TrainingPolicySample ||
           mode == RunnerPathObstaclePoseMode::ObstacleArenaWorldFrame ||
           mode == RunnerPathObstaclePoseMode::ObstacleArenaBotScopedPose;
}

RunnerPathObstacleSampleContext RunnerPathObstacleSampleContext::Create(float blockAge, float worldZ, float speed,
                                                                        Ref<LevelBlockBehaviour> activeBlock,
                                                                        RunnerPathObstaclePoseMode mode,
                                                                        bool triggerObstaclesEnabled) {
    return {std::max(blockAge, 0.0f), worldZ, std::max(speed, 0.0f),
            std::move(activeBlock),   mode,   triggerObstaclesEnabled};
}

bool RunnerPathTimedObstacleTimeline::HasTriggered() const {
    // Goes by distance and not by time, so in a training sample too the runner's z decides this,
    // although the times there follow the block's age.
    return HasTrigger && TriggerObstaclesEnabled && SignedDistanceSinceTrigger >= -TriggerTolerance;
}

RunnerPathTimedObstacleTimeline
RunnerPathTimedObstacleTimeline::FromReach(const RunnerPathObstacleSampleContext& context, float reachZ) {
    return Build(context, reachZ, false, reachZ);
}

RunnerPathTimedObstacleTimeline
RunnerPathTimedObstacleTimeline::FromReachAndTrigger(const RunnerPathObstacleSampleContext& context, float reachZ,
                                                     float triggerZ) {
    return Build(context, reachZ, true, triggerZ);
}

float RunnerPathTimedObstacleTimeline::GetForwardSign(const LevelBlockBehaviour* block) {
    float start = 0, end = 0;
    if (!RunnerPathProgressBucket::TryGetRange(block, start, end)) return 1;
    return end < start ? -1.0f : 1.0f;
}

namespace RunnerPathTimedObstacleSupport {

bool IsBouncyPad(const CollidableObject* collidable) {
    return collidable && (Engine::CastTo<BouncyPad>(collidable) || collidable->GetComponentInParent<BouncyPad>());
}

bool TryGetUnstableTimedSupport(const CollidableObject* collidable, CollidableObject*& supportObject,
                                std::string& supportType) {
    return FindUnstableTimedSupport(collidable, supportObject, &supportType);
}

bool IsUnstableTimedSupport(const CollidableObject* collidable) {
    CollidableObject* support = nullptr;
    return FindUnstableTimedSupport(collidable, support, nullptr);
}

// Unlike the unstable support test, this one does not leave out bouncy pads.
bool IsVisibleTriggeredMoveSupport(const CollidableObject* collidable) {
    CollidableObject* support = nullptr;
    if (!collidable || !TryGetComponent<TriggeredMoveObstacle>(collidable, support, nullptr)) return false;
    // The downcast holds because the search was for this very class, so `support` is the obstacle
    // found and not the collidable passed in.
    return static_cast<TriggeredMoveObstacle*>(support)->IsRunnerPathTriggered();
}

} // namespace RunnerPathTimedObstacleSupport

} // namespace Korvalen::Brisklane
