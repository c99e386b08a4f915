/*
 * Offers ad removal through RemoveAdsManager, which supplies the pack, starts the purchase and
 * calls back once it is made. That callback, Back and Close all leave through ExitState.
 */
#include "dialogs/shop/RemoveAdsOfferDialogState.h"

#include "meta/shop/RemoveAdsManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/shop/dialogs/BuyOfferDialogControllers.h"

namespace Korvalen::Brisklane {

void RemoveAdsOfferDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    RemoveAdsManager->OnRemoveAdsPurchasedCallback.Add(this, &RemoveAdsOfferDialogState::ExitState);
    const auto pack = RemoveAdsManager->RemoveAdsPurchasePack;
    // Without a pack there is no id to report and no price to show, so the dialog closes before
    // either step.
    if (!pack) return ExitState();
    SharedEventsManager->AddShopItemEvent("item-show", Tag(), pack->Id(), "manual");
    DialogController()->SetPrice(pack->FormattedPrice());
}

void RemoveAdsOfferDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    // Stored on the way out, in UTC, whether the player bought, declined or never saw a price.
    RemoveAdsManager->SetLastPopUpOpenedDate(Engine::Clock::UtcNow());
    RemoveAdsManager->OnRemoveAdsPurchasedCallback.RemoveAll(this);
    CommonDialogState::OnExit(nextState, data);
}

void RemoveAdsOfferDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Close) return ExitState();
    if (action == DialogAction::Buy) return RemoveAdsManager->BuyRemoveAds(Tag());
    CommonDialogState::OnAction(action, data);
}

} // namespace Korvalen::Brisklane
