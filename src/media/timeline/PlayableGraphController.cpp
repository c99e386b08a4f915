/*
 * Drives one playable graph through two playables that must stay in step: the timeline's root and
 * a playback playable that judges the end. `Play` copies the settings to the playback behaviour,
 * clears `IsDone` on both and starts them; the behaviour's events come back through
 * `OnPlaybackComplete` and `OnPlaybackStop` and go out to listeners. Markers arrive in `OnNotify`
 * and pass the bookmark filter first. Methods around such events hold a `shared_ptr` to this
 * object, so that a handler may drop the player meanwhile.
 */
#include "media/timeline/PlayableGraphController.h"

#include "media/timeline/GraphPlaybackBehaviour.h"
#include "media/timeline/TimelineAssetBinder.h"

namespace Korvalen::Timeline {

PlayableGraphController::PlayableGraphController(TimelineAssetBinder& binder, Engine::SceneObject* owner,
                                                 TimeUpdateMode updateMode)
    : _binder(&binder), _timeline(Need(binder.timelineAsset)),
      _cachedBookmarks(BookmarkExtension::GetBookmarks(_timeline)), _graph(binder.ExtractPlayableGraph(owner)),
      _root(_graph->RootPlayable()), _playbackPlayable(_graph->Add<GraphPlaybackBehaviour>()),
      _playback(_playbackPlayable.Behaviour<GraphPlaybackBehaviour>()) {
    WrapMode = binder.extrapolationMode;
    _graph->UpdateMode = updateMode;
    _graph->Resolver = this;
    _graph->Outputs().front().AddNotificationReceiver(this);
    _graph->AddOutput("playbackOutput", _playbackPlayable);
    // With equal durations the playback playable is done when the root is, which is what its
    // behaviour takes for the end.
    _playbackPlayable.Duration = _root.Duration;
    _playback.OnComplete.Add(this, &PlayableGraphController::OnPlaybackComplete);
    _playback.OnStop.Add(this, &PlayableGraphController::OnPlaybackStop);
}

void PlayableGraphController::Dispose() {
    _playback.OnComplete.RemoveAll(this);
    _playback.OnStop.RemoveAll(this);
    _graph->Destroy();
}

GraphPlaybackState PlayableGraphController::State() const {
    return _playback.GraphState;
}

void PlayableGraphController::SetInitialDelay(float delay) {
    _playback.InitialDelay = delay;
}

void PlayableGraphController::SetTime(double time) {
    for (Engine::Playable* playable : {&_root, &_playbackPlayable}) {
        // Clearing this on both also calls off an ending under way: the behaviour then puts its
        // session back to playing.
        playable->IsDone = false;
        playable->SetTime(time);
    }
}

void PlayableGraphController::Play() {
    if (!IsValid()) return;
    const auto self = shared_from_this();
    _root.IsDone = _playbackPlayable.IsDone = false;
    _playbackPlayable.MatchTime(_root);
    _playback.WrapMode = WrapMode;
    _playback.StopBehaviour = StopBehaviour;
    _graph->Play();
    _playbackPlayable.Play();
    // The playback playable runs on regardless, as it counts the delay down and then starts the
    // root.
    if (_playback.InitialDelay > 0)
        _root.Pause();
    else
        _root.Play();
    if (_graph->UpdateMode == TimeUpdateMode::Manual) _graph->Evaluate(0);
    // A handler may have stopped the graph during the steps above, and then the state stays as
    // that left it.
    if (_graph->IsPlaying()) _playback.GraphState = GraphPlaybackState::Playing;
}

void PlayableGraphController::PlayFromStart() {
    _bookmarkFilter.Clear();
    SetInitialDelay(0);
    SetTime(0);
    Play();
}

void PlayableGraphController::PlayWithDelay(float delay) {
    SetInitialDelay(delay);
    Play();
}

void PlayableGraphController::Pause() {
    const auto self = shared_from_this();
    _root.Pause();
    _playbackPlayable.Pause();
}

void PlayableGraphController::Stop() {
    SetInitialDelay(0);
    const bool isInSession = _playback.SessionState() == PlaybackSessionState::Playing;
    // Once the session has ended, only a held timeline is left to stop: its state is paused. One
    // that is still finishing, or has stopped by itself, is left alone.
    if (isInSession ? State() == GraphPlaybackState::Stopped : State() != GraphPlaybackState::Paused) return;

    const auto self = shared_from_this();
    if (!_root.IsPlaying()) {
        _root.Play();
        _playbackPlayable.Play();
    }
    // The time is set before the graph stops, so that the `Evaluate` at the end shows the chosen
    // frame.
    SetTime(TimeAfterStop());
    _graph->Stop();
    if (!_graph->IsPlaying()) _playback.GraphState = GraphPlaybackState::Stopped;
    _graph->Evaluate();
}

double PlayableGraphController::TimeAfterStop() const {
    if (StopBehaviour == StopPlaybackBehaviour::ForceLastFrame) return Duration();
    return StopBehaviour == StopPlaybackBehaviour::LeaveAsIs ? GetTime() : 0;
}

void PlayableGraphController::Evaluate(float deltaTime) {
    const auto self = shared_from_this();
    if (_graph->UpdateMode == TimeUpdateMode::Manual) {
        if (State() == GraphPlaybackState::Playing) _graph->Evaluate(deltaTime);
        return;
    }
    _playbackPlayable.Play();
    _root.Play();
    _playback.GraphState = GraphPlaybackState::Playing;
    _graph->Evaluate(deltaTime);
    _playback.GraphState = GraphPlaybackState::Paused;
    Pause();
}

void PlayableGraphController::PlayBookmark(std::string_view bookmarkName) {
    const auto found = _cachedBookmarks.find(bookmarkName);
    if (found == _cachedBookmarks.end())
        throw Engine::OutOfRangeError("The timeline {} has no bookmark {}", _timeline.Name, bookmarkName);
    PlayBookmark(*found->second);
}

void PlayableGraphController::PlayBookmark(const TimelineBookmark& bookmark) {
    // Armed before the time moves, so that the first step does not report the start bookmark as
    // reached.
    _bookmarkFilter.StartAt(bookmark);
    SetTime(bookmark.Time);
    Play();
}

void PlayableGraphController::RefreshBindings() {
    TimelineAssetBinder::UpdateBindings(*_graph, *_binder);
}

void PlayableGraphController::OnNotify(Engine::Playable&, const Engine::Marker& marker) {
    // The step that `Stop` takes after stopping the graph reports no bookmark, as long as the
    // graph stays stopped.
    const TimelineBookmark* bookmark = _graph->IsPlaying() ? _bookmarkFilter.Reached(marker) : nullptr;
    if (!bookmark) return;
    const auto self = shared_from_this();
    if (bookmark->OnReach == BookmarkOnReachBehaviour::Pause) {
        // A frame can land past the marker: with a bookmark at 2.0 s and the root at 2.05 s, the
        // time goes back to 2.0 s and is shown before the pause.
        SetTime(bookmark->Time);
        _graph->Evaluate();
        Pause();
    }
    BookmarkReached.Raise(bookmark);
}

Ref<Engine::Object> PlayableGraphController::GetReferenceValue(int id, bool& idValid) const {
    return _binder->GetReferenceValue(id, idValid);
}

Ref<Engine::Object> PlayableGraphController::GetGenericBinding(const Engine::TrackAsset* key) const {
    return _binder->GetGenericBinding(key);
}

void PlayableGraphController::OnPlaybackComplete() {
    const auto self = shared_from_this();
    Completed.Raise(this);
}

void PlayableGraphController::OnPlaybackStop() {
    const auto self = shared_from_this();
    // Cleared before the event, so that a handler that plays a bookmark keeps the filter it has
    // just set.
    _bookmarkFilter.Clear();
    Stopped.Raise(this);
}

} // namespace Korvalen::Timeline
