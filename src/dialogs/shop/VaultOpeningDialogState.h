#pragma once

#include "data/shop/VaultConfig.h"
#include "flow/dialogs/DialogStateSupport.h"
#include "ui/shop/vault/VaultOpeningDialogController.h"

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class VaultInfoDialogManager;
class VaultManager;

/// Reveals the items of the vault that the shop has opened, one for each tap. They are credited on entering.
class VaultOpeningDialogState : public ActiveDialogStateSupport<VaultOpeningDialogController> {
public:
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Brisklane::VaultInfoDialogManager> VaultInfoDialogManager;
    Dep<BrskCurrencyManager> CurrencyManager;

    using ActiveDialogStateSupport::ActiveDialogStateSupport;

    bool SupportsAdBanner() const override { return false; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    void OnUpdate() override;

    /// Shows the first item, once the vault's door is open.
    void ShowRewardCard();

private:
    void TakeNextItem();
    void ShowNextItem(bool isFirst);
    void ReplaceRewardItem();

    std::vector<VaultItem> _receivedItems;
    int _takenLootItemNo = 0;
    std::optional<VaultItem> _nextVaultItem;
    bool _blockClosingDialog = true;
};

} // namespace Korvalen::Brisklane
