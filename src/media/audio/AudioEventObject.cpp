/*
 * Plays a component's sound through a pooled event and, when persistent, keeps hold of that event
 * until it is destroyed or let go. `Hold` and `LetGo` form a pair: the first adds the destroy
 * handler, the second removes it, so an event does not call back into an object that has let it
 * go. Copying, moving and destroying are built on that pair.
 */
#include "media/audio/AudioEventObject.h"

#include "engine/assets/Describe.h"
#include "engine/scene/Transform.h"
#include "media/audio/AudioEventManager.h"

namespace Korvalen::Audio {
namespace {

constexpr float Inaudible = 0.0001f;

} // namespace

DESCRIBE(AudioEventObject) {
    FIELD(AudioEventData);
    FIELD(Volume);
    FIELD(Pitch);
    FIELD(Delay);
    FIELD(AttachTransform);
    FIELD(UserDefinedPlayIndex);
    FIELD(IsPersistent);
    type.Shorthand({"AudioEventData", "IsPersistent"});
}

AudioEventObject::AudioEventObject(const AudioEventObject& other) : AudioEventSettings(other), Trackable() {}

AudioEventObject::AudioEventObject(AudioEventObject&& other) : AudioEventSettings(other) {
    Hold(other.LetGo());
}

AudioEventObject& AudioEventObject::operator=(const AudioEventObject& other) {
    if (this == &other) return *this;
    // The held sound belongs to the old settings, so it fades out before they are replaced.
    FadeOutAndLetGo();
    AudioEventSettings::operator=(other);
    return *this;
}

AudioEventObject& AudioEventObject::operator=(AudioEventObject&& other) {
    *this = std::as_const(other);
    // The destroy handler is bound to one object, so it is taken off the other and added for this
    // one. Moving an object onto itself keeps the sound: the copy returns early, and `Hold` takes
    // back what `LetGo` gave.
    Hold(other.LetGo());
    return *this;
}

AudioEventObject::~AudioEventObject() {
    FadeOutAndLetGo();
}

void AudioEventObject::Play() {
    PlayOnPosition(nullptr);
}

void AudioEventObject::PlayOnPosition(const Ref<Engine::Transform>& place) {
    if (Pitch <= Inaudible || Volume <= Inaudible || !AudioEventData) return;
    // The destroy handler empties `_audioEvent`, so a persistent sound can start again once the
    // last one is gone.
    if (IsPersistent && _audioEvent) return;
    const auto event = AudioEventManager::CreateAudioEvent(AudioEventData->GetAudioEventData(), AttachTransform,
                                                           EAudioEventAttributes::AutoDelete);
    if (!event) return;

    if (IsPersistent) Hold(event);
    event->SetVolume(Volume);
    event->SetPitch(Pitch);
    if (place) event->GetTransform().SetPosition(place->Position());
    event->PlayFullArg(true, UserDefinedPlayIndex, nullptr, Delay, true, false);
}

void AudioEventObject::Stop(bool immediate) {
    RequirePersistent();
    if (_audioEvent) _audioEvent->Stop(immediate);
}

bool AudioEventObject::IsPlaying() const {
    RequirePersistent();
    return _audioEvent && _audioEvent->IsPlaying();
}

void AudioEventObject::RequirePersistent() const {
    if (!IsPersistent) throw Engine::InvalidOperationError("Persistent check failed");
}

void AudioEventObject::Hold(const Ref<AudioEvent>& event) {
    _audioEvent = event;
    if (event) event->OnEventDestroy.Add(this, &AudioEventObject::OnEventDestroy);
}

Ref<AudioEvent> AudioEventObject::LetGo() {
    if (_audioEvent) _audioEvent->OnEventDestroy.RemoveAll(this);
    return std::exchange(_audioEvent, nullptr);
}

void AudioEventObject::FadeOutAndLetGo() {
    if (const auto event = LetGo()) event->Stop(false);
}

} // namespace Korvalen::Audio
