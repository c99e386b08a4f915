/*
 * Shows the vault data given at entry and turns the dialog's buttons into game actions. Claiming,
 * buying and progressing each pair a game action with a closing call on the dialog manager, but
 * the call and its order differ by case.
 */
#include "dialogs/shop/VaultInfoDialogState.h"

#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "ui/shop/vault/VaultInfoDialogController.h"

namespace Korvalen::Brisklane {

void VaultInfoDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    _currentData = data.Shared<VaultInfoDialogData>();
    if (_currentData) DialogController()->SetData(*_currentData);
}

void VaultInfoDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    CommonDialogState::OnExit(nextState, data);
    _currentData = nullptr;
}

void VaultInfoDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::BackButton:
    case DialogAction::Close:
        // With BlockCloseUntilClaim set, Back and Close do nothing, while Claim does not read the
        // flag and still goes through. Without data nothing blocks the close.
        if (!_currentData || !_currentData->BlockCloseUntilClaim) ChangeState(nullptr);
        break;
    case DialogAction::Claim:
        // The game action comes before the close here, the reverse of the cases below, and the
        // close call is told which state asked for it.
        GameStateManager->FireAction(GameAction::Claimed, data);
        DialogStateManager->CheckAndCloseCurrentDialogIfPresent(this);
        break;
    case DialogAction::BuyVault:
        DialogStateManager->CloseDialogOnMainStateExit();
        GameStateManager->FireAction(GameAction::BuyVaultFromDialog);
        break;
    case DialogAction::ProgressWithDiamondVault:
        DialogStateManager->CloseCurrentDialogIfPresent();
        GameStateManager->FireAction(GameAction::ProgressStage, true);
        break;
    case DialogAction::BuyPremiumVault:
        DialogStateManager->CloseDialogOnMainStateExit();
        GameStateManager->FireAction(GameAction::BuyPremiumVaultFromDialog, data);
        break;
    default: CommonDialogState::OnAction(action, data);
    }
}

} // namespace Korvalen::Brisklane
