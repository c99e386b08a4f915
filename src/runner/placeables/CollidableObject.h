#pragma once

#include "engine/core/Enum.h"
#include "runner/placeables/PlaceableObject.h"

namespace Korvalen::Brisklane {

enum class ObstacleCollisionConfig { Trigger = 1, Collision = 2, Both = 3 };
FLAGS_ENUM(ObstacleCollisionConfig);

/// What an obstacle counts as in missions to jump over things.
enum class MissionModifier { None, RedCar, BlueCar, YellowCar, WoodenCrate, Roadblock, PurpleCar, ShortObstacle };

/// A placeable with boxes. Only its template has the boxes themselves; an instance has their places. A collidable
/// inside another (the hole under a floor's platform) keeps its own boxes, under an id of its own.
class CollidableObject : public PlaceableObject {
public:
    using MissionModifier = Brisklane::MissionModifier;

    static constexpr float DefaultCameraElevationHeight = 1.911f;
    static constexpr float DefaultCameraDropHeight = 1.13f;

    /// Every box of the template, found when it is loaded; empty on an instance.
    std::vector<Ref<KvBoxCollider>> Colliders;
    /// In the same order.
    std::vector<Ref<Engine::Transform>> ColliderTransforms;
    MissionModifier Mission = MissionModifier::None;

    /// With both flags, each box says whether it is a trigger.
    virtual ObstacleCollisionConfig CollisionConfig() const { return ObstacleCollisionConfig::Collision; }
    /// The camera rises with a runner who stands on it.
    virtual bool HasCameraElevation() const { return false; }
    virtual float CameraElevationHeight() const { return DefaultCameraElevationHeight; }
    virtual float CameraDropHeight() const { return DefaultCameraDropHeight; }

    void OnPlaced(PlaceableLocation location) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void EnableAllColliders(bool enable);
    /// The collidables below this one in its hierarchy.
    std::vector<Ref<CollidableObject>> NestedCollidables() const;
};

} // namespace Korvalen::Brisklane
