/*
 * Launches the runner from two kinds of ramp, both driven by trigger enter and exit. A jump ramp
 * throws on entry, then blocks jumping and sliding until the active ramp is left. A corkscrew
 * throws on entry and again on exit, where InLoopAnimation decides whether the runner also crosses
 * two lanes.
 */
#include "runner/placeables/obstacles/rides/JumpRamp.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

namespace {

/// From this running speed on a corkscrew throws harder, so that the loop ends in the far lane.
constexpr float CorkscrewFastSpeed = 24;
constexpr int LeftLane = 0;
constexpr int RightLane = 2;

struct ActiveRamps {
    Ref<JumpRamp> Jump;
};

void ForbidJumpAndSlide(CharacterPathKinematics& runner) {
    runner.SetAllowedInputFilter(runner.CurrentInputFilter & ~(MoveActions::Jump | MoveActions::Down));
}

} // namespace

DESCRIBE(JumpRamp, Obstacle) {
    FIELD(AudioEventRampHit);
}

DESCRIBE(CorkscrewRamp, Obstacle) {
    FIELD(NormalJumpSpeed);
    FIELD(MaxSpeedJumpSpeed);
    FIELD(ExitJumpSpeed);
    FIELD(AudioEventRampHit);
}

Ref<JumpRamp>& JumpRamp::ActiveJumpRamp() {
    return Engine::Static<ActiveRamps>().Jump;
}

void JumpRamp::OnCustomTriggerEnter(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerEnter(collidable);
    ActiveJumpRamp() = this;
    AudioEventRampHit.PlayOnPosition(&GetTransform());

    CharacterPathKinematics& runner = Runner();
    // The flag is set and its old value tested in one step. A second ramp entered before the first
    // is left becomes the active one and sounds, but does not throw again.
    if (std::exchange(runner.IsOnJumpRamp, true)) return;
    runner.Jump(JumpVelocity, true, true);
    ForbidJumpAndSlide(runner);
}

void JumpRamp::OnCustomTriggerExit(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerExit(collidable);
    // If ramp B is entered before ramp A is left, A's exit stops here, and the flag and the input
    // filter last until B's exit.
    if (ActiveJumpRamp() != this) return;

    ActiveJumpRamp() = nullptr;
    CharacterPathKinematics& runner = Runner();
    runner.IsOnJumpRamp = false;
    if (!runner.GameOver) runner.ClearAllowedInputFilter();
}

void CorkscrewRamp::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    InLoopAnimation = false;
}

void CorkscrewRamp::OnCustomTriggerEnter(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerEnter(collidable);
    AudioEventRampHit.PlayOnPosition(&GetTransform());

    CharacterPathKinematics& runner = Runner();
    // A runner in the air or between lanes gets the sound but no loop; the exit still gives it the
    // smaller jump.
    if (!runner.IsOnGround || runner.ChangingLane) return;
    InLoopAnimation = true;
    if (runner.CurrentLane == LeftLane || runner.CurrentLane == RightLane)
        runner.MainCharacterAnimationController->CartRampLoop(runner.CurrentLane == LeftLane);
    runner.IsOnCorkscrewRamp = true;
    // With the default speeds, running at 23 jumps with 11, and running at 24 or more jumps with
    // 16.
    runner.Jump(runner.CurrentSpeed < CorkscrewFastSpeed ? NormalJumpSpeed : MaxSpeedJumpSpeed, false, false);
}

void CorkscrewRamp::OnCustomTriggerExit(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerExit(collidable);
    CharacterPathKinematics& runner = Runner();
    runner.Jump(ExitJumpSpeed, false, false);
    // Reading the flag also clears it, so one accepted entry gives at most one crossing. A runner
    // in lane 1 matches neither branch below and stays in its lane.
    if (!std::exchange(InLoopAnimation, false)) return;
    // The loop ends in the outer lane across the road.
    if (runner.CurrentLane == LeftLane)
        runner.Jump2Lanes(false);
    else if (runner.CurrentLane == RightLane)
        runner.Jump2Lanes(true);
}

} // namespace Korvalen::Brisklane
