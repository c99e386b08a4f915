/*
 * Sends a runner in the pipe's lane up the wall from the ground, or, if it arrives in the air,
 * back toward the middle lane after a short delay. Entering the trigger picks the case and narrows
 * the allowed input; leaving it clears the filter and the ascent mark. OnUpdate runs the delay and
 * switches the thin front box by the runner's lane change and by IsTriggerHit, which enter and
 * exit maintain.
 */
#include "runner/placeables/obstacles/rides/HalfPipe.h"

#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/collision/KvBoxCollider.h"

namespace Korvalen::Brisklane {

namespace {

/// The front box is the thin one across the pipe's mouth.
constexpr float FrontColliderDepth = 1;

} // namespace

DESCRIBE_ENUM(HalfPipeSide, Left, Right);

DESCRIBE(HalfPipe, Obstacle) {
    FIELD(Side);
    FIELD(LandDelay);
    FIELD(AudioEventHalfPipeHit);
}

int HalfPipe::Lane() const {
    switch (Side) {
    case HalfPipeSide::Left: return 0;
    case HalfPipeSide::Right: return 2;
    }
    throw Engine::NotSupportedError("A half pipe has no lane on the side {}", static_cast<int>(Side));
}

bool HalfPipe::FrontColliderEnabled() const {
    const CharacterPathKinematics& runner = Runner();
    if (runner.ChangingLane && runner.CurrentLane == Lane()) return false;
    return !IsTriggerHit;
}

void HalfPipe::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    StartUpdating();
    IsTriggerHit = false;
    LandDelayTimer = 0;
}

void HalfPipe::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    // The pipe's boxes are looked up by HashId and may be absent. The first box is switched only
    // if its depth is under 1, so a thicker one in that place keeps its state.
    if (Game().NearObstacles.Contains(this)) {
        const auto& boxes = runner.CollisionController->CollidersByHashId;
        const auto found = boxes.find(HashId);
        if (found != boxes.end() && !found->second.empty() && found->second.front()->Size.z < FrontColliderDepth)
            found->second.front()->SetEnabled(FrontColliderEnabled());
    }

    // Zero means that no landing is pending. A delay of 0.15 with frames of 0.1 goes to 0.05, then
    // to -0.05, and fires in the second frame. The timer is zeroed before the GameOver check, so a
    // landing cut off by the end of the run is dropped and not retried.
    if (LandDelayTimer <= 0) return;
    LandDelayTimer -= Engine::Time::Delta();
    if (LandDelayTimer > 0) return;
    LandDelayTimer = 0;
    if (runner.GameOver) return;
    if (Side == HalfPipeSide::Left)
        runner.JumpRight(true);
    else
        runner.JumpLeft(true);
}

void HalfPipe::OnCustomTriggerEnter(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerEnter(collidable);
    IsTriggerHit = true;
    AudioEventHalfPipeHit.PlayOnPosition(&GetTransform());

    CharacterPathKinematics& runner = Runner();
    if (runner.CurrentLane != Lane() || runner.GameOver) return;
    if (runner.IsOnGround) {
        // Masking the current filter keeps the limits that are already in force, where a fresh
        // filter would lift them.
        runner.SetAllowedInputFilter(runner.CurrentInputFilter & ~(MoveActions::Jump | MoveActions::Down));
        runner.Jump(JumpVelocity, true, false);
        runner.AscendingHalfPipe = Side;
    } else {
        LandDelayTimer = LandDelay;
        runner.SetAllowedInputFilter(runner.CurrentInputFilter & ~(MoveActions::Left | MoveActions::Right));
    }
}

void HalfPipe::OnCustomTriggerExit(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerExit(collidable);
    IsTriggerHit = false;
    CharacterPathKinematics& runner = Runner();
    runner.AscendingHalfPipe.reset();
    runner.ClearAllowedInputFilter();
}

} // namespace Korvalen::Brisklane
