#pragma once

#include "media/audio/AudioEventData.h"
#include "media/audio/AudioEventFade.h"
#include "media/audio/ClipSelector.h"

namespace Korvalen::Audio {

enum class EAudioEventState {
    Stopped = 0,
    Playing = 1,
    Paused = 2,
    Stopping = 4,
    DelayedPlay = 8,
    DelayedStop = 16,
    DelayedFade = 32,
    CrossFade = 64,
};
FLAGS_ENUM(EAudioEventState);

/// `AutoDelete`: the manager takes the event back once it has stopped.
enum class EAudioEventAttributes { None = 0, AutoDelete = 1, StopOnSceneChange = 2 };
FLAGS_ENUM(EAudioEventAttributes);

/// What a playing event reports to the caller that handed this in, in every update.
struct AudioEventInfo {
    EAudioEventState EventState = EAudioEventState::Stopped;
    Engine::AudioClip* CurrentClip = nullptr;
};

/// One voice of the manager's pool. It plays one `AudioEventData` at a time, scheduled on the audio clock; every
/// `dspDelay` is a time on that clock, and one that is not ahead means now.
class AudioEvent : public Engine::Component {
public:
    Ref<Engine::AudioSource> SourceMain;
    /// Holds the next clip of a `LoopCycle`; the two sources swap at each hand-over.
    Ref<Engine::AudioSource> SourceAux;
    EAudioEventAttributes EventAttributes = EAudioEventAttributes::None;
    const AudioEventDataClip* ClipDataMain = nullptr;
    const AudioEventDataClip* ClipDataAux = nullptr;
    /// Raised when the event goes back to the pool; holders must drop their reference there.
    Event<AudioEvent*> OnEventDestroy;

    static double DspTime();

    void Initialize(AudioEventData* eventData);
    void ResetForPool();

    void Play();
    /// Starts the event, or calls off the stop of one that is playing.
    void PlayFullArg(bool withFade, int playModeIndex, std::shared_ptr<AudioEventInfo> outInfo, double dspDelay,
                     bool resetPlayMode, bool clipAlreadySet);
    void PrepareMainClip(int playModeIndex, bool resetPlayMode);
    void Stop(bool immediate);
    /// Fades out within `seconds`, whatever the data's fade says; one that has not begun to sound stops at once.
    void StopWithFade(float seconds);
    /// Unless `immediate`, the fade-out ends at that time.
    void StopDelayed(double dspDelay, bool immediate);
    void Pause(bool pause);
    /// Hands the event back to the manager, which takes it once it has stopped.
    void Release() { EventAttributes |= EAudioEventAttributes::AutoDelete; }
    /// Called by the manager once a frame.
    void Update(float deltaTime, bool updateLoop);

    AudioEventData* EventData() const { return _data; }
    EAudioEventState EventState() const { return _state; }
    EFadeDirection EventFadeStatus() const { return _fadeMain.FadeDirection(); }
    bool IsPlaying() const { return Is(EAudioEventState::Playing); }
    bool IsStopping() const { return Is(EAudioEventState::Stopping); }
    bool IsStoppingOrStopped() const { return _state == EAudioEventState::Stopped || IsStopping(); }
    bool IsAutoDelete() const { return HasFlag(EventAttributes, EAudioEventAttributes::AutoDelete); }
    bool IsBeingDestroyed() const { return _isBeingDestroyed; }
    /// How many times the voice has gone back to the pool: a holder that keeps the count that it was lent at knows,
    /// without a subscription, whether the voice is still its own.
    unsigned TimesReturned() const { return _timesReturned; }

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Math::Clamp01(volume); }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = Math::Clamp(pitch, 0, 5); }
    void SetMute(bool mute);

    const AudioEventDataClip& GetActiveAudioEventDataClip() const;
    /// Seconds since the end of the main clip's lead-in.
    double GetSourceTime() const;
    double GetSourceLength() const;

    std::string ToString() const;
    /// The text of the event's box in a debug overlay.
    std::string RenderDebugGui(bool full) const;

protected:
    void OnDestroyed() override;

private:
    bool Is(EAudioEventState flags) const { return HasFlag(_state, flags); }
    std::string DataName() const { return _data ? _data->Name : "none"; }
    void SelectClip(Engine::AudioSource& target, const AudioEventDataClip*& targetData, int playModeIndex);
    void StartMainSource(bool withFade, double dspDelay);
    void SourcePlay(bool withFade);
    void SourcePlayDelayed(double dspDelay, bool withFade);
    void CancelDelayedStop();
    void ClearSources();

    bool IsWaitingToStart(double now);
    void UpdateDelayedStop(double now);
    void QueueNextClip(double now);
    void StartCrossFadeWhenDue();
    void OnMainSourceEnded();
    void ApplyLevels();
    void RefreshInfo();

    AudioEventData* _data = nullptr;
    EAudioEventState _state = EAudioEventState::Stopped;
    ClipSelector _selector;
    float _volumeInitial = 1;
    float _volume = 1;
    float _pitchInitial = 1;
    float _pitch = 1;
    float _startPoint = 0;
    AudioEventFade _fadeMain;
    AudioEventFade _crossFadeMain;
    AudioEventFade _crossFadeAux;
    double _startDelayDspTime = 0;
    double _stopDelayDspTime = 0;
    std::shared_ptr<AudioEventInfo> _outInfo;
    bool _isBeingDestroyed = false;
    unsigned _timesReturned = 0;
};

} // namespace Korvalen::Audio
