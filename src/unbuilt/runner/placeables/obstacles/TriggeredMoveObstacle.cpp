/*
 * Describes the fields of a triggered moving obstacle and of its proxy reference, and otherwise
 * lets both behave as their base classes do. Spawning, placing, updating, shifting and despawning
 * go straight to Obstacle, while the trigger and move steps have empty bodies.
 */
#include "runner/placeables/obstacles/TriggeredMoveObstacle.h"

#include "engine/assets/Describe.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Korvalen::Brisklane {

// These three fields carry the same names in the obstacle's own description below.
DESCRIBE(TriggeredMoveObstacleProxyReference, ObstacleProxyReference) {
    FIELD(TriggerPosition);
    FIELD(TargetPosition);
    FIELD(MoveDuration);
}

DESCRIBE(TriggeredMoveObstacle, Obstacle) {
    FIELD(TriggerPosition);
    FIELD(TargetPosition);
    FIELD(MovingRoot);
    FIELD(MoveDuration);
    FIELD(MoveCurve);
    FIELD(OnTriggerAudio);
    FIELD(OnTriggerVFX);
    FIELD(Collider);
    FIELD(StartWorldPosition);
    FIELD(TargetPositionFollow);
}

// Only the base class writes to the placeable; the trigger position, target position and duration
// are not passed on here.
void TriggeredMoveObstacleProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                                  Vector3 characterPosition) const {
    ObstacleProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
}

void TriggeredMoveObstacle::OffsetWorld(Vector3 offset) {
    Obstacle::OffsetWorld(offset);
}

void TriggeredMoveObstacle::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
}

void TriggeredMoveObstacle::OnPlaced(PlaceableLocation location) {
    Obstacle::OnPlaced(location);
}

// The base update is all that runs: neither TryTrigger nor TryMove is called from here.
void TriggeredMoveObstacle::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
}

void TriggeredMoveObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    Obstacle::OnDeSpawn(pools);
}

void TriggeredMoveObstacle::TryTrigger(CharacterPathKinematics&) {}
void TriggeredMoveObstacle::TriggerMove() {}
void TriggeredMoveObstacle::TryMove(float) {}
void TriggeredMoveObstacle::ResetObstacleState() {}
// The answer does not depend on the MovingRoot field, even when content sets it.
bool TriggeredMoveObstacle::HasMovingRoot() const {
    return false;
}
void TriggeredMoveObstacle::LogMissingMovingRoot() const {}

} // namespace Korvalen::Brisklane
