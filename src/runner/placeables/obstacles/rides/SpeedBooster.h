#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

class SpeedBoosterProxyReference : public PlaceableObjectProxyReference {
public:
    bool PreventSpawnOnClearedLevelBlocks() const override { return true; }
};

/// A pad that changes a racer's speed while it is on it, and for a while after.
class SpeedBooster : public Obstacle {
public:
    /// Negative slows down.
    float SpeedChangeOnHit = 4;
    Audio::AudioEventObject AudioEventOnTrigger;

    const std::type_info& CorrespondingType() const override { return typeid(SpeedBoosterProxyReference); }
    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
};

/// A current that carries the runner along and ignores its swipes.
class WaterStream : public Obstacle {
public:
    Audio::AudioEventObject WaterStreamSfx;

    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OnCustomTriggerExit(CollidableObject& collidable) override;
};

} // namespace Korvalen::Brisklane
