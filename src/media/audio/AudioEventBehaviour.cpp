/*
 * Ties a pooled audio event to the active time of a component, keeping a reference only until the
 * manager takes the voice back.
 */
#include "media/audio/AudioEventBehaviour.h"

#include "engine/assets/Describe.h"
#include "media/audio/AudioEventManager.h"

namespace Korvalen::Audio {

DESCRIBE(AudioEventBehaviour, Engine::Component) {
    FIELD(AudioEventData);
    FIELD(Volume);
    FIELD(Pitch);
    type.Shorthand({"AudioEventData"});
}

void AudioEventBehaviour::OnActivated() {
    if (!AudioEventData) return;
    _audioEvent = AudioEventManager::CreateAudioEvent(AudioEventData->GetAudioEventData(), nullptr,
                                                      EAudioEventAttributes::AutoDelete);
    // The manager may refuse, for instance at the instance limit; the component then stays silent
    // until it is activated again.
    if (!_audioEvent) return;
    _audioEvent->OnEventDestroy.Add(this, &AudioEventBehaviour::OnEventDestroy);
    // Set before Play, which already applies the levels.
    _audioEvent->SetVolume(Volume);
    _audioEvent->SetPitch(Pitch);
    _audioEvent->Play();
}

void AudioEventBehaviour::OnDeactivated() {
    const Ref<AudioEvent> event = std::exchange(_audioEvent, nullptr);
    if (!event) return;
    // The fade may outlast this component's interest, so it stops listening before it lets the
    // voice go.
    event->OnEventDestroy.RemoveAll(this);
    event->Stop(false);
    event->Release();
}

void AudioEventBehaviour::OnEventDestroy(AudioEvent* event) {
    event->OnEventDestroy.RemoveAll(this);
    _audioEvent = nullptr;
}

} // namespace Korvalen::Audio
