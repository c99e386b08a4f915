/*
 * Declares the scene component that game code calls to play sounds by clip or by resource path.
 * Callers pass a Sound and, for finer control, an options struct; the private structs pair audio
 * sources with the state that scene changes and fades need. The effects mute also covers the
 * animation layers, while music has its own.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/Enterprise.h"

#include <array>
#include <span>

namespace Korvalen::Engine {
class AudioClip;
class AudioSource;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {

/// Plays clips without the audio-event system: one piece of music, a pool of one-shot effects, and two layers of
/// animation sounds that can fade. It survives scene loads. While the app is paused, nothing starts.
class MainAudioPlayer : public Engine::Component {
public:
    /// A clip, the resource path of one, or one of several picked at random.
    struct Sound {
        Sound(Engine::AudioClip* clip) : Clip(clip) {}
        Sound(std::string_view path);
        // Lets a string literal be passed as a Sound. Going through string_view would take two
        // user-defined conversions, and C++ applies only one implicitly.
        Sound(const char* path) : Sound(std::string_view(path)) {}
        static Sound AnyOf(std::span<const Sound> sounds);

        // The play methods ignore a null clip, and it does not stop what is already playing.
        Engine::AudioClip* Clip = nullptr;
    };

    struct SfxOptions {
        float Pitch = 1;
        float Volume = 1;
        bool StopOnSceneChange = false;
        float DelaySeconds = 0;
    };

    struct MusicOptions {
        bool Loop = true;
        bool ResumeIfPaused = false;
        bool StopOnSceneChange = false;
        // Not used when ResumeIfPaused finds the same clip still in the music source.
        float StartTime = 0;
    };

    void PlayOneShotSoundSFX(Sound sound);
    void PlayOneShotSoundSFX(Sound sound, SfxOptions options);
    void StopAllSfx();
    bool IsPlayingSfx() const;
    bool IsPlayingSfxClip(const Engine::AudioClip* clip) const;

    void PlayBackgroundMusic(Sound sound);
    void PlayBackgroundMusic(Sound sound, MusicOptions options);
    void PauseBackgroudMusic();
    /// Also drops the effects that wait for their delay.
    void StopBackgroundMusic(bool force = true, bool sceneChanged = false);
    bool IsPlayingBackgroundMusic() const;

    void AnimationSoundPlay(Sound sound, bool loop = false, float fadeInTime = 0, int layer = 0);
    void AnimationSoundStop(float fadeOutTime = 0, int layer = 0);
    void AnimationSoundStopAllLayers();
    void AnimationSoundPause(int layer = 0);
    void AnimationSoundResume(int layer = 0);
    void AnimationSoundVolume(float volume, int layer = 0);
    void AnimationSoundPitch(float pitch, int layer = 0);
    bool AnimationSoundIsPlaying(int layer = 0) const;

    // A layer's sound that is fading out does not count as playing.
    bool IsPlaying() const;
    void StopAllSounds();
    void StopSfxAndBackgroundSoundsOnSceneChange();

    bool MuteMusic() const { return _muteMusic; }
    void SetMuteMusic(bool mute);
    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool mute);

private:
    static constexpr size_t MaxSfxSounds = 7;

    struct KvAudioSource {
        Ref<Engine::AudioSource> Source;
        bool StopOnSceneChange = false;
    };

    struct AudioLayer {
        Ref<Engine::AudioSource> Current;
        Ref<Engine::AudioSource> FadingOut;
        // The fade-in level, from 0 to 1. The source gets this times UserVolume, so 0.5 and 0.8
        // give 0.4.
        float Volume = 1;
        float UserVolume = 1;
        float FadeInSpeed = 0;
        float FadeOutSpeed = 0;
        bool IsPaused = false;

        void Advance(float deltaTime);
    };

    void OnCreated() override;
    void OnLateFrame() override;
    // Sounds that are already playing are left alone; the flag only holds back new starts and
    // resumes.
    void OnAppPause(bool paused) override { _appPaused = paused; }

    Ref<Engine::AudioSource> AddSource();
    KvAudioSource& TakeSfxSource();
    Engine::Task<> PlayAfterDelay(Sound sound, SfxOptions options);

    std::vector<KvAudioSource> _sfxSounds;
    KvAudioSource _backgroundMusic;
    double _musicPauseTime = 0;
    // Valid layer numbers are 0 and 1. The methods use at, which throws std::out_of_range for
    // others.
    std::array<AudioLayer, 2> _layers;
    bool _appPaused = false;
    bool _muteSfx = false;
    bool _muteMusic = false;
};

} // namespace Korvalen::Enterprise
