#pragma once

#include "media/timeline/ITimelineDirector.h"

namespace Korvalen::Timeline {

enum class PlaybackSessionState { Playing, Completed, Stopping, Stopped };

/// Runs beside a timeline's root and gives its playback a beginning and an end: the initial delay, completion, and
/// then holding, looping or stopping.
class GraphPlaybackBehaviour : public Engine::PlayableBehaviour {
public:
    DirectorWrapMode WrapMode = DirectorWrapMode::Hold;
    StopPlaybackBehaviour StopBehaviour = StopPlaybackBehaviour::ForceFirstFrame;
    GraphPlaybackState GraphState = GraphPlaybackState::Stopped;
    /// Seconds still to wait before the timeline moves.
    float InitialDelay = 0;
    Event<> OnPlay, OnPause, OnStop, OnComplete;

    PlaybackSessionState SessionState() const { return _sessionState; }

    void OnGraphStart(Engine::Playable& own) override;
    void OnGraphStop(Engine::Playable& own) override;
    void OnPlayableCreate(Engine::Playable& own) override;
    void OnPlayableDestroy(Engine::Playable& own) override;
    void OnBehaviourPlay(Engine::Playable& own) override;
    void OnBehaviourPause(Engine::Playable& own) override;
    void PrepareFrame(Engine::Playable& own, const Engine::FrameData& frame) override;
    void ProcessFrame(Engine::Playable& own, const Engine::FrameData& frame, Engine::Object* bound) override;

private:
    void WaitOutDelay(Engine::Playable& own, float deltaTime);
    void EvaluateLastFrame(Engine::Playable& own);
    void Complete(Engine::Playable& own);
    void Finalise(Engine::Playable& own);
    void ApplyResetTime();
    void Rewind(Engine::Playable& own);

    Engine::Playable* _root = nullptr;
    PlaybackSessionState _sessionState = PlaybackSessionState::Playing;
    bool _shouldPause = false;
};

} // namespace Korvalen::Timeline
