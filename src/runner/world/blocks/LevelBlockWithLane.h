#pragma once

#include "foundation/game/ParametricCurve.h"
#include "runner/world/blocks/LevelBlockBase.h"

namespace Korvalen::Brisklane {

class RunnerPathBlockPolicy;

/// Which kinds of obstacle make a route through a block depend on time.
struct RunnerPathTrainingFlags {
    bool UsesLoopableTiming = false;
    bool UsesTriggerObstacles = false;
};

/// A level block with its road.
class LevelBlockWithLane : public LevelBlockBase {
public:
    static constexpr float MinimumTimingPeriod = 0.0001f;

    /// One path for each lane, from the left.
    Enterprise::ParametricCurveSection ParametricCurveSection;
    /// For each lane, its holes as ranges of the curve's parameter.
    std::vector<std::vector<Vector2>> Gaps;
    /// If there are any, one of these comes next.
    std::vector<LevelBlockWithLane*> Sucessors;
    RunnerPathBlockPolicy* PathPolicy = nullptr;
    /// A digest of what route training depends on in a block that a kit built: its layout, the pieces of its letters,
    /// their templates and its speed. Empty for any other block.
    std::string RunnerPathLayoutSignature;

    /// Where the world streaming stood when this block was last chosen as a transition.
    int TransitionLevelBlockIndex = 0;
    int TransitionCurrentStageIndex = 0;

    int LaneCount() const { return static_cast<int>(ParametricCurveSection.CurvePaths.size()); }
    /// Draws one of `Sucessors` by personalised weight.
    LevelBlockWithLane* DrawSuccessor() const;

    RunnerPathBlockPolicy* GetPathPolicy() const { return PathPolicy; }
    bool HasRunnerPathLoopableTimingObstacle() const;
    bool HasRunnerPathTriggerObstacle() const;
    RunnerPathTrainingFlags GetRunnerPathTrainingFlags() const;
    int GetRunnerPathTimedObstacleBucketCount(const RunnerPathBlockPolicy* policy) const;
    int GetRunnerPathTimingPhaseBucketCount(const RunnerPathBlockPolicy* policy) const;
    int GetRunnerPathTriggerBucketCount(const RunnerPathBlockPolicy* policy) const;

    static float GetTimingPeriod(float period);
    static float GetRunnerPathTimingPhase(float elapsed, float period);
    static int GetRunnerPathTimingPhaseSample(float elapsed, int sampleCount, float period);
    /// The same, but a time within `tolerance` of a sample's start counts as that sample.
    static int GetStableRunnerPathTimingPhaseSample(float elapsed, int sampleCount, float period, float tolerance);
};

} // namespace Korvalen::Brisklane
