/*
 * Shows the spinner with touches blocked, once the base has loaded the view that the call needs.
 */
#include "flow/dialogs/LoadingSpinnerDialogState.h"

#include "flow/dialogs/IDialogController.h"

namespace Korvalen::Brisklane {

void LoadingSpinnerDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    DialogController()->Toggle(true, true);
}

void LoadingSpinnerDialogState::OnAction(DialogAction action, const Payload& data) {
    // Back and Close are swallowed; the rest goes through the base to `RejectAction`.
    if (action != DialogAction::BackButton && action != DialogAction::Close) CommonDialogState::OnAction(action, data);
}

} // namespace Korvalen::Brisklane
