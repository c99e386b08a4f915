/*
 * Plays the game's music assets through a GameAudioEventManager and checks which tunes sound after
 * a change of state. HeardAfter sets the state, runs frames together with audio updates, and lists
 * the tracks still playing. World music is assigned before the Play state asks for it. Other tests
 * check the mute flags, and compare the tunes of the world configs without playing them.
 */
#include "media/audio/AudioEvent.h"
#include "media/audio/AudioEventData.h"
#include "media/audio/AudioEventManager.h"
#include "media/audio/AudioEventMusicController.h"
#include "player/TutorialManager.h"
#include "runner/world/WorldConfig.h"
#include "services/audio/GameAudioEventManager.h"
#include "support/DesktopTest.h"

#include <map>

namespace Korvalen::Brisklane {

namespace {

using testing::ElementsAre;

/// Plays the shipped music machine.
class MusicTest : public DesktopTest {
protected:
    MusicTest() {
        Audio::AudioEventManager::Init(8);
        Sound = Engine::Instantiate(
            Ref<GameAudioEventManager>(&Engine::Assets::Require<GameAudioEventManager>("Main/Services")));
        // Assigned before the first frames run, so that whatever those frames call on the manager
        // already finds the tutorials.
        Sound->TutorialManager = &Tutorials;
        Frames(2);
    }

    /// The names of the tunes on the tracks, once fades and bars have had their time.
    std::vector<std::string> HeardAfter(MusicState state) {
        Sound->SetMusicState(state);
        // A track that is still fading out may count as playing and would add a second name to the
        // list, so the wait has to outlast the change.
        for (int frame = 0; frame < 240; ++frame) {
            Frames();
            Audio::AudioEventManager::OnUpdate();
        }
        std::vector<std::string> tunes;
        for (const auto& track : Sound->MusicController->Tracks) {
            // EventData is read only on a playing track. The names keep the order of the tracks,
            // which ElementsAre compares too.
            if (track->IsPlaying()) tunes.push_back(track->EventData()->Name);
        }
        return tunes;
    }

    TutorialManager Tutorials;
    Ref<GameAudioEventManager> Sound;
};

TEST_F(MusicTest, FollowsThePlayerFromHomeThroughACrashAndBack) {
    EXPECT_THAT(HeardAfter(MusicState::Home), ElementsAre("Home"));
    EXPECT_THAT(HeardAfter(MusicState::Builder), ElementsAre("Builder"));
    Sound->SetWorldMusic(Engine::Assets::Load<WorldMusicData>("Music/Worlds/Run"));
    EXPECT_THAT(HeardAfter(MusicState::Play), ElementsAre("RunIntro"));
    EXPECT_THAT(HeardAfter(MusicState::Outro), ElementsAre());
    // Play after Outro begins with the intro again.
    EXPECT_THAT(HeardAfter(MusicState::Play), ElementsAre("RunIntro"));
    EXPECT_THAT(HeardAfter(MusicState::StopAll), ElementsAre());
    EXPECT_THAT(HeardAfter(MusicState::Home), ElementsAre("Home"));
}

TEST_F(MusicTest, MusicThatWaitsStartsOnlyWhenForced) {
    Sound->SetWorldMusic(Engine::Assets::Load<WorldMusicData>("Music/Worlds/Chase"));
    Sound->WaitingForManualWorldMusicPlay = true;
    EXPECT_THAT(HeardAfter(MusicState::Play), ElementsAre());
    Sound->GameMusicPlay(true);
    // None is passed only to let the frames run; the tune forced by GameMusicPlay has to survive
    // it.
    EXPECT_THAT(HeardAfter(MusicState::None), ElementsAre("ChaseIntro"));
}

TEST_F(MusicTest, TheMusicSettingHoldsOneMuteThatDialogsCannotLift) {
    Sound->SetSettingsMuteMusic(true);
    // Set twice but lifted once below: repeated calls from the settings must not add up to two
    // mutes.
    Sound->SetSettingsMuteMusic(true);
    Sound->SetGameMuteMusic(true);
    Sound->SetGameMuteMusic(false);
    EXPECT_TRUE(Sound->IsGameMusicMuted());
    Sound->SetSettingsMuteMusic(false);
    EXPECT_FALSE(Sound->IsGameMusicMuted());
}

// Away from the main street every world, and each fight, has a theme of its own: none can be mistaken for another by
// ear.
TEST_F(MusicTest, EveryWorldAwayFromTheMainStreetPlaysATuneOfItsOwn) {
    const auto* mainStreet = Engine::Assets::Load<WorldMusicData>("Music/Worlds/Run");
    std::map<const Audio::AbstractAudioEventData*, std::string> players;
    for (const std::string& path : Engine::Assets::List("Worlds")) {
        const auto* world = Engine::Assets::Load<WorldConfig>(path);
        if (!world || world->Music == mainStreet) continue;
        ASSERT_TRUE(world->Music) << path;
        const auto* tune = world->Music->GetMusic(WorldMusicState::Running);
        ASSERT_TRUE(tune) << path;
        // The map is keyed by the tune's address. When the tune is already there, emplace changes
        // nothing and returns the earlier entry, so the message can name the world that had it
        // first.
        const auto [player, isNew] = players.emplace(tune, path);
        EXPECT_TRUE(isNew) << path << " plays the tune of " << player->second;
    }
    // Without a least count the test would pass on an empty list of worlds, as the loop would
    // check nothing.
    EXPECT_GE(players.size(), 16u);
}

} // namespace

} // namespace Korvalen::Brisklane
