#pragma once

#include "engine/core/Dep.h"
#include "foundation/util/ActiveComponent.h"
#include "services/audio/WorldMusicData.h"

namespace Korvalen::Engine {
class AudioListener;
class AudioMixer;
} // namespace Korvalen::Engine

namespace Korvalen::Audio {
class AudioEventMusicController;
} // namespace Korvalen::Audio

namespace Korvalen::Brisklane {

class BaseGameState;
class BrskGameStateManager;
class ServiceRunnerMovement;
class ServiceRuns;
class ServiceWorld;
class TutorialManager;

enum class AudioListenerMode { Default, Builder, PowerUpHelmet, HeadStart, Sewer };
enum class MusicState { Ignore = -1, None, Home, Builder, Play, Outro, TransitionSubway, TransitionTunnel, StopAll };
enum class CrowdState { Silent, Quiet, Loud };

/// The game's sound settings and mutes, its music, and the listener that follows the runner.
///
/// The game only selects a `MusicState`; the music machine's events then call the operations that play (see
/// docs/content/music.md). World music alternates between two tracks, so that a piece can start on the bar of the last.
class GameAudioEventManager : public Enterprise::ActiveComponent {
public:
    using AudioListenerMode = Brisklane::AudioListenerMode;
    using MusicState = Brisklane::MusicState;
    using CrowdState = Brisklane::CrowdState;

    Ref<Audio::AudioEventMusicController> MusicController;
    Ref<Engine::AudioListener> AudioListenerDefault;
    Ref<Engine::AudioListener> AudioListenerBuilder;
    Ref<Engine::AudioListener> AudioListenerPowerUpHelmet;
    Ref<Engine::AudioListener> AudioListenerHeadStart;
    Ref<Engine::AudioListener> AudioListenerSewer;
    Engine::AudioMixer* Mixer = nullptr;

    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskGameStateManager> GameStateManager;
    /// Tells the world that the runner is in.
    Dep<ServiceRuns> RunnerManager;

    /// What the active listener follows.
    Ref<Engine::Transform> AudioListenerPosition;
    /// The world's music must not start until it is forced.
    bool WaitingForManualWorldMusicPlay = false;

    void Init();
    void OnUpdate();
    void OnAppResume();
    void SetMixer(Engine::AudioMixer* mixer) { Mixer = mixer; }

    // The player's settings.
    bool SettingsMuteMusic() const { return _muteMusic; }
    bool SettingsMuteSfx() const { return _muteSfx; }
    void SetSettingsMuteMusic(bool mute);
    void SetSettingsMuteSfx(bool mute);
    void SaveUserPrefs() const;

    // Mutes are counted: true adds one and false lifts one, so pair them.
    void SetGameMuteSfx(bool mute) { Mute("SFX", mute); }
    void SetGameMuteSfxGame(bool mute) { Mute("SFXGame", mute); }
    void SetGameMuteMusic(bool mute) { Mute("Music", mute); }
    void SetGameMuteLoopableMusic(bool mute) { Mute("LoopableMusic", mute); }
    void SetGameMuteSfxGameOneshotVoice(bool mute) { Mute("SFXGameOneshotVoice", mute); }
    void SetGameMuteSfxGameOneshotVoiceBuilder(bool mute) { Mute("SFXGameOneshotVoiceBuilder", mute); }
    void SetGameMuteSfxIntroHeadStart(bool mute) { Mute("SFXIntroHeadStart", mute); }
    bool IsSfxMuted() const { return IsMuted("SFX"); }
    bool IsGameMusicMuted() const { return IsMuted("Music"); }
    bool GameMuteSfxGameOneshotVoice() const { return IsMuted("SFXGameOneshotVoice"); }
    bool GameMuteSfxGameOneshotVoiceBuilder() const { return IsMuted("SFXGameOneshotVoiceBuilder"); }
    bool GameMuteSfxIntroHeadStart() const { return IsMuted("SFXIntroHeadStart"); }

    void SetMusicState(MusicState state);
    /// Starts the world's music at once, without the lead-in of an endless run.
    void SetAndPlayMusicState(MusicState state);
    void SetCrowdState(CrowdState state);

    /// These prepare the idle track; nothing plays yet.
    void SetWorldMusic(ServiceWorld* world);
    void SetWorldMusic(WorldMusicData* music);
    void GameMusicChangeWorld();
    void SetWorldMusicTypeIntro() { _worldMusicState = WorldMusicState::Intro; }
    /// Starts the prepared track on the next bar of the playing one.
    void GameMusicPlay(bool forcePlay = false);
    void GameMusicOutro();
    void PlayMusicStingerAndStopMusic(Audio::AbstractAudioEventData* stinger, float volume, float pitch);
    int ActiveMusicTrack() const { return _activeMusicTrack; }
    int GetNextActiveMusicTrack() const { return _activeMusicTrack == 1 ? 2 : 1; }
    void ChangeActiveMusicTrack() { _activeMusicTrack = GetNextActiveMusicTrack(); }

    /// Lets the runner's crashes, falls and tunnels change the music.
    void RegisterDelegates(ServiceRunnerMovement& kinematics);

    /// An index that is no `AudioListenerMode` keeps the current listener.
    void ActivateAudioListener(int index);
    void ActivateAudioListener(AudioListenerMode mode) { ActivateAudioListener(static_cast<int>(mode)); }
    void SetAudioListenerTransform(const Ref<Engine::Transform>& target) { AudioListenerPosition = target; }

protected:
    void OnFirstFrame() override;

private:
    void Mute(std::string_view group, bool mute);
    bool IsMuted(std::string_view group) const;
    void OnGameStateEnter(BaseGameState* previousState, const Payload& data);
    void OnRunInterrupted();
    void StepMusicMachine();

    Ref<Engine::AudioListener> _activeAudioListener;
    bool _muteMusic = false;
    bool _muteSfx = false;
    int _musicStateParameter = -1;
    int _multiplayerStartParameter = -1;
    int _crowdStateParameter = -1;
    int _activeMusicTrack = 1;
    WorldMusicData* _nextWorldMusic = nullptr;
    WorldMusicState _worldMusicState = WorldMusicState::Intro;
};

} // namespace Korvalen::Brisklane
