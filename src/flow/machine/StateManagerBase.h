#pragma once

#include "engine/core/Payload.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {

/// What ties all state machines together: one action a frame between them, and none while a game state changes.
class StateManagerBase : public Engine::Trackable {
public:
    struct SharedFlags {
        /// Some machine has processed an action in this frame.
        bool ActionTriggeredInUpdate = false;
        /// A game-state change is under way, or was completed in this frame.
        bool StateChanging = false;
        /// A change has started and is not complete yet.
        bool StateChangingInternal = false;
        /// No state is updated, and actions are refused.
        bool IsUpdateBlocked = false;
        bool IsActionBlocked = false;
    };

    static SharedFlags& Flags();
    static void SetIsActionAndUpdateBlocked(bool blocked);
    /// Once a frame, after all updates.
    static void AfterUpdate();

    virtual bool IsActive() const = 0;
    /// The game machine tells the dialog machine that it is about to leave a state.
    virtual void OnGameStateExit(Engine::Trackable* state, const Payload& data) {}
};

/// A state that may be opened without the player's asking.
class IAutoOpenState {
public:
    virtual ~IAutoOpenState() = default;
    virtual bool CanOpen() = 0;
};

class IDialogState {
public:
    virtual ~IDialogState() = default;
    /// True keeps this dialog open instead of `other`.
    virtual bool BlockOtherDialogs(IDialogState* other) = 0;
};

} // namespace Korvalen::Enterprise
