#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"

namespace Korvalen::Engine {
class AudioClip;
}

namespace Korvalen::Enterprise {

/// One alternative of a hub sound.
struct HubMapAudioClipData {
    Engine::AudioClip* Clip = nullptr;
    float Volume = 1;
    float Pitch = 1;
};

/// A hub sound: one or more clips to choose from, looping or not, and how it fades with distance when placed.
class HubMapAudioEventData : public Engine::Asset {
public:
    bool Loop = false;
    std::vector<HubMapAudioClipData> Clips;
    /// For a bank-based mixer; nothing here reads it.
    std::string FmodEventPath;
    float MinDistance = 0;
    float MaxDistance = 30;
    Engine::AudioRolloffMode RolloffMode = Engine::AudioRolloffMode::Linear;

    const std::string& EventName() const { return Name; }
    /// A clip at random, never the one chosen last while there are two or more.
    const HubMapAudioClipData& GetRandomClipData();

private:
    int _lastPlayedIndex = -1;
};

} // namespace Korvalen::Enterprise
