/*
 * Steers the runner and the camera through a looping pipe by reacting to the boxes he enters and
 * leaves. The loop box switches the camera and remembers the mode it had, the ramps launch the
 * runner or send him back toward the middle after a short delay, and the end box gives the camera
 * back. Input filters set on a ramp are lifted on leaving a box, unless the loop animation is
 * still running.
 */
#include "runner/placeables/obstacles/rides/FullPipe.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "runner/CharacterAnimationController.h"
#include "runner/GameController.h"
#include "runner/effects/CharacterHitStarsController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/collision/KvBoxCollider.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float LoopColliderMinWidth = 3;
constexpr float EndColliderMinZ = 25;
constexpr int LoopLane = 1;

// Held once for all pipes, so FOV() can be asked without having a pipe at hand; entering a loop
// box overwrites it.
struct PipeCamera {
    float FOV = 40;
};

void ShowHitStars(CharacterPathKinematics& runner, bool visible) {
    if (runner.CharacterAnimationController && runner.CharacterAnimationController->CharacterHitStarsController)
        runner.CharacterAnimationController->CharacterHitStarsController->ToggleVisibility(visible);
}

} // namespace

DESCRIBE(FullPipe, Obstacle) {
    FIELD(CameraFOV);
    FIELD(LandDelay);
}

float FullPipe::FOV() {
    return Engine::Static<PipeCamera>().FOV;
}

bool FullPipe::IsLoopCollider(const KvBoxCollider& box) {
    return box.Size.x > LoopColliderMinWidth && box.Center.z < EndColliderMinZ;
}

// A box 4 wide is the loop box when centred at z = 10 and the end box at z = 30. One centred at
// exactly 25 is neither and is handled as a ramp.
bool FullPipe::IsEndCollider(const KvBoxCollider& box) {
    return !IsLoopCollider(box) && box.Center.z > EndColliderMinZ;
}

void FullPipe::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    StartUpdating();
    LandDelayTimer = 0;
}

void FullPipe::OnDeSpawn(TemplatePoolManager& pools) {
    Obstacle::OnDeSpawn(pools);
    CharacterPathKinematics& runner = Runner();
    if (runner.GameOver) runner.InFullPipeLoopCollider = false;
    // A pipe removed after its loop box was entered must not leave its own camera mode behind.
    if (IsActive) ChangeCameraFollowModeOnFullPipeExit();
    IsActive = false;
}

void FullPipe::OnCustomColliderEnter(KvBoxCollider& collider) {
    Obstacle::OnCustomColliderEnter(collider);
    CharacterPathKinematics& runner = Runner();
    if (IsLoopCollider(collider)) {
        IsActive = true;
        ShowHitStars(runner, false);
        runner.InFullPipeLoopCollider = true;
        // Read before the transition is requested, since this is the mode to go back to later.
        LastCameraFollowMode = runner.Camera->CurrentFollowMode;
        // Through a transition, so that the view it blends from is the one that the camera has now.
        runner.Camera->SetCameraTransition(CameraFollowMode::FullPipe, 0);
        Engine::Static<PipeCamera>().FOV = CameraFOV;
        return;
    }
    if (runner.IsInFullPipeLoopAnimation || IsEndCollider(collider) || runner.GameOver) return;

    // A grounded runner in a side lane is launched, with jump and down masked out of his input.
    // One already in the air gets the delayed push back instead, with left and right masked so
    // that he can't change lanes meanwhile. A grounded runner in the loop lane is left alone.
    if (runner.IsOnGround && runner.CurrentLane != LoopLane) {
        runner.SetAllowedInputFilter(runner.CurrentInputFilter & ~(MoveActions::Jump | MoveActions::Down));
        runner.Jump(JumpVelocity, true, false);
    } else if (!runner.IsOnGround) {
        LandDelayTimer = LandDelay;
        runner.SetAllowedInputFilter(runner.CurrentInputFilter & ~(MoveActions::Left | MoveActions::Right));
    }
}

void FullPipe::OnCustomColliderExit(KvBoxCollider& collider) {
    Obstacle::OnCustomColliderExit(collider);
    CharacterPathKinematics& runner = Runner();
    if (IsEndCollider(collider)) {
        ChangeCameraFollowModeOnFullPipeExit();
        ShowHitStars(runner, true);
    } else if (IsLoopCollider(collider)) {
        runner.InFullPipeLoopCollider = false;
    }
    // The loop animation keeps the filter in force, but a finished game lifts it regardless.
    if (!runner.IsInFullPipeLoopAnimation || runner.GameOver) runner.ClearAllowedInputFilter();
}

void FullPipe::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    if (LandDelayTimer <= 0) return;
    // With frames of 0.05 s, a delay of 0.115 runs down to 0.065, 0.015 and then below zero, so
    // the push comes on the third frame.
    LandDelayTimer -= Engine::Time::Delta();
    if (LandDelayTimer > 0) return;
    LandDelayTimer = 0;
    if (runner.GameOver) return;
    // Pushes toward x = 0 from either side; exactly at 0 it goes right.
    if (runner.WorldSpacePosition.x > 0)
        runner.JumpLeft(true);
    else
        runner.JumpRight(true);
}

void FullPipe::ChangeCameraFollowModeOnFullPipeExit() {
    CameraFollowPlayer& camera = *Runner().Camera;
    // The remembered mode is used outside the main world only.
    camera.CurrentFollowMode = Game().IsInMainWorld() ? CameraFollowMode::BigTunelTransition : LastCameraFollowMode;
}

} // namespace Korvalen::Brisklane
