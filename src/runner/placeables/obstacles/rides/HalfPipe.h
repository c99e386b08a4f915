#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/kinematics/MoveActions.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

/// A curved wall along an outer lane: the runner rides up it, and comes back down toward the middle of the road.
class HalfPipe : public Obstacle {
public:
    static constexpr float JumpVelocity = 11;

    HalfPipeSide Side = HalfPipeSide::Left;
    /// Seconds in the air at the top before the runner is sent back.
    float LandDelay = 0.15f;
    Audio::AudioEventObject AudioEventHalfPipeHit;

    float LandDelayTimer = 0;
    bool IsTriggerHit = false;

    /// The lane that it stands in; it throws for a side that is neither.
    int Lane() const;
    /// The front box blocks a runner who comes from beside the pipe, not one who changes into its lane.
    bool FrontColliderEnabled() const;

    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Both; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OnCustomTriggerExit(CollidableObject& collidable) override;
};

} // namespace Korvalen::Brisklane
