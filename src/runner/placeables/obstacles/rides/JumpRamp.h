#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

/// A kicker that throws the runner up into the air; while airborne from it, the runner cannot jump or slide.
class JumpRamp : public Obstacle {
public:
    static constexpr float JumpVelocity = 10;

    Audio::AudioEventObject AudioEventRampHit;

    /// The ramp that the runner went up last, until it is left.
    static Ref<JumpRamp>& ActiveJumpRamp();

    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Both; }
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OnCustomTriggerExit(CollidableObject& collidable) override;
};

/// A twisted ramp from an outer lane that carries the runner in a loop over to the other outer lane.
class CorkscrewRamp : public Obstacle {
public:
    float NormalJumpSpeed = 11;
    float MaxSpeedJumpSpeed = 16;
    float ExitJumpSpeed = 7;
    Audio::AudioEventObject AudioEventRampHit;

    bool InLoopAnimation = false;

    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Both; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OnCustomTriggerExit(CollidableObject& collidable) override;
};

} // namespace Korvalen::Brisklane
