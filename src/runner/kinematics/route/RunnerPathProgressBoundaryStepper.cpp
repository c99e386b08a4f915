/*
 * Splits a runner's travel in a frame into slices that end at exact points of the block, such as
 * the start of a progress bucket, the end of a lane change or the block's end. The stepper adds
 * the frame's travel to the lattice state's pending distance, takes the nearest point ahead as the
 * next slice, has the caller's delegate move the runner there and then lets the handler evaluate a
 * bucket that has become due. The pending distance outlives the frame, while the handler's last
 * processed bucket keeps the buckets in rising order. A false result from the stepper means that
 * an evaluation failed and stepping stopped there.
 */
#include "runner/kinematics/route/RunnerPathProgressBoundaryStepper.h"

#include "engine/core/Enum.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

#include <cmath>

namespace Korvalen::Brisklane {

namespace {

constexpr float DistanceEpsilon = 0.0001f;
// Ten times wider than the distance epsilon, so a runner that rounding leaves slightly short of a
// boundary still counts as having reached it.
constexpr float BoundaryTolerance = 0.001f;
constexpr float Infinity = std::numeric_limits<float>::infinity();

using Reason = RunnerPathBlockZMovementSliceReason;

} // namespace

DESCRIBE_ENUM(RunnerPathBlockZMovementSliceReason, ProgressBoundary, BlockLattice, LaneChangeComplete, JumpApex,
              JumpLand, BouncyPadTrigger, DuckEnd, DuckCooldownEnd, WobbleEnd, BlockEnd, FrameRemainder, Fallback);

namespace RunnerPathProgressBucket {

bool TryGetRange(const LevelBlockBehaviour* block, float& startZ, float& endZ) {
    // Both outputs are 0 on failure. A block without a first lane mesh, or one of practically no
    // length, has no range, so callers may divide by `end - start` after a true result.
    startZ = endZ = 0;
    if (!block || block->LaneMeshes.Count() == 0 || !block->LaneMeshes[0]) return false;
    const float start = block->StartZ();
    const float end = block->EndZ();
    if (std::abs(end - start) <= DistanceEpsilon) return false;
    startZ = start;
    endZ = end;
    return true;
}

float GetProgress(const LevelBlockBehaviour* block, float worldZ) {
    float start = 0, end = 0;
    if (!TryGetRange(block, start, end)) return 0;
    // Works for blocks that run towards lower z as well, as both differences change sign: from 100
    // to 60, z = 90 gives -10 / -40 = 0.25.
    return Math::Clamp01((worldZ - start) / (end - start));
}

int Get(const LevelBlockBehaviour* block, float worldZ, int progressBucketCount) {
    const int n = std::max(progressBucketCount, 1);
    // Progress 1 would give bucket n, one past the last, so the clamp keeps the block's end in
    // bucket n - 1. An unreadable range gives bucket 0.
    return std::clamp(static_cast<int>(std::floor(GetProgress(block, worldZ) * n)), 0, n - 1);
}

bool TryGetStable(const LevelBlockBehaviour* block, float worldZ, int progressBucketCount, int& progressBucket,
                  float worldZTolerance) {
    progressBucket = 0;
    float start = 0, end = 0;
    if (!TryGetRange(block, start, end)) return false;
    const int n = std::max(progressBucketCount, 1);
    const float scaled = Math::Clamp01((worldZ - start) / (end - start)) * n;
    const float length = std::abs(end - start) / n;
    // Turns the tolerance from world units into bucket units, because `scaled` counts buckets.
    const float tolerance = length > DistanceEpsilon ? std::max(worldZTolerance, 0.0f) / length : 0;
    const float nearest = std::nearbyint(scaled);
    // Snaps to a bucket start that is close enough, even from below. On a block from 0 to 40 with
    // 4 buckets and a tolerance of 0.001, z = 19.9995 scales to 1.99995; that is 0.00005 from 2
    // and within 0.0001, so the result is bucket 2 where plain flooring gives 1.
    if (nearest <= n && std::abs(scaled - nearest) <= tolerance)
        progressBucket = std::min(static_cast<int>(nearest), n - 1);
    else
        progressBucket = std::clamp(static_cast<int>(std::floor(scaled)), 0, n - 1);
    return true;
}

bool TryGetBucketStartWorldZ(const LevelBlockBehaviour* block, int progressBucket, int progressBucketCount,
                             float& bucketStartWorldZ) {
    bucketStartWorldZ = 0;
    float start = 0, end = 0;
    if (!TryGetRange(block, start, end)) return false;
    const int n = std::max(progressBucketCount, 1);
    // The index may equal n here, which yields the block's end; with 4 buckets from 0 to 40, index
    // 1 gives 10 and index 4 gives 40.
    const int index = std::clamp(progressBucket, 0, n);
    bucketStartWorldZ = start + Math::Clamp01(static_cast<float>(index) / n) * (end - start);
    return true;
}

} // namespace RunnerPathProgressBucket

namespace RunnerPathBlockZMovementLattice {

bool State::IsValid() const {
    return Block && BlockLength() > DistanceEpsilon;
}

void State::SetBlock(LevelBlockBehaviour* block, float startZ, float endZ) {
    Block = block;
    BlockStartZ = startZ;
    BlockEndZ = endZ;
    // Distance still owed on the previous block is not carried into the new one.
    PendingPathDistance = 0;
}

bool State::Matches(const LevelBlockBehaviour* block, float startZ, float endZ) const {
    // The range is compared as well as the pointer, so the same block object at another place
    // counts as a new block.
    return Block == block && std::abs(BlockStartZ - startZ) <= DistanceEpsilon &&
           std::abs(BlockEndZ - endZ) <= DistanceEpsilon;
}

bool TryEnsureBlock(LevelBlockBehaviour* block, State& state) {
    float start = 0, end = 0;
    if (!RunnerPathProgressBucket::TryGetRange(block, start, end)) {
        state.Reset();
        return false;
    }
    if (!state.Matches(block, start, end)) state.SetBlock(block, start, end);
    return true;
}

float GetNextLatticeForwardDistance(float currentForwardDistance) {
    // The epsilon makes a runner standing just short of a lattice point aim for the one after it,
    // instead of getting a slice of almost no length.
    const float past = currentForwardDistance + DistanceEpsilon;
    // The factor 4 has to stay the inverse of `LatticeStep`. With a step of 0.25, a distance of
    // 0.5 gives floor(2.0004) + 1 = 3 steps, so the next point is 0.75.
    float next = (std::floor(4 * past) + 1) * LatticeStep;
    if (next <= past) next += LatticeStep;
    return next;
}

bool TryGetNextSlice(const State& state, float currentWorldZ, int nextProgressBucket, int progressBucketCount,
                     bool hasLaneChangeCompletionPathDistance, float laneChangeCompletionPathDistance,
                     bool hasKinematicEventPathDistance, float kinematicEventPathDistance, Reason kinematicEventReason,
                     bool includeBlockLattice, RunnerPathBlockZMovementSlice& slice) {
    slice = {};
    if (!state.IsValid()) return false;
    const float forward = state.GetForwardDistance(currentWorldZ);
    float best = Infinity;
    float target = currentWorldZ;
    Reason reason = Reason::Fallback;
    // The first candidate sets the best; a later one wins only by more than the epsilon, so near-ties keep this order.
    bool isFirst = true;
    const auto offer = [&](float distance, float targetZ, Reason why) {
        // Distances of no more than the epsilon are refused, so a chosen slice makes real progress
        // and a point already reached is not chosen again. With a boundary 2 units ahead, a lane
        // change at 1.99995 loses to it, while one at 1.9 wins.
        const bool wins = isFirst ? distance > DistanceEpsilon && distance < Infinity
                                  : distance > DistanceEpsilon && distance < best - DistanceEpsilon;
        isFirst = false;
        if (!wins) return;
        best = distance;
        target = targetZ;
        reason = why;
    };

    float boundaryZ = 0;
    if (nextProgressBucket < progressBucketCount &&
        RunnerPathProgressBucket::TryGetBucketStartWorldZ(state.Block, nextProgressBucket, progressBucketCount,
                                                          boundaryZ))
        offer(state.GetForwardDistance(boundaryZ) - forward, boundaryZ, Reason::ProgressBoundary);
    else
        isFirst = false;
    if (hasLaneChangeCompletionPathDistance) {
        const float d = std::max(laneChangeCompletionPathDistance, 0.0f);
        offer(d, currentWorldZ + state.ForwardSign() * d, Reason::LaneChangeComplete);
    }
    if (hasKinematicEventPathDistance) {
        const float d = std::max(kinematicEventPathDistance, 0.0f);
        offer(d, currentWorldZ + state.ForwardSign() * d, kinematicEventReason);
    }
    // Offered before the lattice, so that a lattice point falling on the block's end is reported
    // as `BlockEnd`.
    offer(state.BlockLength() - forward, state.BlockEndZ, Reason::BlockEnd);
    if (includeBlockLattice) {
        const float lattice = GetNextLatticeForwardDistance(forward);
        offer(lattice - forward, state.GetWorldZ(lattice), Reason::BlockLattice);
    }
    if (best == Infinity) return false;
    slice = {reason, target, best};
    return true;
}

RunnerPathBlockZMovementSlice CreateFallbackSlice(float currentWorldZ, float pathDistance) {
    // The target is the current position, as no point of the block is being aimed for; only the
    // path distance tells how far to move.
    return {Reason::Fallback, currentWorldZ, std::max(pathDistance, 0.0f)};
}

RunnerPathBlockZMovementSlice CreateFrameRemainderSlice(const State& state, float currentWorldZ, float pathDistance) {
    const float d = std::max(pathDistance, 0.0f);
    // Covers just the travel that is left, and so ends at no particular point: 0.3 from z = 90 on
    // a block running towards lower z ends at 89.7.
    return {Reason::FrameRemainder, currentWorldZ + state.ForwardSign() * d, d};
}

std::string FormatReason(Reason reason) {
    std::string name = Engine::EnumName(reason);
    // Turns just the first letter to lower case, as in `progressBoundary`. A reason added with a
    // value above 11 keeps its capital until this bound is raised.
    if (!name.empty() && static_cast<int>(reason) >= 0 && static_cast<int>(reason) <= 11)
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

} // namespace RunnerPathBlockZMovementLattice

namespace RunnerPathProgressBoundaryStepper {

namespace Lattice = RunnerPathBlockZMovementLattice;

int GetNextProgressBucket(int lastProcessedProgressBucket) {
    // A negative value means that no bucket was processed yet.
    return lastProcessedProgressBucket < 0 ? 0 : lastProcessedProgressBucket + 1;
}

bool TryGetForwardSign(const IRunnerPathProgressBoundaryHandler* handler, float& forwardSign) {
    forwardSign = 1;
    float start = 0, end = 0;
    if (!handler || !RunnerPathProgressBucket::TryGetRange(handler->ActiveLevelBlockBehaviour(), start, end))
        return false;
    forwardSign = end >= start ? 1.0f : -1.0f;
    return true;
}

float GetPathDistanceToBoundary(const IRunnerPathProgressBoundaryHandler* handler, float worldZ, float boundaryWorldZ) {
    float sign = 1;
    // The result may be ignored, because a failed call leaves the sign at +1.
    TryGetForwardSign(handler, sign);
    // Positive while the boundary is ahead: with a sign of -1, a runner at 90 has 10 left to a
    // boundary at 80, and at 75 the distance is -5.
    return (boundaryWorldZ - worldZ) * sign;
}

bool HasReachedBoundary(const IRunnerPathProgressBoundaryHandler* handler, float worldZ, float boundaryWorldZ) {
    return GetPathDistanceToBoundary(handler, worldZ, boundaryWorldZ) <= BoundaryTolerance;
}

bool ProcessBoundary(IRunnerPathProgressBoundaryHandler& handler, int progressBucket,
                     const std::function<void()>& executeSelectedMovementAction) {
    // Marked as processed before anything is evaluated, so the bucket is not taken a second time,
    // not even after a skip or a failed evaluation.
    handler.SetLastProcessedProgressBucket(progressBucket);
    if (!handler.CanEvaluateProgressBoundary()) {
        handler.OnProgressBoundarySkipped(progressBucket);
        return true;
    }
    bool selected = false;
    if (!handler.TryEvaluateProgressBoundary(progressBucket, selected)) return false;
    // The two reports bracket the action, with true before it and false after it, and are also
    // sent when no action was selected.
    handler.OnProgressBoundaryActionExecution(progressBucket, selected, true);
    if (selected && executeSelectedMovementAction) executeSelectedMovementAction();
    handler.OnProgressBoundaryActionExecution(progressBucket, selected, false);
    return true;
}

bool TryProcessDueBoundary(IRunnerPathProgressBoundaryHandler& handler, const std::function<float()>& getWorldZ,
                           const std::function<void()>& executeSelectedMovementAction) {
    int next = GetNextProgressBucket(handler.LastProcessedProgressBucket());
    const int count = handler.ProgressBucketCount();
    // The last bucket was already processed, so nothing is due; true here means "carry on", not
    // that a boundary was handled.
    if (next >= count) return true;
    const float worldZ = getWorldZ ? getWorldZ() : 0;
    int current = 0;
    if (!RunnerPathProgressBucket::TryGetStable(handler.ActiveLevelBlockBehaviour(), worldZ, count, current,
                                                BoundaryTolerance))
        current = RunnerPathProgressBucket::Get(handler.ActiveLevelBlockBehaviour(), worldZ, count);
    // The runner may have passed several buckets at once. With bucket 1 processed last and the
    // runner now in 4, buckets 2 and 3 are reported as skipped, 3 is stored as processed, and only
    // 4 is evaluated.
    if (next < current) {
        handler.OnProgressBucketsSkipped(next, current - 1);
        handler.SetLastProcessedProgressBucket(current - 1);
        next = current;
    }
    // A current bucket below `next` was handled earlier, which is the usual case while the runner
    // is still inside a bucket.
    return current == next ? ProcessBoundary(handler, current, executeSelectedMovementAction) : true;
}

bool TryProcessExplicitBoundary(IRunnerPathProgressBoundaryHandler& handler, const std::function<float()>& getWorldZ,
                                int progressBucket, float boundaryWorldZ,
                                const std::function<void()>& executeSelectedMovementAction) {
    // The move before this call may have switched stepping off or advanced the processed bucket,
    // so both are checked again; a bucket that is no longer the next one is left alone.
    if (!getWorldZ || !handler.IsProgressBoundarySteppingEnabled() ||
        progressBucket != GetNextProgressBucket(handler.LastProcessedProgressBucket()))
        return true;
    if (!HasReachedBoundary(&handler, getWorldZ(), boundaryWorldZ)) return true;
    return ProcessBoundary(handler, progressBucket, executeSelectedMovementAction);
}

namespace {

void MoveBlockZLatticeSlice(IRunnerPathProgressBoundaryHandler& handler, const std::function<float()>& getWorldZ,
                            int targetProgressBucket, int stepIndex, float sliceDeltaTime, float speed,
                            const RunnerPathBlockZMovementSlice& slice, float pendingBefore, float pendingAfter,
                            const Lattice::MoveSliceDelegate& moveSlice) {
    const float worldZBefore = getWorldZ ? getWorldZ() : 0;
    const float speedAbs = std::abs(speed);
    // The time that the whole pending distance would take, not just this slice.
    const float remaining = speedAbs > DistanceEpsilon ? pendingBefore / speedAbs : 0;
    handler.OnProgressBoundaryMoveSliceStart(targetProgressBucket, stepIndex, sliceDeltaTime, remaining, speed,
                                             slice.TargetWorldZ, worldZBefore);
    moveSlice(sliceDeltaTime, slice, stepIndex, pendingBefore, pendingAfter);
    // Read anew because the delegate has moved the runner in between.
    const float worldZAfter = getWorldZ ? getWorldZ() : worldZBefore;
    handler.OnProgressBoundaryMoveSliceEnd(targetProgressBucket, stepIndex, sliceDeltaTime, remaining, speed,
                                           slice.TargetWorldZ, worldZBefore, worldZAfter);
}

bool MoveFallbackBlockZLatticeSlice(const std::function<float()>& getWorldZ, float deltaTime, float speedAbs,
                                    const Lattice::MoveSliceDelegate& moveSlice, Lattice::State& movementState) {
    movementState.Reset();
    const float distance = deltaTime * speedAbs;
    // Covers the whole time in one slice with index 0, whereas lattice slices count from 1, and
    // leaves nothing pending.
    moveSlice(deltaTime, Lattice::CreateFallbackSlice(getWorldZ ? getWorldZ() : 0, distance), 0, distance, 0);
    return true;
}

} // namespace

bool StepWithBlockZMovementLattice(
    IRunnerPathProgressBoundaryHandler* handler, const std::function<float()>& getWorldZ, float deltaTime, float speed,
    const Lattice::MoveSliceDelegate& moveSlice, const std::function<void()>& executeSelectedMovementAction,
    Lattice::State& movementState, const Lattice::TryGetPathDistanceDelegate& tryGetLaneChangeCompletionPathDistance,
    const Lattice::TryGetKinematicEventPathDistanceDelegate& tryGetKinematicEventPathDistance,
    bool includeBlockLattice) {
    if (!moveSlice) return true;
    const float speedAbs = std::abs(speed);
    const float dt = std::max(deltaTime, 0.0f);
    // The order matters: the null check guards the calls that follow, and `TryEnsureBlock`, which
    // changes the state, runs only once the other conditions hold. The speed check also protects
    // the divisions by `speedAbs` below.
    if (!handler || !handler->IsProgressBoundarySteppingEnabled() || !handler->ActiveLevelBlockBehaviour() ||
        !getWorldZ || speedAbs <= DistanceEpsilon || handler->ProgressBucketCount() < 1 ||
        !Lattice::TryEnsureBlock(handler->ActiveLevelBlockBehaviour(), movementState))
        return MoveFallbackBlockZLatticeSlice(getWorldZ, dt, speedAbs, moveSlice, movementState);

    // Handles the bucket the runner already stands in before this frame's travel is added, so its
    // action can affect the first slice.
    if (!TryProcessDueBoundary(*handler, getWorldZ, executeSelectedMovementAction)) return false;
    // Adds to what earlier frames left over: 0.15 pending plus 0.02 seconds at speed 10 makes
    // 0.35.
    movementState.PendingPathDistance += dt * speedAbs;
    for (int slices = 0; movementState.PendingPathDistance > DistanceEpsilon;) {
        float& pending = movementState.PendingPathDistance;
        // An action or a move may have switched stepping off during the loop; the travel still
        // owed is then dropped.
        if (!handler->IsProgressBoundarySteppingEnabled()) {
            pending = 0;
            return true;
        }
        // Bounds the work of one frame. The pending distance is kept, so the next call continues
        // with it.
        if (slices == MaxSlicesPerFrame) {
            handler->OnProgressBoundaryStepLimitReached(MaxSlicesPerFrame, pending / speedAbs);
            return true;
        }
        if (!TryProcessDueBoundary(*handler, getWorldZ, executeSelectedMovementAction)) return false;
        const int next = GetNextProgressBucket(handler->LastProcessedProgressBucket());
        // Both distances are asked for again before each slice, since the last move or action may
        // have changed them.
        float laneChange = 0;
        const bool hasLaneChange =
            tryGetLaneChangeCompletionPathDistance && tryGetLaneChangeCompletionPathDistance(laneChange);
        float event = 0;
        Reason eventReason = Reason::Fallback;
        const bool hasEvent = tryGetKinematicEventPathDistance && tryGetKinematicEventPathDistance(event, eventReason);
        if (!hasEvent) event = 0, eventReason = Reason::Fallback;

        RunnerPathBlockZMovementSlice slice;
        const float worldZ = getWorldZ();
        if (!Lattice::TryGetNextSlice(movementState, worldZ, next, handler->ProgressBucketCount(), hasLaneChange,
                                      laneChange, hasEvent, event, eventReason, includeBlockLattice, slice)) {
            // With the lattice, a failed search moves the rest in one go. The time is computed
            // from `pending` before the call resets the state that `pending` refers to.
            if (includeBlockLattice)
                return MoveFallbackBlockZLatticeSlice(getWorldZ, pending / speedAbs, speedAbs, moveSlice,
                                                      movementState);
            slice = Lattice::CreateFrameRemainderSlice(movementState, worldZ, pending);
        }
        // For example, 0.1 pending with the nearest point 0.15 away does not reach it.
        if (slice.PathDistance > pending + DistanceEpsilon) {
            // With the lattice the runner waits on the point it reached; the rest of its travel comes next frame.
            if (includeBlockLattice) return true;
            // Without the lattice the rest is used up in this frame, which brings `pending` to 0
            // and ends the loop.
            slice = Lattice::CreateFrameRemainderSlice(movementState, worldZ, pending);
        }
        // A slice may exceed the pending distance by up to the epsilon, and this keeps the runner
        // from moving further than it owes.
        const float move = std::min(slice.PathDistance, pending);
        const float before = pending;
        const float after = std::max(pending - move, 0.0f);
        ++slices;
        MoveBlockZLatticeSlice(*handler, getWorldZ, next, slices, move / speedAbs, speed, slice, before, after,
                               moveSlice);
        movementState.PendingPathDistance = after;
        // Only a slice that aimed for a bucket start is checked against that exact z; buckets
        // reached under another reason are picked up by the due check of the next pass or the one
        // after the loop.
        if (slice.Reason == Reason::ProgressBoundary &&
            !TryProcessExplicitBoundary(*handler, getWorldZ, next, slice.TargetWorldZ, executeSelectedMovementAction))
            return false;
    }
    // Catches a bucket that the last slice entered, as the loop ends before it would check again.
    return handler->IsProgressBoundarySteppingEnabled()
               ? TryProcessDueBoundary(*handler, getWorldZ, executeSelectedMovementAction)
               : true;
}

} // namespace RunnerPathProgressBoundaryStepper

} // namespace Korvalen::Brisklane
