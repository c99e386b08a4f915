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
};

/// Where the runner stands against an obstacle's reach and trigger points at a sampled moment. Distances and times
/// are negative before the point; in a training sample the times are the block's age.
struct RunnerPathTimedObstacleTimeline {
    bool HasReliableSpeed = false;
    float ReachZ = 0;
    std::optional<float> TriggerZ;
    float SignedDistanceSinceReach = 0;
    float SignedDistanceSinceTrigger = 0;
    float TimeSinceReach = 0;
    float TimeSinceTrigger = 0;
    bool HasTriggered = false;

    static RunnerPathTimedObstacleTimeline FromReach(const RunnerPathObstacleSampleContext& context, float reachZ);
    static RunnerPathTimedObstacleTimeline FromReachAndTrigger(const RunnerPathObstacleSampleContext& context,
                                                               float reachZ, float triggerZ);
};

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
