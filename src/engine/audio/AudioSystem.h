#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace Korvalen::Engine {

/// The state behind `Audio` and the sources; private to this folder.
class AudioSystem {
public:
    std::vector<Ref<AudioSource>> Sources;
    std::vector<Ref<AudioListener>> Listeners;
    std::unique_ptr<AudioDevice> Device;
    std::optional<Samples> Recording;

    static AudioSystem& Get();

    /// In frames.
    int64_t Clock() const { return _clock; }
    uint64_t NewVoiceId() { return ++_lastVoiceId; }
    /// Plays all sources up to this time.
    void AdvanceTo(int64_t clock);

private:
    void RefreshVoice(AudioSource& source) const;
    void Record(std::vector<Voice>& voices, int64_t frames);

    int64_t _clock = 0;
    uint64_t _lastVoiceId = 0;
    std::vector<Voice> _audible;
};

} // namespace Korvalen::Engine
