/*
 * Plays the states of one layer. An update is cut into steps: each does the first thing that is
 * due, be it a requested change, an entry, an event or a transition, and only when nothing is due
 * does time move on, to the next stop at most. The last entry of `_playing` is the current state
 * and those before it are fading out. Callbacks may reset the layer at any point, so `_wasReset`
 * is checked after them before the work goes on.
 */
#include "engine/anim/AnimatorLayer.h"

#include "engine/assets/Codec.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

/// Ends an update in which states chase each other without time passing, or a loop runs absurdly fast.
constexpr int MaxTransitionsPerUpdate = 32;
constexpr int MaxStepsPerUpdate = 2000;
/// Slices end on a stop only up to rounding.
constexpr double Tolerance = 1e-6;

// A node that is a bare name is read as a map with that name as its `type`. Each call creates new
// instances, which keeps the behaviours of two animators apart.
std::vector<std::shared_ptr<StateBehaviour>> CreateBehaviours(const std::vector<Node>& nodes) {
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    for (const Node& node : nodes)
        behaviours.push_back(
            ReadOr(node.IsScalar() ? node.MakeMap({{"type", node}}) : node, std::shared_ptr<StateBehaviour>()));
    return behaviours;
}

} // namespace

// `_stateBehaviours` has one entry per state in the same order, which `Notify` relies on. `data`
// is kept by reference and must outlive the layer.
AnimatorLayer::AnimatorLayer(Animator& animator, const AnimatorController::Layer& data, int index)
    : Weight(data.Weight), _animator(animator), _data(data), _index(index),
      _layerBehaviours(CreateBehaviours(data.Behaviours)) {
    for (const State& state : data.States) _stateBehaviours.push_back(CreateBehaviours(state.Behaviours));
    Reset();
}

// Leaves exactly one playing state, as the other methods need a last entry. `_wasReset` tells
// callers further up the stack that their change is void; the next `Advance` clears it and enters
// the default state.
void AnimatorLayer::Reset() {
    _playing = {Start(_data.DefaultState, 0)};
    _request.reset();
    _hasEntered = false;
    _wasReset = true;
}

// With a clip of 2 seconds, a normalized time of 0.25 starts at 0.5. Without a clip the length is
// 0, so the state starts at 0 whatever was asked. A bad index throws.
AnimatorLayer::Playing AnimatorLayer::Start(int state, float normalizedTime) const {
    const State& data = _data.States.at(state);
    const double time = double{normalizedTime} * data.Length();
    Playing playing{.Data = &data, .Time = time, .LastTime = time};
    if (data.Clip) playing.Events.emplace(*data.Clip, data.Wrap, time);
    return playing;
}

int AnimatorLayer::FindState(AnimatorId state) const {
    const auto found = std::ranges::find(_data.States, state.Hash, &State::NameHash);
    return found != _data.States.end() ? static_cast<int>(found - _data.States.begin()) : -1;
}

void AnimatorLayer::Advance(double deltaTime) {
    _wasReset = false;
    int transitions = 0;
    for (int step = 0; step < MaxStepsPerUpdate && !_wasReset; ++step) {
        // Callbacks can change states, parameters and requests, so after each one the search for
        // something due begins again.
        if (EnterPendingState() || FireDueEvent()) continue;
        if (IsFading() && _fadeElapsed >= _fadeDuration - Tolerance)
            _playing.erase(_playing.begin(), _playing.end() - 1);
        // Past the limit time still moves on, but no further transition is taken in this update.
        if (transitions < MaxTransitionsPerUpdate && TakeTransition()) {
            ++transitions;
            continue;
        }
        // Exit times up to here have been tested, and `NextExitTime` looks for the next one after
        // this point. Setting it before the tests would skip an exit time reached by the last
        // slice.
        _playing.back().LastTime = _playing.back().Time;
        // An event may have paused the animator.
        if (deltaTime <= 0 || _animator.Speed <= 0) return;
        // With 0.1 seconds left, a state at 0.95 and speed 1, and an event at 1.0, the slice is
        // 0.05. The event fires in the next step and the other 0.05 follows, possibly in another
        // state.
        const double slice = TimeToNextStop(deltaTime);
        MoveTime(slice);
        deltaTime -= slice;
    }
}

bool AnimatorLayer::EnterPendingState() {
    // The request is taken out before it is carried out, so that one made by a callback meanwhile
    // is kept for the next step.
    if (const std::optional<Request> request = std::exchange(_request, std::nullopt)) {
        if (request->NormalizedTime || &_data.States[request->State] != &CurrentState())
            ChangeState(request->State, request->NormalizedTime.value_or(0), 0);
        return true;
    }
    // Set before the hooks run, because a reset inside them sets it back to false and that must
    // last.
    if (std::exchange(_hasEntered, true)) return false;
    Notify(true);
    return true;
}

// Fires one event and returns, since the event may replace `_playing` under the loop. States that
// are fading out still fire theirs.
bool AnimatorLayer::FireDueEvent() {
    for (Playing& playing : _playing) {
        if (playing.Events && playing.Events->Time() <= playing.Time + Tolerance) {
            playing.Events->Take().Invoke(_animator.Owner());
            return true;
        }
    }
    return false;
}

// The first transition that is open and due wins, those from any state before the current state's
// own.
bool AnimatorLayer::TakeTransition() {
    const Playing& current = _playing.back();
    for (const auto* transitions : {&_data.AnyStateTransitions, &current.Data->Transitions}) {
        for (const Transition& transition : *transitions) {
            if (!IsOpen(transition, transitions == &_data.AnyStateTransitions) ||
                NextExitTime(transition) > current.Time + Tolerance)
                continue;
            // Used up before the state changes, so that a trigger raised again by an exit callback
            // counts as new.
            for (const MachineCondition& condition : transition.Conditions)
                _animator.Consume(condition.ParameterIndex, _index);
            ChangeState(transition.Destination, 0, transition.Duration);
            return true;
        }
    }
    return false;
}

bool AnimatorLayer::IsOpen(const Transition& transition, bool isFromAnyState) const {
    const std::vector<MachineParameter>& parameters = _animator._parameters;
    bool hasTrigger = false;
    for (const MachineCondition& condition : transition.Conditions) {
        // A trigger stays raised until the whole update ends; without the second test it could
        // carry this layer through several transitions.
        if (!condition.Holds(parameters) || _animator.HasConsumed(condition.ParameterIndex, _index)) return false;
        hasTrigger |= parameters[condition.ParameterIndex].IsTrigger();
    }
    // A condition that goes on holding would restart the state for ever.
    return hasTrigger || !isFromAnyState || &_data.States[transition.Destination] != &CurrentState();
}

// In a looping state an exit time within the clip comes once per loop. For length 2 and exit time
// 0.75 it lies at 1.5, 3.5 and so on: with `LastTime` 3, one has gone by and the result is 3.5. So
// a condition that starts to hold too late waits for the next loop. In other cases the time is
// fixed and, once reached, stays due.
double AnimatorLayer::NextExitTime(const Transition& transition) const {
    const Playing& current = _playing.back();
    const double length = current.Data->Length();
    const double exitTime = transition.ExitTime.value_or(0) * length;
    const bool comesEveryLoop = current.Data->IsLooping() && exitTime > 0 && exitTime <= length;
    if (!comesEveryLoop) return exitTime;
    const double loopsGone = std::floor((current.LastTime + Tolerance - exitTime) / length) + 1;
    return exitTime + std::max(loopsGone, 0.0) * length;
}

double AnimatorLayer::TimeToNextStop(double limit) const {
    const auto stopAt = [&limit](const Playing& playing, double time) {
        // Turns clip time into seconds: from 0.6 to an event at 1.0 at speed 2 takes 0.2. Times
        // already reached are no stops, or the slice would be zero.
        if (playing.Data->Speed > 0 && time > playing.Time + Tolerance)
            limit = std::min(limit, (time - playing.Time) / playing.Data->Speed);
    };
    for (const Playing& playing : _playing) {
        if (playing.Events) stopAt(playing, playing.Events->Time());
    }
    const Playing& current = _playing.back();
    for (const auto* transitions : {&_data.AnyStateTransitions, &current.Data->Transitions}) {
        for (const Transition& transition : *transitions) {
            // Closed transitions need no stop, because callbacks that could open them run between
            // slices and the stops are worked out anew each time.
            if (transition.ExitTime && IsOpen(transition, transitions == &_data.AnyStateTransitions))
                stopAt(current, NextExitTime(transition));
        }
    }
    return IsFading() ? Math::Clamp(_fadeDuration - _fadeElapsed, 0, limit) : limit;
}

// The fade runs at the animator's speed alone, while each state, also one fading out, moves at its
// own speed as well.
void AnimatorLayer::MoveTime(double seconds) {
    _hasUnwrittenTime |= seconds > 0;
    _fadeElapsed += seconds;
    for (Playing& playing : _playing) playing.Time += seconds * playing.Data->Speed;
}

void AnimatorLayer::ChangeState(int state, float normalizedTime, float fadeSeconds) {
    // A state left at once in the same update that took it to its end was never shown there: what it animates and the
    // next state does not would stay wherever the last frame put it. One that fades out is still blended in.
    if (fadeSeconds <= 0 && _hasUnwrittenTime && !_wasReset && _animator._controller && _animator.Life().IsAlive())
        _animator.WritePose();
    // A state replaced before its entry was announced, such as the default state when `Play` came
    // before the first update, gets no exit call either.
    if (_hasEntered) {
        Notify(false);
        // The reset has already put the default state in place, so this change is dropped.
        if (_wasReset) return;
    }
    const float progress = FadeProgress();
    // Freezes the current mix as the start of the new fade. Halfway from A to B, both get 0.5;
    // once the next state has reached 0.25, they count 0.375 each and the sum is still 1.
    for (Playing& playing : _playing)
        playing.Weight = &playing == &_playing.back() ? progress : playing.Weight * (1 - progress);
    std::erase_if(_playing, [fadeSeconds](const Playing& playing) { return fadeSeconds <= 0 || playing.Weight <= 0; });
    _playing.push_back(Start(state, normalizedTime));
    _fadeDuration = fadeSeconds;
    _fadeElapsed = 0;
    // The new state is announced in the next step, before its events or transitions are looked at.
    _hasEntered = false;
}

float AnimatorLayer::FadeProgress() const {
    return IsFading() ? Math::Clamp01(static_cast<float>(_fadeElapsed / _fadeDuration)) : 1;
}

// The layer's behaviours come first, then the state's, then the events. `state` points into the
// controller's data and `info` is a copy, so both outlast a reset of `_playing` by a callback.
void AnimatorLayer::Notify(bool isEntering) {
    const State& state = CurrentState();
    const AnimatorStateInfo info = CurrentInfo();
    const auto hook = isEntering ? &StateBehaviour::OnStateEnter : &StateBehaviour::OnStateExit;
    for (const Behaviours* behaviours : {&_layerBehaviours, &_stateBehaviours[&state - _data.States.data()]}) {
        for (const auto& behaviour : *behaviours) {
            if (!_wasReset) std::invoke(hook, *behaviour, _animator, info, _index);
        }
    }
    for (const ClipEvent& event : isEntering ? state.EnterEvents : state.ExitEvents) {
        if (!_wasReset) event.Invoke(_animator.Owner());
    }
}

// A looping clip of 2 seconds at time 5 gives 2.5. Without a length the state counts as finished,
// at 1.
AnimatorStateInfo AnimatorLayer::CurrentInfo() const {
    const Playing& current = _playing.back();
    const float length = current.Data->Length();
    return {current.Data->NameHash, length > 0 ? static_cast<float>(current.Time / length) : 1, length,
            current.Data->IsLooping()};
}

// A state without a clip adds no input, so the shares passed on may sum to less than the layer's
// weight. Time is wrapped only here; `playing.Time` runs on, as the loop count needs.
void AnimatorLayer::CollectInputs(std::vector<PoseBlender::Input>& inputs) const {
    const float progress = FadeProgress();
    for (const Playing& playing : _playing) {
        const State& state = *playing.Data;
        const float share = &playing == &_playing.back() ? progress : playing.Weight * (1 - progress);
        if (state.Clip) {
            const float time = WrapTime(static_cast<float>(playing.Time), state.Length(), state.Wrap);
            inputs.push_back({state.Clip, time, share * Weight, _index, _data.BlendMode});
        }
    }
}

// The layer keeps ownership, so the pointers last only as long as it does.
void AnimatorLayer::CollectBehaviours(std::vector<StateBehaviour*>& behaviours) const {
    for (const auto& behaviour : _layerBehaviours) behaviours.push_back(behaviour.get());
    for (const Behaviours& ofState : _stateBehaviours) {
        for (const auto& behaviour : ofState) behaviours.push_back(behaviour.get());
    }
}

} // namespace Korvalen::Engine
