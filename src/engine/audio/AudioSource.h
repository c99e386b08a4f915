#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {

class AudioClip;

enum class AudioRolloffMode { Logarithmic, Linear };

/// Plays one clip at a time, while it is enabled and its object is active. Times named `dspTime` are seconds on the
/// audio clock and are kept to the sample.
class AudioSource : public Component {
public:
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    bool PlayOnCreated = true;
    AudioMixerGroup Output;
    /// From -1 (left) to 1 (right).
    float PanStereo = 0;
    /// 0 sounds the same everywhere; 1 fades with the distance to the listener and comes from its side.
    float SpatialBlend = 0;
    /// In degrees: at 180 a placed sound comes from both sides alike.
    float Spread = 0;
    float MinDistance = 1;
    float MaxDistance = 500;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Linear;
    // The mixer has no effects and no Doppler shift, so these change nothing that is heard.
    float DopplerLevel = 0;
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;

    AudioClip* Clip() const { return _clip; }
    /// Another clip stops the source.
    void SetClip(AudioClip* clip);

    /// Starts from the beginning, or from the time that was set while it was stopped.
    void Play();
    void PlayScheduled(double dspTime);
    void SetScheduledStartTime(double dspTime);
    void SetScheduledEndTime(double dspTime);
    void Stop();
    void Pause();
    void UnPause();

    /// Also true while it waits for a scheduled start.
    bool IsPlaying() const { return _state == State::Playing; }
    /// Seconds into the clip. After the clip has run out, its length.
    double Time() const;
    void SetTime(double seconds);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    StereoFrame GainsFor(const Transform* listener) const;
    float Attenuation(float distance) const;

    AudioClip* _clip = nullptr;
    State _state = State::Stopped;
    Voice _voice;
    bool _hasStartOffset = false;
};

/// The ear of placed sounds. Of those that are running, the one activated last is used.
class AudioListener : public Component {
protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace Korvalen::Engine
