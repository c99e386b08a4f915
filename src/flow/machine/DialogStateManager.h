#pragma once

#include "flow/machine/StateManager.h"

namespace Korvalen::Enterprise {

/// A machine whose states are dialogs, one open at a time. `S` implements `IDialogState` and `IAutoOpenState`.
template <class S, class A>
class DialogStateManager : public StateManager<S, A> {
public:
    /// Replaces the open dialog. False when that one blocks it, when it cannot open, or when the change is refused.
    virtual bool OpenDialog(Dep<S> dialogState, Payload data = {});
    virtual bool CloseCurrentDialogIfPresent(Payload data = {});
    /// Closes only when `dialog` is the open one.
    bool CheckAndCloseCurrentDialogIfPresent(const IDialogState* dialog);
    /// If a dialog is open now, whichever is open when the game next leaves a state is closed then.
    void CloseDialogOnMainStateExit(Payload data = {});

    virtual bool OnBackPress() = 0;
    bool FireAction(A action, Payload data = {}) override;
    void OnUpdate() override;
    void OnGameStateExit(Engine::Trackable* state, const Payload& data) override;

protected:
    void ToNullState() override {}

    S* PendingDialogClose = nullptr;
    Payload PendingDialogCloseData;
};

} // namespace Korvalen::Enterprise
