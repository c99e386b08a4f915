/*
 * Runs the pop-up that sells the infinite save me pack. CanOpenMasterPopup decides whether it may
 * open, OnUpdate keeps trying to show a price, and Buy hands the pack found on the way to
 * PurchaseHelper. While the dialog is open it listens to StoreManager, whose completion event
 * closes it. OnExit ends that subscription and then has the pop-up manager close the matching
 * master pop-up.
 */
#include "dialogs/currency/BuyOfferInfiniteSaveMeDialogState.h"

#include "data/popups/MasterPopups.h"
#include "data/shop/IapPack.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "platform/native/AppPlugin.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/shop/dialogs/BuyOfferDialogControllers.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

namespace Korvalen::Brisklane {

void BuyOfferInfiniteSaveMeDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    TutorialHandHelper::HideHand();
    DialogController()->PlayNormalEntrySequenceWithoutDelay();
    // The handler captures this and is registered under it, so RemoveAll in OnExit must run before
    // the state goes away. It ignores its argument: a completed purchase closes the dialog
    // whichever pack it was for.
    StoreManager->OnBuyCompleteAction.Add(this, [this](const auto&) { OnBuyCompleteDelegate(); });
}

void BuyOfferInfiniteSaveMeDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    CommonDialogState::OnExit(nextState, data);
    StoreManager->OnBuyCompleteAction.RemoveAll(this);
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(popups->MasterPopupStateConfig->BuyOfferInfiniteSaveMePopup);
}

void BuyOfferInfiniteSaveMeDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::BackButton:
    case DialogAction::Close: ChangeState(nullptr); break;
    case DialogAction::Buy:
        // Until TryShowPrice has obtained a pack, Buy does nothing. A press does not close the
        // dialog; OnBuyCompleteDelegate does that.
        if (_packToPurchase) PurchaseHelper->ProcessPurchase(_packToPurchase, "BuyOfferInfiniteSaveMeDialog");
        break;
    default: CommonDialogState::OnAction(action, data);
    }
}

void BuyOfferInfiniteSaveMeDialogState::OnUpdate() {
    CommonDialogState::OnUpdate();
    // Tries again on each update until the controller reports PriceTextSetup, since a valid pack
    // may not be there on entry.
    if (DialogController() && !DialogController()->PriceTextSetup) TryShowPrice();
}

std::string BuyOfferInfiniteSaveMeDialogState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                                  MasterPopupResolution& resolution) {
    // Set up front so that each early return below counts as a refusal by GameCriteria; only
    // passing the last check turns it into CanOpen with an empty text. The text names the first
    // check that failed: with a dialog open and no network, it names the dialog.
    resolution = MasterPopupResolution::GameCriteria;
    if (DynamicStateAnimator::InAnimation()) return "DynamicStateAnimator.InAnimation";
    if (const BaseDialogState* open = DialogStateManager->CurrentState()) {
        return fmt::format("Blocked by currently opened dialog {})!", open->Name());
    }
    if (!AppPlugin::IsNetworkAvailable()) return "Network not available!";
    if (!InfiniteSaveMeIAPManager->CanShowOffer(true)) return "InfiniteSaveMeIAPManager.CanShowOffer is false!";
    resolution = MasterPopupResolution::CanOpen;
    return {};
}

void BuyOfferInfiniteSaveMeDialogState::TryShowPrice() {
    _packToPurchase = PurchaseHelper->CreateValidPurchasePack(InfiniteSaveMeIAPManager->GetInfiniteSaveMeIapPack());
    DialogController()->SetPurchasePrice(_packToPurchase);
    // The pack can be null. The controller is still told so, but no item-show event is sent for
    // it.
    if (_packToPurchase)
        SharedEventsManager->AddShopItemEvent("item-show", Tag(), _packToPurchase->IapPack->Id, "auto");
}

} // namespace Korvalen::Brisklane
