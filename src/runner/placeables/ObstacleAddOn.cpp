/*
 * Adds sounds, motion, animation and effects to obstacles through small components that react to
 * spawning, triggers and frame updates. Most keep to their own object, but
 * `TriggerCharacterCustomAction` changes flags on the runner, which its enter and exit calls must
 * set and clear in pairs. `TriggerAnimationAddOn` moves its clips' time by hand, so it depends on
 * `OnUpdate` being called.
 */
#include "runner/placeables/ObstacleAddOn.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/render/effects/ParticleSystem.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

namespace {

/// The speed at which a pass-by sound has its own pitch.
constexpr float PassByBaseSpeed = 12;
constexpr float TriggerFadeSeconds = 0.15f;

CustomActions& RunnerActions() {
    return GameController::Instance()->CharacterPathKinematics->CustomAction;
}

} // namespace

DESCRIBE_ENUM(CustomActions, None, SlingShot);

DESCRIBE(ObstacleAddOn, Engine::Component) {}

DESCRIBE(PassByAudioAddOn, ObstacleAddOn) {
    FIELD(AudioEventPassBy);
    FIELD(PassByDistance);
}

DESCRIBE(RotatingPartsAddOn, ObstacleAddOn) {
    FIELD(Axis);
    FIELD(Speed);
    FIELD(Rotors);
}

DESCRIBE(TriggerAnimationAddOn, ObstacleAddOn) {
    REQUIRED(Animation);
    FIELD(AnimationIdleName);
    FIELD(AnimationTriggerName);
    FIELD(PauseAnimationOnCrash);
}

DESCRIBE(TriggerCharacterCustomAction, ObstacleAddOn) {
    REQUIRED(CustomAction);
}

DESCRIBE(TriggerVfxAddOn, ObstacleAddOn) {
    REQUIRED(ParticleSystem);
}

DESCRIBE(VfxToggleAddOn, ObstacleAddOn) {
    FIELD(VfxToToggle);
}

void PlayPassBy(Audio::AudioEventObject& sound, const CharacterPathKinematics& runner) {
    // Pitch follows speed: at 18 it is 18 / 12 = 1.5, at 12 the sound is unchanged.
    sound.Pitch = runner.RunningSpeed / PassByBaseSpeed;
    sound.Play();
}

void PassByAudioAddOn::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    // Measures along z alone; the flag keeps the sound from starting again on every later frame.
    if (_passByPlayed || GetTransform().Position().z - runner.WorldSpacePosition.z >= PassByDistance) return;
    _passByPlayed = true;
    PlayPassBy(AudioEventPassBy, runner);
}

void RotatingPartsAddOn::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    const Quaternion turn = Math::AngleAxis(Speed * deltaTime, Axis);
    // Multiplied on the right, the turn is about the rotor's own axis. Normalizing stops rounding
    // errors from building up over many frames.
    for (const auto& rotor : Rotors) rotor->SetLocalRotation(glm::normalize(rotor->LocalRotation() * turn));
}

void TriggerAnimationAddOn::OnSpawn() {
    // Cleared so that a reused obstacle starts idle again instead of in the triggered clip.
    _triggered = false;
    ResetAnimations();
}

void TriggerAnimationAddOn::ResetAnimations() {
    Animation->Play(AnimationIdleName, Engine::ClipPlayer::PlayMode::StopAll);
    for (const std::string* name : {&AnimationIdleName, &AnimationTriggerName}) {
        Engine::ClipState& state = *Animation->State(*name);
        // With a speed of 0 the player does not advance the clips itself; `OnUpdate` adds the time
        // instead and can thereby freeze them.
        state.Speed = 0;
        state.Time = 0;
    }
    // Applies the first pose at once, without waiting for an update.
    Animation->Sample();
}

void TriggerAnimationAddOn::OnCustomTriggerEnter(CollidableObject& collidable) {
    // From here on `OnUpdate` advances the trigger clip instead of the idle one.
    _triggered = true;
    Animation->CrossFade(AnimationTriggerName, TriggerFadeSeconds);
}

void TriggerAnimationAddOn::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    // No time is added after a crash, so the pose stays as it was.
    if (PauseAnimationOnCrash && runner.GameOver) return;
    Animation->State(_triggered ? AnimationTriggerName : AnimationIdleName)->Time += deltaTime;
    Animation->Sample();
}

void TriggerCharacterCustomAction::OnCustomTriggerEnter(CollidableObject& collidable) {
    RunnerActions() |= CustomAction;
}

void TriggerCharacterCustomAction::OnCustomTriggerExit(CollidableObject& collidable) {
    // Clears just this component's bits, so other actions stay set.
    RunnerActions() &= ~CustomAction;
}

void TriggerVfxAddOn::OnSpawn() {
    // Keeps the effect silent until the trigger is entered.
    ParticleSystem->Stop();
}

void TriggerVfxAddOn::OnCustomTriggerEnter(CollidableObject& collidable) {
    ParticleSystem->Play();
}

void VfxToggleAddOn::ToggleEffects(bool visible) {
    for (const auto& effect : VfxToToggle) effect->SetActive(visible);
}

} // namespace Korvalen::Brisklane
