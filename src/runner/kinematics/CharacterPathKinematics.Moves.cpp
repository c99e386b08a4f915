/*
 * Turns queued swipes into jumps, ducks, slams and lane changes, and handles forced jumps, bouncy
 * pads and wobbles. UpdateMoveQueue hands the newest move to one handler, which runs it, drops it
 * or puts it back for a later try. Forced jumps take another path: they are stored as pending, and
 * TryApplyPendingForceJumpUp consumes them later. In deterministic mode pads go through their own
 * bounce check, and OnDuckStart and OnDuckEnd leave IsDucking alone.
 */
#include "runner/kinematics/CharacterPathKinematics.h"

#include "data/run/GameTime.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/CharacterAnimationController.h"
#include "runner/GameController.h"
#include "runner/kinematics/RunMoveRecorder.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"

namespace Korvalen::Brisklane {

namespace {

using Action = CharacterAnimationController::Action;

/// A slide under something lasts this much longer, so that the runner never stands up inside it.
constexpr float SlidingExtensionDuration = 0.1f;
// The loop animation is offered on this lane only; on other lanes a sideways swipe is a normal
// lane change.
constexpr int FullPipeLoopLane = 1;

} // namespace

void CharacterPathKinematics::PauseInput() {
    // Only the first of several pauses saves the filter. A second one would otherwise save None,
    // and ResumeInput would then leave input blocked.
    if (!std::exchange(_inputPaused, true)) _pausedInputFilter = CurrentInputFilter;
    CurrentInputFilter = MoveActions::None;
    ClearInputQueue();
}

// Expects an earlier PauseInput, since it restores whatever filter was saved last. One call ends
// the pause however many times input was paused.
void CharacterPathKinematics::ResumeInput() {
    _inputPaused = false;
    CurrentInputFilter = _pausedInputFilter;
    ClearInputQueue();
}

void CharacterPathKinematics::ResetInput() {
    _inputPaused = false;
    ClearAllowedInputFilter();
}

void CharacterPathKinematics::UpdateMoveQueue() {
    if (MoveQueue.IsEmpty()) return;
    // Only the newest move counts. With Left and then Jump queued, Jump is tried and Left is lost.
    const MoveActions move = MoveQueue[MoveQueue.Count() - 1];
    // The queue is cleared before the move is tried, because a handler may add the move again;
    // clearing afterwards would lose that retry.
    ClearInputQueue();
    GameController->ForEachMission([move](BaseMissionController& mission) { mission.ChangedOrrinDirection(move); });

    switch (move) {
    case MoveActions::Left:
    case MoveActions::Right: JumpSideways(move, false); break;
    case MoveActions::Jump: JumpUp(); break;
    case MoveActions::Down: DuckOrSlamDown(); break;
    default: break;
    }
}

void CharacterPathKinematics::SaveMove(MoveActions move, int currentLane, float speed) {
    if (MultiplayerManager) MultiplayerManager->SaveMove(move, currentLane, speed, RelativeZPosition());
}

void CharacterPathKinematics::JumpUp() {
    if (!Allows(MoveActions::Jump)) return;
    // Too early to jump, so the move waits in the queue. A runner near the ground whose jump is
    // still animating may jump again only during a lane change.
    if (!IsNearGround || (AnimateJump && !ChangingLane)) return MoveQueue.Add(MoveActions::Jump);
    Jump(InitialJumpSpeed, true, false);
    Record(MoveActions::Jump);
    OnJumpUp.Raise();
}

void CharacterPathKinematics::DuckOrSlamDown() {
    if (!Allows(MoveActions::Down)) return;
    // CanDuck matters only on the ground. In a jump the swipe is accepted at once and becomes a
    // slam.
    if (!AnimateJump && !CanDuck()) return MoveQueue.Add(MoveActions::Down);

    OnDuckOrSlamDown.Raise();
    Record(MoveActions::Down);
    if (AnimateJump)
        SlamDown();
    else if (IsRunnerPathDeterministicKinematicsEnabled())
        StartDeterministicDuck();
    else
        DuckStartTime = GameTime::Time();
    CharacterAnimationController->SetAnimationAction(Action::Duck);
}

// A forced move skips the Allows check but can still be queued or refused further on. The set of
// used directions starts afresh with each new lane change.
void CharacterPathKinematics::JumpSideways(MoveActions move, bool forced) {
    if (!forced && !Allows(move)) return;
    if (!ChangingLane) _movesInLaneChange = MoveActions::None;
    if (FullPipeLoopAnimationAvailable())
        FullPipeLoop(move);
    else
        NormalJumpSideways(move);
}

void CharacterPathKinematics::NormalJumpSideways(MoveActions move) {
    // Each direction counts once per lane change. After Left starts one, Right reverses it, and
    // any further Left or Right waits in the queue.
    if (HasFlag(_movesInLaneChange, move)) return MoveQueue.Add(move);
    const bool left = move == MoveActions::Left;
    if (!ChangingLane && !TryingToJumpOffRoad(left)) return;

    Record(move);
    if (ChangingLane)
        ReverseChangeLane();
    else
        StartLaneChange(left, 1);
    ++_changeLaneIndex;
    _movesInLaneChange |= move;
    RegisterAcceptedAirSwipeMove(move);
    AnnounceSidewaysMove(move);
}

bool CharacterPathKinematics::FullPipeLoopAnimationAvailable() const {
    return InFullPipeLoopCollider && IsOnGround && !ChangingLane && CurrentLane == FullPipeLoopLane;
}

// Changes no lane: the swipe is only recorded, animated and announced. During a jump it goes back
// to the queue.
void CharacterPathKinematics::FullPipeLoop(MoveActions move) {
    if (AnimateJump) return MoveQueue.Add(move);
    Record(move);
    AnnounceSidewaysMove(move);
}

void CharacterPathKinematics::AnnounceSidewaysMove(MoveActions move) {
    const bool left = move == MoveActions::Left;
    CharacterAnimationController->SetAnimationAction(left ? Action::Left : Action::Right);
    (left ? OnJumpLeft : OnJumpRight).Raise();
}

void CharacterPathKinematics::Jump(float jumpSpeed, bool triggerAnimation, bool resetJumpPosition) {
    AbstractCharacterPathKinematics::Jump(jumpSpeed, triggerAnimation, resetJumpPosition);
    _jumpOvers.OnJump();
}

// Only stores the jump; a later call replaces an earlier one. Clearing the pad marks this as a
// plain jump, so that it is not checked against a pad's trigger.
void CharacterPathKinematics::ForceJumpUpWithMultiplier(float jumpMultiplier) {
    if (IsInJetPack()) return;
    _hasPendingForceJumpUp = true;
    _pendingForceJumpUpMultiplier = jumpMultiplier;
    _pendingForceJumpUpBouncyPad = nullptr;
}

bool CharacterPathKinematics::TryApplyPendingForceJumpUp(bool deterministicRunnerPath) {
    // The flag is consumed before anything is decided, so a request is used once unless
    // TryApplyPendingBouncyPad sets it again.
    if (!std::exchange(_hasPendingForceJumpUp, false)) return false;
    if (_pendingForceJumpUpBouncyPad) {
        if (deterministicRunnerPath) return TryApplyPendingBouncyPad();
        // A pad still waiting when a non-deterministic update comes is discarded, together with
        // its stored bounce.
        ClearPendingRunnerPathBouncyPadBounce(std::exchange(_pendingForceJumpUpBouncyPad, nullptr).Get());
        return false;
    }
    // Checked again because a jet pack may have started since the request was stored.
    if (IsInJetPack()) return false;

    // A multiplier of 1.5 gives one and a half times the normal starting speed. The jump position
    // is reset only in deterministic mode.
    Jump(InitialJumpSpeed * _pendingForceJumpUpMultiplier, true, deterministicRunnerPath);
    FollowCameraDuringJump = true;
    Record(MoveActions::Jump);
    OnJumpUp.Raise();
    return true;
}

void CharacterPathKinematics::OnBouncyPadTriggerEnter(BouncyPad* bouncyPad) {
    if (!bouncyPad) return;
    if (IsRunnerPathDeterministicKinematicsEnabled()) return RegisterPendingBouncyPad(*bouncyPad);
    bouncyPad->PlayBounceAnimation();
    ForceJumpUpWithMultiplier(bouncyPad->JumpMultiplier);
}

void CharacterPathKinematics::OnBouncyPadTriggerExit(BouncyPad* bouncyPad) {
    // Leaving one pad must not cancel a jump that waits on another. A plain forced jump has no pad
    // stored, so it also outlives the exit.
    if (bouncyPad && _pendingForceJumpUpBouncyPad == bouncyPad) {
        _hasPendingForceJumpUp = false;
        _pendingForceJumpUpBouncyPad = nullptr;
    }
    ClearPendingRunnerPathBouncyPadBounce(bouncyPad);
}

void CharacterPathKinematics::OnDuckStart() {
    if (!IsRunnerPathDeterministicKinematicsEnabled()) IsDucking = true;
}

void CharacterPathKinematics::OnDuckEnd() {
    if (!IsRunnerPathDeterministicKinematicsEnabled() && !_duckedThroughDuckableObstacle) IsDucking = false;
}

void CharacterPathKinematics::ExtendDucking(float deltaTime) {
    if (!_duckedThroughDuckableObstacle) return;
    _passedTimeSinceStartedDucking += deltaTime;
    if (_passedTimeSinceStartedDucking < SlidingExtensionDuration) return;
    // Must be cleared before OnDuckEnd, which keeps the runner ducking while it is set. With steps
    // of 0.04 the total goes 0.04, 0.08, 0.12, and the duck ends on the third.
    _duckedThroughDuckableObstacle = false;
    _passedTimeSinceStartedDucking = 0;
    OnDuckEnd();
}

void CharacterPathKinematics::ResetDuck() {
    AbstractCharacterPathKinematics::ResetDuck();
    CollisionInDuck = false;
}

void CharacterPathKinematics::StartOrExtendWobbleAnimation(bool shakeCamera) {
    Record(MoveActions::Crash);
    // Each new hit restarts the time, so a second one prolongs the wobble. The animation and the
    // Clipped status are set only by the hit that starts it.
    WobbleTime = 0;
    if (std::exchange(IsInWobble, true)) return LogRunnerPathWobbleEvent("wobbleExtended");
    LogRunnerPathWobbleEvent("wobbleStarted");
    CharacterAnimationController->OnWobbleStart(shakeCamera);
    Run().CurrentStatus = DetailedSegmentsData::SegmentStatus::Clipped;
}

void CharacterPathKinematics::UpdateWobbleAnimation(float deltaTime) {
    if (AdvanceWobble(deltaTime, GetDeterministicWobbleTimeout())) CharacterAnimationController->OnWobbleEnd();
}

// With no wobble running, only the base reset happens and the animation controller hears nothing.
void CharacterPathKinematics::ResetWobble() {
    if (IsInWobble) {
        LogRunnerPathWobbleEvent("wobbleReset");
        CharacterAnimationController->OnWobbleEnd();
    }
    AbstractCharacterPathKinematics::ResetWobble();
}

} // namespace Korvalen::Brisklane
