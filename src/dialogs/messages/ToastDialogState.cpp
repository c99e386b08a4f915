#include "dialogs/messages/ToastDialogState.h"

#include "ui/toolkit/screens/CommonDialogControllers.h"

namespace Korvalen::Brisklane {

void ToastDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    if (const auto message = data.TryAs<std::string>()) DialogController()->SetData(*message);
}

void ToastDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Confirm || action == DialogAction::Close)
        ChangeState(nullptr);
    else
        CommonDialogState::OnAction(action, data);
}

} // namespace Korvalen::Brisklane
