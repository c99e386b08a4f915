/*
 * Decides which state a layer is in and carries out the change. Update takes transitions until
 * none is open, then updates the blend trees and the weights of the states it ended up with.
 * OnTransition fires the exit events, hands the current state's clips over to the previous state
 * and starts the new one. Triggers stay set until PostUpdate, which has to follow Update. Any
 * event or hook may call Reset, which raises _resetCount; a Step remembers the count it began with
 * and so notices.
 */
#include "animation/clips/AnimationClipEvent.h"
#include "animation/machine/AnimationStateMachineOld.h"
#include "engine/core/Scratch.h"

// The transitions of a layer. Its clips are in MachineLayer.Playback.cpp.
namespace Korvalen::Animation {
namespace {

/// Raises a flag for a scope, whatever leaves it.
class ScopedFlag {
public:
    // The end of the scope lowers the flag whatever it was before, so a nested use would lower it
    // too early. Both users return at once when their flag is up.
    explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~ScopedFlag() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

MachineTransitionTable::MachineTransitionTable(const std::vector<MachineState>& states, int layerCount) {
    const auto readsLayerTime = [layerCount](const Engine::MachineCondition& condition) {
        // The layers' times come first among the parameters, so with 2 layers the indices 0 and 1
        // are times. A condition may read one on either side; a negative ValueIndex names no
        // parameter.
        return condition.ParameterIndex < layerCount ||
               (condition.ValueIndex >= 0 && condition.ValueIndex < layerCount);
    };
    for (const MachineState& state : states) {
        // States with 2, 0 and 3 transitions give 0, 2, 2, 5. The number added after the loop lets
        // the last state find its end like the others.
        FirstEntryOfState.push_back(static_cast<int>(Entries.size()));
        bool readsTime = false;
        for (const MachineTransition& transition : state.Transitions) {
            Entries.push_back({static_cast<int>(Conditions.size()), static_cast<int>(transition.Conditions.size()),
                               transition.Enabled});
            std::ranges::copy(transition.Conditions, std::back_inserter(Conditions));
            readsTime = readsTime || std::ranges::any_of(transition.Conditions, readsLayerTime);
        }
        ReadsLayerTime.push_back(readsTime);
    }
    FirstEntryOfState.push_back(static_cast<int>(Entries.size()));
}

bool MachineLayer::Step::IsInterrupted() const {
    // A count rather than a flag, so that a reset is noticed even if it has long finished by the
    // time anyone asks.
    return Layer._resetCount != ResetCount || !Machine.TargetAnimation;
}

float& MachineLayer::Step::TimeParameter() const {
    // Writes past the setters, so a change of time does not show in the machine's count of
    // parameter changes. MayIgnore exists for this reason.
    return Machine.Parameters.at(LayerIndex).ValueFloat;
}

void MachineLayer::Update(AnimationStateMachineOld& machine, int layerIndex, float deltaTime) {
    if (!Enabled) return Reset(machine);
    if (DefaultStateIndex < 0) throw Engine::Error("Default state is null!");

    const Step step{machine, *this, layerIndex, _resetCount};
    // A paused machine tests no transitions unless it asks for it, but a layer without a state
    // must still enter one, as the code below needs CurrentState.
    const bool mayChange = deltaTime > 0 || !CurrentState || machine.UpdateIfPaused;
    const float stateDeltaTime = mayChange && TakeTransitions(step) ? 0 : deltaTime;
    // After a reset CurrentState is null.
    if (step.IsInterrupted()) return;

    // A switch plays no clips of its own, so only its time moves; the fade and the clips of the
    // state before it stand still.
    if (CurrentState->Switch) {
        step.TimeParameter() += stateDeltaTime;
    } else {
        if (PreviousState)
            PreviousState->UpdateBlendTree(PreviousActiveAnimations, PreviousNormalizedSpeed, Weight,
                                           machine.Parameters);
        CurrentState->UpdateBlendTree(CurrentActiveAnimations, CurrentNormalizedSpeed, Weight, machine.Parameters);
        UpdateWeights(step, stateDeltaTime, deltaTime);
    }
    // No check is needed after UpdateWeights, because a reset leaves both lists empty.
    SetActiveAnimationsUsed(PreviousActiveAnimations);
    SetActiveAnimationsUsed(CurrentActiveAnimations);
}

// Returns whether a transition was taken. One update can pass through several states, such as a
// chain of switches; the tenth transition ends in the error.
bool MachineLayer::TakeTransitions(const Step& step) {
    const AnimationStateMachineCallbacks& callbacks = step.Machine.Callbacks;
    for (int taken = 0; taken < MaxIterationCount; ++taken) {
        const MachineTransition* transition = step.IsInterrupted() ? nullptr : ChooseTransition(step, taken == 0);
        if (!transition) return taken > 0;
        callbacks.OnPreStateChangeEvent.Raise(step.LayerIndex, CurrentStateIndex, transition->DestinationStateIndex);
        // Comes before the enter events and the next pass, so that conditions on the time do not
        // see that of the state just left.
        step.TimeParameter() = 0;
        if (!step.IsInterrupted()) OnTransition(step, *transition);
        if (!step.IsInterrupted())
            callbacks.OnPostStateChangeEvent.Raise(step.LayerIndex, PreviousStateIndex, CurrentStateIndex);
    }
    throw Engine::Error("Infinite loop!");
}

const MachineTransition* MachineLayer::ChooseTransition(const Step& step, bool isFirstPass) {
    // An atomic transition blocks all others, even those of the any-state, until its fade ends. A
    // switch is exempt, as its fade does not move and the layer would be stuck in it.
    if (CurrentState && !CurrentState->Switch && CurrentTransition && CurrentTransition->Atomic) return nullptr;
    if (CurrentState) return ChooseFromCurrentState(step, isFirstPass);
    // The any-state is asked on the first pass only. Its triggers are still set after a
    // transition, so it would be taken again on every pass until the limit.
    if (const MachineTransition* fromAnyState = isFirstPass ? CheckStateTransitions(step, States.at(0)) : nullptr)
        return fromAnyState;
    // A member and not a local, because its address goes into _takenTransitions and is read again
    // in PostUpdate.
    _initialTransition.DestinationStateIndex = DefaultStateIndex;
    return &_initialTransition;
}

// Most updates change no parameter that a condition reads: the conditions that held none then hold none now.
const MachineTransition* MachineLayer::ChooseFromCurrentState(const Step& step, bool isFirstPass) {
    const uint64_t changes = step.Machine.ParameterChanges();
    if (isFirstPass && _closedState == CurrentState && _closedAtChange == changes) return nullptr;
    const MachineTransition* chosen = isFirstPass ? CheckStateTransitions(step, States.at(0)) : nullptr;
    if (!chosen) chosen = CheckStateTransitions(step, *CurrentState);
    // Only a first pass has tested both states, so only that one may be remembered. If either
    // reads a layer's time, the conditions can come true without a counted change and have to be
    // tested each time.
    const bool mayIgnore = isFirstPass && !chosen && MayIgnore(States.at(0)) && MayIgnore(*CurrentState);
    _closedState = mayIgnore ? CurrentState : nullptr;
    _closedAtChange = changes;
    return chosen;
}

bool MachineLayer::MayIgnore(const MachineState& state) const {
    // The index comes from the address, so the state must be an element of States and not a copy.
    // Without a table the answer is no, and everything is tested at each update.
    const auto index = static_cast<size_t>(&state - States.data());
    return TransitionTable && index < TransitionTable->ReadsLayerTime.size() && !TransitionTable->ReadsLayerTime[index];
}

const MachineTransition* MachineLayer::CheckStateTransitions(const Step& step, const MachineState& state) const {
    if (TransitionTable) return CheckTabledTransitions(step, state);
    const auto holds = [&step](const Engine::MachineCondition& condition) {
        return CheckCondition(condition, step.Machine.Parameters);
    };
    // The first open transition wins, so their order is their priority. One without conditions is
    // open as soon as it is enabled.
    for (const MachineTransition& transition : state.Transitions) {
        if (transition.Enabled && std::ranges::all_of(transition.Conditions, holds)) return &transition;
    }
    return nullptr;
}

const MachineTransition* MachineLayer::CheckTabledTransitions(const Step& step, const MachineState& state) const {
    const MachineTransitionTable& table = *TransitionTable;
    const auto stateIndex = static_cast<size_t>(&state - States.data());
    const int first = table.FirstEntryOfState.at(stateIndex);
    const int end = table.FirstEntryOfState.at(stateIndex + 1);
    // Entries are matched to transitions by position alone, so one added or removed later would
    // pair conditions with the wrong transition.
    if (end - first != std::ssize(state.Transitions))
        throw Engine::Error("The transitions of state {} changed after the layer {} was read", state.Name, Name);

    const std::span<const Engine::MachineParameter> parameters = step.Machine.Parameters;
    for (int index = first; index < end; ++index) {
        const MachineTransitionTable::Entry& entry = table.Entries[static_cast<size_t>(index)];
        if (!entry.Enabled) continue;
        const auto conditions =
            std::span(table.Conditions)
                .subspan(static_cast<size_t>(entry.FirstCondition), static_cast<size_t>(entry.ConditionCount));
        if (!std::ranges::all_of(conditions, [parameters](const Engine::MachineCondition& condition) {
                return CheckCondition(condition, parameters);
            }))
            continue;
        // The state's own transition is touched only once its conditions hold, which spares most
        // tests a jump to other memory. Switching it off there works; one that the table has as
        // disabled stays closed.
        const MachineTransition& transition = state.Transitions[static_cast<size_t>(index - first)];
        if (transition.Enabled) return &transition;
    }
    return nullptr;
}

bool MachineLayer::CheckCondition(const Engine::MachineCondition& condition,
                                  std::span<const Engine::MachineParameter> parameters) {
    const bool isBitSet = condition.ConditionMode == Engine::ConditionMode::BitSet;
    const bool testsBit = isBitSet || condition.ConditionMode == Engine::ConditionMode::BitNotSet;
    if (testsBit && parameters[condition.ParameterIndex].IsFloat())
        throw Engine::Error("{} cannot be used with float parameter!", isBitSet ? "BitSet" : "BitNotSet");
    // The sign bit never counts as set.
    if (isBitSet && (condition.IntOperand(parameters) & 31) == 31) return false;
    return condition.Holds(parameters);
}

// The order matters to the events: exit events still see the old state, enter events already see
// the new one, and the clips start between the pre-play and the post-play events. Each step can be
// interrupted, and the transition is recorded only if none was.
void MachineLayer::OnTransition(const Step& step, const MachineTransition& transition) {
    TriggerExitEvents(step.Machine.CallbackComponents);
    if (step.IsInterrupted()) return;
    const float oldWeight = CurrentStateWeight;
    LeaveCurrentState(transition);

    LoopCount = 0;
    CurrentState = &States.at(transition.DestinationStateIndex);
    CurrentStateIndex = transition.DestinationStateIndex;
    CurrentNormalizedTime = CurrentState->PlayRange.x;
    TriggerStateEvents(step, CurrentState->EnterEvents);
    TriggerStateEvents(step, transition.PrePlayEvents);
    if (!step.IsInterrupted() && !CurrentState->Switch) StartCurrentState(step, oldWeight);
    TriggerStateEvents(step, transition.PostPlayEvents);
    if (!step.IsInterrupted()) _takenTransitions.push_back(&transition);
}

void MachineLayer::LeaveCurrentState(const MachineTransition& transition) {
    if (!CurrentState) {
        // The first state after a reset has nothing to fade from, so speed 0 makes it a cut.
        TransitionSpeed = 0;
        return;
    }
    if (!CurrentState->Switch) {
        // The clips of an older previous state land in the current list. StartCurrentState stops
        // them, but a switch does not get there and carries them along until it is left.
        std::swap(CurrentActiveAnimations, PreviousActiveAnimations);
        PreviousState = CurrentState;
        PreviousStateIndex = CurrentStateIndex;
        PreviousNormalizedSpeed = std::exchange(CurrentNormalizedSpeed, 0);
        PreviousNormalizedTime = std::exchange(CurrentNormalizedTime, 0);
        MaxPreviousStateWeight = std::exchange(MaxCurrentStateWeight, 0);
    }
    // On the way through switches, the longest fade wins.
    if (CurrentState->Switch && CurrentTransition && CurrentTransition->Duration >= transition.Duration) return;
    CurrentTransition = &transition;
    TransitionSpeed = transition.Duration > 0 ? 1 / transition.Duration : 0;
}

void MachineLayer::StartCurrentState(const Step& step, float oldWeight) {
    // A state left at full weight gives a start at 0. One left at 0.3 gives a start at 0.7, so
    // only 0.3 of the duration remains.
    CurrentStateWeight = TransitionSpeed > 0 ? 1 - oldWeight : 1;
    if (TransitionSpeed <= 0) StopAnimationStates(PreviousActiveAnimations);
    // After the swap these are the clips of the state before the last, which lie on the bank that
    // Play is about to use: with A on bank 0 and B on bank 1, C needs bank 0 again.
    StopAnimationStates(CurrentActiveAnimations);
    if (Play(step, true)) AnimationIndex = 1 - AnimationIndex;
}

void MachineLayer::TriggerExitEvents(const Engine::EventReceivers& components) {
    // A local copy, since a reset from one of the events sets CurrentState to null while the
    // state's exit events still have to run.
    const MachineState* state = CurrentState;
    if (!state || _isLeaving) return;
    const ScopedFlag leaving(_isLeaving);
    // What a switch has in its list belongs to a state that was left before. The events are gathered first, because
    // one of them may reset the layer and empty the list.
    Engine::Scratch<const AnimationClipEvent*> exits;
    for (const ActiveAnimation& animation :
         state->Switch ? std::span<const ActiveAnimation>() : CurrentActiveAnimations)
        exits.push_back(animation.ClipInfo->AnimationClipInfo->AnimationClipEvent());
    for (const AnimationClipEvent* events : exits) {
        if (events) events->OnExit(components);
    }
    for (const Engine::ClipEvent& event : state->ExitEvents) event.Invoke(components);
}

void MachineLayer::TriggerStateEvents(const Step& step, const std::vector<Engine::ClipEvent>& events) {
    for (const Engine::ClipEvent& event : events) {
        // Asked before each event, so those after a reset are dropped.
        if (!step.IsInterrupted()) event.Invoke(step.Machine.CallbackComponents);
    }
}

void MachineLayer::PostUpdate(AnimationStateMachineOld& machine) {
    if (_takenTransitions.empty()) return;
    // The pointers lead into the states' transitions, so these must stay in place from Update
    // until here. Several transitions of one update can thus share a trigger.
    for (const MachineTransition* transition : _takenTransitions) transition->ResetTriggers(machine.Parameters);
    // Without this, a state remembered as closed could be skipped although its parameters have
    // changed.
    machine.ParametersChanged();
    _takenTransitions.clear();
}

void MachineLayer::Reset(AnimationStateMachineOld& machine) {
    if (_inReset) return;
    const ScopedFlag resetting(_inReset);
    // Raised before the exit events, so that an update this call came from counts as interrupted
    // from here on.
    ++_resetCount;
    // When a scene is torn down, the figure that the events would act on may have gone first.
    if (!machine.TargetAnimation.Life().HasEnded()) TriggerExitEvents(machine.CallbackComponents);

    // Only after the exit events, which need the state and its clips. With no current state, the
    // next update enters through the any-state or the default state.
    PreviousState = CurrentState = nullptr;
    _closedState = nullptr;
    PreviousStateIndex = CurrentStateIndex = -1;
    AnimationIndex = 0;
    NormalizedTime = 0;
    StopAnimationStates(PreviousActiveAnimations);
    StopAnimationStates(CurrentActiveAnimations);
    _takenTransitions.clear();
}

} // namespace Korvalen::Animation
