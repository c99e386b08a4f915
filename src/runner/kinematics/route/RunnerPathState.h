#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Korvalen::Brisklane {

/// The moves a route policy knows, in the order that every loop over them keeps and that decides ties.
enum class RunnerPathAction { Stay, Jump, Slide, Left, Right };
inline constexpr std::array<RunnerPathAction, 5> RunnerPathActions{RunnerPathAction::Stay, RunnerPathAction::Jump,
                                                                   RunnerPathAction::Slide, RunnerPathAction::Left,
                                                                   RunnerPathAction::Right};

/// What training has found out about taking an action in a state.
enum class RunnerPathEdgeStatus { Unknown, Valid, InvalidCrash, DeadEnd, SuccessTerminal, ObservedTransition };

enum class RunnerPathTriggerBucket { NotTriggered, Triggered };
enum class RunnerPathLandingBucket {
    Grounded,
    LandsBeforeNextBoundary,
    LandsBeforeSecondBoundary,
    LandsBeforeThirdBoundary,
    LandsLater,
    NoGroundInLookahead,
    LandingUnknown,
};
/// A sideways swipe already spent in the current jump.
enum class RunnerPathAirSwipeBucket { None, AfterLeft, AfterRight };

/// Where a runner stands in a level block at one of its progress boundaries, as the policy tells states apart.
struct RunnerPathState {
    int ProgressBucket = 0;
    int Lane = 0;
    int TimingPhaseBucket = 0;
    int TimedObstacleBucket = 0;
    int TriggerBucket = 0;
    int LandingBucket = 0;
    int VerticalBucket = 0;
    int AirSwipeBucket = 0;

    bool operator==(const RunnerPathState&) const = default;
    size_t Hash() const;
    /// "(progress, lane, phase=.., timed=.., trigger=.., landing=.., vertical=.., airSwipe=..)".
    std::string Text() const;
};

/// How many values each state component has, and the number of actions. No count is below 1.
struct RunnerPathPolicyDimensions {
    int LaneCount = 1;
    int ProgressBucketCount = 1;
    int TimingPhaseBucketCount = 1;
    int TimedObstacleBucketCount = 1;
    int TriggerBucketCount = 1;
    int LandingBucketCount = 1;
    int VerticalBucketCount = 1;
    int AirSwipeBucketCount = 1;
    int ActionCount = 1;

    /// Counts below 1 become 1.
    static RunnerPathPolicyDimensions Create(int laneCount, int progressBucketCount, int timingPhaseBucketCount,
                                             int timedObstacleBucketCount, int triggerBucketCount,
                                             int landingBucketCount, int verticalBucketCount, int airSwipeBucketCount,
                                             int actionCount);

    /// The number of edges, in 64 bits: a policy whose table would not fit 31 bits is refused.
    int64_t TableSize() const;
    int64_t StateCount() const { return TableSize() / ActionCount; }
    bool operator==(const RunnerPathPolicyDimensions&) const = default;
};

/// One edge: its status and, for a transition, the state it leads to.
struct RunnerPathEdgeData {
    RunnerPathEdgeStatus Status = RunnerPathEdgeStatus::Unknown;
    RunnerPathState Next;

    static RunnerPathEdgeData CreateTransitionEdgeData(RunnerPathEdgeStatus status, const RunnerPathState& next) {
        return {status, next};
    }
    static RunnerPathEdgeData CreateTerminalEdgeData(RunnerPathEdgeStatus status) { return {status, {}}; }
};

/// The stored form of an edge whose status is known.
struct RunnerPathSparseEdgeData {
    /// The edge's number: state number x action count + action index.
    int Index = 0;
    RunnerPathEdgeStatus Status = RunnerPathEdgeStatus::Unknown;
    /// -1 for the terminal statuses.
    int NextStateIndex = -1;
};

/// An airborne runner in `Source` who gives no input is in `Next` at the next boundary.
struct RunnerPathPassiveContinuationData {
    RunnerPathState Source;
    RunnerPathState Next;
};

/// An airborne runner in `State` who gives no input finishes the block.
struct RunnerPathPassiveTerminalStateData {
    RunnerPathState State;
};

struct RunnerPathObservedStartTimedObstacleBucket {
    int TimingPhaseSample = 0;
    int TimedObstacleBucket = 0;
};

/// The lanes that timed obstacles near a boundary block, support and make the runner duck in: bit i for lane i.
struct RunnerPathTimedObstacleSignature {
    int BlockingLaneMask = 0;
    int SupportLaneMask = 0;
    int DuckRequiredLaneMask = 0;

    static RunnerPathTimedObstacleSignature Empty() { return {}; }
    bool IsEmpty() const { return BlockingLaneMask == 0 && SupportLaneMask == 0 && DuckRequiredLaneMask == 0; }
    bool operator==(const RunnerPathTimedObstacleSignature&) const = default;
    /// "blocking=0x.. support=0x.. duck=0x..".
    std::string Text() const;
};

/// One precomputed success action of the arena bots' table.
struct RunnerPathOABotRuntimeActionEntry {
    int SourceStateIndex = 0;
    RunnerPathAction Action = RunnerPathAction::Stay;
    int Cost = 0;
    /// -1 for a terminal entry.
    int NextStateIndex = -1;
    /// The airborne runner's continuation or terminal state, taken without input.
    bool IsPassive = false;

    bool operator==(const RunnerPathOABotRuntimeActionEntry&) const = default;
};

/// Whether the runner's kinematics can carry out an action now; none counts every action as eligible.
using RunnerPathActionPredicate = std::function<bool(RunnerPathAction)>;

} // namespace Korvalen::Brisklane

template <>
struct std::hash<Korvalen::Brisklane::RunnerPathState> {
    size_t operator()(const Korvalen::Brisklane::RunnerPathState& state) const { return state.Hash(); }
};
