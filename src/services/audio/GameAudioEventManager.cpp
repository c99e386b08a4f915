/*
 * Applies the player's mutes to the mixer, sends state numbers to the music machine, and keeps one
 * audio listener at a target's position. World music moves in two steps: `SetWorldMusic` loads a
 * piece on the idle track, then `GameMusicPlay` starts that track and makes it the active one.
 * `OnFirstFrame` has to run before a music or crowd state is set, because it looks up the
 * machine's parameters. `Init` loads the saved settings and subscribes to the game's state
 * changes.
 */
#include "services/audio/GameAudioEventManager.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "backend/persistence/UserPrefs.h"
#include "engine/assets/Describe.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "flow/BrskGameStateManager.h"
#include "media/audio/AudioEventMusicController.h"
#include "media/audio/AudioMixerExtension.h"
#include "platform/native/plugins/DevicePlugins.h"
#include "player/TutorialManager.h"
#include "services/ServiceSources.h"

#include <utility>

namespace Korvalen::Brisklane {

namespace {

constexpr const char* MuteSfxKey = "Kv.GameAudio.Mute.Sfx";
constexpr const char* MuteMusicKey = "Kv.GameAudio.Mute.MusicSongs";

} // namespace

// `Ignore` is -1, so `None` is 0 and `Play` is 3. The music machine receives these numbers, so a
// new value in the middle would shift the ones after it.
DESCRIBE_ENUM(MusicState, Ignore, None, Home, Builder, Play, Outro, TransitionSubway, TransitionTunnel, StopAll);
DESCRIBE_ENUM(CrowdState, Silent, Quiet, Loud);

DESCRIBE(GameAudioEventManager, Enterprise::ActiveComponent) {
    REQUIRED(MusicController);
    FIELD(AudioListenerDefault);
    FIELD(AudioListenerBuilder);
    FIELD(AudioListenerPowerUpHelmet);
    FIELD(AudioListenerHeadStart);
    FIELD(AudioListenerSewer);
    REQUIRED(Mixer);
    METHOD(GameMusicPlay);
    METHOD(GameMusicOutro);
    METHOD(GameMusicChangeWorld);
    METHOD(SetWorldMusicTypeIntro);
}

void GameAudioEventManager::OnFirstFrame() {
    MusicController->Init();
    const auto& machine = *MusicController->Machine;
    // The parameters are found by name once and then used by index; until this has run the indices
    // are -1.
    _musicStateParameter = machine.FindParameterIndex("MusicState");
    _multiplayerStartParameter = machine.FindParameterIndex("MultiplayerMusicStart");
    _crowdStateParameter = machine.FindParameterIndex("CrowdState");
}

void GameAudioEventManager::Init() {
    _muteSfx = UserPrefs::GetBool(MuteSfxKey, _muteSfx);
    _muteMusic = UserPrefs::GetBool(MuteMusicKey, _muteMusic);
    // Applied straight to the mixer, because the fields already hold the loaded values and the
    // `SetSettingsMute` methods would see no change and do nothing.
    Audio::AudioMixerExtension::Mute(Mixer, "SFX", _muteSfx, true);
    Audio::AudioMixerExtension::Mute(Mixer, "Music", _muteMusic, true);

    // Removed before it is added, so that a second `Init` does not leave two handlers.
    GameStateManager->OnStateEnter.Remove(this, &GameAudioEventManager::OnGameStateEnter);
    GameStateManager->OnStateEnter.Add(this, &GameAudioEventManager::OnGameStateEnter);
    ActivateAudioListener(AudioListenerMode::Default);
    AudioPlugin::ForceToSpeaker();
}

void GameAudioEventManager::OnAppResume() {
    AudioPlugin::ForceToSpeaker();
}

void GameAudioEventManager::OnGameStateEnter(BaseGameState*, const Payload&) {
    AudioPlugin::ForceToSpeaker();
    // The wait belongs to the state being left; if it stayed set, unforced calls of
    // `GameMusicPlay` would go on being ignored.
    WaitingForManualWorldMusicPlay = false;
}

// Settings and mutes

void GameAudioEventManager::Mute(std::string_view group, bool mute) {
    Audio::AudioMixerExtension::Mute(Mixer, group, mute);
}

bool GameAudioEventManager::IsMuted(std::string_view group) const {
    return Audio::AudioMixerExtension::IsMuted(Mixer, group);
}

// A setting holds exactly one of the counted mutes, however often it is set to the same value.
void GameAudioEventManager::SetSettingsMuteMusic(bool mute) {
    // With the setting off, a first call with true finds the old value false and adds a mute; a
    // second finds true and adds none.
    if (std::exchange(_muteMusic, mute) != mute) SetGameMuteMusic(mute);
}

void GameAudioEventManager::SetSettingsMuteSfx(bool mute) {
    if (std::exchange(_muteSfx, mute) != mute) SetGameMuteSfx(mute);
}

// The setters change only the fields and the mixer, so a changed setting is lost on exit unless
// this is called.
void GameAudioEventManager::SaveUserPrefs() const {
    UserPrefs::SetBool(MuteSfxKey, _muteSfx);
    UserPrefs::SetBool(MuteMusicKey, _muteMusic);
    UserPrefs::Save();
}

// The music machine

/// A small step, so that the transition is taken in this frame.
void GameAudioEventManager::StepMusicMachine() {
    MusicController->Machine->CustomUpdate(0.01f);
}

void GameAudioEventManager::SetMusicState(MusicState state) {
    // Set before the step, since it is the step that lets the machine act on the new value.
    MusicController->Machine->SetIntTriggerParameter(_musicStateParameter, static_cast<int>(state));
    StepMusicMachine();
}

void GameAudioEventManager::SetAndPlayMusicState(MusicState state) {
    // Goes in before `SetMusicState`, whose step must find both parameters set.
    MusicController->Machine->SetBoolTriggerParameter(_multiplayerStartParameter);
    SetMusicState(state);
}

void GameAudioEventManager::SetCrowdState(CrowdState state) {
    MusicController->Machine->SetIntParameter(_crowdStateParameter, static_cast<int>(state));
    StepMusicMachine();
}

void GameAudioEventManager::RegisterDelegates(ServiceRunnerMovement& kinematics) {
    for (Event<>* interruption : {&kinematics.CrashStarted(), &kinematics.FallStarted()}) {
        // Clearing first lets the same runner be registered again without `Outro` being requested
        // twice for one crash.
        interruption->RemoveAll(this);
        interruption->Add(this, &GameAudioEventManager::OnRunInterrupted);
    }
    kinematics.TunnelTransitionStarted().RemoveAll(this);
    kinematics.TunnelTransitionStarted().Add(this, [this] { SetMusicState(MusicState::TransitionTunnel); });
}

void GameAudioEventManager::OnRunInterrupted() {
    MusicController->Machine->ResetTriggerParameter(_musicStateParameter);
    SetMusicState(MusicState::Outro);
}

// World music

void GameAudioEventManager::SetWorldMusic(ServiceWorld* world) {
    SetWorldMusic(Need(world).MusicOfActiveReskin());
}

void GameAudioEventManager::SetWorldMusic(WorldMusicData* music) {
    _nextWorldMusic = music;
    // Goes to the track that is not playing: with track 1 active, the piece is loaded on track 2.
    // `_worldMusicState` decides whether it is the intro or the running piece.
    MusicController->MusicSetTrackData(GetNextActiveMusicTrack(), Need(music).GetMusic(_worldMusicState));
}

void GameAudioEventManager::GameMusicChangeWorld() {
    ServiceWorld& world = RunnerManager->CurrentRunWorld();
    // The flag is only raised here, never lowered; the piece is prepared in both cases, so a
    // forced play finds it ready.
    if (!world.PlaysMusicOnEnter()) WaitingForManualWorldMusicPlay = true;
    SetWorldMusic(&world);
}

void GameAudioEventManager::GameMusicPlay(bool forcePlay) {
    // An ignored call changes nothing, so the prepared piece stays on the idle track.
    if (WaitingForManualWorldMusicPlay && !forcePlay) return;
    WaitingForManualWorldMusicPlay = false;
    // Remembered before the state moves on, because the play call still needs it. The piece about
    // to start was chosen earlier, so the move to `Running` affects only the next one prepared.
    const bool isIntro = _worldMusicState == WorldMusicState::Intro;
    if (isIntro) _worldMusicState = WorldMusicState::Running;

    MusicController->MusicPlayOnMusicBeat(_activeMusicTrack, true, false, GetNextActiveMusicTrack(), 1, 1, isIntro);
    if (TutorialManager->IsVaultTutorialDone()) MusicController->StopAllStings();
    // Must follow the play call, which takes the old track and the new one. With track 1 active,
    // track 2 starts and becomes active, and the next piece is loaded on track 1.
    ChangeActiveMusicTrack();
}

void GameAudioEventManager::GameMusicOutro() {
    if (_nextWorldMusic) PlayMusicStingerAndStopMusic(_nextWorldMusic->Outro, 1, 1);
}

void GameAudioEventManager::PlayMusicStingerAndStopMusic(Audio::AbstractAudioEventData* stinger, float volume,
                                                         float pitch) {
    // Without a stinger the music is not stopped either, and the tracks keep their roles.
    if (!stinger) return;
    MusicController->StingPlayOnNextMusicBeat(stinger, _activeMusicTrack, GetNextActiveMusicTrack(), true, false,
                                              volume, pitch);
    // While a world waits for its forced start, its piece already sits on the idle track. A swap
    // here would make `GameMusicPlay` start the other track.
    if (!WaitingForManualWorldMusicPlay) ChangeActiveMusicTrack();
}

// Listeners

void GameAudioEventManager::ActivateAudioListener(int index) {
    // The order must match `AudioListenerMode`, whose number is the index: 0 is the default
    // listener and 4 the sewer's.
    const std::array listeners{AudioListenerDefault, AudioListenerBuilder, AudioListenerPowerUpHelmet,
                               AudioListenerHeadStart, AudioListenerSewer};
    if (_activeAudioListener) _activeAudioListener->Owner().SetActive(false);
    // An index such as -1 or 5 switches the same listener off and on again. A valid index whose
    // listener is not set leaves none active.
    if (index >= 0 && index < std::ssize(listeners)) _activeAudioListener = listeners[index];
    if (!_activeAudioListener) return;
    // Moved before it is switched on, so that it does not listen from its old place until the next
    // update.
    OnUpdate();
    _activeAudioListener->Owner().SetActive(true);
}

void GameAudioEventManager::OnUpdate() {
    if (_activeAudioListener && AudioListenerPosition)
        _activeAudioListener->GetTransform().SetPosition(AudioListenerPosition->Position());
}

} // namespace Korvalen::Brisklane
