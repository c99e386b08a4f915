/*
 * Changes music and stings on the audio clock, so that a newcomer's first beat falls on a bar line
 * of what is already playing. Tracks are a fixed set of events that `Init` makes, so it must run
 * before any of them can play. Stings come from the manager's pool and stay in `Stings` until
 * their destroy event. A change on the beat works out the playing event's next bar line, then
 * schedules the stop and the new start around it.
 */
#include "media/audio/AudioEventMusicController.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "engine/assets/Describe.h"
#include "media/audio/AudioEventManager.h"
#include "media/audio/AudioMixerExtension.h"

namespace Korvalen::Audio {
namespace {

// `Tweak` applies only what is greater than this, so -1 and anything below it keep the present
// value, while 0 is applied.
constexpr float KeepValue = -1;
constexpr double LongestWait = 100;
// Stings that new music cuts short fade this fast: long enough not to click, short enough not to blur the bar line.
constexpr float StingCutSeconds = 0.08f;

void Tweak(AudioEvent& event, float volume, float pitch) {
    if (volume > KeepValue) event.SetVolume(volume);
    if (pitch > KeepValue) event.SetPitch(pitch);
}

/// The audio-clock time of the event's next bar line; none when it has no usable tempo.
std::optional<double> NextBarLine(const AudioEvent& event) {
    // The length of one bar. Zero or less means no usable tempo, and returning then also keeps the
    // division below from a zero divisor.
    const double bar = event.GetActiveAudioEventDataClip().GetBeatsPerMinuteTimer();
    if (bar <= 0) return std::nullopt;
    const double played = event.GetSourceTime();
    // With a bar of 2 and 5 played, the third line is next: 2 * 3 - 5 = 1. Exactly on a line, at
    // 4, the wait is a whole bar of 2, so the line found lies ahead.
    const double wait = bar * (std::floor(played / bar) + 1) - played;
    if (wait < 0 || wait > LongestWait) return std::nullopt;
    return AudioEvent::DspTime() + wait;
}

/// Plays the event's lead-in beforehand, so that its first beat falls on `barLine`.
void PlayOnBarLine(AudioEvent& event, double barLine, bool withFade, bool resetPlayMode) {
    // The clip must be prepared first, as the next statement reads its lead-in from
    // `ClipDataMain`. For a bar line at 12 and a lead-in of 0.5 the event starts at 11.5.
    event.PrepareMainClip(0, resetPlayMode);
    event.PlayFullArg(withFade, 0, nullptr, barLine - Need(event.ClipDataMain).LeadInLength, resetPlayMode, true);
}

} // namespace

DESCRIBE(AudioEventMusicController, Engine::Component) {
    FIELD(Machine);
    FIELD(MaxTracks);
    FIELD(DebugInfo);
    METHOD(MusicSetTrackData);
    METHOD(MusicPlay);
    METHOD(MusicPlayStitch);
    METHOD(MusicTweak);
    METHOD(MusicStop);
    METHOD(MusicStopAll);
    METHOD(MusicPlayOnMusicBeat);
    METHOD(StingPlay);
    METHOD(StingPlayOnNextMusicBeat);
    METHOD(StopAllStings);
    METHOD(MixerMute);
    METHOD(SetTrigger);
    // Bound by hand, so that content reaches the by-name version under the plain name.
    type.Method("SetMixerSnapshot", &AudioEventMusicController::SetMixerSnapshotByName);
}

void AudioEventMusicController::Init() {
    Tracks.clear();
    TrackInfos.clear();
    for (int i = 0; i < MaxTracks; ++i) {
        Tracks.push_back(AudioEventManager::CreateAudioEventInstance());
        TrackInfos.push_back(std::make_shared<AudioEventInfo>());
    }
}

Ref<AudioEvent> AudioEventMusicController::TrackAt(int track) const {
    return track >= 0 && track < std::ssize(Tracks) ? Tracks[track] : nullptr;
}

Ref<AudioEvent> AudioEventMusicController::PlayingTrackAt(int track) const {
    const auto event = TrackAt(track);
    return event && event->IsPlaying() ? event : nullptr;
}

Ref<AudioEvent> AudioEventMusicController::PrepareForTrack(int track, float volume, float pitch) {
    const auto event = TrackAt(track);
    if (event) Tweak(*event, volume, pitch);
    return event;
}

void AudioEventMusicController::MusicSetTrackData(int track, AbstractAudioEventData* data) {
    const auto event = TrackAt(track);
    // Data the track already has leaves it alone, so setting it again does not cut off the music.
    if (!event || !data || data->GetAudioEventData() == event->EventData()) return;
    event->Stop(true);
    event->Initialize(data->GetAudioEventData());
}

void AudioEventMusicController::MusicPlay(int track, float volume, float pitch) {
    if (const auto event = PrepareForTrack(track, volume, pitch)) event->Play();
}

void AudioEventMusicController::MusicPlayStitch(int track1, int track2, float volume, float pitch, double delay) {
    // Both tracks are checked before either is touched, so a bad one leaves the other unchanged.
    if (track1 == track2 || !TrackAt(track1) || !TrackAt(track2)) return;
    const auto first = PrepareForTrack(track1, volume, pitch);
    const auto second = PrepareForTrack(track2, volume, pitch);
    first->PlayFullArg(true, 0, TrackInfos.at(track1), delay, true, false);
    // A `delay` already past means a start now. With the clock at 50 and a clip of 8, a delay of 0
    // puts the second track at 58, and a delay of 60 puts it at 68.
    const double firstStart = std::max(delay, AudioEvent::DspTime());
    second->PlayFullArg(false, 0, nullptr, firstStart + first->GetSourceLength(), true, false);
}

void AudioEventMusicController::MusicTweak(int track, float volume, float pitch) {
    PrepareForTrack(track, volume, pitch);
}

void AudioEventMusicController::MusicStop(int track, bool immediate) {
    if (const auto event = TrackAt(track)) event->Stop(immediate);
}

void AudioEventMusicController::MusicStopAll(bool immediate) {
    for (int track = 0; track < MaxTracks; ++track) MusicStop(track, immediate);
}

void AudioEventMusicController::MusicPlayOnMusicBeat(int trackToStop, bool stopMusic, bool stopMusicImmediate,
                                                     int trackToPlay, float, float, bool resetPlayMode) {
    const auto next = TrackAt(trackToPlay);
    if (trackToStop < 0 || trackToStop >= MaxTracks || !next) return;

    // With nothing playing on `trackToStop` there is no bar to wait for, and the present time
    // stands in for the bar line.
    std::optional<double> barLine = AudioEvent::DspTime();
    if (const auto current = PlayingTrackAt(trackToStop)) {
        barLine = NextBarLine(*current);
        if (!barLine) return;
        if (stopMusic) current->StopDelayed(*barLine, stopMusicImmediate);
    }
    PlayOnBarLine(*next, *barLine, !stopMusicImmediate, resetPlayMode);
}

Ref<AudioEvent> AudioEventMusicController::CreateSting(AbstractAudioEventData* data, float volume, float pitch) {
    if (!data) return nullptr;
    const auto sting =
        AudioEventManager::CreateAudioEvent(data->GetAudioEventData(), nullptr, EAudioEventAttributes::AutoDelete);
    if (!sting) return nullptr;
    Tweak(*sting, volume, pitch);
    sting->OnEventDestroy.Add(this, &AudioEventMusicController::OnStingDestroy);
    Stings.push_back(sting);
    return sting;
}

void AudioEventMusicController::StingPlay(AbstractAudioEventData* data, float volume, float pitch) {
    if (const auto sting = CreateSting(data, volume, pitch)) sting->Play();
}

bool AudioEventMusicController::StingPlayOnNextMusicBeat(AbstractAudioEventData* data, int track, int prevTracks,
                                                         bool stopMusic, bool stopMusicImmediate, float volume,
                                                         float pitch) {
    if (track < 0 || track >= MaxTracks || !data) return false;

    bool isOnTrack = true;
    std::optional<double> barLine = AudioEvent::DspTime();
    if (auto measured = PlayingTrackAt(track)) {
        const auto waiting = EAudioEventState::DelayedPlay | EAudioEventState::DelayedFade;
        // A track can count as playing while it still waits for its start. Say track 1 waits to
        // take over from track 0: track 1 is stopped, the sting goes on track 0's next bar line,
        // and the result is false. If the previous track is not playing, the waiting one is
        // measured itself.
        if (const auto previous = PlayingTrackAt(prevTracks); previous && HasAny(measured->EventState(), waiting)) {
            measured->Stop(true);
            measured = previous;
            isOnTrack = false;
        }
        barLine = NextBarLine(*measured);
        if (!barLine) return false;
        if (stopMusic) measured->StopDelayed(*barLine, stopMusicImmediate);
    }
    if (const auto sting = CreateSting(data, volume, pitch)) PlayOnBarLine(*sting, *barLine, !stopMusicImmediate, true);
    return isOnTrack;
}

void AudioEventMusicController::StopAllStings() {
    // The loop relies on no sting being destroyed within this call, since `OnStingDestroy` erases
    // from the list it walks.
    for (const Ref<AudioEvent>& sting : Stings) sting->StopWithFade(StingCutSeconds);
}

void AudioEventMusicController::OnStingDestroy(AudioEvent* sting) {
    std::erase(Stings, sting);
    // A pooled voice is used again, and a handler left on it would call here for a sound that is
    // not a sting.
    sting->OnEventDestroy.RemoveAll(this);
}

void AudioEventMusicController::MixerMute(Engine::AudioMixer* mixer, const std::string& parameterName, bool mute) {
    if (mixer) AudioMixerExtension::Mute(mixer, parameterName, mute, false);
}

void AudioEventMusicController::SetTrigger(const std::string& name, int parameter) {
    if (name == CurrentlySetTrigger && parameter == CurrentlySetParameter) return;
    const int index = Machine->FindParameterIndex(name);
    if (index == -1) return;
    Machine->SetIntTriggerParameter(index, parameter);
    // Remembered only once the machine has been given the trigger, so a name it does not know is
    // looked up again next time.
    CurrentlySetTrigger = name;
    CurrentlySetParameter = parameter;
}

void AudioEventMusicController::SetMixerSnapshot(Engine::AudioMixerSnapshot snapshot, float blendTime) {
    snapshot.TransitionTo(blendTime);
}

void AudioEventMusicController::SetMixerSnapshotByName(const std::string& name, float blendTime) {
    SetMixerSnapshot(Engine::AudioMixer::Default().FindSnapshot(name), blendTime);
}

} // namespace Korvalen::Audio
