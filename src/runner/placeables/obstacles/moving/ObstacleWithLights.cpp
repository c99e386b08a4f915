/*
 * Runs the lights, horn and passing sound of a vehicle. Nothing happens until `SetMoving` is
 * called, which also decides whether this vehicle has lights to show. After that each update
 * checks the distance to the runner: a lit vehicle starts to honk and flash, and any moving one
 * plays its passing sound once.
 */
#include "runner/placeables/obstacles/moving/ObstacleWithLights.h"

#include "engine/assets/Describe.h"
#include "engine/render/Renderer.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/ObstacleAddOn.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/ExtrudeMeshData.h"

namespace Korvalen::Brisklane {

namespace {

/// It honks from a second of running away, and this much more.
constexpr float HonkDistance = 14;

} // namespace

DESCRIBE(ObstacleWithLights, Obstacle) {
    FIELD(Lights);
    FIELD(AudioEventHorn);
    FIELD(AudioEventPassBy);
    FIELD(PassBySfxDistance);
    FIELD(HonkSpeed);
}

DESCRIBE(RedCar, ObstacleWithLights) {}

void ObstacleWithLights::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    if (Lights) Lights->SetEnabled(false);
    StartUpdating();
    _halfLaneWidth = Game().CurrentWorld().ExtrudeMeshData->ExtrudeMeshWidth / 2;
}

void ObstacleWithLights::OnDeSpawn(TemplatePoolManager& pools) {
    // Clears the one-time flags, so that the vehicle can honk and be heard passing again after its
    // next spawn.
    _isMoving = _hasLights = _isHonking = _passByPlayed = false;
    _honkTimer = 0;
    Obstacle::OnDeSpawn(pools);
}

// Has to follow `OnSpawn`, which switches the lights off. `_hasLights` also vouches that `Lights`
// is set, so `UpdateHonking` uses it untested.
void ObstacleWithLights::SetMoving(bool firstInQueue) {
    _isMoving = true;
    _hasLights = firstInQueue && Lights;
    if (_hasLights) Lights->SetEnabled(true);
}

void ObstacleWithLights::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    if (!_isMoving) return;

    if (_hasLights) UpdateHonking(deltaTime, runner);
    const bool isPassing = Position().z - runner.WorldSpacePosition.z < PassBySfxDistance;
    if (isPassing && !std::exchange(_passByPlayed, true)) PlayPassBy(AudioEventPassBy, runner);
}

void ObstacleWithLights::UpdateHonking(float deltaTime, const CharacterPathKinematics& runner) {
    if (_isHonking) {
        _honkTimer += deltaTime;
        if (_honkTimer <= HonkSpeed) return;
        // Keeps the remainder instead of starting from 0, so the flashing holds its pace: 0.18
        // seconds against 0.17 carries 0.01 over.
        _honkTimer -= HonkSpeed;
        Lights->SetEnabled(!Lights->IsEnabled());
        return;
    }
    const Vector3 apart = Position() - runner.WorldSpacePosition;
    // At a running speed of 10 the horn sounds within 24 units ahead. Once set, the flag holds
    // until despawn, so the horn plays once and the flashing goes on even if the runner changes
    // lane.
    _isHonking = apart.z > 0 && apart.z < runner.RunningSpeed + HonkDistance && std::abs(apart.x) < _halfLaneWidth;
    if (_isHonking) AudioEventHorn.Play();
}

} // namespace Korvalen::Brisklane
