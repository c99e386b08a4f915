#pragma once

#include "engine/core/Cast.h"
#include "engine/core/Object.h"

#include <limits>
#include <memory>
#include <vector>

namespace Korvalen::Engine {

class Playable;
class PlayableGraph;
struct PlayableOutput;

/// What one evaluation of a graph tells a behaviour.
struct FrameData {
    /// The step that the graph was given; 0 for a plain redraw.
    float DeltaTime = 0;
    /// The time was set since the last evaluation. Such a frame shows that time and does not move on.
    bool SeekOccurred = false;
    /// Time really moved on: the playable is neither paused nor just set.
    bool Advanced = false;
    /// The frame loop runs this evaluation, not a caller.
    bool IsAutomatic = false;
};

/// The code of a playable. Any callback may play, stop, seek, evaluate or destroy the graph.
class PlayableBehaviour : public Trackable {
public:
    virtual void OnGraphStart(Playable& playable) {}
    virtual void OnGraphStop(Playable& playable) {}
    virtual void OnPlayableCreate(Playable& playable) {}
    virtual void OnPlayableDestroy(Playable& playable) {}
    /// The graph runs and neither the playable nor one above it is paused, where this was not so before.
    virtual void OnBehaviourPlay(Playable& playable) {}
    virtual void OnBehaviourPause(Playable& playable) {}
    /// Before the playable's inputs are prepared.
    virtual void PrepareFrame(Playable& playable, const FrameData& frame) {}
    /// After its inputs were processed. `bound` is the object of the output that the playable feeds, or none.
    virtual void ProcessFrame(Playable& playable, const FrameData& frame, Object* bound) {}
    virtual void OnTimeSet(Playable& playable) {}
};

/// A node of a graph, which owns it: a behaviour with a clock and weighted inputs. Only a root's clock runs by
/// itself; whoever owns the inputs sets theirs.
class Playable {
public:
    double Duration = std::numeric_limits<double>::infinity();
    double Speed = 1;
    /// How much it counts as an input.
    float Weight = 0;
    /// A root's clock has reached its duration.
    bool IsDone = false;

    Playable(PlayableGraph& graph, std::unique_ptr<PlayableBehaviour> behaviour);

    PlayableGraph& Graph() const { return _graph; }
    /// Throws when the behaviour is no `T`.
    template <class T = PlayableBehaviour>
    T& Behaviour() const {
        return Need(Engine::CastTo<T>(_behaviour.get()));
    }

    void AddInput(Playable& input, float weight = 0);
    const std::vector<Playable*>& Inputs() const { return _inputs; }
    float TotalInputWeight() const;
    /// The playable that this one is an input of; none for a root.
    Playable* Consumer() const { return _consumer; }

    double Time() const { return _time; }
    /// The time before the last step.
    double PreviousTime() const { return _previousTime; }
    /// Time as a share of the duration.
    float Progress() const { return Duration > 0 ? static_cast<float>(_time / Duration) : 1; }
    /// Jumps. The next evaluation shows exactly this time.
    void SetTime(double time);
    /// Moves the clock without it counting as a jump.
    void StepTo(double time);
    /// Puts the clock in step with another's.
    void MatchTime(const Playable& other);

    void Play();
    void Pause();
    /// Neither it nor a playable above it is paused. The graph may still be stopped.
    bool IsPlaying() const { return !_isPaused && (!_consumer || _consumer->IsPlaying()); }

private:
    friend class PlayableGraph;

    FrameData Advance(float deltaTime, bool isAutomatic);
    /// Tells the behaviours here and below when they have begun or ceased to play.
    void SyncPlayState();

    PlayableGraph& _graph;
    std::unique_ptr<PlayableBehaviour> _behaviour;
    std::vector<Playable*> _inputs;
    Playable* _consumer = nullptr;
    PlayableOutput* _output = nullptr;
    double _time = 0;
    double _previousTime = 0;
    bool _isPaused = false;
    bool _wasTimeSet = false;
    bool _isBehaviourPlaying = false;
};

} // namespace Korvalen::Engine
