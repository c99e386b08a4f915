/*
 * Moves the runner by a route handler's choices instead of player swipes, for training and for
 * playback, and supplies the hooks and traces of that mode. Both entry updates share one routine
 * and differ in a flag that reaches only the logging of refused moves, so they move the runner
 * alike. A frame begins the path update, walks the movement in slices while queued moves are
 * carried out, then finishes the update. A pending forced jump is tried after each slice. The
 * trace methods take their switches from one shared context.
 */
#include "runner/kinematics/CharacterPathKinematics.h"

#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "runner/RunMode.h"
#include "runner/kinematics/route/RunnerPathTrainingTraceContext.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

// Gives capitalised words, where fmt would print a bool as "true" or "false".
const char* Bool(bool value) {
    return value ? "True" : "False";
}

} // namespace

void CharacterPathKinematics::OnPathTrainingUpdate(float deltaTime, IRunnerPathProgressBoundaryHandler& handler) {
    OnRunnerPathDeterministicUpdate(deltaTime, handler, true);
}

void CharacterPathKinematics::OnRunnerPathPlaybackUpdate(float deltaTime, IRunnerPathProgressBoundaryHandler& handler) {
    OnRunnerPathDeterministicUpdate(deltaTime, handler, false);
}

// The early return leaves only the lambda, so the deterministic wrapper still gets control back
// after a frame that could not begin. Such a frame skips both the movement and FinishPathUpdate.
void CharacterPathKinematics::OnRunnerPathDeterministicUpdate(float deltaTime,
                                                              IRunnerPathProgressBoundaryHandler& handler,
                                                              bool trainingUpdate) {
    RunWithRunnerPathDeterministicKinematics([&] {
        // Only the handler's choices move a policy-driven runner; swipes since the last frame are dropped.
        ClearInputQueue();
        if (!TryBeginPathUpdate(deltaTime, false, false)) return;
        // With CanMove off, the lattice still runs but on a time of 0, while FinishPathUpdate
        // below gets the full deltaTime.
        const float moveDeltaTime = CanMove ? deltaTime : 0;
        RunWithMovementSliceDeltaTime(0, [&] {
            RunDeterministicBlockZMovementLattice(
                handler, moveDeltaTime, [this](float sliceDeltaTime) { UpdateMove(sliceDeltaTime); },
                [this, trainingUpdate] { ExecuteRunnerPathQueuedAction(trainingUpdate); }, true);
        });
        FinishPathUpdate(deltaTime, false);
    });
}

void CharacterPathKinematics::ExecuteRunnerPathQueuedAction(bool trainingUpdate) {
    // This empties the queue before trying the move, and a move handler puts it back only when it
    // cannot run yet. Whatever is left afterwards is therefore a refused move. One that Allows
    // turns down is not put back, so it never reaches the log below.
    UpdateMoveQueue();
    if (MoveQueue.IsEmpty()) return;
    // A move refused now, such as a duck in its cooldown, is dropped rather than tried again at a later boundary.
    if (trainingUpdate && ShouldLogRunnerPathBouncyPadDiagnostics())
        OnDeterministicKinematicEvent(fmt::format("training deterministic action rejected and cleared {} "
                                                  "queuedActions={} snapshot={}",
                                                  RunnerPathTrainingTraceContext::FormatActiveEdge(), MoveQueue.Count(),
                                                  FormatRunnerPathTrainingTraceSnapshot()));
    // Has to follow the log, whose queuedActions and snapshot would otherwise show an empty queue.
    ClearInputQueue();
}

// UpdateWobbleAnimation uses this value too, so a change here also alters wobbles outside
// deterministic updates.
float CharacterPathKinematics::GetDeterministicWobbleTimeout() const {
    return Run().RunMode->IsOverLava() ? FloorisLavaWobbleTimeout : WobbleTimeout;
}

// Goes through the ResetWobble of this class, which also tells the animation controller that the
// wobble has ended.
void CharacterPathKinematics::OnDeterministicWobbleEnd() {
    ResetWobble();
}

// Passing true lets a waiting bouncy pad be tried here; with false, TryApplyPendingForceJumpUp
// would discard it.
void CharacterPathKinematics::OnRunnerPathDeterministicMovementSliceFinished(float,
                                                                             const RunnerPathBlockZMovementSlice&) {
    TryApplyPendingForceJumpUp(true);
}

// Traces, which only the route agent's training switches on

bool CharacterPathKinematics::ShouldLogRunnerPathBouncyPadDiagnostics() const {
    // Asks for less than OnDeterministicKinematicEvent, which also needs an active edge. An event
    // text can thus be built and then dropped.
    return RunnerPathTrainingTraceContext::Current().KinematicsTraceEnabled;
}

void CharacterPathKinematics::OnRunnerPathBouncyPadDiagnosticEvent(std::string_view eventName, const BouncyPad*) {
    OnDeterministicKinematicEvent(eventName);
}

void CharacterPathKinematics::OnDeterministicKinematicEvent(std::string_view eventName) {
    const auto& trace = RunnerPathTrainingTraceContext::Current();
    if (!trace.KinematicsTraceEnabled || !trace.EdgeTraceActive) return;
    Engine::Log::Info(fmt::format("{} {}", eventName, RunnerPathTrainingTraceContext::FormatActiveEdge()));
}

void CharacterPathKinematics::OnDeterministicBlockZMovementLatticeSliceEnd(const MovementSliceRecord&) {
    const auto& trace = RunnerPathTrainingTraceContext::Current();
    if (!trace.KinematicsTraceEnabled) return;
    if (trace.EdgeTraceActive) (void)RunnerPathTrainingTraceContext::FormatActiveEdge();
    int sequence = 0;
    TryConsumeRunnerPathBouncyPadPostLaunchSliceLog(sequence);
}

// All three conditions must hold: the collision switch, an active edge, and a lane change as that
// edge's action.
bool CharacterPathKinematics::ShouldLogRunnerPathLaneChangeCollisionDiagnostics() const {
    const auto& trace = RunnerPathTrainingTraceContext::Current();
    return trace.CollisionTraceEnabled && trace.EdgeTraceActive &&
           RunnerPathTrainingTraceContext::ActiveActionIsLaneChange();
}

// The values are matched to the placeholders by position alone, so a new field must go into the
// text and the argument list at the same place. The bare placeholder after "ground" takes the
// ground contact text, which brings its own wording.
std::string CharacterPathKinematics::FormatRunnerPathTrainingTraceSnapshot() const {
    return fmt::format(
        "frame={} gameTime={:.6f} deltaTime={:.6f} unscaledDeltaTime={:.6f} timeScale={:.3f} currentSpeed={:.3f} "
        "runningSpeed={:.3f} lane={} moveQueue={} changingLane={} numberOfChangingLanes={} laneOffsetProgress={:.6f} "
        "previousLaneOffsetProgress={:.6f} laneOffset={:.6f} previousLaneOffset={:.6f} currentIndex={} "
        "adjacentVertexProgress={:.6f} world={} previousWorld={} currentLanePosition={} targetLanePosition={} "
        "ground={} {} collisionClipOffset={} isOnGround={} isNearGround={} isFalling={} animateJump={} "
        "animateFlyUp={} jumpPosition={:.6f} jumpSpeed={:.6f} jumpRegime={} isDucking={} canDuck={} isInWobble={} "
        "isSlipping={} gameOver={}",
        Engine::Time::Frame(), GameTime::Time(), GameTime::DeltaTime(), Engine::Time::UnscaledDelta(),
        GameTime::TimeScaling(), CurrentSpeed, RunningSpeed, CurrentLane, MoveQueue.Count(), Bool(ChangingLane),
        NumberOfChangingLanes, LaneOffsetProgress, PreviousLaneOffsetProgress, LaneOffset, PreviousLaneOffset,
        _currentIndex, AdjacentVertexRelativePosition, FormatTraceVector(WorldSpacePosition),
        FormatTraceVector(PreviousWorldSpacePosition), FormatTraceVector(CurrentLanePosition),
        FormatTraceVector(TargetLanePosition), FormatTraceVector(GroundWorldSpacePosition),
        FormatRunnerPathGroundContactDiagnostics(), FormatTraceVector(CollisionClipOffset), Bool(IsOnGround),
        Bool(IsNearGround), Bool(IsFalling), Bool(AnimateJump), Bool(AnimateFlyUp), JumpPosition, JumpSpeed,
        Engine::EnumName(RunnerPathActiveJumpRegime()), Bool(IsDucking), Bool(CanDuck()), Bool(IsInWobble),
        Bool(IsSlipping), Bool(GameOver));
}

} // namespace Korvalen::Brisklane
