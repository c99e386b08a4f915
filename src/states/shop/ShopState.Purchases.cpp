/*
 * Turns shop taps into purchases, lava pass sales and video rewards. Real-money buys end in
 * PurchaseHelper->ProcessPurchase with this screen's id, while a rewarded video makes a round
 * trip: WatchVideo packs its payload into a dialog offer, and the same payload comes back to
 * GiveVideoReward as the VideoReward action. That payload is either a PurchasePack, which pays out
 * a currency, or a string id, which rents a character. Character rentals end in SelectCharacter,
 * which leaves the shop. RequireNetwork guards the steps that need a connection and tells the
 * player when there is none.
 */
#include "states/shop/ShopState.h"

#include "backend/persistence/UserPrefs.h"
#include "data/common/DialogEnterData.h"
#include "data/events/FloorIsLavaConfig.h"
#include "data/events/GlobalFloorIsLavaConfig.h"
#include "data/rewards/RewardData.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/modes/FloorIsLavaDialogStates.h"
#include "dialogs/shop/UpsaleDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/ShopManager.h"
#include "platform/native/AppPlugin.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "states/home/characters/TryCharacterState.h"

namespace Korvalen::Brisklane {

void ShopState::Buy(const Pack& pack) {
    for (const Pack& upsale : PurchaseHelper->DynamiteUpsalePacks()) {
        // An upsale belongs to this pack when its id contains the pack's id as a substring: a pack
        // "p1" matches an upsale "p1_plus". The first match wins and the buy stops at the dialog,
        // which is handed both packs, so no purchase has started yet.
        if (upsale->Id().find(Need(pack).Id()) == std::string::npos) continue;
        const auto choice = std::make_shared<Enterprise::PurchasePacks>(Enterprise::PurchasePacks{pack, upsale});
        DialogStateManager->OpenDialog(DialogStateManager->UpsaleDialogState, choice);
        return;
    }
    PurchaseHelper->ProcessPurchase(pack, ScreenId);
}

void ShopState::BuyInfiniteSaveMe() {
    const Pack pack = InfiniteSaveMeIAPManager->SaveMeInfinitePurchasePack;
    if (!pack) return;
    // Saved before the purchase starts, so the click stays recorded whether or not the purchase
    // goes through.
    UserPrefs::SetBool(InfiniteSaveMeClickedKey, true);
    UserPrefs::Save();
    PurchaseHelper->ProcessPurchase(pack, ScreenId);
}

void ShopState::BuyCharacter(const std::string& iapId) {
    if (!RequireNetwork()) return;
    if (const Pack pack = PurchaseHelper->GetStoreOfferCharacterPack(iapId))
        PurchaseHelper->ProcessPurchase(pack, ScreenId);
}

void ShopState::SelectCharacter(const std::string& characterId) {
    CharacterManager->SaveCharacterCustomization(characterId);
    CharacterManager->LoadCharacterAndSetSelected(characterId);
    ShopManager->ResetCharacterOffer();

    // Coming from character selection, the player goes back there with the new id in fresh data,
    // not the data stored on entry. From elsewhere the try-out screen follows, and it also gets
    // the character that was selected when the shop opened.
    if (_backStateAndData.State->Name() == "CharacterSelectionState") {
        const auto selection = std::make_shared<CharacterSelectionData>();
        selection->CharacterId = characterId;
        ChangeState(_backStateAndData.State, selection);
        return;
    }
    const auto tryOut = std::make_shared<TryCharacterStateData>();
    tryOut->PreviousCharacterId = _previousSelectedCharacter;
    tryOut->PurchasedCharacterId = characterId;
    ChangeState(GameStateManager->TryCharacterState, tryOut);
}

void ShopState::HandleBuyLavaPassAction() {
    if (!FloorIsLavaManager->FloorIsLavaConfig()) return;
    const auto leave = FloorIsLavaManager->Allows("pass");
    if (!leave) return;
    // The leave returned by Allows is handed on to the sale for dynamite; the store route runs
    // without it.
    if (Brisklane::FloorIsLavaManager::CanBuyLavaPassForHardCurrency()) return TryBuyLavaPassForHardCurrency(*leave);
    TryBuyLavaPassIap();
}

void ShopState::TryBuyLavaPassForHardCurrency(const Brisklane::FloorIsLavaManager::Leave& leave) {
    if (!PurchaseHelper->HasEnoughDynamitesToSpend(FloorIsLavaManager->HardCurrencyLavaPassPrice())) return;
    FloorIsLavaManager->SellLavaPassForDynamite(leave);
}

void ShopState::TryBuyLavaPassIap() {
    if (!RequireNetwork()) return;
    const Pack offered = FloorIsLavaManager->LavaPassPurchasePack();
    // The offered pack is rebuilt from its IapPack before it is bought. If there is no offer, or
    // no valid pack comes out of it, the tap does nothing.
    if (const Pack pack = offered ? PurchaseHelper->CreateValidPurchasePack(offered->IapPack) : nullptr) {
        PurchaseHelper->ProcessPurchase(pack, ScreenId);
    }
}

void ShopState::OnLavaPassBought() {
    DialogStateManager->OpenDialog(DialogStateManager->Joined<FloorIsLavaPassUnlockedDialogState>(), false);
}

// Checks run from cheapest to last resort: connection, room for the reward, then a clip to play.
// Both failure and success of the clip check are reported, as "object-no-fill" or "object-click",
// before a dialog opens.
void ShopState::WatchVideo(const Payload& data) {
    if (!RequireNetwork()) return;
    const std::string characterId = GetRentItemAnalyticsId(data);
    const Pack pack = data.Shared<PurchasePack>();
    const std::string itemId = pack ? pack->IapPack->CurrencyId.value_or("") : characterId;
    // Asked before the video, so that nobody watches one for a currency amount the balance could
    // not take in whole. Packs without a currency id and character rentals skip this test.
    if (pack && pack->IapPack->CurrencyId &&
        !PrizeRoom::PaysWhole(*CurrencyManager, *pack->IapPack->CurrencyId,
                              Brisklane::PurchaseHelper::GetConsumableAmount(*pack)))
        return ToastDialogState::SayBalanceFull(*DialogStateManager);

    const bool hasVideo = VideoClipManager->VideoClipAvailable();
    if (!itemId.empty()) ReportRentOffer(hasVideo ? "object-click" : "object-no-fill", itemId);
    if (!hasVideo) {
        DialogStateManager->OpenDialog(DialogStateManager->NoVideoFillDialogState);
        return;
    }

    const auto offer = std::make_shared<WatchVideoDialogData>();
    offer->SuccessAction = GameAction::VideoReward;
    // GiveVideoReward tells a currency pack from a character by the type of this payload, so it
    // must be passed on unchanged.
    offer->SuccessActionData = data;
    offer->EventCustomData = JSONClass();
    offer->AnalyticsOfferType = "button";
    offer->AnalyticsEntryPoint = "ad";
    offer->AnalyticsSeqNumOrVideo = 1;
    offer->UseRentItemAnalytics = data.Is<std::string>();
    offer->AnalyticsItemId = characterId;
    offer->AnalyticsScreenId = Name();
    DialogStateManager->OpenDialog(DialogStateManager->RewardWatchVideoDialogState, offer);
}

void ShopState::GiveVideoReward(const Payload& data) {
    if (const Pack pack = data.Shared<PurchasePack>()) {
        // A currency id is required here, although WatchVideo lets a pack without one through to
        // its dialog.
        const auto reward = std::make_shared<Reward>(Need(pack->IapPack->CurrencyId),
                                                     Brisklane::PurchaseHelper::GetConsumableAmount(*pack));
        CurrencyManager->GotFreeCurrency(reward->CurrencyId, reward->Amount, "reward-claim", "video", "");
        DialogStateManager->AutoOpenRewardDialog(std::make_shared<RewardData>(reward));
        ReportRentOffer("complete", reward->CurrencyId);
    } else if (const auto iapId = data.TryAs<std::string>()) {
        for (const std::string& id : Brisklane::CustomizationsManager::GetCharacterIdFromIapPackId(*iapId)) {
            // One store pack can map to several characters; an id that cannot be rented is passed
            // over without ending the loop.
            if (!CharacterManager->RentCharacterCustomization(id)) continue;
            ShopManager->ResetCharacterOfferIfMatches(id);
            SelectCharacter(id);
        }
    }
}

// A string payload may already be a character id, which is returned as it is. Otherwise it is
// taken for a store pack id and the first character of that pack is reported, so the pack must map
// to at least one.
std::string ShopState::GetRentItemAnalyticsId(const Payload& data) const {
    const auto id = data.TryAs<std::string>();
    if (!id || CharacterManager->CharacterCustomizationExists(*id)) return id.value_or("");
    return Brisklane::CustomizationsManager::GetCharacterIdFromIapPackId(*id).at(0);
}

void ShopState::ReportRentOffer(std::string_view eventId, const std::string& itemId) {
    SharedEventsManager->AddRentItemVideoOfferEvent(eventId, itemId, {}, ScreenIdData());
}

JSONNode ShopState::ScreenIdData() const {
    JSONClass data;
    data["screenId"] = Name();
    return data;
}

// Returns whether the caller may go on. On false the player has already been told, so callers just
// return.
bool ShopState::RequireNetwork() {
    if (AppPlugin::IsNetworkAvailable()) return true;
    DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
    return false;
}

} // namespace Korvalen::Brisklane
