#pragma once

#include "engine/core/math/Curve.h"
#include "runner/placeables/ObstacleGroup.h"

namespace Korvalen::Brisklane {

class DriveInObstacleProxyReference : public ObstacleGroupProxyReference {
public:
    float MoveSpeed = 20;
    Quaternion Rotation = Math::Identity;
    bool MoveFromSide = false;
    float SideObstacleTriggerDistance = 20;

    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
};

/// Vehicles that drive towards the runner, or in from the side, timed to be at their place when the runner is.
class DriveInObstacle : public ObstacleGroup {
public:
    /// From the side, it is how far to the left they start.
    float MoveSpeed = 20;
    bool MoveFromSide = false;
    Engine::Curve SideObstacleMovementCurve = Engine::Curve::Linear(0, 0, 1, 1);
    /// From the side, they arrive when the runner is this far away.
    float SideObstacleTriggerDistance = 20;

    const std::type_info& CorrespondingType() const override { return typeid(DriveInObstacleProxyReference); }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OnPhysicsUpdate(Vector3 playerPosition, float playerSpeed, float deltaTime) override;
    void OffsetWorld(Vector3 offset) override;

    /// Takes its present position as the place to meet the runner, and backs away from there.
    void SetInitialState(Vector3 characterPosition);
    /// Where it meets the runner.
    Vector3 CharacterEndPosition() const { return _characterEndPosition; }

private:
    void StartVehicles();

    Vector3 _characterEndPosition{0};
    Vector3 _triggerObstaclePosition{0};
    float _triggerCharacterZPosition = 0;
};

class BoatObstacleProxyReference : public DriveInObstacleProxyReference {
public:
    bool PreventSpawnOnClearedLevelBlocks() const override { return true; }
};

class BoatObstacle : public DriveInObstacle {
public:
    const std::type_info& CorrespondingType() const override { return typeid(BoatObstacleProxyReference); }
    bool ForceClear() const override { return true; }
};

} // namespace Korvalen::Brisklane
