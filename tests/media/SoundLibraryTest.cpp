/*
 * Checks the shipped sounds rather than the player: clips are rendered straight from their
 * recipes, so the levels measured are those of the samples before any playback volume or mixing.
 * One helper gathers the clips for the level checks, while the other tests read stings and tunes
 * by path.
 */
#include "engine/audio/AudioClip.h"
#include "media/audio/AudioEventData.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Korvalen::Audio {
namespace {

using SoundLibraryTest = EngineTest;
using Engine::AudioClip;

// Collects clips stored as assets and those that sound events refer to; the set keeps a clip
// shared by several events from being rendered twice. Load yields null when a path holds another
// type, so both types are tried.
std::set<const AudioClip*> AllClips() {
    std::set<const AudioClip*> clips;
    for (const std::string& path : Engine::Assets::List("Audio")) {
        if (const auto* clip = Engine::Assets::Load<AudioClip>(path)) clips.insert(clip);
        if (const auto* sound = Engine::Assets::Load<AudioEventData>(path)) {
            EXPECT_TRUE(sound->SourceData.MixerGroup) << path << " would escape the player's mute settings";
            for (const AudioEventDataClip& entry : sound->AudioDefinitions) clips.insert(entry.Clip());
        }
    }
    return clips;
}

TEST_F(SoundLibraryTest, NoSoundIsSilentClipsOrEndsInAClick) {
    const auto clips = AllClips();
    // Guards against passing on an empty or nearly empty library.
    ASSERT_GT(clips.size(), 100u);
    for (const AudioClip* clip : clips) {
        const Engine::Samples samples = clip->Recipe().Render();
        const auto loudness = Engine::Loudness::Of(samples);
        EXPECT_GT(loudness.Rms, 0.008f) << clip->Name;
        EXPECT_LT(loudness.Peak, 0.8f) << clip->Name;
        // A looping clip is exempt because its end runs on into its start.
        if (!clip->Recipe().Loop) EXPECT_LT(std::abs(samples.back().Left), 0.01f) << clip->Name;
    }
}

// The world's music stops every sting at once when it starts, this long after the music machine rang them on the way
// into another world; by then they must have died away, or they would end in a click.
TEST_F(SoundLibraryTest, TransitionStingsHaveDiedAwayWhenTheNewMusicCutsThem) {
    const std::pair<const char*, double> stings[] = {{"Audio/Sting/Subway", 0.8}, {"Audio/Sting/Tunnel", 1.2}};
    for (const auto& [path, cutSeconds] : stings) {
        const auto& sound = Engine::Assets::Require<AudioEventData>(path);
        const Engine::Samples samples = sound.AudioDefinitions.at(0).Clip()->Recipe().Render();
        const auto cut = static_cast<size_t>(cutSeconds * Engine::SampleRate);
        // If the sting were shorter than the cut, the loop below would visit no samples and the
        // check would pass without measuring anything.
        ASSERT_LT(cut, samples.size()) << path;
        float after = 0;
        for (size_t index = cut; index < samples.size(); ++index)
            after = std::max(after, std::abs(samples[index].Left));
        EXPECT_LT(after, 0.01f) << path;
    }
}

TEST_F(SoundLibraryTest, EveryVoiceOfALoopingTuneFillsWholeBars) {
    for (const std::string& path : Engine::Assets::List("Audio/Tunes")) {
        const auto& clip = Engine::Assets::Require<AudioClip>(path);
        ASSERT_GT(clip.BeatsPerMinute, 0) << path;
        if (!clip.Recipe().Loop) continue;
        for (int index = 0; const Engine::SynthPart& part : clip.Recipe().Parts) {
            const double end = part.StartSeconds + part.Notes.Steps * part.StepSeconds;
            // A bar of four beats lasts 240 / BPM seconds, 2 s at 120. The remainder is the signed
            // distance to the nearest bar line, so an end at 7.9995 s gives -0.0005 and passes,
            // where fmod would give 1.9995.
            EXPECT_NEAR(std::remainder(end, 240.0 / clip.BeatsPerMinute), 0, 1e-3) << path << ", part " << index;
            // A voice may stop on an earlier bar than the clip does, but may not outlast it.
            EXPECT_LT(end, clip.Length() + 1e-3) << path << ", part " << index;
            ++index;
        }
    }
}

} // namespace
} // namespace Korvalen::Audio
