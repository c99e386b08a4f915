/*
 * Chooses the block that follows this one, and sorts time into buckets for route training. The
 * bucket counts depend on both a policy and a matching obstacle among the placeables, and fall
 * back to 1 without either. The static timing methods build on one another: the period gets a
 * lower limit, the elapsed time is wrapped into it, and the resulting phase becomes a sample
 * index.
 */
#include "runner/world/blocks/LevelBlockWithLane.h"

#include "bots/policy/RunnerPathBlockPolicy.h"
#include "engine/assets/Describe.h"
#include "foundation/util/StaticRandom.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/kit/TrackKit.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int SuccessorWeight = 10;

/// A block that belongs to no stage: `BuiltFrom: {World: Worlds/Town, Layout: Blocks/Start/Van, Speed: 10}`.
void BuildFromLayout(LevelBlockWithLane& block, const Engine::Node& node, Engine::LoadContext& context) {
    node.AllowKeys({"World", "Layout", "Speed"});
    const WorldConfig* world = Engine::Read<WorldConfig*>(node.At("World"), context);
    Need(world->Kit).Build(block, node.At("Layout"), node.At("Speed").AsFloat());
}

} // namespace

DESCRIBE(LevelBlockWithLane, LevelBlockBase) {
    FIELD(PathPolicy);
    type.Key("BuiltFrom", &BuildFromLayout);
}

LevelBlockWithLane* LevelBlockWithLane::DrawSuccessor() const {
    // Starting at 1 means that a fail rate above 1 never counts as the lowest.
    float lowestFailRate = 1;
    for (const auto* block : Sucessors) lowestFailRate = std::min(lowestFailRate, block->AnalyticsFailRate);

    double total = 0;
    for (const auto* block : Sucessors) total += block->PersonalizedWeight(lowestFailRate, SuccessorWeight);

    // The draw falls somewhere on the weights laid end to end. With weights 10 and 30, a random
    // 0.5 gives 20, which is past the first sum of 10 but below 40, so the second block is taken.
    const double drawn = StaticRandom::NextDouble() * total;
    double sum = 0;
    for (LevelBlockWithLane* block : Sucessors) {
        sum += block->PersonalizedWeight(lowestFailRate, SuccessorWeight);
        if (drawn < sum) return block;
    }
    // Reached when no sum exceeds the draw, for example when all weights are 0. Without
    // successors, at() throws.
    return Sucessors.at(0);
}

bool LevelBlockWithLane::HasRunnerPathLoopableTimingObstacle() const {
    return std::ranges::any_of(Placeables2, &PlaceableObjectProxyReference::IsRunnerPathLoopableTimingProxy);
}

bool LevelBlockWithLane::HasRunnerPathTriggerObstacle() const {
    return std::ranges::any_of(Placeables2, &PlaceableObjectProxyReference::IsRunnerPathTriggerProxy);
}

RunnerPathTrainingFlags LevelBlockWithLane::GetRunnerPathTrainingFlags() const {
    return {HasRunnerPathLoopableTimingObstacle(), HasRunnerPathTriggerObstacle()};
}

int LevelBlockWithLane::GetRunnerPathTimedObstacleBucketCount(const RunnerPathBlockPolicy* policy) const {
    return policy && HasRunnerPathLoopableTimingObstacle() ? policy->TimedObstacleBucketCount() : 1;
}

int LevelBlockWithLane::GetRunnerPathTimingPhaseBucketCount(const RunnerPathBlockPolicy* policy) const {
    return policy && HasRunnerPathLoopableTimingObstacle() ? policy->TimingPhaseBucketCount() : 1;
}

int LevelBlockWithLane::GetRunnerPathTriggerBucketCount(const RunnerPathBlockPolicy* policy) const {
    return policy && HasRunnerPathTriggerObstacle() ? policy->TriggerBucketCount() : 1;
}

float LevelBlockWithLane::GetTimingPeriod(float period) {
    // The callers divide by this period and wrap by it, so it must not be 0.
    return std::max(period, MinimumTimingPeriod);
}

float LevelBlockWithLane::GetRunnerPathTimingPhase(float elapsed, float period) {
    // A time before the start counts as 0. At 7.5 with a period of 3 the phase is 1.5.
    return Math::Repeat(std::max(elapsed, 0.0f), GetTimingPeriod(period));
}

int LevelBlockWithLane::GetRunnerPathTimingPhaseSample(float elapsed, int sampleCount, float period) {
    if (sampleCount < 2) return 0;
    const float sample = GetRunnerPathTimingPhase(elapsed, period) / GetTimingPeriod(period) * sampleCount;
    // The clamp keeps the index in range should rounding lift the phase to a full period.
    return Math::Clamp(Math::FloorToInt(sample), 0, sampleCount - 1);
}

int LevelBlockWithLane::GetStableRunnerPathTimingPhaseSample(float elapsed, int sampleCount, float period,
                                                             float tolerance) {
    if (sampleCount < 2) return 0;
    period = GetTimingPeriod(period);
    const float sample = GetRunnerPathTimingPhase(elapsed, period) / period * sampleCount;
    const int nearest = Math::RoundToInt(sample);
    // The tolerance is in time, so it is scaled to samples first. With 4 samples, a period of 2
    // and a tolerance of 0.1, time 1.95 gives sample 3.9, which is within 0.2 of 4. The remainder
    // then wraps 4 to sample 0, the start of the next period, where plain flooring would give 3.
    if (std::abs(sample - nearest) <= std::max(tolerance, 0.0f) * sampleCount / period) return nearest % sampleCount;
    return GetRunnerPathTimingPhaseSample(elapsed, sampleCount, period);
}

} // namespace Korvalen::Brisklane
