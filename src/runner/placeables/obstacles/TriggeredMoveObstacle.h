#pragma once

#include "engine/core/Curve.h"
#include "media/audio/AudioEventObject.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Brisklane {

class TriggeredMoveObstacleProxyReference : public ObstacleProxyReference {
public:
    /// From the level block's origin, like `Position`.
    Vector3 TriggerPosition{0};
    Vector3 TargetPosition{0};
    float MoveDuration = 0.35f;

    Vector3 SpawnPosition() const override { return TriggerPosition; }
    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
};

/// An obstacle whose moving part slides from its start marker to a target point once the runner passes a trigger
/// point ahead of it, carrying its box along.
class TriggeredMoveObstacle : public Obstacle {
public:
    /// In world space; written by the proxy and moved with the world.
    Vector3 TriggerPosition{0};
    Vector3 TargetPosition{0};
    Ref<Engine::Transform> MovingRoot;
    float MoveDuration = 0.35f;
    Engine::Curve MoveCurve;
    Audio::AudioEventObject OnTriggerAudio;
    Ref<Engine::ParticleSystem> OnTriggerVFX;
    Ref<Engine::Transform> Collider;
    Ref<Engine::Transform> StartWorldPosition;
    Ref<Engine::Transform> TargetPositionFollow;

    const std::type_info& CorrespondingType() const override { return typeid(TriggeredMoveObstacleProxyReference); }
    Vector3 NearPoolMovePosition() const override { return TriggerPosition; }
    Vector3 ClearPosition() const override { return Position(); }
    void OffsetWorld(Vector3 offset) override;
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnPlaced(PlaceableLocation location) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;

protected:
    virtual void TryTrigger(CharacterPathKinematics& runner);
    virtual void TriggerMove();
    virtual void TryMove(float deltaTime);
    virtual void ResetObstacleState();
    virtual bool CanApplyRunnerPathForcedTriggerPose() const { return true; }
    virtual bool HasMovingRoot() const;
    virtual void LogMissingMovingRoot() const;

    bool isTriggered = false;
    bool isMoving = false;
    float moveElapsed = 0;
};

} // namespace Korvalen::Brisklane
