#pragma once

#include "engine/assets/Assets.h"

namespace Korvalen::Audio {
class AbstractAudioEventData;
} // namespace Korvalen::Audio

namespace Korvalen::Brisklane {

enum class WorldMusicState { Intro, Running, Outro };

/// The three pieces of one world's music.
class WorldMusicData : public Engine::Asset {
public:
    Audio::AbstractAudioEventData* Intro = nullptr;
    Audio::AbstractAudioEventData* Running = nullptr;
    Audio::AbstractAudioEventData* Outro = nullptr;

    Audio::AbstractAudioEventData* GetMusic(WorldMusicState state) const;
    /// Ignores a missing piece; the outro cannot be replaced.
    void SetMusic(WorldMusicState state, Audio::AbstractAudioEventData* music);
};

} // namespace Korvalen::Brisklane
