#pragma once

#include "data/rewards/CheckpointReward.h"
#include "engine/core/Event.h"
#include "engine/core/math/Curve.h"
#include "media/audio/AudioEventObject.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Engine {
class ClipPlayer;
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class IRunnerHud;
class TriggerTargetObstacle;

/// Something on the road that sets off the next target placed after it when the runner steps on it. It never stops
/// the runner. A plate links to no target by name: the target that spawns after it takes it.
class TriggerObstacle : public Obstacle {
public:
    Audio::AudioEventObject AudioEventOnTrigger;
    float AnimationDurationSeconds = 0.5f;
    /// The part that moves when stepped on.
    Ref<Engine::Transform> AnimationTransform;
    Ref<TriggerTargetObstacle> TargetObstacleRef;
    bool Animate = false;
    /// Seconds since the trigger.
    float AnimationTime = 0;

    /// The plate that spawned last and is still on the track, for the next target to link to.
    static Ref<TriggerObstacle>& LastSpawned();

    float AnimationDuration() const { return AnimationDurationSeconds; }
    void SetTarget(TriggerTargetObstacle* target) { TargetObstacleRef = target; }

    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Trigger; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;

protected:
    virtual void OnReset();
    virtual void OnTrigger();
    virtual void OnUpdateAnimation(float deltaTime);
};

/// A plate that sinks into the road when stepped on.
class PressurePlate : public TriggerObstacle {
public:
    /// Local positions of `AnimationTransform`.
    Vector3 AnimationStartPosition{0};
    Vector3 AnimationEndPosition{0};

protected:
    void OnReset() override;
    void OnUpdateAnimation(float deltaTime) override;
};

/// For the path agent, a target is set off by a trigger, the plate before it.
class TriggerTargetObstacleProxyReference : public ObstacleProxyReference {
public:
    bool IsRunnerPathTriggerProxy() const override { return true; }
};

/// What a plate sets off. It stands in the runner's way like any obstacle.
class TriggerTargetObstacle : public Obstacle {
public:
    Ref<TriggerObstacle> TriggerObstacleRef;

    const std::type_info& CorrespondingType() const override { return typeid(TriggerTargetObstacleProxyReference); }
    void SetTrigger(TriggerObstacle* plate) { TriggerObstacleRef = plate; }
    /// Its plate has been stepped on, or it was posed as set off.
    virtual bool IsSetOff() const { return false; }

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;

    virtual void OnTrigger() {}
    virtual void OnReset() {}

protected:
    Ref<Brisklane::GameController> _gameController;
};

/// A door that slides open along an eased path once its plate is stepped on.
class PressurePlateDoor : public TriggerTargetObstacle {
public:
    float AnimationDurationSeconds = 0.6f;
    Ref<Engine::Transform> AnimationTransform;
    /// Local positions.
    Vector3 AnimationStartPosition{0};
    Vector3 AnimationEndPosition{0};
    /// The template gives it; an empty curve keeps the door shut.
    Engine::Curve AnimationCurve;
    bool Animate = false;
    float AnimationTime = 0;

    bool IsSetOff() const override { return Animate; }
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnTrigger() override;
    void OnReset() override;
};

/// A rocket that takes off when its plate is stepped on and pays the reward it carries. Its clips are stepped by hand
/// on the run's clock. Once launched it pays nothing more until it is placed again.
class PressurePlateRocket : public TriggerTargetObstacle {
public:
    static constexpr float TriggerCrossFadeSeconds = 0.15f;

    Ref<Engine::ClipPlayer> Animation;
    Ref<Engine::ParticleSystem> TriggerVfx;
    /// Engine seconds from the launch to hiding the shadows.
    float HideShadowDelay = 0.5f;
    std::optional<CheckpointReward> Reward;
    std::string AnimationIdleName;
    std::string AnimationTriggerName;
    /// Once for each take-off, when it pays its reward.
    Event<> Launched;

    bool IsLaunched() const { return _triggered; }
    bool IsSetOff() const override { return _triggered; }

    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnTrigger() override;
    void OnReset() override;

private:
    void ResetAnimations();
    void AddRewardOnGoal();
    Engine::Task<> HideShadowsWithDelay(int launch);

    Ref<IRunnerHud> _uiController;
    bool _triggered = false;
    /// Counts launches, so that a wait begun before the rocket was placed again hides nothing.
    int _launches = 0;
};

} // namespace Korvalen::Brisklane
