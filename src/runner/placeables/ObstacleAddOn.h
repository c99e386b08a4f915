#pragma once

#include "engine/scene/SceneObject.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Engine {
class ClipPlayer;
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterPathKinematics;
class CollidableObject;

enum class CustomActions;

/// Extra behaviour for the placeable that lists it in its `AddOns`.
class ObstacleAddOn : public Engine::Component {
public:
    virtual void OnSpawn() {}
    virtual void OnUpdate(float deltaTime, CharacterPathKinematics& runner) {}
    virtual void OnCustomTriggerEnter(CollidableObject& collidable) {}
    virtual void OnCustomTriggerExit(CollidableObject& collidable) {}
};

/// Plays the sound of something that is passed: the faster the runner, the higher.
void PlayPassBy(Audio::AudioEventObject& sound, const CharacterPathKinematics& runner);

class PassByAudioAddOn : public ObstacleAddOn {
public:
    Audio::AudioEventObject AudioEventPassBy;
    float PassByDistance = 6;

    void OnSpawn() override { _passByPlayed = false; }
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;

private:
    bool _passByPlayed = false;
};

class RotatingPartsAddOn : public ObstacleAddOn {
public:
    Vector3 Axis{0, 1, 0};
    /// Degrees a second.
    float Speed = 0;
    std::vector<Ref<Engine::Transform>> Rotors;

    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
};

/// Plays one clip until the runner enters the trigger and another from then on, both on the run's clock.
class TriggerAnimationAddOn : public ObstacleAddOn {
public:
    Ref<Engine::ClipPlayer> Animation;
    std::string AnimationIdleName = "Idle";
    std::string AnimationTriggerName = "Trigger";
    bool PauseAnimationOnCrash = false;

    void OnSpawn() override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void ResetAnimations();

private:
    bool _triggered = false;
};

/// Sets flags on the runner while it is inside the trigger.
class TriggerCharacterCustomAction : public ObstacleAddOn {
public:
    CustomActions CustomAction{};

    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OnCustomTriggerExit(CollidableObject& collidable) override;
};

class TriggerVfxAddOn : public ObstacleAddOn {
public:
    Ref<Engine::ParticleSystem> ParticleSystem;

    void OnSpawn() override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
};

class VfxToggleAddOn : public ObstacleAddOn {
public:
    std::vector<Ref<Engine::SceneObject>> VfxToToggle;

    void OnSpawn() override { ToggleEffects(true); }
    void ToggleEffects(bool visible);
};

} // namespace Korvalen::Brisklane
