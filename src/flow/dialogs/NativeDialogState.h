#pragma once

#include "flow/dialogs/TouchBlockingDialogState.h"

namespace Korvalen::Brisklane {

/// Stands for a screen that the platform draws. It keeps other dialogs and actions away meanwhile, and then returns
/// to the dialog it replaced, which is entered with this one's data.
class NativeDialogState : public TouchBlockingDialogState {
public:
    using TouchBlockingDialogState::TouchBlockingDialogState;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    void OnUpdate() override;
    void OnAppResume() override { TriggerClose = true; }
    /// The player dismissed the platform's screen.
    virtual void OnCancel() { TriggerClose = true; }

protected:
    /// Updates between entering and asking for the platform's screen, for a dialog that lets the blocker appear first.
    static constexpr int OpeningDelayUpdates = 3;

    /// Counts `DelayOpening` down; true in the one update that takes it to zero.
    bool CountDownToOpening();

    /// The platform's screen is done, so the next update closes the dialog.
    bool TriggerClose = false;
    BaseDialogState* ReturnToState = nullptr;
    Payload ReturnData;
    int DelayOpening = -1;
};

} // namespace Korvalen::Brisklane
