/*
 * Drives a group of vehicles so that it meets the runner at the place where it was set down. The
 * proxy copies its settings onto the group and calls `SetInitialState`, which keeps the present
 * position as the meeting place and works out a start from the two speeds. From then on the
 * physics updates derive the position from how far the runner has come, so both arrive together
 * even if the runner's speed changes. The stored places are world positions and have to move
 * whenever the world is shifted.
 */
#include "runner/placeables/obstacles/moving/DriveInObstacle.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "runner/GamePhysicsController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/obstacles/moving/ObstacleWithLights.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

namespace Korvalen::Brisklane {

DESCRIBE(DriveInObstacleProxyReference, ObstacleGroupProxyReference) {
    FIELD(MoveSpeed);
    FIELD(Rotation);
    FIELD(MoveFromSide);
    FIELD(SideObstacleTriggerDistance);
}

DESCRIBE(BoatObstacleProxyReference, DriveInObstacleProxyReference) {}

DESCRIBE(DriveInObstacle, ObstacleGroup) {
    FIELD(SideObstacleMovementCurve);
}

DESCRIBE(BoatObstacle, DriveInObstacle) {}

void DriveInObstacleProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                            Vector3 characterPosition) const {
    ObstacleGroupProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    auto* vehicles = Engine::CastTo<DriveInObstacle>(&placeable);
    if (!vehicles) return;

    vehicles->MoveSpeed = MoveSpeed;
    vehicles->MoveFromSide = MoveFromSide;
    vehicles->SideObstacleTriggerDistance = SideObstacleTriggerDistance;
    vehicles->GetTransform().SetRotation(Rotation);
    // Comes last because it reads the speed and side copied above and takes the group's position
    // at this moment as the meeting place.
    vehicles->SetInitialState(characterPosition);
}

void DriveInObstacle::OnSpawn(TemplatePoolManager& pools) {
    ObstacleGroup::OnSpawn(pools);
    Runner().GamePhysicsController->TrackPhysicsUpdate(this);
}

void DriveInObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    Runner().GamePhysicsController->UnTrackPhysicsUpdate(this);
    ObstacleGroup::OnDeSpawn(pools);
}

/// Only the first vehicle shows its lights, and not even that one behind something solid.
void DriveInObstacle::StartVehicles() {
    bool isFirstInQueue = true;
    // The order in `CollidableObjects` is the queue; positions are not compared. Members that are
    // neither vehicles nor solid leave the first place open.
    for (const auto& member : CollidableObjects) {
        const auto vehicle = member.As<ObstacleWithLights>();
        const auto collidable = member.As<CollidableObject>();
        if (vehicle) vehicle->SetMoving(isFirstInQueue);
        if (vehicle || (collidable && collidable->CollisionConfig() == ObstacleCollisionConfig::Collision))
            isFirstInQueue = false;
    }
}

void DriveInObstacle::SetInitialState(Vector3 characterPosition) {
    StartVehicles();
    _triggerCharacterZPosition = characterPosition.z;
    _characterEndPosition = Position();

    // At least 1, so that a standing runner does not make the division below blow up.
    const float playerSpeed = std::max(LevelBlockBehaviour::PlayerSpeedOnSpawningLevelBlock(), 1.0f);
    const float secondsToMeet = std::abs(characterPosition.z - _characterEndPosition.z) / playerSpeed;
    // With the runner 100 away at speed 10 they meet in 10 seconds, so at `MoveSpeed` 20 the group
    // starts 200 further ahead.
    _triggerObstaclePosition = _characterEndPosition + Math::Forward * (MoveFromSide ? 0 : secondsToMeet * MoveSpeed);
    GetTransform().SetPosition(_triggerObstaclePosition);
}

void DriveInObstacle::OnPhysicsUpdate(Vector3 playerPosition, float playerSpeed, float deltaTime) {
    // Once the runner has drawn level, his z can no longer steer the group, so it drives on at its
    // own speed.
    if (!MoveFromSide && playerPosition.z >= Position().z) {
        GetTransform().SetPosition(Position() - Math::Forward * MoveSpeed * deltaTime);
        return;
    }

    const Vector3 end = _characterEndPosition;
    const float left = std::max(end.z - playerPosition.z - (MoveFromSide ? SideObstacleTriggerDistance : 0), 0.0f);
    // From the side, with the runner starting at z 0, the place at z 100 and a trigger distance of
    // 20, a runner at z 40 has 40 left and progress is 0.6. At z 80 nothing is left and the group
    // is in place.
    const float progress = 1 - Math::InverseLerp(0, end.z - _triggerCharacterZPosition, left);
    if (MoveFromSide) {
        const Vector3 start{end.x - MoveSpeed, Position().y, end.z};
        GetTransform().SetPosition(Math::Lerp(start, end, SideObstacleMovementCurve.Evaluate(progress)));
    } else {
        GetTransform().SetPosition(Math::Lerp(_triggerObstaclePosition, end, progress));
    }
}

void DriveInObstacle::OffsetWorld(Vector3 offset) {
    ObstacleGroup::OffsetWorld(offset);
    // `OnPhysicsUpdate` rebuilds the position from these three, so one left unshifted would pull
    // the group back towards its old place.
    _characterEndPosition += offset;
    _triggerObstaclePosition += offset;
    _triggerCharacterZPosition += offset.z;
}

} // namespace Korvalen::Brisklane
