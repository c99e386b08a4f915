/*
 * Sways a group of obstacles between two x positions. The proxy supplies the ends, the speed and
 * the clamp; each physics update moves a phase between 0 and 1 back and forth, and `GetPosition`
 * turns that phase into an x, either smoothly or in snaps. Height and z are left as they are.
 */
#include "runner/placeables/obstacles/moving/MovingObstacle.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "runner/GamePhysicsController.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

DESCRIBE(MovingObstacleProxyReference, ObstacleGroupProxyReference) {
    FIELD(StartPosition);
    FIELD(EndPosition);
    FIELD(Speed);
    FIELD(Clamp);
}

DESCRIBE(MovingObstacle, ObstacleGroup) {}

void MovingObstacleProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                           Vector3 characterPosition) const {
    ObstacleGroupProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    auto* obstacle = Engine::CastTo<MovingObstacle>(&placeable);
    if (!obstacle) return;

    obstacle->StartPosition = StartPosition;
    obstacle->EndPosition = EndPosition;
    obstacle->Speed = Speed;
    obstacle->Clamp = Clamp;
}

void MovingObstacle::OnSpawn(TemplatePoolManager& pools) {
    ObstacleGroup::OnSpawn(pools);
    Runner().GamePhysicsController->TrackPhysicsUpdate(this);
    // Each spawn begins at `StartPosition`, whatever phase an earlier use ended in.
    _movePercentage = 0;
    _moveDirection = 1;
}

void MovingObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    ObstacleGroup::OnDeSpawn(pools);
    Runner().GamePhysicsController->UnTrackPhysicsUpdate(this);
}

void MovingObstacle::OnPhysicsUpdate(Vector3 playerPosition, float playerSpeed, float deltaTime) {
    // The phase may overshoot an end by a step; the next update turns it round. At speed 0.5 a
    // crossing takes 2 seconds.
    if (_movePercentage <= 0) _moveDirection = 1;
    if (_movePercentage >= 1) _moveDirection = -1;
    _movePercentage += Speed * _moveDirection * deltaTime;

    Vector3 position = Position();
    position.x = GetPosition();
    GetTransform().SetPosition(position);
}

float MovingObstacle::GetPosition() const {
    const float x = Math::Lerp(StartPosition, EndPosition, _movePercentage);
    if (Clamp <= 0) return x;
    // With ends -2 and 2 and a clamp of 1, an x of 1.5 snaps to 2, -1.5 snaps to -2, and 0.5 falls
    // through to 0.
    if (x > Clamp) return StartPosition <= Clamp ? EndPosition : StartPosition;
    if (x < -Clamp) return StartPosition < Clamp ? StartPosition : EndPosition;
    return 0;
}

} // namespace Korvalen::Brisklane
