#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Engine {
class ClipPlayer;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

enum class TargetObstacleState { Init, Hidden, TargetVisible, PlayingShowObstacleAnimation, ObstacleVisible };

/// The root of a skin of a target obstacle: its mesh and its two effects.
class TargetObstacleReferences : public Engine::Component {
public:
    Engine::Mesh* MainMesh = nullptr;
    Vector3 MainMeshScale{1};
    Engine::Material* MainMeshMaterial = nullptr;
    Ref<Engine::SceneObject> TargetVfxTemplate;
    Ref<Engine::SceneObject> ShowObstacleVfxTemplate;
    /// Kept with the skin; the obstacle plays its own.
    Audio::AudioEventObject OnShowObstacleAudio;
};

class TargetMovingObstacleReferences : public TargetObstacleReferences {
public:
    Audio::AudioEventObject OnMoveObstacleAudio;
    std::vector<Ref<Engine::ParticleSystem>> ParticleSystems;
};

/// An obstacle that announces itself: first a marker shows where it will stand, then, as the runner comes closer, it
/// rises into view with a sound and an effect. Until it starts to rise it is only a trigger and stops nobody.
class TargetObstacle : public Obstacle {
public:
    Ref<Engine::MeshRenderer> MeshRenderer;
    Ref<Engine::ClipPlayer> ObstacleAnimation;
    Ref<Engine::SceneObject> TargetVfxTemplate;
    /// Where both effects are made.
    Ref<Engine::Transform> TargetRoot;
    /// Hidden until shown.
    Ref<Engine::SceneObject> ObstacleSceneObject;
    /// None shows it at once.
    std::string ShowObstacleAnimationName;
    Ref<Engine::SceneObject> ShowObstacleVfxTemplate;
    /// Seconds into the show clip at which the effect and the shadows appear, and at which the sound plays.
    float ShowObstacleAnimationVfxDelay = 0;
    Audio::AudioEventObject OnShowObstacleAudio;
    float ShowObstacleAudioDelay = 0;
    /// How far before the obstacle the runner must be for the marker, and for the obstacle, to appear.
    float ShowTargetOffsetZ = 40;
    float ShowObstacleOffsetZ = 20;

    TargetObstacleState State = TargetObstacleState::Init;

    const std::type_info& CorrespondingType() const override { return typeid(ObstacleProxyReference); }
    ObstacleCollisionConfig CollisionConfig() const override;
    Vector3 NearPoolMovePosition() const override { return _showTargetPosition; }
    Vector3 ClearPosition() const override { return Position(); }
    void OffsetWorld(Vector3 offset) override;
    void OnInit(TemplatePoolManager& pools) override;
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnPlaced(PlaceableLocation location) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;

    void SetTargetActive(bool active);

protected:
    virtual void OnShowObstacleAnimationFinished();
    Ref<Engine::SceneObject> ApplySkin(const ReskinConfig& config) override;
    void ResetSkin() override;
    TargetObstacleReferences& SkinReferences(const ReskinConfig& config);

    /// The show clip or the move clip, stepped by hand.
    void Step(const std::string& name, float deltaTime);
    /// Where the runner sets the obstacle off, and how long it then takes to rise.
    Vector3 ShowObstaclePosition() const { return _showObstaclePosition; }
    float ShowObstacleSeconds() const;

private:
    void ShowObstacle();
    static bool HasPassed(Vector3 runner, Vector3 point, Vector3 obstacle);

    Engine::Mesh* _defaultMesh = nullptr;
    Vector3 _defaultMeshScale{1};
    Engine::Material* _defaultMaterial = nullptr;
    Ref<Engine::SceneObject> _skinTargetVfxTemplate;
    Ref<Engine::SceneObject> _skinShowObstacleVfxTemplate;
    Ref<Engine::SceneObject> _targetVfxSceneObject;
    Ref<Engine::SceneObject> _showObstacleVfxSceneObject;
    Vector3 _showTargetPosition{0};
    Vector3 _showObstaclePosition{0};
    bool _triggeredShowObstacleAudio = false;
    bool _triggeredShowObstacleVfx = false;
};

/// A target obstacle that, once shown, drives at the runner at a steady speed. While he runs deterministically it keeps
/// time by his travel, from the point at which it would have risen had he set it off exactly at its mark, so that it
/// meets him at the same place however the frames are cut.
class TargetMovingObstacle : public TargetObstacle {
public:
    Audio::AudioEventObject OnMoveObstacleAudio;
    std::string MoveObstacleAnimationName;
    /// Units a second, towards the runner.
    float MoveSpeed = 8;
    Ref<Engine::Transform> ParticleSystemsParent;
    std::vector<Ref<Engine::ParticleSystem>> ParticleSystems;

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OnPlaced(PlaceableLocation location) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnPhysicsUpdate(Vector3 playerPosition, float playerSpeed, float deltaTime) override;
    void OffsetWorld(Vector3 offset) override;

protected:
    void OnShowObstacleAnimationFinished() override;
    Ref<Engine::SceneObject> ApplySkin(const ReskinConfig& config) override;
    void ResetSkin() override;

private:
    std::vector<Ref<Engine::ParticleSystem>> _skinParticleSystems;
    /// Where the runner stood when it last moved, or where it set off.
    float _lastRunnerZ = 0;
};

} // namespace Korvalen::Brisklane
