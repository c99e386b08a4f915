/*
 * Starts sounds through one player component and counts the audio sources on its scene object that
 * are still playing, once for a burst of effects and once around a fade.
 */
#include "foundation/game/MainAudioPlayer.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace Korvalen {
namespace {

class MainAudioPlayerTest : public EngineTest {
protected:
    static MainAudioPlayer::Sound AnySound() { return "Audio/Tunes/RunLoop"; }

    auto PlayingSources() const {
        return std::ranges::count_if(Player->Owner().GetComponents<Engine::AudioSource>(),
                                     [](const auto& source) { return source->IsPlaying(); });
    }

    Ref<MainAudioPlayer> Player = Engine::SceneObject::Create("Player")->AddComponent<MainAudioPlayer>();
};

TEST_F(MainAudioPlayerTest, ThePoolOfEffectsIsBounded) {
    // No time runs between the calls, so 20 requests compete for the 8 sources.
    for (int sound = 0; sound < 20; ++sound) Player->PlayOneShotSoundSFX(AnySound());
    EXPECT_EQ(PlayingSources(), 8);
}

TEST_F(MainAudioPlayerTest, AStoppedLayerFadesOutWhileTheNextSoundPlays) {
    Player->AnimationSoundPlay(AnySound(), true);
    Player->AnimationSoundStop(0.5f);
    Player->AnimationSoundPlay(AnySound(), true);
    // At 0.25 s the half-second fade is midway and both sources play; by 1.25 s it is over.
    RunFor(0.25f);
    EXPECT_EQ(PlayingSources(), 2);
    RunFor(1);
    EXPECT_EQ(PlayingSources(), 1);
}

} // namespace
} // namespace Korvalen
