#pragma once

#include "runner/placeables/CollidableObject.h"

namespace Korvalen::Brisklane {

class ObstacleProxyReference : public PlaceableObjectProxyReference {};

/// Something on the road that the runner can run into or stand on.
class Obstacle : public CollidableObject {
public:
    struct CameraElevationSettings {
        bool Enabled = false;
        float Height = DefaultCameraElevationHeight;
        float DropHeight = DefaultCameraDropHeight;
    };

    CameraElevationSettings CameraElevation;
    Ref<Engine::SceneObject> SummerSportsObstacle;
    Ref<Engine::SceneObject> SummerSportsShadow;

    /// A runner who slides passes under it.
    virtual bool IsDuckable() const { return false; }

    const std::type_info& CorrespondingType() const override { return typeid(ObstacleProxyReference); }
    ObstacleCollisionConfig CollisionConfig() const override;
    bool HasCameraElevation() const override { return CameraElevation.Enabled; }
    float CameraElevationHeight() const override { return CameraElevation.Height; }
    float CameraDropHeight() const override { return CameraElevation.DropHeight; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnCustomTriggerExit(CollidableObject& collidable) override;

    bool EnableShadowsOnSpawn() const { return ReskinConfigurations.empty(); }
    void TryEnableShadows();
    /// Tells whether the sports mesh, and whether the sports shadow, has hidden the usual one.
    std::pair<bool, bool> SetSummerSportsObstacleVisibility(bool visible, bool shadowVisible);
    static bool ShouldEnableMiniWorldReskin();
};

class DuckObstacle : public Obstacle {
public:
    bool IsDuckable() const override { return true; }
};

} // namespace Korvalen::Brisklane
