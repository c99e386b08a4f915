/*
 * Shows two packs together and buys whichever one arrives with the Buy action. Entry turns the
 * shared list into display texts for the controller, and a completed purchase closes the dialog
 * through a callback that is held from entry to exit.
 */
#include "dialogs/shop/UpsaleDialogState.h"

#include "data/common/DialogEnterData.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/shop/dialogs/BuyOfferDialogControllers.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

namespace {

std::string AmountTextOf(const PurchasePack& pack) {
    return StringFormatHelper::FormatCurrencyAmountSemiShort(PurchaseHelper::GetConsumableAmount(pack));
}

} // namespace

void UpsaleDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    StoreManager->OnBuyCompleteAction.Add(this, [this](const std::string&) { ChangeState(nullptr); });
    const auto packs = data.Shared<PurchasePacks>();
    // Without the shared list the controller gets no data and no show events are sent.
    if (!packs) return;

    UpsaleData offer;
    // Order matters: entry 0 becomes the selected pack and entry 1 the offered one. Both are read
    // below, so both must be present.
    offer.SelectedPurchasePack = packs->at(0);
    offer.SelectedAmountText = AmountTextOf(*packs->at(0));
    offer.SelectedPriceText = packs->at(0)->FormattedPrice();
    offer.OfferedPurchasePack = packs->at(1);
    offer.OfferedAmountText = AmountTextOf(*packs->at(1));
    offer.OfferedPriceText = packs->at(1)->FormattedPrice();
    for (const auto& pack : *packs) SharedEventsManager->AddShopItemEvent("item-show", Tag(), pack->Id(), "manual");
    DialogController()->SetData(offer);
}

void UpsaleDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    CommonDialogState::OnExit(nextState, data);
    StoreManager->OnBuyCompleteAction.RemoveAll(this);
}

void UpsaleDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Close) {
        ChangeState(nullptr);
    } else if (action != DialogAction::Buy) {
        CommonDialogState::OnAction(action, data);
    } else if (const auto pack = data.Shared<PurchasePack>()) {
        // The pack comes from the action's payload, not from the list given at entry, so a Buy
        // that carries none does nothing.
        PurchaseHelper->ProcessPurchase(pack, Tag());
    }
}

} // namespace Korvalen::Brisklane
