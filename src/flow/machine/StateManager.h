#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "flow/machine/StateManagerBase.h"

namespace Korvalen::Enterprise {

/// A machine with at most one current state of class `S`, at which actions of the enumeration `A` are fired.
///
/// A change from X to Y runs X's pre-exit and Y's pre-enter, then starts (which may load content over several frames),
/// and on completion runs X's exit and Y's enter. The bodies are in StateManager.Impl.h: one .cpp of each machine
/// includes that and instantiates them.
template <class S, class A>
class StateManager : public StateManagerBase {
public:
    /// Base of `S`. States are made once and live as long as their machine.
    class State : public Engine::Trackable {
    public:
        explicit State(StateManager& machine) : _machine(machine) {}

        virtual void OnEnter(S* previousState, const Payload& data) = 0;
        virtual void OnExit(S* nextState, const Payload& data) = 0;
        virtual void OnAction(A action, const Payload& data) = 0;
        /// Returns the state to enter: itself, or another to reroute the change.
        virtual S* OnPreEnter(S* previousState, const Payload& data);
        virtual void OnPreExit(S* nextState, const Payload& data) {}
        virtual void OnAppResume() {}
        virtual void OnAppPause() {}
        /// Retries the queued change.
        virtual void OnUpdate();
        virtual void OnLateUpdate() {}

        virtual bool ChangeState(Dep<S> newState, Payload data = {});

    protected:
        /// Changes now, or in a later update if the machine refuses. False when a change is queued already.
        bool EnqueueStateChange(Dep<S> newState, Payload data = {});

        S* EnqueuedState = nullptr;
        Payload EnqueuedData;

    private:
        void TryEnqueuedChange();

        StateManager& _machine;
    };

    /// The exit events name the state being entered, the enter events the state being left.
    using StateChangeEvent = Event<S*, const Payload&>;
    StateChangeEvent OnStatePreEnter;
    StateChangeEvent OnStatePreExit;
    StateChangeEvent OnStateExit;
    StateChangeEvent OnStateEnter;

    /// Lets the next change to the current state leave and re-enter it.
    bool ForceStateReload = false;

    S* CurrentState() const { return _currentState; }
    S* PreviousState() const { return _previousState; }
    /// The target of the change in progress, or of the last one.
    S* NextState() const { return _nextState; }
    bool IsActive() const override { return _currentState != nullptr; }

    /// True when the current state got the action. Firing one from inside `OnAction` throws.
    virtual bool FireAction(A action, Payload data = {});
    /// False when the change was refused. None closes the current state. Without data of its own, a change made while
    /// an action is handled takes that action's.
    virtual bool ChangeState(Dep<S> newState, Payload data = {});
    virtual bool BlockStateChange(S* newState);

    void Update();
    virtual void OnUpdate() {}
    virtual void OnLateUpdate();
    virtual void OnAppResume();
    virtual void OnAppPause();

protected:
    virtual void HandleFireAction(A action, const Payload& data);
    /// Completes the change at once. A machine that loads content first calls `OnStateChanged` later instead.
    virtual void StartStateChange();
    virtual void OnStateChanged();
    virtual void ToNullState() = 0;
    virtual void OnStateExitEvent(S* currentState, S* nextState, const Payload& data);
    /// Follows reroutes from the next state until one accepts.
    void OnStatePreEnterEvent(S* previousState, const Payload& data);

    S* _currentState = nullptr;
    S* _previousState = nullptr;
    S* _nextState = nullptr;
    /// The data of the change in progress.
    Payload Data;
    bool ActionProcessing = false;
    /// Set by a machine while it opens states of its own accord; an action is an error then.
    bool OnActionExecuting = false;

private:
    void OnStatePreExitEvent(const Payload& data);
    void Close(const Payload& data);

    Payload PassForwardData;
};

} // namespace Korvalen::Enterprise
