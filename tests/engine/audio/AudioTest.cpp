/*
 * Checks sound from score text to mixed samples: parsing notes, rendering a recipe, scheduling
 * sources, scaling their level and pulling voices through the mixer. Noise serves as the test
 * signal because every sample of it sounds, so the first and last non-zero samples mark exactly
 * where a source began and ended. The AudioTest cases record the mix while the engine runs frames;
 * the score, synthesiser and voice mixer are tested directly.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace Korvalen::Engine {
namespace {

// Gives the first sounding sample and the one after the last, judged by the left channel. Silence
// inside the range is not noticed, and a wholly silent recording gives {size, 0}.
std::pair<int64_t, int64_t> SoundingRange(const Samples& samples) {
    const auto sounds = [](const StereoFrame& frame) { return frame.Left != 0; };
    return {std::ranges::find_if(samples, sounds) - samples.begin(),
            std::find_if(samples.rbegin(), samples.rend(), sounds).base() - samples.begin()};
}

class AudioTest : public EngineTest {
protected:
    /// A second of noise, which has no silent sample.
    Ref<AudioSource> NoiseSource() {
        Assets::AddFile("Noise.synth", "{Step: 1, Seconds: 1, Loop: true, Parts: [{Wave: Noise, Notes: x}]}");
        return Spawn("AudioSource: {Clip: Noise, PlayOnCreated: false, Output: SFXGame}")->GetComponent<AudioSource>();
    }

    // The source must already be playing. Recording starts and stops around the run, so the
    // loudness covers just these seconds.
    static Loudness Listen(float seconds) {
        Audio::StartRecording();
        RunFor(seconds);
        return Loudness::Of(Audio::StopRecording());
    }
};

TEST(ScoreTest, ReadsLengthsChordsRestsAndGroups) {
    // A4 lasts 1.5 and the rest 0.5, so the chord starts at 2, both its notes together. The group
    // follows at 3 and is played twice, raised by 12: F#3 goes from 54 to 66, and the unpitched x
    // counts as 60 and becomes 72.
    const Score score = Score::Parse("A4:1.5 .:0.5 | [C4 Eb4]! (F#3 x?)+12*2");
    std::vector<std::pair<int, float>> notes;
    for (const Note& note : score.Notes) notes.emplace_back(note.Key, note.Start);
    EXPECT_EQ(notes, (decltype(notes){{69, 0}, {60, 2}, {63, 2}, {66, 3}, {72, 4}, {66, 5}, {72, 6}}));
    EXPECT_EQ(score.Steps, 7);
    for (const char* bad : {"H4", "C", "(C4", "C4)", "[C4", "C4:"}) EXPECT_THROW(Score::Parse(bad), FormatError) << bad;

    // A count is whole and within what a score needs, and a length a number that a step can be: no figure is cut to
    // another, wraps, or fills the memory with notes.
    EXPECT_EQ(Score::Parse("C4*256").Notes.size(), 256u);
    EXPECT_EQ(Score::Parse("(C4)+96").Notes.at(0).Key, 60 + 96);
    EXPECT_EQ(Score::Parse("C4:4096").Steps, 4096);
    const std::string digits(50, '9');
    for (const std::string& bad :
         std::vector<std::string>{"C4*2.5", "C4*257", "C4*1000000000", "C4*" + digits, "(C4)+2.5", "(C4)+97",
                                  "(C4)-" + digits, "C4:4097", "C4:" + digits, "C4:" + digits + "." + digits})
        EXPECT_THROW(Score::Parse(bad), FormatError) << bad;
}

TEST(SynthesiserTest, PlaysInTune) {
    const SynthRecipe recipe{.Parts = {{.Oscillators = {{}}, .Notes = Score::Parse("A4"), .StepSeconds = 1}},
                             .Seconds = 1};
    const Samples samples = recipe.Render();
    int cycles = 0;
    // Counts each fall from above zero to zero or below, once per cycle, so one second of A4 gives
    // about 440.
    for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1].Left > 0 && samples[i].Left <= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST_F(AudioTest, ScheduledStartAndEndFallOnTheirSamples) {
    const auto source = NoiseSource();
    Audio::StartRecording();
    source->PlayScheduled(0.5);
    source->SetScheduledEndTime(0.9);
    Frames(3);
    // Moves a start that is already scheduled but not yet reached. The samples 12345 and 30001
    // must be hit exactly, so rounding to a frame would show.
    source->SetScheduledStartTime(FramesToSeconds(12345));
    source->SetScheduledEndTime(FramesToSeconds(30001));
    // A source that is waiting for its start already counts as playing.
    EXPECT_TRUE(source->IsPlaying());
    RunFor(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(SoundingRange(Audio::StopRecording()), (std::pair<int64_t, int64_t>(12345, 30001)));
}

TEST_F(AudioTest, SourcesKeepTimeWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    // The environment belongs to the whole process, so the variable is cleared before other tests
    // can meet it.
    unsetenv("SDL_AUDIODRIVER");

    const auto source = NoiseSource();
    source->Pitch = 2;
    source->Loop = true;
    source->SetTime(0.25);
    source->Play();
    RunFor(0.5f);
    // Half a second at double pitch covers one second, a whole round of the clip, and ends where
    // it began at 0.25.
    EXPECT_NEAR(source->Time(), 0.25, 1e-4);
    source->Loop = false;
    // 0.4 seconds at double pitch adds 0.8 and passes the end at 1, which stops a source that no
    // longer loops.
    RunFor(0.4f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, GroupsSnapshotsAndDistanceScaleTheLevel) {
    const auto source = NoiseSource();
    source->Output = AudioMixer::Default().FindGroup("SFX");
    source->Loop = true;
    source->Play();
    const float full = Listen(1).Rms;

    AudioMixer::Default().SetFloat("SFX", -20);
    // -20 decibels is a tenth of the amplitude.
    EXPECT_NEAR(Listen(1).Rms, full / 10, 1e-4);

    source->Output = AudioMixer::Default().FindGroup("LoopableMusic");
    AudioMixer::Default().FindSnapshot("Tunnel").TransitionTo(0.5f);
    // The snapshot fades in over half a second; listening sooner would average the fade into the
    // level.
    RunFor(0.5f);
    EXPECT_NEAR(Listen(1).Rms, full / 2, 1e-3);

    // Without a group, neither the -20 set above nor the snapshot applies, so distance alone
    // changes the level: at 75 of 100 a quarter is left.
    source->Output = {};
    source->SpatialBlend = 1;
    source->MinDistance = 0;
    source->MaxDistance = 100;
    Spawn("{position: [0, 0, 75], AudioListener: {}}");
    EXPECT_NEAR(Listen(1).Rms, full / 4, 1e-4);
}

TEST(VoiceMixerTest, TheStreamRunsOnThroughALongFrameAndEndsWhereTheGameStoppedIt) {
    constexpr int64_t Lag = 100;
    const auto buffer = std::make_shared<SampleBuffer>();
    buffer->Frames.assign(SampleRate, {0.5f, 0.5f});
    buffer->IsReady = true;
    VoiceMixer mixer(Lag);
    const Voice voice{.Id = 1, .Buffer = buffer, .Length = SampleRate, .Gain = {1, 1}};
    Samples output(30000);

    mixer.Publish(0, 0, {voice});
    // Asks for 20000 samples when the game has published only its state at 0, so the mixer must
    // carry the voice on by itself.
    mixer.Pull(std::span(output).first(20000));
    mixer.Publish(0, 20000, {voice});
    // The game stops the voice at 21000, which the lag moves to 21100 in the output.
    mixer.Publish(21000, 21000, {});
    mixer.Pull(std::span(output).subspan(20000));
    EXPECT_EQ(SoundingRange(output), (std::pair<int64_t, int64_t>(Lag, 21000 + Lag)));
    // The range alone would hide a gap between the two pulls; counting 21000 samples at exactly
    // 0.5 proves the tone unbroken.
    EXPECT_EQ(std::ranges::count(output, 0.5f, &StereoFrame::Left), 21000);
}

} // namespace
} // namespace Korvalen::Engine
