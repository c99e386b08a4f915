/*
 * Reveals the contents of an opened vault one item at a time. Entry picks the item list and resets
 * the counter, ShowRewardCard shows the first item, and each accepted confirmation shows the next.
 * When the list is used up, closing is unblocked and the controller is told that no loot is left.
 * The controller's replace callback fills the card for the current item, or leaves the dialog when
 * there is none.
 */
#include "dialogs/shop/VaultOpeningDialogState.h"

#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "ui/shop/vault/VaultTutorialController.h"

namespace Korvalen::Brisklane {

void VaultOpeningDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    ActiveDialogStateSupport::OnEnter(previousState, data);
    DialogController()->OnReplaceRewardItem.Add(this, &VaultOpeningDialogState::ReplaceRewardItem);
    DialogController()->Init(CurrencyManager->CurrencyState());

    const bool isWooden = VaultManager->LastVaultOpenType == VaultOpenType::Free;
    // The list depends on how the vault was opened: a Free one takes it from VaultManager, any
    // other type from VaultInfoDialogManager.
    _receivedItems = isWooden ? VaultManager->GetReceivedItems() : VaultInfoDialogManager->GetVaultItems();
    _takenLootItemNo = 0;
    _blockClosingDialog = true;
    DialogController()->DoPreshowSetup();
}

void VaultOpeningDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    // The handler is removed before the base exit runs, and only if there is still a controller to
    // remove it from.
    if (DialogController()) DialogController()->OnReplaceRewardItem.RemoveAll(this);
    ActiveDialogStateSupport::OnExit(nextState, data);
}

void VaultOpeningDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::Confirm || action == DialogAction::SpaceKey) {
        TakeNextItem();
    } else if (action != DialogAction::BackButton && action != DialogAction::Close) {
        RejectAction(action);
    } else if (!_blockClosingDialog) {
        ChangeState(nullptr);
    }
}

void VaultOpeningDialogState::OnUpdate() {
    ActiveDialogStateSupport::OnUpdate();
    if (DialogController() && DialogController()->TryToAutoConfirm())
        DialogStateManager->FireAction(DialogAction::Confirm);
}

void VaultOpeningDialogState::ShowRewardCard() {
    // The counter is above 0 once the first item is shown, so a repeated call cannot use up
    // another item.
    if (_takenLootItemNo > 0) return;
    DialogController()->SetInteractive(true);
    ShowNextItem(true);
}

void VaultOpeningDialogState::TakeNextItem() {
    // A confirmation during the animation only speeds it up, so no item is skipped by pressing
    // quickly.
    if (DialogController()->LootAnimationInProgress) return DialogController()->SpeedUpAnimator();
    if (!DialogController()->IsInteractive) return;
    if (_takenLootItemNo < std::ssize(_receivedItems)) return ShowNextItem(false);

    _nextVaultItem.reset();
    _blockClosingDialog = false;
    DialogController()->ShowLootItem(std::nullopt, true, false, -1);
}

void VaultOpeningDialogState::ShowNextItem(bool isFirst) {
    if (VaultManager->ShouldCurrentVaultBeRigged()) DialogController()->VaultTutorialController->NextStep();
    _nextVaultItem = _receivedItems.at(_takenLootItemNo++);
    // The counter has already moved past this item, so the last argument is how many remain: with
    // 3 items the calls pass 2, 1 and 0. The next confirmation finds 3 < 3 false and ends the
    // loot.
    DialogController()->ShowLootItem(_nextVaultItem, false, isFirst,
                                     static_cast<int>(_receivedItems.size()) - _takenLootItemNo);
}

void VaultOpeningDialogState::ReplaceRewardItem() {
    // TakeNextItem clears the item once the loot has run out, and the callback then queues the
    // exit instead of filling a card.
    if (!_nextVaultItem) {
        EnqueueStateChange(nullptr);
        return;
    }
    DialogController()->ApplyRewardItem(
        VaultManager->IsCharacterOrYardUpgradeAvailableForCurrency(_nextVaultItem->CurrencyType));
}

} // namespace Korvalen::Brisklane
