/*
 * Turns a runner's state, made of eight bucket numbers, into one integer and back, and adds the
 * action's position to number the edges of the policy graph. The numbering rests on nine stored
 * counts, which are checked once for size, cached, and then read by the instance overloads through
 * GetSerializedDimensions. States are clamped into those counts before they are numbered, except
 * in the overload that takes bare components. The action rules look at lane, landing, vertical and
 * air-swipe values alone, so they can be asked with a state or with a state's number.
 */
#include "bots/policy/RunnerPathBlockPolicy.h"

#include "bots/policy/RunnerPathKinematicBuckets.h"
#include "engine/assets/Describe.h"
#include "engine/core/Enum.h"

#include <bit>

namespace Korvalen::Brisklane {

namespace {

/// The largest table that the 31-bit state and edge numbers can address.
constexpr int64_t MaxTableSize = (int64_t{1} << 31) - 1;

// A count below 1 is treated as 1, which keeps the upper bound from falling under the lower one, a
// case std::clamp does not allow. With a count of 3, -1 gives 0 and 7 gives 2; with a count of 0
// the result is 0.
int Clamp(int value, int count) {
    return std::clamp(value, 0, std::max(count, 1) - 1);
}

/// Counts of up to 31 bits each: the product is exact in 64 bits until it passes what 64 bits hold.
int64_t Multiply(std::initializer_list<int> counts) {
    int64_t product = 1;
    for (const int count : counts) {
        // The builtin reports an overflow instead of wrapping. The largest int64_t then stands in
        // for the product, so a comparison with MaxTableSize still finds the table too large.
        if (__builtin_mul_overflow(product, int64_t{count}, &product)) return std::numeric_limits<int64_t>::max();
    }
    return product;
}

[[noreturn]] void ThrowBadAction() {
    throw Engine::OutOfRangeError("action");
}

// Progress, timing, timed-obstacle and trigger buckets go in as 0, so validity cannot depend on
// them. Left and Right also need a neighbouring lane: with 3 active lanes, lane 0 has no Left and
// lane 2 has no Right.
bool IsActionValid(RunnerPathAction action, int lane, int landing, int vertical, int airSwipe, int activeLaneCount) {
    const RunnerPathState state{0, lane, 0, 0, 0, landing, vertical, airSwipe};
    const bool evaluable = RunnerPathKinematicBuckets::CanEvaluatePolicyState(state);
    // Air-swipe buckets 1 and 2 block both directions, not one direction apiece.
    const bool sidewaysFree = airSwipe != 1 && airSwipe != 2;
    switch (action) {
    case RunnerPathAction::Stay: return evaluable;
    case RunnerPathAction::Jump:
    case RunnerPathAction::Slide: return RunnerPathKinematicBuckets::IsGroundedPolicyState(state);
    case RunnerPathAction::Left: return lane > 0 && evaluable && sidewaysFree;
    case RunnerPathAction::Right: return lane < activeLaneCount - 1 && evaluable && sidewaysFree;
    }
    ThrowBadAction();
}

} // namespace

DESCRIBE(RunnerPathBlockPolicy, Engine::Asset) {}

RunnerPathPolicyDimensions RunnerPathPolicyDimensions::Create(int laneCount, int progressBucketCount,
                                                              int timingPhaseBucketCount, int timedObstacleBucketCount,
                                                              int triggerBucketCount, int landingBucketCount,
                                                              int verticalBucketCount, int airSwipeBucketCount,
                                                              int actionCount) {
    const auto atLeastOne = [](int count) { return std::max(count, 1); };
    // Nine ints fill the members by position, so swapping two would compile and give a wrong
    // numbering. Lanes come before progress here, while a RunnerPathState starts with progress.
    return {atLeastOne(laneCount),
            atLeastOne(progressBucketCount),
            atLeastOne(timingPhaseBucketCount),
            atLeastOne(timedObstacleBucketCount),
            atLeastOne(triggerBucketCount),
            atLeastOne(landingBucketCount),
            atLeastOne(verticalBucketCount),
            atLeastOne(airSwipeBucketCount),
            atLeastOne(actionCount)};
}

int64_t RunnerPathPolicyDimensions::TableSize() const {
    return Multiply({LaneCount, ProgressBucketCount, TimingPhaseBucketCount, TimedObstacleBucketCount,
                     TriggerBucketCount, LandingBucketCount, VerticalBucketCount, AirSwipeBucketCount, ActionCount});
}

// Constructor and destructor are defined here because the header completes
// RunnerPathRuntimeRouteCache only after the policy class, and destroying the map of unique_ptr to
// it needs the complete type.
RunnerPathBlockPolicy::RunnerPathBlockPolicy() = default;
RunnerPathBlockPolicy::~RunnerPathBlockPolicy() = default;

RunnerPathState RunnerPathBlockPolicy::ClampState(const RunnerPathState& state,
                                                  const RunnerPathPolicyDimensions& dimensions) {
    return {Clamp(state.ProgressBucket, dimensions.ProgressBucketCount),
            Clamp(state.Lane, dimensions.LaneCount),
            Clamp(state.TimingPhaseBucket, dimensions.TimingPhaseBucketCount),
            Clamp(state.TimedObstacleBucket, dimensions.TimedObstacleBucketCount),
            Clamp(state.TriggerBucket, dimensions.TriggerBucketCount),
            Clamp(state.LandingBucket, dimensions.LandingBucketCount),
            Clamp(state.VerticalBucket, dimensions.VerticalBucketCount),
            Clamp(state.AirSwipeBucket, dimensions.AirSwipeBucketCount)};
}

bool RunnerPathBlockPolicy::IsStateInDimensions(const RunnerPathState& state,
                                                const RunnerPathPolicyDimensions& dimensions) {
    return ClampState(state, dimensions) == state;
}

int RunnerPathBlockPolicy::GetStateIndex(const RunnerPathPolicyDimensions& dimensions, const RunnerPathState& state) {
    const RunnerPathState s = ClampState(state, dimensions);
    return GetStateIndex(dimensions, s.ProgressBucket, s.Lane, s.TimingPhaseBucket, s.TimedObstacleBucket,
                         s.TriggerBucket, s.LandingBucket, s.VerticalBucket, s.AirSwipeBucket);
}

// Components are not clamped, and one outside its count lands on another state's number: with 3
// lanes, lane 3 at progress 0 gets the number of lane 0 at progress 1.
int RunnerPathBlockPolicy::GetStateIndex(const RunnerPathPolicyDimensions& d, int progressBucket, int lane,
                                         int timingPhaseBucket, int timedObstacleBucket, int triggerBucket,
                                         int landingBucket, int verticalBucket, int airSwipeBucket) {
    // A mixed-radix number with progress as the highest digit and air swipe as the lowest. With 3
    // lanes and the further counts 2, 4, 1, 2, 3, 3, a state of progress 1, lane 2 and buckets 1,
    // 3, 0, 1, 2, 1 runs through 5, 11, 47, 47, 95 and 287 to 862.
    int64_t index = progressBucket;
    index = index * d.LaneCount + lane;
    index = index * d.TimingPhaseBucketCount + timingPhaseBucket;
    index = index * d.TimedObstacleBucketCount + timedObstacleBucket;
    index = index * d.TriggerBucketCount + triggerBucket;
    index = index * d.LandingBucketCount + landingBucket;
    index = index * d.VerticalBucketCount + verticalBucket;
    index = index * d.AirSwipeBucketCount + airSwipeBucket;
    return static_cast<int>(index);
}

// Undoes GetStateIndex by taking the digits off in the opposite order: 862 gives air swipe 1 and
// leaves 287, then vertical 2 and 95, until progress 1 is left. A new digit order in one method
// must be matched in the other. The counts are divisors, so none may be 0.
RunnerPathState RunnerPathBlockPolicy::GetStateFromIndex(const RunnerPathPolicyDimensions& d, int stateIndex) {
    RunnerPathState state;
    int rest = stateIndex;
    const auto peel = [&rest](int count) {
        const int component = rest % count;
        rest /= count;
        return component;
    };
    state.AirSwipeBucket = peel(d.AirSwipeBucketCount);
    state.VerticalBucket = peel(d.VerticalBucketCount);
    state.LandingBucket = peel(d.LandingBucketCount);
    state.TriggerBucket = peel(d.TriggerBucketCount);
    state.TimedObstacleBucket = peel(d.TimedObstacleBucketCount);
    state.TimingPhaseBucket = peel(d.TimingPhaseBucketCount);
    state.Lane = peel(d.LaneCount);
    // Progress takes what is left without a bound, so a number at or past the state count yields a
    // progress bucket outside the dimensions.
    state.ProgressBucket = rest;
    return state;
}

int RunnerPathBlockPolicy::GetStateCount(const RunnerPathPolicyDimensions& dimensions) {
    return static_cast<int>(dimensions.StateCount());
}

int RunnerPathBlockPolicy::GetActionIndex(RunnerPathAction action, int serializedActionCount) {
    const auto found = std::ranges::find(RunnerPathActions, action);
    // An action that is missing from RunnerPathActions gets position 0, the same as the first
    // listed action.
    const int index = found == RunnerPathActions.end() ? 0 : static_cast<int>(found - RunnerPathActions.begin());
    return std::clamp(index, 0, std::max(serializedActionCount, 1) - 1);
}

RunnerPathState RunnerPathBlockPolicy::GetNextState(const RunnerPathEdgeData& edge,
                                                    const RunnerPathPolicyDimensions& dimensions) {
    return ClampState(edge.Next, dimensions);
}

RunnerPathState RunnerPathBlockPolicy::ClampState(const RunnerPathState& state) const {
    return ClampState(state, GetSerializedDimensions());
}

int RunnerPathBlockPolicy::GetStateIndex(const RunnerPathState& state) const {
    return GetStateIndex(GetSerializedDimensions(), state);
}

int RunnerPathBlockPolicy::GetIndex(const RunnerPathState& state, RunnerPathAction action) const {
    const RunnerPathPolicyDimensions dimensions = GetSerializedDimensions();
    // Dividing an edge number by the action count gives the state, and the remainder gives the
    // action: state 862 with 5 actions and action position 3 is edge 4313.
    return GetStateIndex(dimensions, state) * dimensions.ActionCount + GetActionIndex(action, dimensions.ActionCount);
}

bool RunnerPathBlockPolicy::IsActionValid(RunnerPathAction action, const RunnerPathState& state, int activeLaneCount) {
    // The qualifier is needed: inside the class the plain name finds the member, which hides the
    // function in the unnamed namespace.
    return Brisklane::IsActionValid(action, state.Lane, state.LandingBucket, state.VerticalBucket, state.AirSwipeBucket,
                                    activeLaneCount);
}

bool RunnerPathBlockPolicy::IsActionSelectable(RunnerPathAction action, const RunnerPathState& state,
                                               int activeLaneCount, const RunnerPathActionPredicate& isActionEligible) {
    // The callback runs last, for an action that is valid and not transient. An empty callback
    // allows whatever passed the first two tests.
    return IsActionValid(action, state, activeLaneCount) && !IsTransientAction(action, state) &&
           (!isActionEligible || isActionEligible(action));
}

bool RunnerPathBlockPolicy::IsRuntimeSourceActionValid(const RunnerPathPolicyDimensions& dimensions,
                                                       int sourceStateIndex, RunnerPathAction action,
                                                       int activeLaneCount) {
    const RunnerPathState source = GetStateFromIndex(dimensions, sourceStateIndex);
    return Brisklane::IsActionValid(action, source.Lane, source.LandingBucket, source.VerticalBucket,
                                    source.AirSwipeBucket, activeLaneCount);
}

bool RunnerPathBlockPolicy::IsTransientAction(RunnerPathAction action, const RunnerPathState& state) {
    return action == RunnerPathAction::Stay && RunnerPathKinematicBuckets::IsAirbornePolicyState(state);
}

bool RunnerPathBlockPolicy::IsLaneChangeAction(RunnerPathAction action) {
    return action == RunnerPathAction::Left || action == RunnerPathAction::Right;
}

// ObservedTransition passes here and in IsUnresolvedStatus too: such an edge leads to a next state
// and still counts as open.
bool RunnerPathBlockPolicy::IsTransitionStatus(RunnerPathEdgeStatus status) {
    return status == RunnerPathEdgeStatus::Valid || status == RunnerPathEdgeStatus::ObservedTransition;
}

bool RunnerPathBlockPolicy::IsUnresolvedStatus(RunnerPathEdgeStatus status) {
    return status == RunnerPathEdgeStatus::Unknown || status == RunnerPathEdgeStatus::ObservedTransition;
}

bool RunnerPathBlockPolicy::TryGetSerializedDimensions(RunnerPathPolicyDimensions& dimensions,
                                                       std::string& error) const {
    const std::pair<const char*, int> counts[] = {
        {"serializedLaneCount", SerializedLaneCount},
        {"serializedProgressBucketCount", SerializedProgressBucketCount},
        {"serializedTimedObstacleBucketCount", SerializedTimedObstacleBucketCount},
        {"serializedTimingPhaseBucketCount", SerializedTimingPhaseBucketCount},
        {"serializedTriggerBucketCount", SerializedTriggerBucketCount},
        {"serializedLandingBucketCount", SerializedLandingBucketCount},
        {"serializedVerticalBucketCount", SerializedVerticalBucketCount},
        {"serializedAirSwipeBucketCount", SerializedAirSwipeBucketCount},
        {"serializedActionCount", SerializedActionCount},
    };
    // This runs before Create, which would raise a 0 to 1 and hide the bad count. The first count
    // below 1 in list order is the one the error names.
    for (const auto& [field, count] : counts) {
        if (count < 1) {
            error = fmt::format("Path policy '{}' has invalid {}: {}.", Name, field, count);
            return false;
        }
    }
    dimensions = RunnerPathPolicyDimensions::Create(
        SerializedLaneCount, SerializedProgressBucketCount, SerializedTimingPhaseBucketCount,
        SerializedTimedObstacleBucketCount, SerializedTriggerBucketCount, SerializedLandingBucketCount,
        SerializedVerticalBucketCount, SerializedAirSwipeBucketCount, SerializedActionCount);
    // State and edge numbers are 31-bit: a larger table could not be numbered.
    if (const int64_t size = dimensions.TableSize(); size > MaxTableSize) {
        // By now the output parameter already holds the rejected dimensions, so a caller must go
        // by the return value.
        error = fmt::format("Path policy '{}' has invalid {}: {}.", Name, "TableSize", size);
        return false;
    }
    error.clear();
    return true;
}

bool RunnerPathBlockPolicy::TryGetCachedSerializedDimensions(RunnerPathPolicyDimensions& dimensions,
                                                             std::string& error) const {
    if (_cachedPolicyDimensions) {
        dimensions = *_cachedPolicyDimensions;
        error.clear();
        return true;
    }
    if (!TryGetSerializedDimensions(dimensions, error)) return false;
    // Success alone is cached; a failure is worked out anew at the next call. While the cache is
    // filled, later changes to the stored counts go unnoticed here.
    _cachedPolicyDimensions = dimensions;
    return true;
}

RunnerPathPolicyDimensions RunnerPathBlockPolicy::GetSerializedDimensions() const {
    RunnerPathPolicyDimensions dimensions;
    std::string error;
    // The text goes in as an argument, so braces in a policy's name are not read as format fields.
    if (!TryGetCachedSerializedDimensions(dimensions, error)) throw Engine::InvalidOperationError("{}", error);
    return dimensions;
}

// Compares the raw fields without the range check or the cache, so a changed count shows at once.
bool RunnerPathBlockPolicy::HasSerializedDimensions(const RunnerPathPolicyDimensions& d) const {
    return SerializedLaneCount == d.LaneCount && SerializedProgressBucketCount == d.ProgressBucketCount &&
           SerializedTimingPhaseBucketCount == d.TimingPhaseBucketCount &&
           SerializedTimedObstacleBucketCount == d.TimedObstacleBucketCount &&
           SerializedTriggerBucketCount == d.TriggerBucketCount &&
           SerializedLandingBucketCount == d.LandingBucketCount &&
           SerializedVerticalBucketCount == d.VerticalBucketCount &&
           SerializedAirSwipeBucketCount == d.AirSwipeBucketCount && SerializedActionCount == d.ActionCount;
}

// The timed-obstacle count may have grown past the base while the other eight must match: base 4
// with serialized 6 passes, base 4 with serialized 3 does not.
bool RunnerPathBlockPolicy::HasSerializedBaseDimensions(const RunnerPathPolicyDimensions& serialized,
                                                        const RunnerPathPolicyDimensions& base) {
    RunnerPathPolicyDimensions widened = base;
    widened.TimedObstacleBucketCount = serialized.TimedObstacleBucketCount;
    return widened == serialized && serialized.TimedObstacleBucketCount >= base.TimedObstacleBucketCount;
}

int RunnerPathBlockPolicy::GetActiveTriggerSuccessMask() const {
    if (TriggerSuccessBucketCount < 1) return 0;
    // Bits at or above the bucket count are dropped: with 3 buckets the limit is 7, and a stored
    // 26 gives 2. The cap of 30 keeps the shift and the cast within an int's positive range.
    const int bits = std::min(TriggerSuccessBucketCount, 30);
    return TriggerSuccessMask & static_cast<int>((1u << bits) - 1);
}

int RunnerPathBlockPolicy::CoveredTriggerSuccessBucketCount() const {
    return std::popcount(static_cast<unsigned>(GetActiveTriggerSuccessMask()));
}

} // namespace Korvalen::Brisklane
