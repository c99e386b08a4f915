/*
 * Runs the clock of a playable and tells its behaviour when it begins or ceases to play. A jump
 * through `SetTime` leaves a flag that the next `Advance` uses up, so that frame shows the time
 * that was set and the one after it moves on.
 */
#include "engine/anim/timeline/Playable.h"

#include "engine/anim/timeline/PlayableGraph.h"

namespace Korvalen::Engine {
namespace {

// Frame lengths are floats, so sixty of them come to a hair under a second.
constexpr double EndTolerance = 1e-5;

} // namespace

Playable::Playable(PlayableGraph& graph, std::unique_ptr<PlayableBehaviour> behaviour)
    : _graph(graph), _behaviour(std::move(behaviour)) {}

void Playable::AddInput(Playable& input, float weight) {
    input._consumer = this;
    input.Weight = weight;
    _inputs.push_back(&input);
}

float Playable::TotalInputWeight() const {
    float total = 0;
    for (const Playable* input : _inputs) total += input->Weight;
    return total;
}

void Playable::SetTime(double time) {
    // Both times become equal, so no stretch of time seems to have been passed by the jump.
    _time = _previousTime = time;
    _wasTimeSet = true;
    _behaviour->OnTimeSet(*this);
}

void Playable::StepTo(double time) {
    _previousTime = std::exchange(_time, time);
}

void Playable::MatchTime(const Playable& other) {
    _time = other._time;
    _previousTime = other._previousTime;
    _wasTimeSet = other._wasTimeSet;
}

void Playable::Play() {
    if (std::exchange(_isPaused, false)) SyncPlayState();
}

void Playable::Pause() {
    if (!std::exchange(_isPaused, true)) SyncPlayState();
}

FrameData Playable::Advance(float deltaTime, bool isAutomatic) {
    FrameData frame{
        .DeltaTime = deltaTime, .SeekOccurred = std::exchange(_wasTimeSet, false), .IsAutomatic = isAutomatic};
    frame.Advanced = !frame.SeekOccurred && !_isPaused && deltaTime > 0;
    if (frame.Advanced) {
        const double time = _time + deltaTime * Speed;
        // With a duration of 2, a clock at 1.99 and a step of 0.02, the time would be 2.01; it is
        // done and stops at exactly 2. An infinite duration is never reached.
        IsDone = time >= Duration - EndTolerance;
        StepTo(IsDone ? Duration : time);
    }
    return frame;
}

void Playable::SyncPlayState() {
    // Holds the graph while callbacks run, since one of them may drop its last owner.
    const auto graph = _graph.shared_from_this();
    const bool isPlaying = graph->IsPlaying() && IsPlaying();
    // The new state is stored before the callback, so a nested call does not report the same
    // change twice.
    if (isPlaying != std::exchange(_isBehaviourPlaying, isPlaying)) {
        if (isPlaying)
            _behaviour->OnBehaviourPlay(*this);
        else
            _behaviour->OnBehaviourPause(*this);
    }
    for (Playable* input : _inputs) input->SyncPlayState();
}

} // namespace Korvalen::Engine
