/*
 * Maps each `WorldMusicState` to one of the asset's pieces, for reading and for replacing.
 */
#include "services/audio/WorldMusicData.h"

#include "engine/assets/Describe.h"
#include "media/audio/AudioEventData.h"

namespace Korvalen::Brisklane {

DESCRIBE(WorldMusicData, Engine::Asset) {
    FIELD(Intro);
    FIELD(Running);
    FIELD(Outro);
}

Audio::AbstractAudioEventData* WorldMusicData::GetMusic(WorldMusicState state) const {
    switch (state) {
    case WorldMusicState::Intro: return Intro;
    case WorldMusicState::Running: return Running;
    case WorldMusicState::Outro: return Outro;
    }
    // Reached only by a number that is none of the three states.
    throw Engine::OutOfRangeError("state");
}

void WorldMusicData::SetMusic(WorldMusicState state, Audio::AbstractAudioEventData* music) {
    // Tested first, so a null piece for `Outro` returns quietly while a real one throws.
    if (!music) return;
    if (state != WorldMusicState::Intro && state != WorldMusicState::Running) throw Engine::OutOfRangeError("state");
    (state == WorldMusicState::Intro ? Intro : Running) = music;
}

} // namespace Korvalen::Brisklane
