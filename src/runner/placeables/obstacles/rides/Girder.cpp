/*
 * Makes the runner slide along girders, with a landing sound, a slide animation and a sliding
 * sound that carries on from one girder to the next. All girders share one reference to the girder
 * being slid on, and it decides whether an entry begins a slide or takes one over, and whether an
 * exit ends it. Overlapping girders therefore count as a single slide.
 */
#include "runner/placeables/obstacles/rides/Girder.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "engine/assets/Describe.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Static.h"
#include "media/audio/AudioEventManager.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

namespace {

struct ActiveGirders {
    Ref<Girder> Sliding;
};

} // namespace

DESCRIBE(Girder, ObstacleWithLights) {
    FIELD(AudioEventSlideObject);
    FIELD(AudioEventLand);
}

Ref<Girder>& Girder::ActiveGirder() {
    return Engine::Static<ActiveGirders>().Sliding;
}

void Girder::OnSpawn(TemplatePoolManager& pools) {
    ObstacleWithLights::OnSpawn(pools);
    Runner().OnFxCrashStartEvent.Add(this, &Girder::StopSlideAudioEffect);
}

void Girder::OnDeSpawn(TemplatePoolManager& pools) {
    Runner().OnFxCrashStartEvent.Remove(this, &Girder::StopSlideAudioEffect);
    // Cleared from under the runner, it ends his slide: the exit of its trigger comes after it has gone.
    EndSlide();
    // The member is emptied as the sound is deleted, so a later slide creates a new one instead of
    // using a dead pointer.
    if (_audioEventSlide) Audio::AudioEventManager::DeleteAudioEvent(std::exchange(_audioEventSlide, nullptr));
    ObstacleWithLights::OnDeSpawn(pools);
}

void Girder::OnCustomTriggerEnter(CollidableObject& collidable) {
    ObstacleWithLights::OnCustomTriggerEnter(collidable);
    StartSlide();
}

void Girder::OnCustomTriggerExit(CollidableObject& collidable) {
    ObstacleWithLights::OnCustomTriggerExit(collidable);
    EndSlide();
}

void Girder::StartSlide() {
    CharacterPathKinematics& runner = Runner();
    if (runner.GameOver) return;
    // Coming from another girder the runner is sliding already, so neither the landing sound nor
    // the animation starts again.
    if (!ActiveGirder()) {
        AudioEventLand.PlayOnPosition(&GetTransform());
        runner.MainCharacterAnimationController->StartSliding();
    }
    // Has to run before the shared reference changes, because it reads the previous girder's pitch
    // through it.
    StartSlideAudioEffect();
    ActiveGirder() = this;
    runner.IsOnGirder = true;
}

void Girder::EndSlide() {
    // Done before the ownership check, so a girder whose slide was taken over by the next one
    // still silences itself but leaves the animation and the runner's flag alone.
    if (_audioEventSlide) _audioEventSlide->Stop(false);
    if (ActiveGirder() != this) return;
    Runner().MainCharacterAnimationController->EndSliding();
    ActiveGirder() = nullptr;
    Runner().IsOnGirder = false;
}

void Girder::StartSlideAudioEffect() {
    if (!AudioEventSlideObject) return;
    if (!_audioEventSlide)
        _audioEventSlide = Audio::AudioEventManager::CreateAudioEvent(AudioEventSlideObject, &GetTransform(),
                                                                      Audio::EAudioEventAttributes::None);
    if (!_audioEventSlide) return;
    if (!_audioEventSlide->IsPlaying()) _audioEventSlide->Play();

    // The next girder's sound goes on at the pitch that the last one had reached.
    const Ref<Girder> previous = ActiveGirder();
    if (!previous || previous == this || !previous->_audioEventSlide) return;
    const Audio::AudioEvent& old = *previous->_audioEventSlide;
    Audio::AudioEvent& sound = *_audioEventSlide;
    if (!old.SourceMain || !old.SourceAux || !sound.SourceMain) return;
    const float pitch = old.SourceMain->Pitch;
    // Divides out the ratio between the source's pitch and the event's. With a source at 1.2, an
    // event pitch of 1 and a previous pitch of 1.8, the event gets 1.5, and 1.5 * 1.2 is 1.8
    // again.
    sound.SetPitch(pitch / (sound.SourceMain->Pitch / sound.Pitch()));
    sound.SourceMain->Pitch = pitch;
    if (sound.SourceAux) sound.SourceAux->Pitch = pitch;
}

// Runs when a crash starts and stops the sound only; the slide itself stays active until EndSlide.
void Girder::StopSlideAudioEffect() {
    if (ActiveGirder() && _audioEventSlide) _audioEventSlide->Stop(false);
}

} // namespace Korvalen::Brisklane
