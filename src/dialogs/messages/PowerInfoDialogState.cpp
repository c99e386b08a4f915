/*
 * Passes the currency type from the payload to the controller on entry, and closes with no dialog
 * to follow on BackButton or Close.
 */
#include "dialogs/messages/PowerInfoDialogState.h"

namespace Korvalen::Brisklane {

void PowerInfoDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    DialogController()->Init(data.As<CurrencyType>());
}

void PowerInfoDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Close)
        ChangeState(nullptr);
    else
        CommonDialogState::OnAction(action, data);
}

} // namespace Korvalen::Brisklane
