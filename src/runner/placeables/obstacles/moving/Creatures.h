#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Engine {
class ClipPlayer;
}

namespace Korvalen::Brisklane {

/// An obstacle that plays one clip on the run's clock, and a sound as the runner nears.
class LoopingObstacle : public Obstacle {
public:
    Audio::AudioEventObject AudioEventPassBy;
    float SoundDistanceTrigger = 6;
    Ref<Engine::ClipPlayer> Animation;

    virtual const char* GetAnimationName() const = 0;

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;

private:
    bool _passByPlayed = false;
};

class Bird : public LoopingObstacle {
public:
    Bird() { SoundDistanceTrigger = 16; }

    const char* GetAnimationName() const override { return "birdPipLoop"; }
};

class RollingObstacle : public LoopingObstacle {
public:
    const char* GetAnimationName() const override { return "pip1_single1_log01"; }
};

class RollingSnowball : public RollingObstacle {
public:
    const char* GetAnimationName() const override { return "SnowBall"; }
};

/// Fish that cross the view, from either side, once the runner reaches them.
class FishFlockObstacle : public Obstacle {
public:
    /// At other speeds their path lies further ahead or nearer.
    static constexpr float BaseSpeed = 16;

    Ref<Engine::Transform> MeshTransform;
    Vector3 TriggerPositionOffset{0};
    float MinAnimationTime = 2.5f;
    float MaxAnimationTime = 3;
    Vector2 StartPosition{0};
    Vector2 EndPosition{0};
    float DistanceOffsetFactor = 10;

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;

private:
    bool _triggered = false;
    Vector3 _animationStart{0};
    Vector3 _animationEnd{0};
    float _animationTimer = 0;
    float _animationTime = 0;
};

class BananaPeelProxyReference : public PlaceableObjectProxyReference {};

/// Sends the runner slipping into another lane.
class BananaPeel : public Obstacle {
public:
    Audio::AudioEventObject SlipSfx;

    const std::type_info& CorrespondingType() const override { return typeid(BananaPeelProxyReference); }
    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
};

} // namespace Korvalen::Brisklane
