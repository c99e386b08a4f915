/*
 * Splits a runner's frame movement into slices that end at jump, duck, wobble, lane-change or
 * bouncy pad events, so each change lands at an exact path distance and not at a frame edge.
 * RunDeterministicBlockZMovementLattice gives the path stepper its callbacks: one finds the
 * nearest coming event, another runs a slice, advances the timers and reports a before-and-after
 * record. The predicted pad is shared between those two, set by the event search and consumed by
 * the slice. While a slice runs, its delta time stands in for the frame's through a field that is
 * put back afterwards.
 */
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "data/run/GameTime.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"

#include <fmt/format.h>

#include <cmath>

namespace Korvalen::Brisklane {

namespace {

constexpr float TimeTolerance = AbstractCharacterPathKinematics::DeterministicKinematicEventTimeTolerance;
constexpr float DistanceTolerance = AbstractCharacterPathKinematics::DeterministicPathDistanceTolerance;

/// Restores the outer slice delta time however the scope is left.
class SliceDeltaTimeScope {
public:
    // The old value is copied in the initializer list, before the body overwrites the field.
    // Nested scopes therefore unwind one level at a time.
    SliceDeltaTimeScope(float& field, float value) : _field(field), _outer(field) { _field = value; }
    ~SliceDeltaTimeScope() { _field = _outer; }
    SliceDeltaTimeScope(const SliceDeltaTimeScope&) = delete;
    SliceDeltaTimeScope& operator=(const SliceDeltaTimeScope&) = delete;

private:
    float& _field;
    float _outer;
};

/// Keeps the nearest event; a later one wins only when it is nearer by more than the tolerance.
struct NearestEvent {
    bool Found = false;
    float Distance = 0;
    RunnerPathBlockZMovementSliceReason Reason = RunnerPathBlockZMovementSliceReason::Fallback;

    // The order of calls settles ties: an event within the tolerance of the stored one doesn't
    // replace it, so the earlier offer keeps its reason. Offers of 4 and then 2 leave 2, while 2
    // and then 4 also leave 2.
    void Offer(float distance, RunnerPathBlockZMovementSliceReason reason) {
        // The negated comparison also turns away NaN, and the finite test drops infinity. An event
        // at or behind the runner would give a slice with no progress.
        if (!(distance > DistanceTolerance) || !std::isfinite(distance)) return;
        if (Found && !(distance < Distance - DistanceTolerance)) return;
        Found = true;
        Distance = distance;
        Reason = reason;
    }
};

} // namespace

void AbstractCharacterPathKinematics::SetRunnerPathDeterministicKinematicsEnabled(bool enabled) {
    // Arcs, contact kind and the pending launch bucket are dropped only on the change from on to
    // off. Setting the same state again clears nothing.
    if (_isDeterministic && !enabled) {
        ClearArcs("deterministicDisabled");
        ResetRunnerPathGroundContactKind();
        ClearRunnerPathPendingDeterministicJumpArcLaunchProgressBucket();
    }
    _isDeterministic = enabled;
}

// The mode stays on after the action returns. An empty action returns before the mode is touched.
void AbstractCharacterPathKinematics::RunWithRunnerPathDeterministicKinematics(const std::function<void()>& action) {
    if (!action) return;
    _isDeterministic = true;
    action();
}

float AbstractCharacterPathKinematics::CurrentMovementSliceDeltaTime() const {
    // A negative field means no slice time is set, so the frame's delta time is used. Zero is a
    // real slice time, hence the test includes it.
    return _currentMovementSliceDeltaTime >= 0 ? _currentMovementSliceDeltaTime : GameTime::DeltaTime();
}

void AbstractCharacterPathKinematics::RunWithMovementSliceDeltaTime(float deltaTime,
                                                                    const std::function<void()>& action) {
    if (!action) return;
    // Without the clamp, a negative argument would read as "no slice" and bring back the whole
    // frame's time.
    const SliceDeltaTimeScope scope(_currentMovementSliceDeltaTime, std::max(0.0f, deltaTime));
    action();
}

void AbstractCharacterPathKinematics::RunMovementSlice(float deltaTime, const std::function<void(float)>& moveSlice) {
    if (!moveSlice) return;
    const SliceDeltaTimeScope scope(_currentMovementSliceDeltaTime, deltaTime);
    moveSlice(deltaTime);
}

// Moves the stored Z anchors by one offset, so the distances between them hold: a launch at 120 in
// a block from 100 to 150, offset by -100, becomes 20 in a block from 0 to 50. The runner's own
// position is not moved here.
void AbstractCharacterPathKinematics::OffsetRunnerPathDeterministicZ(float offsetZ) {
    _jumpArc.LaunchZ += offsetZ;
    _fallArc.StartZ += offsetZ;
    _runnerPathCanonicalBouncyPadLaunchZ += offsetZ;
    _deterministicBlockZMovementState.BlockStartZ += offsetZ;
    _deterministicBlockZMovementState.BlockEndZ += offsetZ;
}

bool AbstractCharacterPathKinematics::RunDeterministicBlockZMovementLattice(
    IRunnerPathProgressBoundaryHandler& progressBoundaryHandler, float deltaTime,
    const std::function<void(float)>& moveSlice, const std::function<void()>& executeSelectedMovementAction,
    bool includeBlockLattice) {
    // A finished game runs no slice and no selected action; it clears the lattice state and still
    // returns true.
    if (GameOver) {
        ResetDeterministicBlockZMovementLattice();
        return true;
    }

    const auto sliceStep = [&](float sliceDeltaTime, const RunnerPathBlockZMovementSlice& slice, int stepIndex,
                               float pendingBefore, float pendingAfter) {
        // The before fields have to be copied ahead of RunMovementSlice, because the move can
        // change position and lane state.
        MovementSliceRecord record;
        record.SliceIndex = stepIndex;
        record.SliceDeltaTime = sliceDeltaTime;
        record.Reason = slice.Reason;
        record.TargetWorldZ = slice.TargetWorldZ;
        record.PendingPathDistanceBefore = pendingBefore;
        record.PendingPathDistanceAfter = pendingAfter;
        record.WorldZBefore = WorldSpacePosition.z;
        record.WorldPositionBefore = WorldSpacePosition;
        record.PreviousWorldPositionBefore = PreviousWorldSpacePosition;
        record.CurrentLanePositionBefore = CurrentLanePosition;
        record.TargetLanePositionBefore = TargetLanePosition;
        record.LaneOffsetProgressBefore = LaneOffsetProgress;
        record.ChangingLaneBefore = ChangingLane;

        RunMovementSlice(sliceDeltaTime, moveSlice);
        // A slice without real path distance uses up no duck or wobble time.
        if (_isDeterministic && slice.PathDistance > DistanceTolerance)
            AdvanceDeterministicKinematicTimers(sliceDeltaTime);
        if (slice.Reason == RunnerPathBlockZMovementSliceReason::BouncyPadTrigger) {
            // A bounce already pending is kept; the prediction is promoted only when there is
            // none.
            if (!HasPendingRunnerPathBouncyPadBounce() && _predictedBouncyPadTriggerCandidate)
                SetPendingRunnerPathBouncyPadBounce(_predictedBouncyPadTriggerCandidate.Get());
            if (CanLogRunnerPathBouncyPadDiagnostics())
                LogRunnerPathBouncyPadDiagnostic(
                    fmt::format("bouncyPadTriggerSlice sliceIndex={} targetWorldZ={:.3f} sliceDeltaTime={:.6f} "
                                "pendingPathDistanceBefore={:.6f} pendingPathDistanceAfter={:.6f} worldZBefore={:.3f} "
                                "worldZAfter={:.3f}",
                                stepIndex, slice.TargetWorldZ, sliceDeltaTime, pendingBefore, pendingAfter,
                                record.WorldZBefore, WorldSpacePosition.z),
                    PendingRunnerPathBouncyPad());
        }
        // The hook runs before the prediction is cleared and before the after fields are read, so
        // the record includes whatever the hook changes.
        OnRunnerPathDeterministicMovementSliceFinished(sliceDeltaTime, slice);
        _predictedBouncyPadTriggerCandidate = nullptr;

        record.WorldZAfter = WorldSpacePosition.z;
        record.WorldPositionAfter = WorldSpacePosition;
        record.PreviousWorldPositionAfter = PreviousWorldSpacePosition;
        record.CurrentLanePositionAfter = CurrentLanePosition;
        record.TargetLanePositionAfter = TargetLanePosition;
        record.LaneOffsetProgressAfter = LaneOffsetProgress;
        record.ChangingLaneAfter = ChangingLane;
        OnDeterministicBlockZMovementLatticeSliceEnd(record);
    };
    const auto laneChangeCompletion = [this](float& pathDistance) {
        const auto distance = TryGetLaneChangeCompletionPathDistance();
        // On false, pathDistance keeps the caller's value.
        if (!ChangingLane || !distance) return false;
        pathDistance = *distance;
        return true;
    };
    LevelBlockBehaviour* const block = progressBoundaryHandler.ActiveLevelBlockBehaviour();
    const auto kinematicEvent = [this, block](float& pathDistance, RunnerPathBlockZMovementSliceReason& reason) {
        return TryGetDeterministicKinematicEventPathDistance(block, pathDistance, reason);
    };

    // Z is passed as a callable because slices move the runner; a number taken here would go stale
    // after the first one.
    return RunnerPathProgressBoundaryStepper::StepWithBlockZMovementLattice(
        &progressBoundaryHandler, [this] { return WorldSpacePosition.z; }, deltaTime, CurrentSpeed, sliceStep,
        executeSelectedMovementAction, _deterministicBlockZMovementState, laneChangeCompletion, kinematicEvent,
        includeBlockLattice);
}

// Timers become distances through time multiplied by absolute speed: 0.3 seconds of duck left at
// speed 10 is an event 3 units ahead. The call also updates the predicted pad, even when another
// event turns out nearer.
bool AbstractCharacterPathKinematics::TryGetDeterministicKinematicEventPathDistance(
    const LevelBlockBehaviour* levelBlockBehaviour, float& pathDistance, RunnerPathBlockZMovementSliceReason& reason) {
    using Reason = RunnerPathBlockZMovementSliceReason;
    pathDistance = 0;
    reason = Reason::Fallback;
    // With almost no speed, time can't be turned into a useful distance, so no event is reported.
    if (!_isDeterministic || !(std::abs(CurrentSpeed) > DistanceTolerance)) return false;
    const float speed = std::abs(CurrentSpeed);

    NearestEvent nearest;
    const auto pendingPad = TryGetPendingRunnerPathBouncyPadTriggerPathDistance();
    // A pending bounce whose trigger still lies ahead takes the place of any prediction; otherwise
    // a new candidate is searched for.
    if (HasPendingRunnerPathBouncyPadBounce() && pendingPad && *pendingPad > DistanceTolerance) {
        _predictedBouncyPadTriggerCandidate = nullptr;
        nearest.Offer(*pendingPad, Reason::BouncyPadTrigger);
    } else {
        BouncyPad* pad = nullptr;
        float padDistance = 0;
        if (TryGetRunnerPathDeterministicBouncyPadTriggerSliceCandidate(
                levelBlockBehaviour ? levelBlockBehaviour : RunnerPathCurrentLevelBlockBehaviour(), pad, padDistance) &&
            pad) {
            _predictedBouncyPadTriggerCandidate = pad;
            nearest.Offer(padDistance, Reason::BouncyPadTrigger);
        } else {
            _predictedBouncyPadTriggerCandidate = nullptr;
        }
    }

    if (AnimateJump && !IsInJetPack() && !IsInSubway()) {
        // The apex comes when JumpSpeed has fallen to zero: speed 12 under gravity -30 takes 0.4
        // seconds, or 4 units at path speed 10. The two tests demand a rising jump and keep the
        // divisor away from zero.
        if (JumpSpeed > TimeTolerance && Gravity < -TimeTolerance)
            nearest.Offer(speed * (-JumpSpeed / Gravity), Reason::JumpApex);
        if (CanUseExactRunnerPathJumpLandSlice())
            if (const auto landing = TryGetRunnerPathJumpLandingPathDistance())
                nearest.Offer(*landing, Reason::JumpLand);
    }
    // Duck end is offered before cooldown end, so when both fall together the slice is labelled
    // DuckEnd. The timer step still handles both.
    if (_deterministicDuckRemaining > TimeTolerance)
        nearest.Offer(speed * _deterministicDuckRemaining, Reason::DuckEnd);
    if (_deterministicDuckCooldownRemaining > TimeTolerance)
        nearest.Offer(speed * _deterministicDuckCooldownRemaining, Reason::DuckCooldownEnd);
    if (IsInWobble) {
        const float wobbleLeft = std::max(0.0f, GetDeterministicWobbleTimeout() - WobbleTime);
        if (wobbleLeft > TimeTolerance) nearest.Offer(speed * wobbleLeft, Reason::WobbleEnd);
    }

    if (!nearest.Found) return false;
    pathDistance = nearest.Distance;
    reason = nearest.Reason;
    return true;
}

void AbstractCharacterPathKinematics::StartDeterministicDuck() {
    DuckStartTime = GameTime::Time();
    IsDucking = true;
    _deterministicDuckRemaining = std::max(0.0f, GetDeterministicDuckDuration());
    // The cooldown is at least as long as the duck: a duration of 0.8 with a timeout of 0.5 gives
    // 0.8.
    _deterministicDuckCooldownRemaining = std::max(DuckTimeout, _deterministicDuckRemaining);
    OnDeterministicKinematicEvent("duckStart");
}

bool AbstractCharacterPathKinematics::HasDeterministicDuckCooledDown() const {
    return _deterministicDuckCooldownRemaining <= TimeTolerance;
}

void AbstractCharacterPathKinematics::AdvanceDeterministicKinematicTimers(float deltaTime) {
    deltaTime = std::max(0.0f, deltaTime);
    if (_deterministicDuckRemaining > 0) {
        _deterministicDuckRemaining = std::max(0.0f, _deterministicDuckRemaining - deltaTime);
        // The tolerance absorbs rounding left over from turning time into distance and back. If
        // the duck has already been ended elsewhere, no second event is raised.
        if (_deterministicDuckRemaining <= TimeTolerance && IsDucking) {
            IsDucking = false;
            OnDeterministicKinematicEvent("duckEnd");
        }
    }
    if (_deterministicDuckCooldownRemaining > 0) {
        // Remembering the earlier state makes the event fire once, on the crossing; a remainder
        // already within the tolerance runs down silently.
        const bool wasRunning = _deterministicDuckCooldownRemaining > TimeTolerance;
        _deterministicDuckCooldownRemaining = std::max(0.0f, _deterministicDuckCooldownRemaining - deltaTime);
        if (wasRunning && _deterministicDuckCooldownRemaining <= TimeTolerance)
            OnDeterministicKinematicEvent("duckCooldownEnd");
    }
    if (IsInWobble) {
        const float timeout = GetDeterministicWobbleTimeout();
        WobbleTime = std::min(WobbleTime + deltaTime, timeout);
        if (WobbleTime >= timeout - TimeTolerance) {
            // IsInWobble is not cleared here, so while it stays set the next call enters this
            // branch again.
            OnDeterministicWobbleEnd();
            OnDeterministicKinematicEvent("wobbleEnd");
        }
    }
}

void AbstractCharacterPathKinematics::ResetDeterministicKinematicTimers() {
    // Both timers drop to zero without raising their end events, and IsDucking is left as it is.
    _deterministicDuckRemaining = _deterministicDuckCooldownRemaining = 0;
}

void AbstractCharacterPathKinematics::ResetDeterministicBlockZMovementLattice() {
    _deterministicBlockZMovementState.Reset();
    ResetDeterministicKinematicTimers();
    ClearRunnerPathBouncyPadBounce(nullptr);
    ClearArcs("deterministicReset");
}

} // namespace Korvalen::Brisklane
