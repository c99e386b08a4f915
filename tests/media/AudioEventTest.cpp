/*
 * Plays small synthesized sounds through the audio event manager and checks them by voice state,
 * source volume or the recorded samples themselves. The fixture registers the sound bank, gives
 * the manager 16 voices and hooks its update into the engine loop, so sounds advance only while a
 * test runs frames. Sounds are looked up as shared assets, so a change to one, or its instance
 * counter, is seen by everything that uses it during the test. The music tests put one track on
 * each stereo channel, which lets a recording show which track was sounding at any sample.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Loop.h"
#include "media/audio/AudioEventManager.h"
#include "media/audio/AudioEventMusicController.h"
#include "media/audio/AudioEventObject.h"
#include "media/audio/AudioMixerExtension.h"
#include "support/EngineTest.h"

namespace Korvalen::Audio {
namespace {

using Engine::SampleRate;
using Manager = AudioEventManager;

// Timings in the tests rest on these lengths: a sound that sets no Seconds lasts 1 s. Left and
// Right are noise panned fully to opposite sides, and Tone is a steady note whose level can be
// followed.
constexpr const char* Bank = R"(
Defaults: {Step: 1, Seconds: 1, Parts: [{Wave: Noise, Notes: x}]}
Plain: {}
Low: {Priority: Low}
High: {Priority: High}
Spaced: {InstanceLimit: 2, OverlappingLimitRelativeLength: 0.5}
Fading: {Loop: true, FadeOut: 1}
Cycle: {Loop: true, LoopMode: LoopCycle}
Left: {Tempo: 120, Seconds: 6, Loop: true, LoopMode: LoopCycle, Parts: [{Wave: Noise, Notes: "x:24", Pan: -1}]}
Tone: {Seconds: 2, Parts: [{Notes: "C5:2"}]}
Right: {Tempo: 120, Seconds: 6, Loop: true, Parts: [{Wave: Noise, Notes: "x:24", Pan: 1}]}
)";

class AudioEventTest : public EngineTest {
protected:
    AudioEventTest() {
        Engine::Assets::AddFile("Test.sounds", Bank);
        Manager::Init(16);
        Engine::Loop::On(Engine::Phase::Update).Add(&Manager::OnUpdate);
    }

    // Hands out the asset itself rather than a copy, so tests can change its clips or read its
    // InstanceCounter.
    static AudioEventData* Sound(const std::string& name) {
        return &Engine::Assets::Require<AudioEventData>("Test/" + name);
    }

    // Returns null when the manager refuses the sound, which the limit tests rely on. With
    // AutoDelete the voice goes back to the pool by itself once the sound is over.
    static Ref<AudioEvent> Start(const std::string& name,
                                 EAudioEventAttributes attributes = EAudioEventAttributes::AutoDelete) {
        const auto event = Manager::CreateAudioEvent(Sound(name), nullptr, attributes);
        if (event) event->Play();
        return event;
    }

    // Track 1 is started while track 2 only receives its data, ready for a later switch on the
    // beat.
    Ref<AudioEventMusicController> PlayLeftAndPrepareRight() {
        const auto music = Spawn("AudioEventMusicController: {}")->GetComponent<AudioEventMusicController>();
        music->Init();
        music->MusicSetTrackData(1, Sound("Left"));
        music->MusicSetTrackData(2, Sound("Right"));
        music->MusicPlay(1, 1, 1);
        return music;
    }
};

// Each call uses a fresh selector, so no sequence carries over from an earlier one. Select returns
// a pointer into AudioDefinitions, and subtracting the start of the vector turns it into an index.
// Resizing keeps existing entries, so a Probability set beforehand still applies.
std::vector<int> Choices(AudioEventData& data, int clipCount, int count, int userIndex = 0) {
    data.AudioDefinitions.resize(clipCount);
    ClipSelector selector;
    std::vector<int> choices;
    for (int i = 0; i < count; ++i)
        choices.push_back(static_cast<int>(selector.Select(data, userIndex) - data.AudioDefinitions.data()));
    return choices;
}

TEST_F(AudioEventTest, PlayModesChooseTheirClips) {
    using testing::ElementsAre;
    AudioEventData data;
    EXPECT_THAT(Choices(data, 3, 5), ElementsAre(0, 1, 2, 0, 1));
    data.PlayMode = EPlayMode::UserDefined;
    // Index 7 with three clips gives the last one, 2; wrapping round would have given 7 % 3 = 1.
    EXPECT_THAT(Choices(data, 3, 1, 7), ElementsAre(2));
    data.PlayMode = EPlayMode::Custom;
    data.CustomPlayModeList = {{EPlayMode::Sequential, 2}, {EPlayMode::UserDefined, 0}};
    // Two sequential picks give 0 and 1, the user-defined entry gives index 0, and then the list
    // starts over, with the sequence back at 0 instead of going on to 2.
    EXPECT_THAT(Choices(data, 3, 5), ElementsAre(0, 1, 0, 0, 1));
    data.PlayMode = EPlayMode::Probability;
    data.AudioDefinitions[1].Probability = 0;
    EXPECT_THAT(Choices(data, 3, 200), testing::Each(testing::Ne(1)));
    data.PlayMode = EPlayMode::RandomNoRepeat;
    const auto shuffled = Choices(data, 4, 200);
    // Only neighbouring picks must differ; with 200 picks from four clips, each clip may well
    // return later.
    EXPECT_EQ(std::ranges::adjacent_find(shuffled), shuffled.end());
}

TEST_F(AudioEventTest, AFullPoolEvictsOnlyLessImportantFireAndForgetSounds) {
    // One held sound, fourteen Plain and one more Low fill all 16 voices. Another Low is refused
    // because equal priority evicts nothing. High takes over the voice of the AutoDelete Low,
    // hence the same event object, and spares the held one although that is Low too. Plain then
    // finds nothing it may evict.
    const auto held = Start("Low", EAudioEventAttributes::None);
    for (int i = 0; i < 14; ++i) Start("Plain");
    const auto low = Start("Low");
    EXPECT_FALSE(Start("Low"));
    EXPECT_EQ(Start("High"), low);
    EXPECT_FALSE(Start("Plain"));
    EXPECT_TRUE(held->IsPlaying());
}

TEST_F(AudioEventTest, InstanceAndOverlapLimitsHold) {
    EXPECT_TRUE(Start("Spaced"));
    RunFor(0.25f);
    // Half of the 1 s length must pass between starts: 0.25 s is too soon, 0.6 s is enough, and
    // two instances then overlap as InstanceLimit allows.
    EXPECT_FALSE(Start("Spaced"));
    RunFor(0.35f);
    EXPECT_TRUE(Start("Spaced"));
    RunFor(1.1f);
    EXPECT_EQ(Sound("Spaced")->InstanceCounter, 0);
}

TEST_F(AudioEventTest, AThousandPlaysNeverExhaustTheVoicesEvenWhenTheirObjectsDie) {
    for (int i = 0; i < 1000; ++i) {
        const auto place = Engine::SceneObject::Create("Place");
        // Every tenth sound is tied to an object that is destroyed right after Play. If those 100
        // voices did not come back, a pool of 16 would soon run dry.
        const auto event = Manager::CreateAudioEvent(Sound("Plain"), i % 10 == 0 ? &place->GetTransform() : nullptr,
                                                     EAudioEventAttributes::AutoDelete);
        ASSERT_TRUE(event) << i;
        event->Play();
        Engine::Destroy(place);
        Frames(5);
    }
    RunFor(1.1f);
    EXPECT_EQ(Manager::AudioEventPoolFree().size(), 16u);
}

TEST_F(AudioEventTest, PlayingDuringAFadeOutCallsTheStopOff) {
    const auto event = Start("Fading", EAudioEventAttributes::None);
    event->Stop(false);
    RunFor(0.5f);
    EXPECT_NEAR(event->SourceMain->Volume, 0.5f, 0.02f);
    // Halfway through the 1 s fade, Play must cancel the pending stop as well as the fade;
    // otherwise the sound would be gone after the following second.
    event->Play();
    RunFor(1);
    EXPECT_TRUE(event->IsPlaying());
    // The time given is when the fade ends, not when it begins: with a 1 s fade, the volume is at
    // half 2.5 s into the 3.
    event->StopDelayed(AudioEvent::DspTime() + 3, false);
    RunFor(2.5f);
    EXPECT_NEAR(event->SourceMain->Volume, 0.5f, 0.05f);
    RunFor(0.6f);
    EXPECT_FALSE(event->IsPlaying());
}

TEST_F(AudioEventTest, ACycleJoinsItsClipsWithoutAGap) {
    Engine::Audio::StartRecording();
    Start("Cycle");
    // Steps of 0.037 s do not divide the 1 s clip evenly, so its end falls inside a frame and the
    // join cannot depend on frame timing.
    for (int i = 0; i < 100; ++i) Engine::Loop::Step(0.037);
    const Engine::Samples heard = Engine::Audio::StopRecording();
    // The noise repeats exactly every second, so a gap or a shift of a single sample would make
    // this comparison fail.
    for (size_t i = SampleRate; i < heard.size(); ++i) ASSERT_EQ(heard[i].Left, heard[i - SampleRate].Left) << i;
}

TEST_F(AudioEventTest, MusicSwitchesOnTheBarAlsoWhenTheNextClipIsAboutToBeQueued) {
    Engine::Audio::StartRecording();
    // At 240 beats a minute a bar of four beats lasts 1 s. The switch is requested at 4 s and due
    // on the next bar, at 5 s, one second before the 6 s clip ends.
    Sound("Left")->AudioDefinitions[0].BeatsPerMinute = 240;
    const auto music = PlayLeftAndPrepareRight();
    RunFor(4);
    music->MusicPlayOnMusicBeat(1, true, false, 2, 1, 1, true);
    RunFor(3);
    const Engine::Samples heard = Engine::Audio::StopRecording();
    for (size_t i = 0; i < heard.size(); ++i) {
        const bool isAfter = i >= 5 * SampleRate;
        ASSERT_EQ(heard[i].Left == 0, isAfter) << i;
        ASSERT_EQ(heard[i].Right != 0, isAfter) << i;
    }
}

TEST_F(AudioEventTest, AStingCallsOffATrackThatIsStillWaiting) {
    const auto music = PlayLeftAndPrepareRight();
    RunFor(0.5f);
    music->MusicPlayOnMusicBeat(1, true, false, 2, 1, 1, true);
    // The false result does not mean that the sting was turned down: it is heard below, while the
    // waiting track is dropped.
    EXPECT_FALSE(music->StingPlayOnNextMusicBeat(Sound("Plain"), 2, 1, true, false, 1, 1));
    EXPECT_FALSE(music->Tracks[2]->IsPlaying());
    RunFor(2);
    // At 120 beats a minute a bar lasts 2 s. The sting asked for at 0.5 s starts at 2 s, so at 2.5
    // s it is 0.5 s in.
    EXPECT_NEAR(music->Stings.at(0)->GetSourceTime(), 0.5, 1e-4);
    RunFor(1);
    EXPECT_TRUE(music->Stings.empty());
}

// New music cuts every sting short. One that stopped dead would click, so it fades within a few frames instead.
TEST_F(AudioEventTest, StingsThatTheMusicCutsFadeOutQuicklyWithoutAJump) {
    const auto music = Spawn("AudioEventMusicController: {}")->GetComponent<AudioEventMusicController>();
    music->Init();
    Engine::Audio::StartRecording();
    music->StingPlay(Sound("Tone"), 1, 1);
    RunFor(0.5f);
    // The first recording only shows that the tone had been running; restarting it here makes the
    // second one begin exactly at the cut.
    const size_t cut = Engine::Audio::StopRecording().size();
    Engine::Audio::StartRecording();
    music->StopAllStings();
    RunFor(0.3f);
    const Engine::Samples after = Engine::Audio::StopRecording();

    // The loudest sample of each 5 ms, a little more than two periods of the tone.
    constexpr size_t Window = SampleRate / 200;
    std::vector<float> levels;
    for (size_t start = 0; start + Window <= after.size(); start += Window) {
        float level = 0;
        for (size_t i = start; i < start + Window; ++i) level = std::max(level, std::abs(after[i].Left));
        levels.push_back(level);
    }
    ASSERT_GT(cut, SampleRate / 4);
    ASSERT_GT(levels.size(), 40u);
    EXPECT_GT(levels[1], 0.5f * levels[0]) << "stopped dead";
    // No window may fall by more than 35% of the starting level, which rules out a jump later in
    // the fade too. The size check above also keeps levels[30] in range.
    for (size_t i = 1; i < levels.size(); ++i) EXPECT_LT(levels[i - 1] - levels[i], 0.35f * levels[0]) << i;
    EXPECT_LT(levels[30], 0.001f) << "still sounding 150 ms after the cut";
    EXPECT_TRUE(music->Stings.empty());
}

TEST_F(AudioEventTest, TheRunMusicGoesFromItsIntroIntoItsThemeForGood) {
    const auto info = std::make_shared<AudioEventInfo>();
    auto* intro = Engine::Assets::Load<AudioEventData>("Audio/Music/RunIntro");
    Manager::CreateAudioEvent(intro, nullptr, EAudioEventAttributes::None)->PlayFullArg(true, 0, info, 0, true, false);
    // The waits add up, so the clip is checked at 1 s, 5 s and 46 s.
    for (const auto& [seconds, clip] : {std::pair(1.0f, "RunIntro"), {4.0f, "RunLoop"}, {41.0f, "RunLoop"}}) {
        RunFor(seconds);
        EXPECT_EQ(info->CurrentClip->Name, clip);
    }
}

TEST_F(AudioEventTest, APersistentHandleOwnsItsSoundThroughCopiesAndMoves) {
    AudioEventObject handle;
    handle.AudioEventData = Sound("Fading");
    EXPECT_THROW(handle.Stop(), Engine::InvalidOperationError);
    handle.IsPersistent = true;
    handle.Play();
    // Playing a persistent handle again reuses its sound, so the counter stays at 1.
    handle.Play();
    EXPECT_EQ(Sound("Fading")->InstanceCounter, 1);
    // A copy takes the settings but not the running sound, and destroying the copy leaves that
    // sound alone.
    EXPECT_FALSE(AudioEventObject(handle).IsPlaying());
    {
        const AudioEventObject moved(std::move(handle));
        EXPECT_TRUE(moved.IsPlaying());
        // Moving hands the sound over. When the new owner leaves this block the sound fades for 1
        // s, so the counter is back at 0 after 1.1 s.
        EXPECT_FALSE(handle.IsPlaying());
    }
    RunFor(1.1f);
    EXPECT_EQ(Sound("Fading")->InstanceCounter, 0);
}

TEST_F(AudioEventTest, MutesAreCounted) {
    auto* mixer = &Engine::AudioMixer::Default();
    const auto levelAfter = [&](bool mute, float seconds) {
        AudioMixerExtension::Mute(mixer, "Music", mute);
        RunFor(seconds);
        return *mixer->GetFloat("Music");
    };
    EXPECT_NEAR(levelAfter(true, 0.3f), -32, 0.1);
    EXPECT_EQ(levelAfter(true, 0.5f), -80);
    EXPECT_EQ(levelAfter(false, 1), -80);
    EXPECT_EQ(levelAfter(false, 1), 0);
    // An unmute too many must not push the count below zero, or the mute that follows would only
    // bring it back to zero and leave the group audible.
    EXPECT_EQ(levelAfter(false, 1), 0);
    EXPECT_EQ(levelAfter(true, 1), -80);
}

// A group that sits below its parent keeps its own level through a mute, and an unmute that no mute asked for leaves
// it alone.
TEST_F(AudioEventTest, UnmutingReturnsToTheGroupsOwnLevel) {
    Engine::AudioMixer mixer;
    mixer.Groups = {{.Name = "Effects", .Level = -3}};
    AudioMixerExtension::Mute(&mixer, "Effects", false);
    RunFor(1);
    EXPECT_EQ(*mixer.GetFloat("Effects"), -3);
    AudioMixerExtension::Mute(&mixer, "Effects", true);
    RunFor(1);
    EXPECT_EQ(*mixer.GetFloat("Effects"), Engine::AudioMixer::Silence);
    AudioMixerExtension::Mute(&mixer, "Effects", false);
    RunFor(1);
    EXPECT_EQ(*mixer.GetFloat("Effects"), -3);
}

} // namespace
} // namespace Korvalen::Audio
