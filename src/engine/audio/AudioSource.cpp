/*
 * Holds the playback state of a source and works out its loudness in each ear. The playback
 * methods change _state and _voice; AudioSystem reads both each frame, moves the voice on and sets
 * Stopped when it has finished. Sources and listeners add themselves to the system's lists when
 * activated and leave them when deactivated.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Describe.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {

DESCRIBE_ENUM(AudioRolloffMode, Logarithmic, Linear);

DESCRIBE(AudioSource, Component) {
    type.Property("Clip", &AudioSource::Clip, &AudioSource::SetClip);
    FIELD(Volume);
    FIELD(Pitch);
    FIELD(Loop);
    FIELD(Mute);
    FIELD(PlayOnCreated);
    FIELD(Output);
    FIELD(PanStereo);
    FIELD(SpatialBlend);
    FIELD(Spread);
    FIELD(MinDistance);
    FIELD(MaxDistance);
    FIELD(RolloffMode);
    METHOD(Play);
    METHOD(Stop);
}

DESCRIBE(AudioListener, Component) {}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == _clip) return;
    Stop();
    _clip = clip;
}

void AudioSource::Play() {
    PlayScheduled(0);
}

void AudioSource::PlayScheduled(double dspTime) {
    if (!_clip || !IsActiveAndEnabled()) return;
    // A time set while stopped counts for one start only. It must be read before the voice is
    // replaced, which also clears a scheduled end, so SetScheduledEndTime has to follow this call.
    const double position = std::exchange(_hasStartOffset, false) ? _voice.Position : 0;
    _voice = {.Id = AudioSystem::Get().NewVoiceId(), .Length = _clip->Frames(), .Position = position};
    _state = State::Playing;
    SetScheduledStartTime(dspTime);
}

void AudioSource::SetScheduledStartTime(double dspTime) {
    _voice.Start = SecondsToFrames(dspTime);
}

void AudioSource::SetScheduledEndTime(double dspTime) {
    _voice.End = SecondsToFrames(dspTime);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _voice = {};
    _hasStartOffset = false;
}

void AudioSource::Pause() {
    if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    _voice.Id = AudioSystem::Get().NewVoiceId();
}

double AudioSource::Time() const {
    return _clip ? std::min(FramesToSeconds(_voice.Position), _clip->Length()) : 0;
}

void AudioSource::SetTime(double seconds) {
    _voice.Position = std::max(seconds, 0.0) * SampleRate;
    _voice.Id = AudioSystem::Get().NewVoiceId();
    _hasStartOffset = _state == State::Stopped;
}

void AudioSource::OnActivated() {
    AudioSystem::Get().Sources.push_back(this);
    // Happens at each activation, not just the first.
    if (PlayOnCreated) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
    std::erase(AudioSystem::Get().Sources, this);
}

StereoFrame AudioSource::GainsFor(const Transform* listener) const {
    float gain = Mute ? 0 : Math::Clamp01(Volume) * Output.Gain();
    float pan = PanStereo;
    if (listener && SpatialBlend > 0) {
        const Vector3 offset = GetTransform().Position() - listener->Position();
        // A Spread of 180 gives 0, the middle. For a source straight to the right, 90 gives 0.5.
        const float side = glm::dot(Math::Normalized(offset), listener->Right()) * (1 - Spread / 180);
        gain *= Math::Lerp(1, Attenuation(glm::length(offset)), SpatialBlend);
        pan = Math::Lerp(pan, side, SpatialBlend);
    }
    // Panning only lowers the far side: 0.5 gives factors of 0.5 left and 1 right.
    return {gain * Math::Clamp01(1 - pan), gain * Math::Clamp01(1 + pan)};
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= MinDistance) return 1;
    // With distances 1 and 5, a sound at 2 gets (5 - 2) / (5 - 1) = 0.75.
    if (RolloffMode == AudioRolloffMode::Linear) return Math::InverseLerp(MaxDistance, MinDistance, distance);
    // With the same distances, 2 gives 1 / 2, and from 5 on the gain stays at 1 / 5 instead of
    // reaching 0. The inner max keeps it at 1 when MaxDistance is below MinDistance.
    return MinDistance / std::min(distance, std::max(MaxDistance, MinDistance));
}

void AudioListener::OnActivated() {
    AudioSystem::Get().Listeners.push_back(this);
}

void AudioListener::OnDeactivated() {
    std::erase(AudioSystem::Get().Listeners, this);
}

} // namespace Korvalen::Engine
