// The bodies of the three machine templates. Include this only where they are instantiated:
//
//     template class Enterprise::StateManager<BaseGameState, GameAction>;
//     template class Enterprise::GameStateManager<BaseGameState, GameAction>;
#pragma once

#include "engine/core/ClassName.h"
#include "flow/machine/DialogStateManager.h"
#include "flow/machine/GameStateManager.h"
#include "foundation/util/Assert.h"
#include "foundation/util/BuildConfig.h"

#include <utility>

namespace Korvalen::Enterprise {

template <class S>
std::string StateName(const S* state) {
    return state ? Engine::ClassNameOf(*state) : "";
}

// State

template <class S, class A>
S* StateManager<S, A>::State::OnPreEnter(S*, const Payload&) {
    // Returning itself is what ends the reroute loop in `OnStatePreEnterEvent`.
    return static_cast<S*>(this);
}

template <class S, class A>
void StateManager<S, A>::State::OnUpdate() {
    // A state that overrides this must call it too, or a refused change stays in its queue.
    if (EnqueuedState) TryEnqueuedChange();
}

template <class S, class A>
bool StateManager<S, A>::State::ChangeState(Dep<S> newState, Payload data) {
    return _machine.ChangeState(newState, std::move(data));
}

template <class S, class A>
bool StateManager<S, A>::State::EnqueueStateChange(Dep<S> newState, Payload data) {
    // The first request wins; a second is dropped until the queued change has gone through.
    if (EnqueuedState) return false;
    EnqueuedState = newState.Get();
    EnqueuedData = std::move(data);
    TryEnqueuedChange();
    // True means that the request was taken, not that the change has happened yet.
    return true;
}

template <class S, class A>
void StateManager<S, A>::State::TryEnqueuedChange() {
    // The machine gets a copy of the data, so a refused change can be retried with the same
    // payload. The queue is emptied only after success, so hooks that run during the change still
    // find it occupied.
    if (!ChangeState(EnqueuedState, EnqueuedData)) return;
    EnqueuedState = nullptr;
    EnqueuedData = {};
}

// StateManager

template <class S, class A>
bool StateManager<S, A>::FireAction(A action, Payload data) {
    if (Flags().IsUpdateBlocked || Flags().IsActionBlocked || !_currentState) return false;
    // Checked before `StateChanging`, so that a nested action is reported even when the outer one
    // has already started a change.
    Assert::IsTrue(
        !ActionProcessing,
        "It's invalid to fire an action inside any of the State's methods. Fired action {0} in current state {1}.",
        Engine::EnumName(action), StateName(_currentState));
    if (Flags().StateChanging) return false;
    Assert::IsTrue(!OnActionExecuting, "Can't call OnAction from the same stack twice or more...");

    ActionProcessing = true;
    // Lets a `ChangeState` without data inside `OnAction` take this payload. It is cleared on both
    // ways out, or an unrelated later change would inherit it.
    PassForwardData = data;
    try {
        HandleFireAction(action, data);
    } catch (...) {
        // Otherwise one failed action would make the machine refuse all later ones.
        ActionProcessing = false;
        PassForwardData = {};
        throw;
    }
    ActionProcessing = false;
    PassForwardData = {};
    // Stays up until `AfterUpdate`, and all machines share it.
    Flags().ActionTriggeredInUpdate = true;
    return true;
}

template <class S, class A>
void StateManager<S, A>::HandleFireAction(A action, const Payload& data) {
    _currentState->OnAction(action, data);
}

template <class S, class A>
bool StateManager<S, A>::BlockStateChange(S* newState) {
    // A null target is never refused here, so closing works even in the middle of a change.
    return newState && Flags().StateChanging;
}

template <class S, class A>
bool StateManager<S, A>::ChangeState(Dep<S> newState, Payload data) {
    if (BlockStateChange(newState.Get())) return false;
    if (data.IsNone()) data = PassForwardData;
    if (!newState) {
        Close(data);
        return true;
    }
    // Already being there counts as success, but no hook runs.
    if (newState == _currentState && !ForceStateReload) return true;

    Data = data;
    _nextState = newState.Get();
    _previousState = _currentState;
    // Runs before rerouting. If A changes to B and B reroutes to C, A's `OnPreExit` is told B,
    // while its `OnExit` is told C.
    if (_currentState) OnStatePreExitEvent(data);
    OnStatePreEnterEvent(_currentState, data);
    StartStateChange();
    ForceStateReload = false;
    return true;
}

template <class S, class A>
void StateManager<S, A>::Close(const Payload& data) {
    // Closing skips `StartStateChange`: both exit hooks run within this call, while the closing
    // state is still current. Closing an empty machine runs no hooks and leaves `_previousState`
    // null.
    _nextState = nullptr;
    if (S* closing = _currentState) {
        OnStatePreExitEvent(data);
        OnStateExitEvent(closing, nullptr, data);
    }
    _previousState = std::exchange(_currentState, nullptr);
    ToNullState();
}

template <class S, class A>
void StateManager<S, A>::StartStateChange() {
    Flags().StateChangingInternal = true;
    OnStateChanged();
}

template <class S, class A>
void StateManager<S, A>::OnStateChanged() {
    // Only the internal flag falls here. If `StateChanging` is up, it stays so until
    // `AfterUpdate`, and `BlockStateChange` goes on refusing new targets from the hooks below.
    Flags().StateChangingInternal = false;
    // The hooks get copies, because they may start another change.
    if (_previousState) OnStateExitEvent(_previousState, _nextState, Payload(Data));
    // Switched between the hooks: `CurrentState()` is still the old state during `OnExit` and
    // already the new one during `OnEnter`.
    _currentState = _nextState;

    S* const previousState = _previousState;
    const Payload data = Data;
    Need(_currentState).OnEnter(previousState, data);
    OnStateEnter.Raise(previousState, data);
    Data = {};
}

template <class S, class A>
void StateManager<S, A>::OnStatePreExitEvent(const Payload& data) {
    S* const nextState = _nextState;
    _currentState->OnPreExit(nextState, data);
    OnStatePreExit.Raise(nextState, data);
}

template <class S, class A>
void StateManager<S, A>::OnStatePreEnterEvent(S* previousState, const Payload& data) {
    // Asks each target in turn until one returns itself. If Y returns Z and Z returns Z, the first
    // pass asks Y, the second asks Z, and the loop ends with Z. A chain of reroutes must therefore
    // end in a state that accepts.
    for (S* asked = nullptr; asked != _nextState;) {
        asked = _nextState;
        _nextState = asked->OnPreEnter(previousState, data);
        if (!_nextState) throw Engine::NotSupportedError("Exiting the app from state rerouting is not supported yet!");
    }
    // Raised once, when `_nextState` is final, so listeners don't hear of the states that
    // rerouted.
    OnStatePreEnter.Raise(previousState, data);
}

template <class S, class A>
void StateManager<S, A>::OnStateExitEvent(S* currentState, S* nextState, const Payload& data) {
    currentState->OnExit(nextState, data);
    OnStateExit.Raise(nextState, data);
}

template <class S, class A>
void StateManager<S, A>::Update() {
    // The block covers `OnUpdate` only; late updates, pause and resume still reach the current
    // state.
    if (!Flags().IsUpdateBlocked) OnUpdate();
}

template <class S, class A>
void StateManager<S, A>::OnLateUpdate() {
    if (_currentState) _currentState->OnLateUpdate();
}

template <class S, class A>
void StateManager<S, A>::OnAppResume() {
    if (_currentState) _currentState->OnAppResume();
}

template <class S, class A>
void StateManager<S, A>::OnAppPause() {
    if (_currentState) _currentState->OnAppPause();
}

// GameStateManager

template <class S, class A>
void GameStateManager<S, A>::EnterInitialState() {
    const auto [state, data] = GetEntryStateAndData();
    Assert::IsTrue(state, "Entry state must never be null");
    this->Data = data;
    // `_nextState` has to be set before the pre-enter step, which starts from it. `_currentState`
    // stays null until `OnStateChanged` runs, so actions are refused until then.
    this->_nextState = _inclusiveCurrentState = _entryState = state;
    if (!this->_previousState) this->OnStatePreEnterEvent(nullptr, data);
}

template <class S, class A>
bool GameStateManager<S, A>::CanAutoOpen() const {
    return !this->Flags().ActionTriggeredInUpdate && !this->Flags().StateChanging;
}

template <class S, class A>
bool GameStateManager<S, A>::FireAction(A action, Payload data) {
    // A second action in the same frame is quietly refused, before the checks in the base can
    // throw.
    return !this->Flags().ActionTriggeredInUpdate && StateManager<S, A>::FireAction(action, std::move(data));
}

template <class S, class A>
void GameStateManager<S, A>::OnUpdate() {
    // During a change the current state may be one that is being left, so it gets no updates. The
    // new one gets its first after `AfterUpdate` has lowered the flag.
    if (this->_currentState && !this->Flags().StateChanging) this->_currentState->OnUpdate();
}

template <class S, class A>
void GameStateManager<S, A>::MarkChangeStarted() {
    _inclusiveCurrentState = this->_nextState;
    // Both flags are needed for a load that spans frames: `AfterUpdate` leaves `StateChanging` up
    // as long as the internal flag is up.
    this->Flags().StateChanging = true;
    this->Flags().StateChangingInternal = true;
}

template <class S, class A>
void GameStateManager<S, A>::StartStateChange() {
    MarkChangeStarted();
    // With a scene to load, the change stays half done after this call, and `OnLevelWasLoaded`
    // completes it. Otherwise it completes right here.
    if (CanLoadLevel())
        Engine::Scenes::Load(LoadLevelName());
    else
        StateManager<S, A>::StartStateChange();
}

template <class S, class A>
void GameStateManager<S, A>::OnStateExitEvent(S* currentState, S* nextState, const Payload& data) {
    // Dialogs go first, so a pending one closes while the state beneath it has not yet run its
    // `OnExit`.
    if (DialogStateManager) DialogStateManager->OnGameStateExit(currentState, data);
    StateManager<S, A>::OnStateExitEvent(currentState, nextState, data);
}

// DialogStateManager

template <class S, class A>
bool DialogStateManager<S, A>::OpenDialog(Dep<S> dialogState, Payload data) {
    Assert::IsTrue(dialogState, "You can't open a null dialog state!");
    // The open dialog is asked first, and `CanOpen` only if it gives way. Either refusal leaves
    // the open dialog untouched.
    if (this->_currentState && this->_currentState->BlockOtherDialogs(dialogState.Get())) return false;
    return dialogState->CanOpen() && this->ChangeState(dialogState, std::move(data));
}

template <class S, class A>
bool DialogStateManager<S, A>::CloseCurrentDialogIfPresent(Payload data) {
    if (this->_currentState)
        Assert::IsTrue(this->ChangeState(nullptr, std::move(data)), "The dialog must always close!");
    return true;
}

template <class S, class A>
bool DialogStateManager<S, A>::CheckAndCloseCurrentDialogIfPresent(const IDialogState* dialog) {
    // A null `dialog` matches when nothing is open, and the result is then true.
    return dialog == this->_currentState && CloseCurrentDialogIfPresent();
}

template <class S, class A>
void DialogStateManager<S, A>::CloseDialogOnMainStateExit(Payload data) {
    // Serves as the flag for a pending close. Calling this with no dialog open stores null and so
    // cancels an earlier request.
    PendingDialogClose = this->_currentState;
    PendingDialogCloseData = std::move(data);
}

template <class S, class A>
void DialogStateManager<S, A>::OnGameStateExit(Engine::Trackable*, const Payload&) {
    if (!PendingDialogClose) return;
    // Closes the dialog that is open now; the remembered one is used only as the flag and in the
    // message.
    const bool wasClosed = this->ChangeState(nullptr, PendingDialogCloseData);
    Assert::IsTrue(wasClosed, "PendingDialogClose not closed: {0}", StateName(PendingDialogClose));
    PendingDialogClose = nullptr;
}

template <class S, class A>
bool DialogStateManager<S, A>::FireAction(A action, Payload data) {
    // Comes before the check for a missing dialog: if the first of two taps in a frame closes the
    // dialog, the second is refused instead of throwing.
    if (this->Flags().ActionTriggeredInUpdate) return false;
    if (!this->_currentState && BuildConfig::IsProdOrDevel) {
        throw Engine::InvalidOperationError(R"(DialogStateManager action="{}", previousState="{}", data="{}")",
                                            Engine::EnumName(action), StateName(this->_previousState), data.ToString());
    }
    return StateManager<S, A>::FireAction(action, std::move(data));
}

template <class S, class A>
void DialogStateManager<S, A>::OnUpdate() {
    // Unlike the game machine, this one doesn't look at `StateChanging`, so an open dialog is
    // still updated while a game state loads.
    if (this->_currentState) this->_currentState->OnUpdate();
}

} // namespace Korvalen::Enterprise
