/*
 * Watches a graph's root from a second playable and moves a session state from playing through
 * completed and stopping to stopped. `PrepareFrame` drives it: it waits out the delay, then
 * compares times and the own playable's `IsDone` to choose between looping, completing and
 * finalising. The pause that ends a hold is left to `ProcessFrame`. `OnPlayableCreate` must run
 * before playback, since the other steps use `_root` unchecked.
 */
#include "media/timeline/GraphPlaybackBehaviour.h"

namespace Korvalen::Timeline {

using Engine::Playable;

void GraphPlaybackBehaviour::OnGraphStart(Playable&) {
    GraphState = GraphPlaybackState::Playing;
    _sessionState = PlaybackSessionState::Playing;
    OnPlay.Raise();
}

void GraphPlaybackBehaviour::OnGraphStop(Playable& own) {
    OnStop.Raise();
    // A handler may have started it again.
    if (!own.Graph().IsPlaying()) GraphState = GraphPlaybackState::Stopped;
}

void GraphPlaybackBehaviour::OnPlayableCreate(Playable& own) {
    _root = &own.Graph().RootPlayable();
}

void GraphPlaybackBehaviour::OnPlayableDestroy(Playable&) {
    GraphState = GraphPlaybackState::Stopped;
}

void GraphPlaybackBehaviour::OnBehaviourPlay(Playable& own) {
    GraphState = GraphPlaybackState::Playing;
    _sessionState = PlaybackSessionState::Playing;
    own.MatchTime(*_root);
}

void GraphPlaybackBehaviour::OnBehaviourPause(Playable&) {
    OnPause.Raise();
    GraphState = GraphPlaybackState::Paused;
}

void GraphPlaybackBehaviour::PrepareFrame(Playable& own, const Engine::FrameData& frame) {
    if (_sessionState == PlaybackSessionState::Stopped || !own.IsPlaying()) return;
    if (InitialDelay > 0) return WaitOutDelay(own, frame.DeltaTime);

    // Guesses the next frame from the last step, so that a loop restarts before the root runs past
    // its end: at 9.5 s after 9.0 s of a 10 s timeline, the guess is 10.0 and the pass completes
    // now.
    const double nextTime = _root->Time() + (_root->Time() - _root->PreviousTime());
    if (WrapMode == DirectorWrapMode::Loop && frame.Advanced && nextTime >= _root->Duration)
        Complete(own);
    else if (!own.IsDone)
        _sessionState = PlaybackSessionState::Playing;
    else if (_sessionState == PlaybackSessionState::Completed)
        Complete(own);
    else if (_sessionState == PlaybackSessionState::Stopping)
        Finalise(own);
    else
        EvaluateLastFrame(own);
}

void GraphPlaybackBehaviour::ProcessFrame(Playable& own, const Engine::FrameData&, Engine::Object*) {
    if (!std::exchange(_shouldPause, false)) return;
    own.Pause();
    _root->Pause();
}

void GraphPlaybackBehaviour::WaitOutDelay(Playable& own, float deltaTime) {
    // The root stands paused while the own playable runs, so matching the two keeps the own one
    // from finishing during the delay. A delay of 0.5 s with frames of 0.25 s lets the root go on
    // the second frame.
    own.MatchTime(*_root);
    own.IsDone = false;
    InitialDelay -= deltaTime;
    if (InitialDelay <= 0) _root->Play();
}

void GraphPlaybackBehaviour::EvaluateLastFrame(Playable& own) {
    // With wrap mode `None` the ending is spread over three frames: this one, then `Complete`,
    // then `Finalise`. With `Hold` they run in one frame, unless a handler intervenes.
    _sessionState = PlaybackSessionState::Completed;
    if (WrapMode == DirectorWrapMode::None)
        ApplyResetTime();
    else
        Complete(own);
}

void GraphPlaybackBehaviour::Complete(Playable& own) {
    OnComplete.Raise();
    if (WrapMode == DirectorWrapMode::Loop) {
        // A handler that has stopped the graph keeps the time it left.
        if (own.Graph().IsPlaying()) Rewind(own);
        _sessionState = PlaybackSessionState::Playing;
        return;
    }
    // A handler that has played it again, or set its time, has the last word.
    if (!own.IsDone) return;
    _sessionState = PlaybackSessionState::Stopping;
    if (WrapMode == DirectorWrapMode::None)
        ApplyResetTime();
    else
        Finalise(own);
}

void GraphPlaybackBehaviour::Finalise(Playable& own) {
    _sessionState = PlaybackSessionState::Stopped;
    if (WrapMode == DirectorWrapMode::Hold) {
        _shouldPause = true;
        return;
    }
    if (StopBehaviour == StopPlaybackBehaviour::Revert) Rewind(own);
    own.Graph().Stop();
}

void GraphPlaybackBehaviour::ApplyResetTime() {
    // Only the root moves here, so the own playable stays done and `PrepareFrame` still carries
    // the ending on.
    if (StopBehaviour == StopPlaybackBehaviour::ForceFirstFrame) _root->SetTime(0);
    // Naturally finished, the root already stands at its end; setting it there would arm the last markers again.
    if (StopBehaviour == StopPlaybackBehaviour::ForceLastFrame) _root->StepTo(_root->Duration);
}

void GraphPlaybackBehaviour::Rewind(Playable& own) {
    for (Playable* playable : {&own, _root}) {
        playable->SetTime(0);
        playable->IsDone = false;
    }
}

} // namespace Korvalen::Timeline
