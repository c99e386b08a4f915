#pragma once

#include "media/audio/AudioEvent.h"

namespace Korvalen::Audio {

/// Owns the fixed pool of voices, admits or refuses each new sound, and updates those that play.
class AudioEventManager {
public:
    static void Init(int poolSize);
    static void Cleanup();
    /// Call once a frame.
    static void OnUpdate();

    /// A new event outside the pool.
    static Ref<AudioEvent> CreateAudioEventInstance();
    /// None when the sound's limits are reached or no voice can be had, which callers take as no sound.
    /// Without `AutoDelete` the caller must give the event back.
    static Ref<AudioEvent> CreateAudioEvent(AudioEventData* eventData, const Ref<Engine::Transform>& transform,
                                            EAudioEventAttributes attributes);
    static void DeleteAudioEvent(Ref<AudioEvent> event);

    static void PlayOneShot(AudioEventData* eventData, const Ref<Engine::Transform>& transform = nullptr);
    /// `delay` is the start time on the audio clock.
    static void PlayOneShot(AudioEventData* eventData, double delay, const Ref<Engine::Transform>& transform);

    static void RegisterActiveAudioEvent(const Ref<AudioEvent>& event);
    static void UnregisterActiveAudioEvent(const Ref<AudioEvent>& event);

    static int PoolSize();
    static const std::vector<Ref<AudioEvent>>& AudioEventPoolFree();
    static const std::vector<Ref<AudioEvent>>& AudioEventPoolUsed();
    static const std::vector<Ref<AudioEvent>>& ActiveAudioEvents();

private:
    static void ReplaceDestroyedVoices();
    static bool CanPlay(const AudioEventData* eventData);
};

} // namespace Korvalen::Audio
