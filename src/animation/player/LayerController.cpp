/*
 * Decides in each update which state a layer plays. OnUpdate lets StepTransitions follow graph
 * requests and transitions until the layer settles, then hands the clocks and weights on. A
 * regular transition moves the current state and its clips into Previous, where they fade out,
 * while entering or leaving a graph only replaces the playing state and leaves the clips alone.
 * Any event may reset the layer, which raises ResetCount in the shared LayerState; the code
 * compares it with its own copy and stops.
 */
#include "animation/player/LayerController.h"

#include "animation/player/StateController.h"
#include "engine/core/Static.h"

// The transitions of a layer. Its clocks and weights are in LayerController.Time.cpp.
namespace Korvalen::AnimationStateMachine {
namespace {

/// The transition that would be this many in one update is an error.
constexpr int MaxTransitions = 10;
/// Entering and leaving graphs does not count as a transition, but must end too.
constexpr int MaxPasses = 100;

} // namespace

LayerController::Hooks& LayerController::GlobalHooks() {
    return Engine::Static<Hooks>();
}

// The reset count is copied here, so an object serves one operation. If the layer is reset through
// another object, this one counts as interrupted from then on.
LayerController::LayerController(AnimationStateMachinePlayer& player, int layerIndex)
    : _player(player), _layerIndex(layerIndex), _layer(player.GetLayer(layerIndex)),
      _state(player._layerStates.at(layerIndex)), _resetCount(_state.ResetCount) {}

void LayerController::OnUpdate(float deltaTime) {
    StateController(_player, _layerIndex, _state.Current).DropDestroyedAnimators();
    // A paused layer keeps its state, but one without a state still gets its first.
    const bool mayChange = deltaTime > 0 || !_state.Current.Playing;
    // A state entered in this update starts exactly at its start time, while the fade below still
    // receives the whole step.
    const float stateDeltaTime = mayChange && StepTransitions() > 0 ? 0 : deltaTime;
    _state.AccumulatedDuration = 0;
    if (IsInterrupted()) return;
    // Past the interruption check a state is playing, since StepTransitions finds one, throws or
    // is interrupted. A switch only counts seconds and leaves weights and fades untouched.
    if (_state.Current.Playing->IsSwitch()) {
        TimeParameter() += stateDeltaTime;
        return;
    }
    if (_state.Previous.Playing) StateController(_player, _layerIndex, _state.Previous).OnUpdate();
    StateController(_player, _layerIndex, _state.Current).OnUpdate();
    OnUpdateWeights(stateDeltaTime, deltaTime);
}

int LayerController::StepTransitions() {
    // Remembered before the loop, because the first pass empties the queue. A request is thereby
    // carried out even during an atomic fade.
    const bool isRequestPending = _state.IsDynamicTransitionPending();
    if (!_state.CurrentContext) _state.CurrentContext = _layer.RootContext;

    int taken = 0;
    bool contextChanged = false;
    for (int pass = 0; taken < MaxTransitions && pass < MaxPasses; ++pass) {
        // After a change of graph the search goes on despite an atomic fade, so that the layer
        // does not stop halfway on the new graph's default state.
        if (IsInterrupted() || (!contextChanged && !isRequestPending && IsFadeAtomic())) return taken;
        Context& context = *_state.CurrentContext;
        const std::optional<DynamicContextDesc> request = TakeDynamicRequest();
        if (request) {
            if (request->Pop) {
                LeaveSubStateMachine(context.States.at(context.ExitStateIndex));
            } else {
                _state.DynamicContextTransitionState.SubStateMachine = request->Graph;
                EnterSubStateMachine(_state.DynamicContextTransitionState);
            }
            contextChanged = true;
            continue;
        }

        // The transitions of state 0 apply whatever state is playing and come before that state's
        // own. They are tried only until a regular transition is taken, or again after a change of
        // graph; otherwise one that stays true would be taken on every pass.
        const Transition* transition =
            taken == 0 || contextChanged ? CheckStateTransitions(context.States.at(0)) : nullptr;
        if (!transition && !_state.Current.Playing) {
            // With nothing playing, the default state is entered without any condition.
            _state.InitialTransition.DestinationStateIndex = context.DefaultStateIndex;
            transition = &_state.InitialTransition;
        }
        if (!transition) transition = CheckStateTransitions(*_state.Current.Playing);
        if (!transition) return taken;

        State& target = context.States.at(transition->DestinationStateIndex);
        _state.ActiveTransitions.push_back(transition);
        contextChanged = target.SubStateMachine || target.IsExitState;
        if (target.SubStateMachine)
            EnterSubStateMachine(target);
        else if (target.IsExitState)
            LeaveSubStateMachine(target);
        else
            TakeTransition(*transition);
        // Going through a switch to a state counts as two; entering a graph counts as none and is
        // limited by MaxPasses alone.
        taken += contextChanged ? 0 : 1;
    }
    const State* current = _state.Current.Playing;
    throw Engine::Error("Infinite loop on [{} - {}]!", _layer.ToString(), current ? current->Name : "null");
}

bool LayerController::IsFadeAtomic() const {
    const State* current = _state.Current.Playing;
    // A switch is never held by an atomic fade, because it must be able to lead on to a real
    // state.
    return current && !current->IsSwitch() && _state.CurrentTransition &&
           _state.CurrentTransition->Is(TransitionFlags::Atomic);
}

std::optional<DynamicContextDesc> LayerController::TakeDynamicRequest() {
    const std::optional<DynamicContextDesc> request = _state.RemoveDynamicContextTransition();
    // A request to leave a graph that is not the current one is dropped, though it has already
    // been taken from the queue.
    return request && request->Pop && request->Graph != _state.CurrentContext ? std::nullopt : request;
}

const Transition* LayerController::CheckStateTransitions(const State& state) const {
    const auto isTrue = [this](const Condition& condition) {
        return condition.IsTrue(_player._instance.Parameters, _player._chance.RandomValueOf(condition));
    };
    // The order of the indices is the priority: the first match wins. They refer to the current
    // graph, so the state must belong to it. A transition without conditions is true at once.
    for (const int index : state.TransitionIndices) {
        const Transition& transition = _state.CurrentContext->Transitions.at(index);
        if (transition.Is(TransitionFlags::Enabled) && IsAtExitTime(transition) &&
            std::ranges::all_of(transition.Conditions, isTrue))
            return &transition;
    }
    return nullptr;
}

bool LayerController::IsAtExitTime(const Transition& transition) const {
    if (!transition.Is(TransitionFlags::ExitTime)) return true;
    // Transitions are checked before the clocks move, so this is the span covered by the last
    // update. Going from 0.9 to 0.1 counts as a wrap: exit times 0.95 and 0.05 match, 0.5 does
    // not. Backward play is swapped first, so 0.6 to 0.4 is not taken for a wrap.
    float from = _state.Current.LastNormalizedTime;
    float to = _state.Current.NormalizedTime;
    if (_state.Current.NormalizedSpeed < 0) std::swap(from, to);
    const float exitTime = transition.ExitNormalizedTime;
    const bool hasWrapped = from > to;
    return hasWrapped ? exitTime >= from || exitTime <= to : exitTime >= from && exitTime <= to;
}

void LayerController::EnterSubStateMachine(State& target) {
    // A graph with ExitToDefaultState leaves no entry. If the root leads to such a graph A and A
    // to B, leaving B goes straight back to the root.
    if (!_state.CurrentContext->ExitToDefaultState) _state.ContextStack.emplace_back(_state.CurrentContext, &target);
    Context& entered = *target.SubStateMachine;
    _state.CurrentContext = &entered;
    // No fade starts here; the next pass looks for a transition from this default state.
    _state.Current.Playing = &entered.States.at(entered.DefaultStateIndex);
    Fire(target.EnterEvents);
    _player.Callbacks.OnContextChanged.Raise(&_layer, &target, _state.Current.Playing);
}

void LayerController::LeaveSubStateMachine(const State& exitState) {
    if (_state.ContextStack.empty())
        throw Engine::ContentError("{}: there is no graph to return to from {}", _player.Machine->Name,
                                   _state.CurrentContext->Name);
    // Read before CurrentContext changes, because the flag belongs to the graph being left.
    const bool toDefaultState = _state.CurrentContext->ExitToDefaultState;
    const auto [parent, enteredThrough] = _state.ContextStack.back();
    _state.ContextStack.pop_back();
    _state.CurrentContext = parent;

    // Playing becomes the state that led into the graph, so the next pass checks that state's
    // transitions in the parent.
    const State* left = std::exchange(_state.Current.Playing,
                                      toDefaultState ? &parent->States.at(parent->DefaultStateIndex) : enteredThrough);
    if (left) {
        Fire(left->ExitEvents);
        _player.Callbacks.OnContextChanged.Raise(&_layer, left, &exitState);
    }
}

void LayerController::TakeTransition(const Transition& transition) {
    const State& target = _state.CurrentContext->States.at(transition.DestinationStateIndex);
    GlobalHooks().OnPreStateChange.Raise(&_layer, _state.Previous.Playing, &target);
    TimeParameter() = 0;
    OnTransition(transition);
    if (IsInterrupted()) return;
    // Each layer owns two parameters, its time and then this mask: layer 1 has 2 and 3. A switch
    // does not write it, so the mask of the last real state remains.
    if (!target.IsSwitch()) _player.SetIntParameter(2 * _layerIndex + 1, target.AttributeMask);
    GlobalHooks().OnPostStateChange.Raise(&_layer, _state.Previous.Playing, &target);
}

void LayerController::OnTransition(const Transition& transition) {
    const State* left = _state.Current.Playing;
    if (left) Fire(left->ExitEvents);
    if (IsInterrupted()) return;
    const float oldWeight = _state.CurrentStateWeight;
    // A switch is not handed over. On the way from A through a switch to B, A stays in Previous
    // and B fades in against it.
    if (left && !left->IsSwitch()) HandOverToPrevious();

    State& destination = _state.CurrentContext->States.at(transition.DestinationStateIndex);
    SetBlendRate(transition, left, destination);
    _state.LoopCount = 0;
    LayerStateData& current = _state.Current;
    current.Playing = &destination;
    current.StateIndex = transition.DestinationStateIndex;
    const float intoRange = destination.Is(StateFlags::RandomStartTime) ? _player._chance.Next() : 0;
    // Both times start equal, so no exit time before the start can match. A play range from 0.2 to
    // 1 and a roll of 0.5 start at 0.6.
    current.NormalizedTime = current.LastNormalizedTime =
        Math::Lerp(destination.PlayRange.x, destination.PlayRange.y, intoRange);
    Fire(destination.EnterEvents);
    Fire(transition.PreEnterEvents);

    if (!destination.IsSwitch()) {
        // Interrupting a fade at 0.7 starts the new state at 0.3; after a finished fade it starts
        // at 0.
        _state.CurrentStateWeight = _state.TransitionSpeed > 0 ? 1 - oldWeight : 1;
        if (_state.TransitionSpeed <= 0) StopAnimationStates(_state.Previous);
        // The handover swapped the older fading clips into Current. They end here, before OnEnter
        // starts the new state, so at most two states have clips.
        StopAnimationStates(current);
    }
    if (IsInterrupted()) return;
    EnterTransitions(destination);
    StateController(_player, _layerIndex, current).OnEnter();
    Fire(transition.PostEnterEvents);
}

void LayerController::HandOverToPrevious() {
    // Weights must be saved before the swap, while these clips are still in Current.
    PreserveWeights(_state.Current);
    std::swap(_state.Current, _state.Previous);
    // The swap brought in the older state's speed, which is 0 once its fade has ended.
    _state.Current.NormalizedSpeed = _state.Previous.NormalizedSpeed;
    _state.Current.MaxWeight = 0;
}

// Through a switch the fades add up. After a 0.3 s transition into the switch, one of 0 s leading
// out of it gives 0.3 s and one of 0.1 s gives 0.4 s, but one of 0.5 s is longer than the running
// one and replaces it. With no state to leave there is no fade.
void LayerController::SetBlendRate(const Transition& transition, const State* left, const State& destination) {
    float duration = 0;
    if (left) {
        const bool outlastsRunning =
            !_state.CurrentTransition || transition.Duration > _state.CurrentTransition->Duration;
        const bool setsOwnDuration = transition.Duration > 0 && (!left->IsSwitch() || outlastsRunning);
        if (setsOwnDuration || destination.IsSwitch() || left->IsSwitch()) {
            _state.CurrentTransition = &transition;
            duration = transition.Duration + (setsOwnDuration ? 0 : _state.AccumulatedDuration);
        }
    }
    _state.TransitionSpeed = duration > 0 ? 1 / duration : 0;
    _state.AccumulatedDuration = duration;
}

void LayerController::EnterTransitions(const State& state) {
    for (const int index : state.TransitionIndices) {
        const Transition& transition = _state.CurrentContext->Transitions.at(index);
        if (!transition.Is(TransitionFlags::Enabled)) continue;
        // Renewed once on entry; the checks in later updates only read the value.
        for (const Condition& condition : transition.Conditions) _player._chance.UpdateRandomValue(condition);
    }
}

void LayerController::Fire(std::span<const InvokeEvent> events) const {
    for (const InvokeEvent& event : events) {
        // Asked before each event, because the one before it may have reset the layer.
        if (!IsInterrupted()) event.Invoke(_player.EventObjects);
    }
}

void LayerController::ResetToNullState() {
    // Raising the count stops operations in progress on this layer, and taking over the new value
    // lets this one continue.
    _resetCount = ++_state.ResetCount;
    const State* left = _state.Current.Playing;
    _state.CurrentTransition = nullptr;
    _state.ActiveTransitions.clear();
    for (LayerStateData* data : {&_state.Current, &_state.Previous}) {
        // Cleared before the clips stop, because their exit events may call back into this layer.
        data->Playing = nullptr;
        data->StateIndex = -1;
        StopAnimationStates(*data);
    }
    // Without a state there is nothing to leave, which also ends a reset that an exit event calls.
    if (!left) return;
    Fire(left->ExitEvents);
    // Fires the exit events of the enclosing graphs from the innermost outwards. The stack itself
    // stays, so the next update starts in the current graph's default state.
    for (auto depth = _state.ContextStack.size(); depth > 0 && !IsInterrupted(); --depth)
        Fire(_state.ContextStack[depth - 1].second->ExitEvents);
}

void LayerController::Reset() {
    // Must come first, since it still needs the context stack for the exit events.
    ResetToNullState();
    _state.DynamicContexts.clear();
    _state.CurrentContext = _layer.RootContext;
    _state.ContextStack.clear();
}

void LayerController::UnloadStates() {
    // The local copy is not updated, so this object also counts as interrupted afterwards.
    ++_state.ResetCount;
    for (LayerStateData* data : {&_state.Current, &_state.Previous}) {
        data->Playing = nullptr;
        for (const ActiveAnimation& animation : std::exchange(data->ActiveAnimations, {}))
            animation.ClipObject->Unload();
    }
}

} // namespace Korvalen::AnimationStateMachine
