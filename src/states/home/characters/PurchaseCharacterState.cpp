/*
 * Shows the shop's character offer as a pop-up and turns it into an owned or rented character.
 * OnEnter copies the offer's id, so the later steps keep naming the same character even after the
 * shop's offer is reset. A purchase reports back through the store's buy-complete event and a rent
 * through the VideoReward action. Both end in the Try button, which leads to the carousel. OnExit
 * undoes the subscriptions and drops the offer.
 */
#include "states/home/characters/PurchaseCharacterState.h"

#include "data/popups/MasterPopups.h"
#include "dialogs/messages/AlertDialogState.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/RentManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "states/home/HomeState.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "states/home/characters/RentVideo.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

namespace Korvalen::Brisklane {

// Both halves are needed: the pack gives the price and the product, the id names the character to
// show.
bool PurchaseCharacterState::HasOffer() const {
    return ShopManager->CharacterOfferPurchasePack && !ShopManager->CharacterOfferId.empty();
}

bool PurchaseCharacterState::OwnsPurchasedCharacter() const {
    return CharacterManager->IsCharacterAvailable(_purchasedCharacterId);
}

void PurchaseCharacterState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    // Noted before anything here can change the selection, because Close puts this character back.
    _previousSelectedCharacterId = CharacterManager->GetSelectedCharacterId();
    _characterOfferId = ShopManager->CharacterOfferId;
    _purchasedCharacterId.clear();
    _showingTryButton = false;
    // Without an offer there is no pack to read, so the poster is not set up and nothing is
    // subscribed.
    if (!HasOffer()) return;

    SharedEventsManager->AddShopItemEvent("item-show", Name(), ShopManager->CharacterOfferPurchasePack->Id(), "auto");
    UiController()->SetupUi(_characterOfferId, *CharacterManager);
    RefreshUi();
    // Reported under the same condition that makes RefreshUi offer the rent, so the event counts
    // offers the player could see on entry.
    if (RentManager->IsItemForRenting(_characterOfferId) && VideoClipManager->VideoClipAvailable())
        RentVideo{*this, *SharedEventsManager, _characterOfferId}.Report("object-show");
    // A video may load or run out while the pop-up is open, which changes the rent buttons.
    VideoClipManager->OnVideoClipAvailabilityChange.Add(this, [this](bool) { RefreshUi(); });
    StoreManager->OnBuyCompleteAction.Add(this, &PurchaseCharacterState::OnBuyComplete);
}

void PurchaseCharacterState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseDynamicState::OnExit(nextState, data);
    // Both events were subscribed with this state as the key, so removing by that key stops calls
    // into a pop-up that has been left.
    VideoClipManager->OnVideoClipAvailabilityChange.RemoveAll(this);
    StoreManager->OnBuyCompleteAction.RemoveAll(this);
    ShopManager->ResetCharacterOffer();
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(popups->MasterPopupStateConfig->PurchaseCharacterPopup);
}

void PurchaseCharacterState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton:
        // Closing reselects the character noted on entry, even if another was bought or rented in
        // the meantime.
        CharacterManager->LoadCharacterAndSetSelected(_previousSelectedCharacterId);
        ChangeState(GameStateManager->HomeState);
        return;
    case GameAction::WatchVideo: return WatchVideoToRent(data);
    // Fired as the success action of the video that RentVideo::Play opens, so the rent starts only
    // from here.
    case GameAction::VideoReward: return Rent();
    case GameAction::BuyCharacter: return Buy();
    case GameAction::TryCharacter: return Try();
    default: return BaseDynamicState::OnAction(action, data);
    }
}

void PurchaseCharacterState::RefreshUi() {
    // Once the Try button is up, a late change in video availability must not bring the offer's
    // buttons back. HasOffer also guards the pack that is dereferenced below.
    if (_showingTryButton || !HasOffer() || !UiController()) return;
    const bool hasVideo = VideoClipManager->VideoClipAvailable();
    UiController()->SetOffer(ShopManager->CharacterOfferPurchasePack->FormattedPrice(),
                             hasVideo && RentManager->IsItemForRenting(_characterOfferId),
                             hasVideo && RentManager->IsItemForRentAndBuy(_characterOfferId));
}

void PurchaseCharacterState::SwapToTryButton() {
    // Set first, so that RefreshUi leaves the poster alone from here on.
    _showingTryButton = true;
    UiController()->SwapToTryButton();
}

void PurchaseCharacterState::Buy() {
    if (!AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        return;
    }
    // Noted before the purchase starts, because OnBuyComplete checks this id to see whether the
    // character has arrived.
    _purchasedCharacterId = _characterOfferId;
    if (const auto pack = ShopManager->CharacterOfferPurchasePack) PurchaseHelper->ProcessPurchase(pack, Name());
}

// The product id is ignored. What counts is whether the wanted character is now available, so a
// completed purchase that does not bring it leaves the poster as it is.
void PurchaseCharacterState::OnBuyComplete(const std::string&) {
    if (OwnsPurchasedCharacter()) SwapToTryButton();
}

void PurchaseCharacterState::WatchVideoToRent(const Payload& data) {
    const RentVideo video{*this, *SharedEventsManager, _characterOfferId};
    // A click counts only if a video can follow. Play repeats both checks and tells the player
    // what is missing.
    if (AppPlugin::IsNetworkAvailable() && VideoClipManager->VideoClipAvailable()) video.Report("object-click");
    video.Play(*VideoClipManager, data);
}

void PurchaseCharacterState::Rent() {
    _purchasedCharacterId = _characterOfferId;
    // If the rent fails, the offer stays up with fresh buttons and the shop's offer is kept.
    if (!CharacterManager->RentCharacterCustomization(_characterOfferId)) return RefreshUi();
    // Only an offer for this same character is dropped; the shop may hold a different one by now.
    ShopManager->ResetCharacterOfferIfMatches(_characterOfferId);
    SwapToTryButton();
}

void PurchaseCharacterState::Try() {
    // Saving and selecting depend on owning the character, while the carousel opens on its id
    // either way.
    if (OwnsPurchasedCharacter()) {
        CharacterManager->SaveCharacterCustomization(_purchasedCharacterId);
        CharacterManager->LoadCharacterAndSetSelected(_purchasedCharacterId);
        SwapToTryButton();
    }
    const auto selection = std::make_shared<CharacterSelectionData>();
    selection->CharacterId = _purchasedCharacterId;
    ChangeState(GameStateManager->CharacterSelectionState, selection);
}

std::string PurchaseCharacterState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                       MasterPopupResolution& resolution) {
    // Set up front so that each early return below carries it; it becomes CanOpen only after the
    // last check has passed.
    resolution = MasterPopupResolution::GameCriteria;
    if (DynamicStateAnimator::InAnimation()) return "DynamicStateAnimator.InAnimation";
    // Must come before the rent check, which reads the offer's id.
    if (!HasOffer()) return "Character offer not set up properly!";
    if (RentManager->IsItemRented(ShopManager->CharacterOfferId)) return "Character offer is currently rented!";
    if (!AppPlugin::IsNetworkAvailable()) return "Network not available!";
    if (!TutorialManager->AreInitialTutorialsDone()) return "Initial tutorials not yet finished!";
    resolution = MasterPopupResolution::CanOpen;
    return "";
}

} // namespace Korvalen::Brisklane
