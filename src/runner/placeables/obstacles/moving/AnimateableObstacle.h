#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Engine {
class ClipPlayer;
class ClipState;
class Material;
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AnimateableObstacleProxyReference : public ObstacleProxyReference {
public:
    /// From the obstacle's own place; the runner who passes it starts the clip. None keeps the template's.
    std::optional<Vector3> TriggerPosition;
    std::optional<float> StartDelay;
    std::optional<float> StartPercentage;
    std::optional<float> SpeedMultiplier;

    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
    bool IsRunnerPathLoopableTimingProxy() const override { return true; }
};

/// The root of a skin of an animated obstacle: its own clip player and clips, its sound, and where the obstacle's
/// boxes go while it is worn.
class AnimateableObstacleReferences : public Engine::Component {
public:
    Ref<Engine::ClipPlayer> Animation;
    Ref<Engine::Transform> ColliderTransformsParent;
    std::string OverrideAnimationName;
    std::string OverrideIdleAnimationName;
    Audio::AudioEventObject OnTriggerAudio;
};

/// An obstacle with a clip that loops from the moment it is placed, or plays once when the runner passes a point in
/// front of it: a barrier that drops, a door that swings open. It steps its clip on the run's clock, so a pause stops
/// it.
class AnimateableObstacle : public Obstacle,
                            public IRunnerPathDeterministicObstaclePose,
                            public IRunnerPathDeterministicObstaclePoseDiagnostics {
public:
    static constexpr float TriggerCrossFadeSeconds = 0.15f;

    Ref<Engine::ClipPlayer> Animation;
    /// Where the trigger lies from the obstacle, unless its proxy says otherwise.
    Vector3 TriggerOffset{0, 0, -10};
    /// In world space; moves with the world.
    Vector3 TriggerPosition{0};
    Audio::AudioEventObject OnTriggerAudio;
    Audio::AudioEventObject OnSpawnAudio;
    std::string AnimationName;
    bool PlayAnimationOnSpawn = false;
    /// Seconds before a loop that starts on placing begins.
    float AnimationStartDelay = 0;
    /// Where in the clip it starts, from 0 to 100.
    float AnimationStartPercentage = 0;
    float AnimationSpeedMultiplier = 1;
    bool CrossFadeAnimation = true;
    /// Played until the trigger, if named.
    std::string IdleAnimationName;
    std::vector<Ref<Engine::ParticleSystem>> ParticleSystems;
    /// Where skins go, instead of under the obstacle itself.
    Ref<Engine::Transform> OverrideSkinParent;

    bool UseIdleAnimation() const { return !_idleAnimationName.empty(); }
    /// Puts it where it would be at the sampled moment: looping, triggered or still waiting.
    bool TryApplyRunnerPathPose(const RunnerPathObstacleSampleContext& context) override;
    std::string FormatRunnerPathPoseDiagnostics(const RunnerPathObstacleSampleContext& context) override;
    /// The route agent may pose it for a moment of a trained timing, instead of its running it.
    virtual bool CanUseRunnerPathPassiveTrainingTiming() const { return true; }
    bool IsTriggered() const { return _isTriggered; }
    /// The clip's time that a start percentage stands for.
    float StartOffset() const;
    /// A time brought into the clip: wrapped for a loop, clamped otherwise.
    static float LoopedTime(const Engine::ClipState& state, float time);

    const std::type_info& CorrespondingType() const override { return typeid(AnimateableObstacleProxyReference); }
    Vector3 NearPoolMovePosition() const override { return TriggerPosition; }
    Vector3 ClearPosition() const override { return Position(); }
    void OffsetWorld(Vector3 offset) override;

    void OnInit(TemplatePoolManager& pools) override;
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnPlaced(PlaceableLocation location) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;

    /// Starts the clip, caught up by how far the runner has already passed the point.
    void TriggerAnimation(float distance, float runningSpeed, float deltaTime);

protected:
    Ref<Engine::ClipState> MainState() const;
    Ref<Engine::ClipState> IdleState() const;
    /// The clip player of the skin that is worn, or the obstacle's own.
    Engine::ClipPlayer& Player() const { return *_animationPlayer; }

    Ref<Engine::Transform> SkinParent() const override;
    Ref<Engine::SceneObject> ApplySkin(const ReskinConfig& config) override;
    void HandleBeforeSkinChange() override;
    void ResetSkin() override;
    void AdjustSkinVisuals(bool disableDefaultSkin) override;

private:
    void UseDefaults();
    void PrepareAnimation();
    bool TryPrepareIdleAnimation();
    void ResetAnimations();
    void Sample(float deltaTime);
    RunnerPathTimedObstacleTimeline Timeline(const RunnerPathObstacleSampleContext& context) const;
    /// Plays the state at that time and samples it; false without the state.
    bool Pose(const std::string& name, float time);

    Ref<Engine::ClipPlayer> _animationPlayer;
    std::string _animationName;
    std::string _idleAnimationName;
    Audio::AudioEventObject* _onTriggerAudio = nullptr;
    /// The former parents of the boxes while a skin holds them, in the order of `ColliderTransforms`.
    std::vector<Ref<Engine::Transform>> _defaultColliderTransformsParents;

    bool _isTriggered = false;
    float _remainingStartDelay = 0;
    bool _hasStartedSpawnPlayback = false;
};

/// One of a set of looks, drawn when it spawns.
class AnimateableObstacleRandomFlip : public AnimateableObstacle {
public:
    std::vector<Engine::Material*> RandomMaterials;

    void OnSpawn(TemplatePoolManager& pools) override;
};

class BouncyPadProxyReference : public AnimateableObstacleProxyReference {
public:
    std::optional<float> JumpMultiplier;

    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
    /// A pad is timed by the runner's own landing on it.
    bool IsRunnerPathLoopableTimingProxy() const override { return false; }
};

/// A trampoline: it throws the runner higher than a jump would.
class BouncyPad : public AnimateableObstacle {
public:
    static constexpr const char* IdleClip = "BouncyPadIdle";
    static constexpr const char* BounceClip = "BouncyPadBounce";

    float JumpMultiplier = 1.5f;

    bool IsBounceAnimationActive() const { return _isBounceAnimationActive; }

    const std::type_info& CorrespondingType() const override { return typeid(BouncyPadProxyReference); }
    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }
    bool CanUseRunnerPathPassiveTrainingTiming() const override { return false; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OnCustomTriggerExit(CollidableObject& collidable) override;

    void PlayBounceAnimation();

private:
    bool _isBounceAnimationActive = false;
};

} // namespace Korvalen::Brisklane
