#pragma once

#include "data/run/KickData.h"
#include "media/audio/AudioEventObject.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Engine {
class ClipPlayer;
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class TruckPlaneObstacleAnimationController;

/// An obstacle of the boss fight. It lies hidden on its lane until the robber's vehicle passes over it, then drops out
/// of the hatch above that lane; only then can the runner hit it.
class TruckPlaneObstacle : public Obstacle {
public:
    Ref<TruckPlaneObstacleAnimationController> AnimationControllerTemplate;
    bool IsBomb = false;
    Ref<Engine::SceneObject> ObjectNode;
    Ref<Engine::SceneObject> ShadowNode;
    /// Picks the drop's clip.
    int AnimationObstacleIndex = 0;
    Ref<Engine::ClipPlayer> TargetAnimation;

    /// Dropped and visible.
    bool IsActive = false;
    Ref<TruckPlaneObstacleAnimationController> AnimationController;
    ObstacleCollisionConfig CurrentCollisionConfig = ObstacleCollisionConfig::Trigger;
    bool TruckPlaneLightsActivated = false;
    /// False once the vehicle came too late to drop it.
    bool CanSpawn = true;
    bool HatchOpened = false;

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    bool DontClear() const override { return IsBomb; }
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    ObstacleCollisionConfig CollisionConfig() const override { return CurrentCollisionConfig; }

    /// Whether the vehicle has just passed over it; on the way it lights the lane's lamp and opens its hatch.
    bool ReadyToSpawn(const CharacterPathKinematics& runner);
    void ToggleVisibility(bool visible, bool shadowVisible);
    /// One request more, or less, for the lane's lamp.
    void ToggleBlinkingLights(bool active);
    void OpenHatch();
    bool IsLeftObstacle() const;
    bool IsRightObstacle() const;
    bool IsMiddleObstacle() const;

protected:
    void OnCreated() override;
};

/// A bomb that drops like an obstacle. A runner who touches it kicks it back at the vehicle, which it damages.
class TruckPlaneBomb : public TruckPlaneObstacle {
public:
    /// At this running speed a kick takes the time that its data gives.
    static constexpr float BaseOfBombKickSpeed = 16;

    Audio::AudioEventObject AudioEventOnTrigger;
    Audio::AudioEventObject AudioEventOnHit;
    Ref<Engine::Renderer> BombMeshRenderer;
    Ref<Engine::ParticleSystem> BombVanishPS;
    Ref<Engine::ParticleSystem> BombSmokePS;
    Ref<Engine::SceneObject> BombGlow;
    Ref<Engine::SceneObject> SummerSportsBombGlow;
    TruckPlaneBombKicksData* KicksData = nullptr;

    bool BombKicked = false;
    Vector3 StartPosition{0};
    Vector3 EndPosition{0};
    int EndPointIndex = 0;
    Vector3 RotationAxis{0};
    /// Degrees a second.
    float RotationValue = 0;
    float FlightDurationPerUnit = 0;
    float FlightDistance = 0;
    float FlightDuration = 0;
    float Timer = 0;
    float LerpValue = 0;
    Quaternion DefaultRotation = Math::Identity;
    KickData ActiveKickData;

    TruckPlaneBomb() { IsBomb = true; }

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OffsetWorld(Vector3 offset) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }

    void ToggleBombVisibility(bool visible);
    void ToggleShadows(bool visible);
    void SetRandomKickDataAndEndPointIndex();
    void RefreshStartAndEndPointPosition();
    /// Faster runners kick harder.
    float BombSpeedMultiplier() const;
    void UpdateBombPosition(float deltaTime);
    void OnBombHit();
    void ResetOnSpawn();
};

} // namespace Korvalen::Brisklane
