/*
 * Moves the audio clock and the playing sources once per frame, and passes the voices that have a
 * buffer to the device and the recording. The clock follows real time, so sources move on and
 * finish even without an output.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Engine {
namespace {

const FrameStep advanceAudio(Phase::Effects, [] { AudioSystem::Get().AdvanceTo(SecondsToFrames(Time::Real())); });

} // namespace

AudioSystem& AudioSystem::Get() {
    return Static<AudioSystem>();
}

void AudioSystem::AdvanceTo(int64_t clock) {
    // A time before the clock moves nothing.
    const int64_t frames = std::max<int64_t>(clock - _clock, 0);
    _audible.clear();
    for (const Ref<AudioSource>& source : Sources) {
        if (!source || !source->IsPlaying()) continue;
        RefreshVoice(*source);
        // Copied before Skip, since mixing starts at the position for _clock, not for the frame's
        // end.
        if (source->_voice.Buffer) _audible.push_back(source->_voice);
        source->_voice.Skip(_clock, frames);
        if (source->_voice.IsFinished) source->_state = AudioSource::State::Stopped;
    }
    if (Device) Device->Stream.Publish(_clock, _clock + frames, _audible);
    if (Recording) Record(_audible, frames);
    _clock += frames;
}

void AudioSystem::RefreshVoice(AudioSource& source) const {
    Voice& voice = source._voice;
    voice.Pitch = std::max(source.Pitch, 0.0f);
    voice.Loop = source.Loop;
    if (!Device && !Recording) return;

    // Waiting makes a recording independent of how fast clips render.
    if (Recording) source.Clip()->WaitUntilRendered();
    if (!voice.Buffer) voice.Buffer = source.Clip()->Buffer();
    const bool hasListener = !Listeners.empty() && Listeners.back();
    voice.Gain = source.GainsFor(hasListener ? &Listeners.back()->GetTransform() : nullptr);
}

void AudioSystem::Record(std::vector<Voice>& voices, int64_t frames) {
    // The new frames start silent, all voices are mixed into them, and the limit applies to the
    // sum.
    Recording->resize(Recording->size() + frames);
    const auto output = std::span(*Recording).last(frames);
    for (Voice& voice : voices) voice.Mix(_clock, output, voice.Gain);
    for (StereoFrame& frame : output) frame = {SoftLimit(frame.Left), SoftLimit(frame.Right)};
}

double Audio::DspTime() {
    return FramesToSeconds(static_cast<double>(AudioSystem::Get().Clock()));
}

bool Audio::OpenDevice() {
    auto device = std::make_unique<AudioDevice>();
    // A device that failed to open is dropped, and one opened earlier stays.
    if (device->IsOpen()) AudioSystem::Get().Device = std::move(device);
    return HasDevice();
}

bool Audio::HasDevice() {
    return AudioSystem::Get().Device != nullptr;
}

void Audio::StartRecording() {
    // Discards a recording that is already running.
    AudioSystem::Get().Recording.emplace();
}

Samples Audio::StopRecording() {
    // Ends the recording; without one the result is empty.
    return std::exchange(AudioSystem::Get().Recording, std::nullopt).value_or(Samples());
}

} // namespace Korvalen::Engine
