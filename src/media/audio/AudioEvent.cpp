/*
 * Plays one sound on a pair of audio sources and tracks it with state flags that can be combined.
 * A start picks a clip, starts or schedules the main source and registers with the manager, whose
 * updates then advance the fades, carry out delayed starts and stops, and queue the next clip of a
 * cycle. Initialize must come before a start, because the clips, levels and fade times come from
 * its data. Stopping empties the sources but keeps that data until ResetForPool lets go of it.
 */
#include "media/audio/AudioEvent.h"

#include "engine/assets/Describe.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "media/audio/AudioEventManager.h"

namespace Korvalen::Audio {
namespace {

using State = EAudioEventState;

// Thirty days: an end time that is never reached.
constexpr double NoEnd = 2'592'000;
// The longest lead with which the next clip is scheduled. Clips shorter than four seconds use half
// their length instead: one of 3 seconds is followed up when 1.5 seconds remain.
constexpr double QueueAheadSeconds = 2;

} // namespace

DESCRIBE_ENUM(EAudioEventState, Stopped, Playing, Paused, Stopping, DelayedPlay, DelayedStop, DelayedFade, CrossFade);
DESCRIBE_ENUM(EAudioEventAttributes, None, AutoDelete, StopOnSceneChange);

DESCRIBE(AudioEvent, Engine::Component) {}

double AudioEvent::DspTime() {
    return Engine::Audio::DspTime();
}

// The three fades keep pointers into the data, so it must outlive its use here. Attributes are
// added to those already set, which is why the manager assigns its own before this call.
void AudioEvent::Initialize(AudioEventData* eventData) {
    const AudioEventData& data = Need(eventData);
    _data = eventData;
    if (HasFlag(data.Attributes, EAudioEventDataAttributes::StopOnSceneChange))
        EventAttributes |= EAudioEventAttributes::StopOnSceneChange;
    _volumeInitial = data.Volume.Value();
    _pitchInitial = data.Pitch.Value();
    data.SourceData.ApplyTo(*SourceMain);
    data.SourceData.ApplyTo(*SourceAux);
    _fadeMain.Initialize(data.FadeInOut);
    _crossFadeMain.Initialize(data.CrossFade);
    _crossFadeAux.Initialize(data.CrossFade);
    _selector.Reset();
}

void AudioEvent::ResetForPool() {
    // The manager also resets a voice when it creates it, so the count of a new one starts at 1,
    // not 0.
    ++_timesReturned;
    _selector.Reset();
    _volumeInitial = _volume = _pitchInitial = _pitch = 1;
    _state = State::Stopped;
    EventAttributes = EAudioEventAttributes::None;
    _outInfo.reset();
    _data = nullptr;
    _startPoint = 0;
    ClearSources();
    SetMute(false);
    _startDelayDspTime = _stopDelayDspTime = 0;
    for (AudioEventFade* fade : {&_fadeMain, &_crossFadeMain, &_crossFadeAux}) fade->Reset();
}

void AudioEvent::Play() {
    PlayFullArg(true, 0, nullptr, 0, true, false);
}

// On an event whose source still plays this does not restart the clip: it only turns a fade-out
// round and replaces the info target. Pass clipAlreadySet after PrepareMainClip, or a second
// selection replaces the prepared clip.
void AudioEvent::PlayFullArg(bool withFade, int playModeIndex, std::shared_ptr<AudioEventInfo> outInfo, double dspDelay,
                             bool resetPlayMode, bool clipAlreadySet) {
    if (IsPlaying()) {
        if (Is(State::DelayedStop)) CancelDelayedStop();
        _fadeMain.StartFadeIn(false);
        _state &= ~State::Stopping;
    }
    if (!SourceMain->IsPlaying()) {
        if (!clipAlreadySet) PrepareMainClip(playModeIndex, resetPlayMode);
        StartMainSource(withFade, dspDelay);
        AudioEventManager::RegisterActiveAudioEvent(this);
        // Applies the levels now instead of a frame later. The false keeps a source that does not
        // report playing yet from being taken for one that has ended.
        Update(0, false);
    }
    // Set after the update above, so the first report to the new target comes with the next
    // update.
    _outInfo = std::move(outInfo);
}

void AudioEvent::PrepareMainClip(int playModeIndex, bool resetPlayMode) {
    if (SourceMain->IsPlaying()) return;
    if (resetPlayMode) _selector.Reset();
    SelectClip(*SourceMain, ClipDataMain, playModeIndex);
}

// Writes the choice into ClipDataMain or ClipDataAux through the pointer reference. If the
// selector yields nothing, the target keeps its clip and the start point stays as it was.
void AudioEvent::SelectClip(Engine::AudioSource& target, const AudioEventDataClip*& targetData, int playModeIndex) {
    if (!_data) throw Engine::InvalidOperationError("EventDataInternal is null");
    const AudioEventDataClip* chosen = _selector.Select(*_data, playModeIndex);
    if (!chosen) return;

    targetData = chosen;
    target.SetClip(chosen->Clip());
    _startPoint = chosen->GetRandomStartPoint();
    // A cycle needs a clip to measure and follow up, so a missing one is an error here. A one-shot
    // without a clip is let through and stops in the manager's next update.
    if (_data->LoopMode == ELoopMode::LoopCycle && !target.Clip()) {
        throw Engine::InvalidOperationError(
            "targetSource.clip == null, Name: {}, PlayModeIndex: {}, dataClip: {}, targetDataClip: {}", _data->Name,
            _selector.PlayModeIndex, chosen->ClipReference.Path, targetData->ClipReference.Path);
    }
}

// Draws volume and pitch anew, so each start of an event with ranges can sound different.
void AudioEvent::StartMainSource(bool withFade, double dspDelay) {
    const AudioEventData& data = Need(_data);
    _volumeInitial = data.Volume.Value();
    _pitchInitial = data.Pitch.Value();
    // Initialize leaves this fade at 0, and it is a factor of the main volume: without the jump to
    // 1 the clip would be silent.
    _crossFadeMain.StartFadeIn(true);
    SourceMain->SetTime(0);
    SourceMain->Loop = data.LoopMode == ELoopMode::LoopSingle;
    // Assigned, not added, so flags left from an earlier run are dropped.
    _state = State::Playing;
    if (dspDelay <= DspTime())
        SourcePlay(withFade);
    else
        SourcePlayDelayed(dspDelay, withFade);
}

void AudioEvent::SourcePlay(bool withFade) {
    if (SourceMain->Clip()) {
        SourceMain->Play();
        SourceMain->SetTime(_startPoint);
    }
    _fadeMain.StartFadeIn(!withFade);
}

// Until the start time Update returns before it reaches the fades, so the level set here holds for
// the whole wait.
void AudioEvent::SourcePlayDelayed(double dspDelay, bool withFade) {
    _state |= State::DelayedPlay;
    if (!SourceMain->Clip()) return;

    _startDelayDspTime = dspDelay;
    SourceMain->PlayScheduled(dspDelay);
    SourceMain->SetTime(_startPoint);
    // A fade of no length is at full volume from the first sample, which falls between two updates.
    if (withFade && _data->FadeInOut.FadeInTime.Max > 0)
        _fadeMain.Reset();
    else
        _fadeMain.StartFadeIn(true);
    if (withFade) _state |= State::DelayedFade;
    // Update does not get as far as the levels while the event waits, so the scheduled source
    // needs its volume and pitch now.
    ApplyLevels();
}

// Undoes StopDelayed on both sources. A fade-out that is already running is not touched here; the
// fade-in that PlayFullArg starts next turns it round.
void AudioEvent::CancelDelayedStop() {
    // A clip that does not loop ends by itself, and a queued one keeps its start.
    SourceMain->SetScheduledEndTime(DspTime() + NoEnd);
    SourceAux->SetScheduledEndTime(DspTime() + NoEnd);
    _state &= ~(State::DelayedStop | State::DelayedFade);
}

// Without immediate, a running fade only marks the event as stopping, and Update calls this again
// with true once the fade is idle. A fade-out of zero length is idle at once, so the call falls
// through and stops right here. A voice without data has nothing to stop.
void AudioEvent::Stop(bool immediate) {
    if (!_data) return;
    if (!immediate) {
        if (IsPlaying()) _fadeMain.StartFadeOut(false);
        if (_fadeMain.IsActive()) {
            _state |= State::Stopping;
            return;
        }
    }
    _state = State::Stopped;
    _fadeMain.Reset();
    ClearSources();
    AudioEventManager::UnregisterActiveAudioEvent(this);
}

void AudioEvent::StopWithFade(float seconds) {
    if (!_data) return;
    // The fades stand still until the start time, so a fade-out of a waiting event could not
    // advance.
    const bool isSilentYet = Is(State::DelayedPlay) && _startDelayDspTime > DspTime();
    if (!IsPlaying() || isSilentYet || seconds <= 0) return Stop(true);
    _fadeMain.StartFadeOut(false, seconds);
    _state |= State::Stopping;
}

void AudioEvent::ClearSources() {
    for (const auto& source : {SourceMain, SourceAux}) {
        // A source can already be gone when the voice's own object is being destroyed.
        if (!source) continue;
        source->Stop();
        // QueueNextClip reads a clip on the second source as one already queued, so a leftover
        // would block the next cycle.
        source->SetClip(nullptr);
    }
}

// The sources get the end time themselves and cut off on the audio clock, while the flags let
// Update tidy up at the next frame.
void AudioEvent::StopDelayed(double dspDelay, bool immediate) {
    _stopDelayDspTime = dspDelay;
    SourceMain->SetScheduledEndTime(dspDelay);
    if (SourceAux->Clip()) SourceAux->SetScheduledEndTime(dspDelay);
    // A delayed start and a delayed stop share DelayedFade, so it is cleared before it may be set
    // for the stop.
    _state &= ~(State::DelayedPlay | State::DelayedFade);
    _state |= immediate ? State::DelayedStop : State::DelayedStop | State::DelayedFade;
}

// The flag sits beside the others, so a resumed event goes on with whatever it was doing.
void AudioEvent::Pause(bool pause) {
    _state = pause ? _state | State::Paused : _state & ~State::Paused;
    for (const auto& source : {SourceMain, SourceAux}) {
        if (pause)
            source->Pause();
        else
            source->UnPause();
    }
}

void AudioEvent::SetMute(bool mute) {
    for (const auto& source : {SourceMain, SourceAux}) {
        if (source) source->Mute = mute;
    }
}

// The order matters: fades advance first, so a finished fade-out stops the event in the same
// frame, and the test for playing then skips the loop handling. While paused or waiting, only the
// info is refreshed.
void AudioEvent::Update(float deltaTime, bool updateLoop) {
    const double now = DspTime();
    RefreshInfo();
    if (Is(State::Paused) || IsWaitingToStart(now)) return;

    for (AudioEventFade* fade : {&_fadeMain, &_crossFadeMain, &_crossFadeAux}) fade->OnUpdate(deltaTime);
    if (IsStopping() && !_fadeMain.IsActive()) Stop(true);
    if (Is(State::DelayedStop)) UpdateDelayedStop(now);
    if (!IsPlaying()) return;

    if (_data->LoopMode == ELoopMode::LoopCycle) {
        QueueNextClip(now);
        StartCrossFadeWhenDue();
    }
    if (updateLoop && !SourceMain->IsPlaying()) OnMainSourceEnded();
    ApplyLevels();
    RefreshInfo();
}

// More than a query: once the start time is reached it begins the postponed fade-in and drops the
// flags, so that happens once.
bool AudioEvent::IsWaitingToStart(double now) {
    if (!Is(State::DelayedPlay)) return false;
    if (_startDelayDspTime > now) return true;
    if (Is(State::DelayedFade)) _fadeMain.StartFadeIn(false);
    _state &= ~(State::DelayedPlay | State::DelayedFade);
    return false;
}

void AudioEvent::UpdateDelayedStop(double now) {
    if (Is(State::DelayedFade)) {
        const float fadeTime = Need(_data).FadeInOut.FadeOutTime.Value();
        // With a stop at 12 and a fade of 1.5 seconds, the fade begins at 10.5 and is silent at
        // 12.
        const bool isDue = now >= _stopDelayDspTime - (AudioEventConstants::FadeCompensation + fadeTime);
        if (fadeTime > 0 && isDue) _fadeMain.StartFadeOut(false, fadeTime);
        if (fadeTime <= 0 || isDue) _state &= ~State::DelayedFade;
    }
    if (now >= _stopDelayDspTime) Stop(true);
}

// Schedules the follow-up on the audio clock, so the hand-over does not depend on the frame rate.
// The clip on the second source marks it as done.
void AudioEvent::QueueNextClip(double now) {
    const double remaining = GetSourceLength() - SourceMain->Time();
    if (SourceAux->Clip() || remaining >= std::min(QueueAheadSeconds, GetSourceLength() / 2)) return;

    SelectClip(*SourceAux, ClipDataAux, _selector.PlayModeIndex);
    if (!SourceAux->Clip()) return;
    const double overlap = Need(ClipDataMain).LeadOutLength + ClipDataAux->LeadInLength;
    // With 2 seconds remaining, a lead-out of 0.5 and a lead-in of 0.25, the next clip starts 1.25
    // seconds from now.
    const double early = overlap > 0 ? overlap : overlap + AudioEventConstants::StichingOverlappingOffset;
    // The hand-over waits for a source to end, which a looping one would not do.
    SourceAux->Loop = false;
    SourceAux->PlayScheduled(now + remaining - early);
    // StopDelayed may have run before this clip was queued, so it gets the end time here.
    if (Is(State::DelayedStop)) SourceAux->SetScheduledEndTime(_stopDelayDspTime);
    // Without a cross-fade to bring it in, it must be audible before the update that notices the hand-over.
    if (overlap <= 0) _crossFadeAux.StartFadeIn(true);
}

// For a clip of 10 seconds with a lead-out of 0.5 and a lead-in of 0.25, the cross-fade starts at
// 9.25. The CrossFade flag keeps later updates from starting it again.
void AudioEvent::StartCrossFadeWhenDue() {
    if (Is(State::CrossFade) || !ClipDataAux || !SourceAux->Clip()) return;
    const float leadOut = Need(ClipDataMain).LeadOutLength;
    const float overlap = leadOut + ClipDataAux->LeadInLength;
    if (overlap <= 0 || SourceMain->Time() < GetSourceLength() - overlap) return;

    _state |= State::CrossFade;
    _crossFadeMain.StartFadeOut(false, leadOut);
    _crossFadeAux.StartFadeIn(false, ClipDataAux->LeadInLength);
}

void AudioEvent::OnMainSourceEnded() {
    if (_data->LoopMode == ELoopMode::OneShot) {
        Stop(true);
    } else if (_data->LoopMode == ELoopMode::LoopCycle && SourceAux->IsPlaying()) {
        // The queued clip already sounds, so only the roles change. The emptied source is then
        // free for the next one, and the two fades jump to main audible, second silent.
        std::swap(SourceMain, SourceAux);
        SourceAux->SetClip(nullptr);
        _state &= ~State::CrossFade;
        _crossFadeMain.StartFadeIn(true);
        _crossFadeAux.StartFadeOut(true);
    }
}

// The factors multiply: a drawn volume of 0.8, a caller's 0.5, a clip at 1 and a fade at 0.5 give
// 0.2, before each source's own cross-fade.
void AudioEvent::ApplyLevels() {
    if (!ClipDataMain) return;
    const float volume = _volumeInitial * _volume * ClipDataMain->Volume * _fadeMain.FadeVolume();
    SourceMain->Volume = volume * _crossFadeMain.FadeVolume();
    SourceAux->Volume = volume * _crossFadeAux.FadeVolume();
    SourceMain->Pitch = SourceAux->Pitch = _pitch * _pitchInitial * ClipDataMain->Pitch;
}

void AudioEvent::RefreshInfo() {
    if (_outInfo) *_outInfo = {_state, SourceMain->Clip()};
}

// An index outside the clip list throws std::out_of_range.
const AudioEventDataClip& AudioEvent::GetActiveAudioEventDataClip() const {
    return Need(_data).AudioDefinitions.at(_selector.PlayModeIndex);
}

// Negative during the lead-in: 0.3 seconds into a clip with a lead-in of 0.5 gives -0.2.
double AudioEvent::GetSourceTime() const {
    if (!SourceMain) return 0;
    return SourceMain->Time() - (ClipDataMain ? ClipDataMain->LeadInLength : 0);
}

double AudioEvent::GetSourceLength() const {
    return SourceMain && SourceMain->Clip() ? SourceMain->Clip()->Length() : 0;
}

std::string AudioEvent::ToString() const {
    return fmt::format("[AudioEvent: {}\nVolume={:.2f}, Pitch={:.2f}, IsPlaying={}\nAttr={}\nState={}\n{}\n"
                       "Time={:.2f} / {:.2f}]",
                       DataName(), _volume, _pitch, IsPlaying() ? "True" : "False", Engine::EnumName(EventAttributes),
                       Engine::EnumName(_state), _fadeMain.ToString(), SourceMain->Time(), GetSourceLength());
}

std::string AudioEvent::RenderDebugGui(bool full) const {
    return full ? ToString() : fmt::format("[AudioEvent: {}]", DataName());
}

void AudioEvent::OnDestroyed() {
    // Must be set first: the manager reads it to count the voice as lost instead of putting it
    // back among the free ones.
    _isBeingDestroyed = true;
    AudioEventManager::DeleteAudioEvent(this);
}

} // namespace Korvalen::Audio
