#pragma once

#include "flow/dialogs/NativeDialogState.h"

namespace Korvalen::Brisklane {

/// The last step of start-up: it unblocks the state machines and stays until the loading screen has had its say.
class PostLoadingDialogState : public NativeDialogState {
public:
    using NativeDialogState::NativeDialogState;

    /// Nothing opens by itself before this is true.
    bool WasClosed() const { return _wasClosed; }

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction, const Payload&) override {}
    void OnAppResume() override {}
    void OnCancel() override {}

private:
    void PostLoadingDialogClosed();

    bool _wasClosed = false;
    bool _wasPostLoadingDialogClosedCalled = false;
};

} // namespace Korvalen::Brisklane
