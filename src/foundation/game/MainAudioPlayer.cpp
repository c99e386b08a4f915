/*
 * Plays music, pooled effects and layered animation sounds through audio sources added to its own
 * object. OnCreated makes the sources for the music and the layers, so it must run before their
 * methods are used; TakeSfxSource adds effect sources on demand. Fades need no routine: the
 * animation methods set volumes and speeds, and OnLateFrame applies them through Advance.
 */
#include "foundation/game/MainAudioPlayer.h"

#include "engine/assets/Describe.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/util/StaticRandom.h"

namespace Korvalen::Enterprise {
namespace {

void StopAndClear(Engine::AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

} // namespace

DESCRIBE(MainAudioPlayer, Engine::Component) {}

MainAudioPlayer::Sound::Sound(std::string_view path) : Clip(Engine::Assets::Load<Engine::AudioClip>(path)) {}

MainAudioPlayer::Sound MainAudioPlayer::Sound::AnyOf(std::span<const Sound> sounds) {
    // An empty span gives a null clip, which the play methods skip. The cast selects the clip
    // constructor, since a bare nullptr would also match the one for const char*.
    return sounds.empty() ? Sound(static_cast<Engine::AudioClip*>(nullptr))
                          : sounds[StaticRandom::Next() % sounds.size()];
}

void MainAudioPlayer::OnCreated() {
    Engine::Scenes::SurviveLoads(Owner());
    _backgroundMusic.Source = AddSource();
    for (AudioLayer& layer : _layers) layer = {AddSource(), AddSource()};
}

Ref<Engine::AudioSource> MainAudioPlayer::AddSource() {
    const auto source = Owner().AddComponent<Engine::AudioSource>();
    source->PlayOnCreated = false;
    return source;
}

void MainAudioPlayer::PlayOneShotSoundSFX(Sound sound) {
    PlayOneShotSoundSFX(sound, {});
}

void MainAudioPlayer::PlayOneShotSoundSFX(Sound sound, SfxOptions options) {
    // A sound requested while the app is paused is dropped, not postponed. A delayed one meets
    // this check again when its time comes.
    if (_appPaused || !sound.Clip) return;
    if (options.DelaySeconds > 0) {
        StartRoutine(PlayAfterDelay(sound, options));
        return;
    }

    KvAudioSource& sfx = TakeSfxSource();
    sfx.StopOnSceneChange = options.StopOnSceneChange;
    sfx.Source->SetClip(sound.Clip);
    sfx.Source->Mute = _muteSfx;
    sfx.Source->Pitch = options.Pitch;
    sfx.Source->Volume = options.Volume;
    sfx.Source->Play();
}

Engine::Task<> MainAudioPlayer::PlayAfterDelay(Sound sound, SfxOptions options) {
    // The delay is zeroed as it is read; otherwise the call below would start another wait instead
    // of playing.
    co_await Engine::Seconds(std::exchange(options.DelaySeconds, 0));
    PlayOneShotSoundSFX(sound, options);
}

/// The list runs from the newest sound to the oldest, so a full pool gives up one of its oldest.
MainAudioPlayer::KvAudioSource& MainAudioPlayer::TakeSfxSource() {
    auto taken = std::ranges::find_if(_sfxSounds, [](const KvAudioSource& sfx) { return !sfx.Source->IsPlaying(); });
    if (taken == _sfxSounds.end()) {
        taken = _sfxSounds.size() <= MaxSfxSounds ? _sfxSounds.insert(taken, {AddSource()})
                                                  : _sfxSounds.begin() + MaxSfxSounds - 1;
        taken->Source->Stop();
    }
    // Moves the taken source to the front and keeps the order of the others: taking C from A, B,
    // C, D gives C, A, B, D. The returned reference holds only until the next call, which may
    // reorder or grow the list.
    std::rotate(_sfxSounds.begin(), taken, taken + 1);
    return _sfxSounds.front();
}

void MainAudioPlayer::StopAllSfx() {
    for (const KvAudioSource& sfx : _sfxSounds) sfx.Source->Stop();
}

bool MainAudioPlayer::IsPlayingSfx() const {
    return std::ranges::any_of(_sfxSounds, [](const KvAudioSource& sfx) { return sfx.Source->IsPlaying(); });
}

bool MainAudioPlayer::IsPlayingSfxClip(const Engine::AudioClip* clip) const {
    return std::ranges::any_of(
        _sfxSounds, [clip](const KvAudioSource& sfx) { return sfx.Source->IsPlaying() && sfx.Source->Clip() == clip; });
}

void MainAudioPlayer::PlayBackgroundMusic(Sound sound) {
    PlayBackgroundMusic(sound, {});
}

void MainAudioPlayer::PlayBackgroundMusic(Sound sound, MusicOptions options) {
    if (_appPaused || !sound.Clip) return;

    Engine::AudioSource& music = *_backgroundMusic.Source;
    // This must be read before the clip is replaced. A pause leaves the clip in place, so the same
    // music can go on from the stored time, while StopBackgroundMusic clears both.
    const bool resumes = options.ResumeIfPaused && music.Clip() == sound.Clip;
    music.Stop();
    music.SetClip(sound.Clip);
    music.Loop = options.Loop;
    music.Mute = _muteMusic;
    music.SetTime(resumes ? _musicPauseTime : options.StartTime);
    music.Play();
    _backgroundMusic.StopOnSceneChange = options.StopOnSceneChange;
}

void MainAudioPlayer::PauseBackgroudMusic() {
    if (!IsPlayingBackgroundMusic()) return;
    _musicPauseTime = _backgroundMusic.Source->Time();
    _backgroundMusic.Source->Stop();
}

void MainAudioPlayer::StopBackgroundMusic(bool force, bool sceneChanged) {
    StopAllRoutines();
    // Without force, the music stops only when its flag equals sceneChanged: on a scene change,
    // flagged music stops and the rest plays on. Waiting effects have been dropped by then in
    // either case.
    if (!force && _backgroundMusic.StopOnSceneChange != sceneChanged) return;
    StopAndClear(*_backgroundMusic.Source);
    _musicPauseTime = 0;
}

bool MainAudioPlayer::IsPlayingBackgroundMusic() const {
    return _backgroundMusic.Source->IsPlaying();
}

void MainAudioPlayer::AnimationSoundPlay(Sound sound, bool loop, float fadeInTime, int layerIndex) {
    if (_appPaused || !sound.Clip) return;

    AudioLayer& layer = _layers.at(layerIndex);
    layer.Volume = fadeInTime > 0 ? 0 : 1;
    // A fade of 0.5 seconds gives a speed of 2 per second, so a frame of 0.1 seconds adds 0.2.
    // Without a fade, the volume starts at 1 and the speed is 0.
    layer.FadeInSpeed = fadeInTime > 0 ? 1 / fadeInTime : 0;
    layer.IsPaused = false;
    layer.Current->SetClip(sound.Clip);
    layer.Current->Loop = loop;
    layer.Current->Mute = _muteSfx;
    layer.Current->Volume = layer.Volume * layer.UserVolume;
    layer.Current->Play();
}

void MainAudioPlayer::AnimationSoundStop(float fadeOutTime, int layerIndex) {
    AudioLayer& layer = _layers.at(layerIndex);
    // A layer has one fading source, so a sound still fading from an earlier stop is cut off.
    // After the swap, the emptied source is Current and can take a new sound while the old one
    // fades.
    StopAndClear(*layer.FadingOut);
    std::swap(layer.Current, layer.FadingOut);
    if (fadeOutTime > 0) {
        // The speed is that of a fall from full volume. A fade of 2 seconds gives 0.5 per second,
        // so a sound at volume 0.5 is silent after 1 second.
        layer.FadeOutSpeed = 1 / fadeOutTime;
    } else {
        StopAndClear(*layer.FadingOut);
    }
}

void MainAudioPlayer::AnimationSoundStopAllLayers() {
    for (int layer = 0; layer < std::ssize(_layers); ++layer) AnimationSoundStop(0, layer);
}

void MainAudioPlayer::AnimationSoundPause(int layer) {
    // Without this flag, Advance would take the silent source for a finished one and clear its
    // clip, leaving nothing to resume.
    _layers.at(layer).IsPaused = true;
    _layers.at(layer).Current->Pause();
}

void MainAudioPlayer::AnimationSoundResume(int layer) {
    if (_appPaused) return;
    _layers.at(layer).IsPaused = false;
    _layers.at(layer).Current->UnPause();
}

void MainAudioPlayer::AnimationSoundVolume(float volume, int layer) {
    // The value is only stored here; Advance applies it on a late frame while the sound plays.
    _layers.at(layer).UserVolume = volume;
}

void MainAudioPlayer::AnimationSoundPitch(float pitch, int layer) {
    _layers.at(layer).Current->Pitch = pitch;
}

bool MainAudioPlayer::AnimationSoundIsPlaying(int layer) const {
    return _layers.at(layer).Current->IsPlaying();
}

bool MainAudioPlayer::IsPlaying() const {
    const auto isLayerPlaying = [](const AudioLayer& layer) { return layer.Current->IsPlaying(); };
    return IsPlayingBackgroundMusic() || IsPlayingSfx() || std::ranges::any_of(_layers, isLayerPlaying);
}

void MainAudioPlayer::StopAllSounds() {
    StopAllSfx();
    StopBackgroundMusic();
    AnimationSoundStopAllLayers();
}

void MainAudioPlayer::StopSfxAndBackgroundSoundsOnSceneChange() {
    for (const KvAudioSource& sfx : _sfxSounds) {
        if (sfx.StopOnSceneChange) sfx.Source->Stop();
    }
    StopBackgroundMusic(false, true);
}

void MainAudioPlayer::SetMuteMusic(bool mute) {
    _backgroundMusic.Source->Mute = _muteMusic = mute;
}

void MainAudioPlayer::SetMuteSfx(bool mute) {
    _muteSfx = mute;
    for (const KvAudioSource& sfx : _sfxSounds) sfx.Source->Mute = mute;
    // The fading sources are set as well, or a sound on its way out would stay audible.
    for (const AudioLayer& layer : _layers) layer.Current->Mute = layer.FadingOut->Mute = mute;
}

void MainAudioPlayer::OnLateFrame() {
    for (AudioLayer& layer : _layers) layer.Advance(Engine::Time::SmoothDelta());
}

void MainAudioPlayer::AudioLayer::Advance(float deltaTime) {
    if (Current->IsPlaying()) {
        Volume = Math::Clamp01(Volume + FadeInSpeed * deltaTime);
        Current->Volume = Volume * UserVolume;
    } else if (!IsPaused && Current->Clip()) {
        // The sound ended by itself, so its clip is let go.
        StopAndClear(*Current);
    }

    if (!FadingOut->IsPlaying()) return;
    FadingOut->Volume = std::max(0.0f, FadingOut->Volume - FadeOutSpeed * deltaTime);
    // The max above gives exactly 0 at the end of a fade, so this comparison is reliable.
    if (FadingOut->Volume == 0) StopAndClear(*FadingOut);
}

} // namespace Korvalen::Enterprise
