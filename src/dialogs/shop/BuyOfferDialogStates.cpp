/*
 * Sells one pack from a pop-up that can open unasked. The base state gets its pack and any reason
 * not to open from a subclass, so the check before opening and the price lookup afterwards share
 * FindPack. Once open, the update loop looks the pack up until the controller has set its price,
 * and Buy uses the pack found there. The remove-ads subclass adds its own conditions, closes when
 * a purchase completes and reports its closing to the pop-up manager.
 */
#include "dialogs/shop/BuyOfferDialogStates.h"

#include "data/popups/MasterPopups.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/localization/L10n.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/RemoveAdsManager.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "platform/native/AppPlugin.h"
#include "promo/popups/MasterPopupManagerConfiguration.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/shop/dialogs/BuyOfferDialogControllers.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

namespace Korvalen::Brisklane {

void BuyOfferDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    TutorialHandHelper::HideHand();
    CommonDialogState::OnEnter(previousState, data);
    // Until an update finds the pack, this null makes Buy do nothing, and a pack left from an
    // earlier showing cannot be bought.
    _packToPurchase = nullptr;
    DialogController()->PlayNormalEntrySequenceWithoutDelay();
}

void BuyOfferDialogState::OnUpdate() {
    CommonDialogState::OnUpdate();
    // Once the price text is set up, this return ends the lookups, so the show event below goes
    // out only in the update that set the price.
    if (!DialogController() || DialogController()->PriceTextSetup) return;
    _packToPurchase = FindPack();
    DialogController()->SetPurchasePrice(_packToPurchase);
    if (DialogController()->PriceTextSetup)
        SharedEventsManager->AddShopItemEvent("item-show", Tag(), _packToPurchase->Id(), "auto");
}

void BuyOfferDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Close) {
        ChangeState(nullptr);
    } else if (action != DialogAction::Buy) {
        CommonDialogState::OnAction(action, data);
    } else if (_packToPurchase) {
        PurchaseHelper->ProcessPurchase(_packToPurchase, DialogTemplateName());
    }
}

std::string BuyOfferDialogState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                    MasterPopupResolution& resolution) {
    std::string refusal = Refusal();
    // An offer opens only for a pack that is on sale, so that its buy button never waits for a price that a store
    // which has refused the product will not name.
    if (refusal.empty() && !FindPack()) refusal = "Its pack is not on sale";
    // The two results agree: an empty reason goes with CanOpen, and a reason with text goes with
    // GameCriteria.
    resolution = refusal.empty() ? MasterPopupResolution::CanOpen : MasterPopupResolution::GameCriteria;
    return refusal;
}

// The entry is a pointer to a member, so a subclass only names its field, and the field is read
// from the manager's configuration at the time of closing.
void BuyOfferDialogState::ReportClosed(MasterPopup* MasterPopupStateConfig::* entry) {
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup((*popups->MasterPopupStateConfig).*entry);
}

std::string BuyOfferDialogState::OpenDialogRefusal() const {
    return "Blocked by currently opened dialog " + DialogStateManager->CurrentState()->Name() + ")!";
}

void BuyOfferRemoveAdsDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    BuyOfferDialogState::OnEnter(previousState, data);
    DialogController().As<BuyOfferRemoveAdsDialogController>()->SetupIconAndTextBasedOnLanguage(L10n::IsLanguage("zh"));
    // The callback ignores its string argument, so whichever purchase raises it closes the dialog.
    // It is registered under this, the key by which OnExit removes it.
    StoreManager->OnBuyCompleteAction.Add(this, [this](const std::string&) { ChangeState(nullptr); });
}

void BuyOfferRemoveAdsDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    BuyOfferDialogState::OnExit(nextState, data);
    StoreManager->OnBuyCompleteAction.RemoveAll(this);
    ReportClosed(&MasterPopupStateConfig::BuyOfferRemoveAdsPopup);
}

std::shared_ptr<PurchasePack> BuyOfferRemoveAdsDialogState::FindPack() const {
    return PurchaseHelper->CreateValidPurchasePack(RemoveAdsManager->GetRemoveAdsIapPack());
}

std::string BuyOfferRemoveAdsDialogState::Refusal() const {
    // The first condition that applies gives the reason: with a dialog open and no network, the
    // text names the dialog.
    if (DialogStateManager->IsActive()) return OpenDialogRefusal();
    if (DynamicStateAnimator::InAnimation()) return ScreenIsAnimating;
    if (!AppPlugin::IsNetworkAvailable()) return NoNetwork;
    if (!RemoveAdsManager->CanShowRemoveAds())
        return "RemoveAdsManager.CanShowRemoveAds is false. Cannot show remove ads offer!";
    return MasterPopupManagerConfiguration->TryGetMasterPopupById(Tag())
               ? ""
               : "Could not find the popup data object for this dialog!";
}

} // namespace Korvalen::Brisklane
