/*
 * Sells one pack of dynamite and answers the opener through the optional delegates in the payload.
 * Buy starts the purchase and leaves the dialog open. A validated purchase comes in through
 * PurchaseValidated, which moves on to the reward dialog, while a cancel or an error runs
 * PurchaseUnsuccessful and changes no state. OnEnter and OnExit also frame the visit with a pair
 * of analytics-style screen events on the dialog manager.
 */
#include "dialogs/currency/NoDynamiteCurrencyDialogState.h"

#include "data/rewards/RewardData.h"
#include "data/shop/IapPack.h"
#include "dialogs/rewards/RewardDialogState.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/shop/dialogs/NoCurrencyDialogControllers.h"

namespace Korvalen::Brisklane {

void NoDynamiteCurrencyDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    StoreManager->OnBuyCancelAction.Add(this, [this](const auto&) { OnPurchaseCancelOrError(); });
    StoreManager->OnBuyErrorAction.Add(this, [this](const auto&) { OnPurchaseCancelOrError(); });
    _isAccepted = false;

    const auto offer = data.Shared<NoDynamiteDialogData>();
    // An entry without an offer leaves the delegates and the shown pack alone and sends no events,
    // whereas an offer without a pack is an error.
    if (!offer) return;
    const std::shared_ptr<PurchasePack>& pack = offer->PurchasePack;
    if (!pack) throw Engine::ArgumentError("Argument '{}' cannot be null", "purchasePack");

    _delegates = offer->Delegates;
    const int buyAmount = PurchaseHelper->GetDynamiteAmount(*pack->GridPack);
    DialogController()->SetData(buyAmount, pack->FormattedPrice(), pack, CurrencyManager->CurrencyState());
    SharedEventsManager->AddShopItemEvent("item-show", Name(), pack->Id(), "manual");
    DialogStateManager->EventScreenCannotEnter(BrskCurrencyManager::DynamiteCurrencyId);
}

void NoDynamiteCurrencyDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    CommonDialogState::OnExit(nextState, data);
    // Pairs with the Add calls in OnEnter. Without it, a second visit would have two handlers, and
    // one cancel would run PurchaseUnsuccessful twice.
    StoreManager->OnBuyCancelAction.RemoveAll(this);
    StoreManager->OnBuyErrorAction.RemoveAll(this);
    DialogStateManager->EventScreenCannotExit(BrskCurrencyManager::DynamiteCurrencyId, _isAccepted);
}

void NoDynamiteCurrencyDialogState::OnAction(DialogAction action, const Payload& data) {
    const auto pack = data.Shared<PurchasePack>();
    // Worked out anew for each action, so the last one before the exit decides what OnExit
    // reports: Buy with a pack and then Close gives false, but Buy followed by a validated
    // purchase stays true.
    _isAccepted = action == DialogAction::Buy && pack;
    switch (action) {
    case DialogAction::BackButton:
    case DialogAction::Close:
        // Emptied before the call, so the delegate runs at most once for an offer, even if it
        // leads back into this dialog.
        if (const auto onClose = std::exchange(_delegates.CloseDelegate, nullptr)) onClose();
        ChangeState(DialogStateManager->PreviousState());
        break;
    case DialogAction::Buy:
        if (pack) PurchaseHelper->ProcessPurchase(pack, Name());
        break;
    default: CommonDialogState::OnAction(action, data);
    }
}

void NoDynamiteCurrencyDialogState::PurchaseValidated(const IapPack* pack, const RewardList& boughtRewards) {
    const auto reward = std::make_shared<RewardData>(pack, boughtRewards);
    // Success is not reported here: the delegate travels with the reward, so it must be set before
    // the reward is handed on.
    reward->OnCloseDelegate = _delegates.PurchaseSuccessful;
    ChangeState(DialogStateManager->RewardDialogState, reward);
}

void NoDynamiteCurrencyDialogState::OnPurchaseCancelOrError() {
    if (_delegates.PurchaseUnsuccessful) _delegates.PurchaseUnsuccessful();
}

} // namespace Korvalen::Brisklane
