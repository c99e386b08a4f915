#pragma once

#include "engine/core/Ref.h"

namespace Korvalen::Engine {
class Transform;
}

namespace Korvalen::Audio {

class AbstractAudioEventData;
class AudioEvent;

/// The part of an `AudioEventObject` that content sets.
struct AudioEventSettings {
    AbstractAudioEventData* AudioEventData = nullptr;
    float Volume = 1;
    float Pitch = 1;
    /// The start time on the audio clock.
    float Delay = 0;
    Ref<Engine::Transform> AttachTransform;
    int UserDefinedPlayIndex = 0;
    /// Holds on to its sound, so that it can be stopped and does not start twice.
    bool IsPersistent = false;
};

/// The field through which a component plays a sound; one without data is silent.
/// In content: `Audio/Move/Jump`, or `[Audio/World/TruckLoop, true]` for a persistent one.
/// A copy has the settings but not the playing sound; a move takes that along too.
class AudioEventObject : public AudioEventSettings, public Engine::Trackable {
public:
    AudioEventObject() = default;
    AudioEventObject(const AudioEventObject& other);
    AudioEventObject(AudioEventObject&& other);
    AudioEventObject& operator=(const AudioEventObject& other);
    AudioEventObject& operator=(AudioEventObject&& other);
    /// Fades the held sound out.
    ~AudioEventObject() override;

    void Play();
    void PlayOnPosition(const Ref<Engine::Transform>& place);

    /// These two throw unless the handle is persistent.
    void Stop(bool immediate = false);
    bool IsPlaying() const;

private:
    void RequirePersistent() const;
    void Hold(const Ref<AudioEvent>& event);
    Ref<AudioEvent> LetGo();
    void FadeOutAndLetGo();
    void OnEventDestroy(AudioEvent*) { LetGo(); }

    Ref<AudioEvent> _audioEvent;
};

} // namespace Korvalen::Audio
