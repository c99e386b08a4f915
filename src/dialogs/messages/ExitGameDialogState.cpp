/*
 * Closes the exit question on every answer, and fires the ExitGame action only on Confirm.
 */
#include "dialogs/messages/ExitGameDialogState.h"

#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"

namespace Korvalen::Brisklane {

void ExitGameDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Close) {
        CloseExitGameDialog();
    } else if (action == DialogAction::Confirm) {
        // The dialog is told to close before the action is fired, so the question does not wait on
        // the exit.
        CloseExitGameDialog();
        DialogStateManager->BrskGameStateManager->FireAction(GameAction::ExitGame);
    } else {
        CommonDialogState::OnAction(action, data);
    }
}

} // namespace Korvalen::Brisklane
