#pragma once

#include "engine/scene/Scenes.h"
#include "flow/machine/StateManager.h"
#include "foundation/util/collections/Pair.h"

namespace Korvalen::Enterprise {

/// A machine whose states may each need a scene before the change to them completes.
template <class S, class A>
class GameStateManager : public StateManager<S, A> {
public:
    /// Told whenever a state is left.
    Dep<StateManagerBase> DialogStateManager;

    S* EntryState() const { return _entryState; }
    /// The state that is being entered, or else the current one.
    S* InclusiveCurrentState() const { return _inclusiveCurrentState; }

    virtual void Init() { EnterInitialState(); }
    /// Chooses the entry state, which becomes current with the first `OnLevelWasLoaded`.
    void EnterInitialState();
    /// Completes the change that waited for a scene.
    virtual void OnLevelWasLoaded() { this->OnStateChanged(); }

    /// Whether something may open by itself in this frame.
    virtual bool CanAutoOpen() const;
    virtual bool OnBackPress() = 0;
    bool FireAction(A action, Payload data = {}) override;
    void OnUpdate() override;

protected:
    virtual bool CanLoadLevel() const = 0;
    virtual std::string LoadLevelName() const = 0;
    virtual Pair<S*, Payload> GetEntryStateAndData() = 0;

    void StartStateChange() override;
    void OnStateExitEvent(S* currentState, S* nextState, const Payload& data) override;
    /// Blocks actions and other changes until this one is complete.
    void MarkChangeStarted();

    S* _entryState = nullptr;
    S* _inclusiveCurrentState = nullptr;
};

} // namespace Korvalen::Enterprise
