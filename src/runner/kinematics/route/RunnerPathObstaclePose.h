#pragma once

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace Korvalen::Brisklane {

class LevelBlockBehaviour;

/// Why an obstacle's pose is asked for.
enum class RunnerPathObstaclePoseMode {
    TrainingPolicySample,
    ObstacleArenaBotReplay,
    ObstacleArenaWorldFrame,
    ObstacleArenaBotScopedPose,
};

/// Whether obstacles may be put where they would stand at the sampled moment; a bot that replays the obstacles
/// reads them where they stand.
bool CanApplyDeterministicPoses(RunnerPathObstaclePoseMode mode);

/// One moment for which the route agent wants to know where a timed obstacle stands.
struct RunnerPathObstacleSampleContext {
    /// Seconds since the block was placed.
    float BlockAge = 0;
    /// Of the runner.
    float WorldZ = 0;
    float Speed = 0;
    Ref<LevelBlockBehaviour> ActiveBlock;
    RunnerPathObstaclePoseMode Mode = RunnerPathObstaclePoseMode::TrainingPolicySample;
    bool TriggerObstaclesEnabled = true;

    /// A negative age or speed counts as 0.
    static RunnerPathObstacleSampleContext Create(float blockAge, float worldZ, float speed,
                                                  Ref<LevelBlockBehaviour> activeBlock, RunnerPathObstaclePoseMode mode,
                                                  bool triggerObstaclesEnabled);
};

/// Where the runner stands against an obstacle's reach and trigger points at a sampled moment. Distances and times
/// are negative before the point; in a training sample the times are the block's age.
struct RunnerPathTimedObstacleTimeline {
    bool HasReliableSpeed = false;
    bool HasTrigger = false;
    /// The block's running direction along z.
    float ForwardSign = 1;
    float ReachZ = 0;
    /// `ReachZ` without a trigger.
    float TriggerZ = 0;
    float SignedDistanceSinceReach = 0;
    /// 0 without a trigger.
    float SignedDistanceSinceTrigger = 0;
    float TimeSinceReach = 0;
    float TimeSinceTrigger = 0;
    bool TriggerObstaclesEnabled = true;

    /// From 0.0001 before the trigger point on, when trigger obstacles may trigger.
    bool HasTriggered() const;

    static RunnerPathTimedObstacleTimeline FromReach(const RunnerPathObstacleSampleContext& context, float reachZ);
    static RunnerPathTimedObstacleTimeline FromReachAndTrigger(const RunnerPathObstacleSampleContext& context,
                                                               float reachZ, float triggerZ);
    /// +1 without a block or a readable range.
    static float GetForwardSign(const LevelBlockBehaviour* block);
};

class CollidableObject;

/// Whether what a runner stands or lands on belongs to a moving obstacle, which is no support to count on.
namespace RunnerPathTimedObstacleSupport {

/// The moving obstacle and its class name; never a bouncy pad or what lies under one.
bool TryGetUnstableTimedSupport(const CollidableObject* collidable, CollidableObject*& supportObject,
                                std::string& supportType);
bool IsUnstableTimedSupport(const CollidableObject* collidable);
bool IsBouncyPad(const CollidableObject* collidable);
bool IsVisibleTriggeredMoveSupport(const CollidableObject* collidable);

} // namespace RunnerPathTimedObstacleSupport

/// An obstacle that can be put where it would be at any sampled moment, without running frames.
class IRunnerPathDeterministicObstaclePose {
public:
    virtual ~IRunnerPathDeterministicObstaclePose() = default;
    /// False when no pose could be applied.
    virtual bool TryApplyRunnerPathPose(const RunnerPathObstacleSampleContext& context) = 0;
};

class IRunnerPathDeterministicObstaclePoseDiagnostics {
public:
    virtual ~IRunnerPathDeterministicObstaclePoseDiagnostics() = default;
    /// One line for the log.
    virtual std::string FormatRunnerPathPoseDiagnostics(const RunnerPathObstacleSampleContext& context) = 0;
};

} // namespace Korvalen::Brisklane
