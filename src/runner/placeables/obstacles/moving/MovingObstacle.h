#pragma once

#include "runner/placeables/ObstacleGroup.h"

namespace Korvalen::Brisklane {

class MovingObstacleProxyReference : public ObstacleGroupProxyReference {
public:
    float StartPosition = 0;
    float EndPosition = 0;
    float Speed = 0.5f;
    float Clamp = 0;

    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
};

/// A group that sways across the road.
class MovingObstacle : public ObstacleGroup {
public:
    /// The x of its two ends.
    float StartPosition = 0;
    float EndPosition = 0;
    /// Crossings a second.
    float Speed = 0.5f;
    /// Above 0 it snaps from lane to lane, and is in the middle while its x would be within this.
    float Clamp = 0;

    const std::type_info& CorrespondingType() const override { return typeid(MovingObstacleProxyReference); }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OnPhysicsUpdate(Vector3 playerPosition, float playerSpeed, float deltaTime) override;
    float GetPosition() const;

private:
    float _movePercentage = 0;
    int _moveDirection = 1;
};

} // namespace Korvalen::Brisklane
