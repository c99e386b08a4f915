/*
 * Dismisses fixed messages and goes back to the dialog that was open before. Where reading a
 * message matters, a subclass first records that it was read and then passes the action on to
 * AlertDialogState, which makes the change. Actions other than BackButton, Confirm and Close
 * record nothing.
 */
#include "dialogs/messages/AlertDialogState.h"

#include "backend/persistence/SavedDataDamage.h"
#include "engine/io/KeyValueStore.h"

namespace Korvalen::Brisklane {

void AlertDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    _previousState = previousState;
}

void AlertDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Confirm || action == DialogAction::Close)
        ChangeState(_previousState);
    else
        CommonDialogState::OnAction(action, data);
}

void NoSpaceDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Confirm || action == DialogAction::Close)
        _isRead = true;
    // Runs after the flag is set, because the base call is what leaves the dialog.
    AlertDialogState::OnAction(action, data);
}

void DamagedSaveDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Confirm || action == DialogAction::Close) {
        // Both records are marked as told here, while the partly damaged dialog marks only
        // SavedDataDamage and the missing save dialog only KeyValueStore.
        Engine::KeyValueStore::DamageTold();
        Enterprise::SavedDataDamage::Told();
    }
    AlertDialogState::OnAction(action, data);
}

void PartlyDamagedSaveDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Confirm || action == DialogAction::Close)
        Enterprise::SavedDataDamage::Told();
    AlertDialogState::OnAction(action, data);
}

void MissingSaveDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Confirm || action == DialogAction::Close)
        Engine::KeyValueStore::DamageTold();
    AlertDialogState::OnAction(action, data);
}

} // namespace Korvalen::Brisklane
