/*
 * Delivers purchases that are not currency, such as yards, characters, bundles and the removal of
 * ads. A transaction already noted is only confirmed again; otherwise the pack is matched to one
 * unlock routine, and the delivery is then noted, saved and confirmed, in that order. An exception
 * while unlocking leaves the transaction without note or confirmation, so the store can deliver it
 * again. Offers that add diamonds to a bundle keep a mark of their own in the preferences, because
 * diamonds, unlike unlocks, would add up when repeated.
 */
#include "meta/shop/purchasing/BrskPurchasingManager.h"

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "data/rewards/RewardData.h"
#include "data/shop/IapBundlesList.h"
#include "data/shop/IapPacks.h"
#include "engine/core/Cast.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/MetaLavaPass.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CollectionScreens.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/RemoveAdsManager.h"
#include "meta/shop/purchasing/PurchaseScreens.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/analytics/SharedEventsManager.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int BundleDiamonds = 50;

// The member pointer chooses which of a yard's pack lists is searched, so unlocking and building
// share one lookup. The first yard that lists the pack wins, and -1 means that none does.
int IndexOfYardWith(const YardManager& yards, std::vector<BrskIapPack*> YardData::* packs, const IapPack& pack) {
    for (int index = 0; index < yards.YardListCount(); ++index) {
        if (PurchaseHelper::IapListContainsIap(yards.GetYardData(index).*packs, &pack)) return index;
    }
    return -1;
}

} // namespace

// True means that the goods are the player's, given now or earlier. False means that this call
// gave no goods and neither noted nor confirmed the transaction.
bool BrskPurchasingManager::DeliverNonCurrencyPurchase(const IapPack& pack, const RewardingPurchase& purchase) {
    const std::string& transactionId = purchase.TransactionId;
    if (!pack.IsForMoney) return false;
    if (WasDelivered(transactionId)) {
        // The store may have missed the first confirmation, so it is sent again, without
        // unlocking, analytics or the reward event.
        SaveAndConfirm(pack, transactionId);
        return true;
    }

    TutorialManager->SetTutorialsToDoneOnPurchase();
    if (PurchaseHelper::IapListContainsIap(IapPacks::Instance().ObsoletedPacks, &pack)) return false;

    // Unlocking twice does no harm, so it is noted only once all of it is given.
    UnlockContent(pack);
    MarkDelivered(transactionId);
    SaveAndConfirm(pack, transactionId);
    // What the store delivers again at a launch was bought in another, and is not reported as bought now.
    if (purchase.PlayerIsBuying) CurrencyManager->PurchasedNonCurrency(pack.Id);
    OnPurchaseReward.Raise(&pack);
    return true;
}

// The tests run from top to bottom and the first match returns, so a pack that fits several is
// handled by the earliest. One that fits none ends in the exception, which leaves
// DeliverNonCurrencyPurchase before the transaction is noted.
void BrskPurchasingManager::UnlockContent(const IapPack& pack) {
    const IapPacks& catalogue = IapPacks::Instance();
    const IapBundlesList& bundles = IapBundlesList::Instance();
    const auto isIn = [&](const IapPacks::Packs& list) { return PurchaseHelper::IapListContainsIap(list, &pack); };

    if (catalogue.IsFullGameOffer(pack.Id)) return UnlockFullGame();
    if (catalogue.IsMegaSaleOffer(pack.Id)) return UnlockMegaSale();
    if (catalogue.IsVipCharactersOffer(pack.Id)) return UnlockBundle(bundles.VIPCharactersBundle);
    if (catalogue.IsDinoCharactersOffer(pack.Id)) return UnlockBundle(bundles.DinoWorldBundle);
    if (catalogue.IsAllYardsOffer(pack.Id)) return UnlockBundle(bundles.AllWorldsBundle);
    if (isIn(catalogue.UnlockYardIaps)) return UnlockYard(pack);
    if (isIn(catalogue.BuildYardIaps)) return BuildYard(pack);
    if (isIn(catalogue.UnlockCharacterIaps) || catalogue.IsOneTimeOfferPack(pack.Id)) return UnlockCharacter(pack);
    if (catalogue.IsInfiniteSaveMe(pack.Id)) return UnlockInfiniteSaveMe();
    if (catalogue.IsLavaPass(pack.Id)) return UnlockLavaPass();
    if (catalogue.IsRemoveAds(pack.Id)) return UnlockRemoveAds();
    throw Engine::NotSupportedError("Undefined non currency IAP: {}", pack.Id);
}

void BrskPurchasingManager::UnlockFullGame() {
    UnlockBundleWithDiamondsOnce(FullGameUnlockedPrefKey, IapBundlesList::Instance().FullGameBundle);
}

void BrskPurchasingManager::UnlockMegaSale() {
    UnlockBundleWithDiamondsOnce(MegaSaleUnlockedPrefKey, IapBundlesList::Instance().MegaSaleBundle);
}

void BrskPurchasingManager::UnlockBundleWithDiamondsOnce(const char* prefKey, const IapBundleRewards* bundle) {
    // A damaged mark reads as granted: the diamonds are paid once.
    if (SavedDataDamage::ReadFlag(UserPrefs::Preferences(), prefKey, true)) return;
    // The mark guards the whole bundle, not just the diamonds. A first purchase unlocks the
    // contents, adds 50 diamonds and sets the mark; a second one, under a new transaction, returns
    // above and does neither. As the mark is set last, an exception before it leaves the bundle
    // open to the next delivery.
    UnlockBundle(bundle);
    CurrencyManager->AdjustCurrency(BrskCurrencyManager::DiamondCurrencyId, BundleDiamonds, true, true);
    UserPrefs::SetBool(prefKey, true);
}

void BrskPurchasingManager::UnlockBundle(const IapBundleRewards* bundle) {
    // The pointer is checked here, before anything is unlocked, so the next line can use it
    // directly.
    YardManager->UnlockYardsFromList(Need(bundle).WorldIds);
    CharacterManager->UnlockCharactersFromList(bundle->SkinIds);
}

int BrskPurchasingManager::GetUnlockedYardIndex(const IapPack& pack) const {
    return IndexOfYardWith(*YardManager, &YardData::UnlockIaps, pack);
}

int BrskPurchasingManager::GetBuildYardIndex(const IapPack& pack) const {
    return IndexOfYardWith(*YardManager, &YardData::BuildIaps, pack);
}

void BrskPurchasingManager::UnlockYard(const IapPack& pack) {
    const int index = GetUnlockedYardIndex(pack);
    // No yard lists this pack. Throwing, rather than returning, keeps the caller from noting and
    // confirming a purchase that gave nothing.
    if (index < 0) throw Engine::Error("Wrong unlock world index from iap returned.");
    YardManager->UnlockYard(index);
    SharedEventsManager->AddBuildingUnlockEvent(YardManager->GetYardIdFromIndex(index));
}

void BrskPurchasingManager::BuildYard(const IapPack& pack) {
    const int index = GetBuildYardIndex(pack);
    if (index < 0) throw Engine::Error("Wrong build world index from iap returned.");
    // Building includes unlocking, so a locked yard is opened first. A yard that is already done
    // ends the method normally, and the purchase still counts as delivered.
    if (!YardManager->IsYardUnlocked(index)) YardManager->UnlockYard(index);
    if (YardManager->IsYardDone(index)) return;

    const int next = index + 1;
    // The state of the next yard is read before the build, which may change it. For the last of
    // five yards, index 4, next is 5: the bounds test fails first, no yard is asked for, and the
    // event reports "none".
    const bool wasNextLocked = next < YardManager->YardListCount() && !YardManager->IsYardUnlocked(next);
    const std::string unlockedYardId = wasNextLocked ? YardManager->GetYardIdFromIndex(next) : "none";
    const bool isOnShow =
        index == YardManager->CurrentSelectedIndex && IsShowing(GameStateManager->YardCustomizationState);

    YardManager->BuildYardPurchase(index);
    // When the yard is on show, its builder screen is told of the upgrade and this method does not
    // open the next yard. Otherwise it opens that yard itself, if it was locked and belongs to the
    // progression.
    if (isOnShow) {
        YardManager->YardBuilderScreen->TriggerYardUpgrade();
        YardManager->YardBuilderScreen->SucessfulYardUpgrade();
    } else if (wasNextLocked && Brisklane::YardManager::IsProgressionYardId(unlockedYardId)) {
        YardManager->UnlockYard(next);
    }
    SharedEventsManager->AddBuildingBuildAllEvent(YardManager->GetYardIdFromIndex(index), unlockedYardId,
                                                  PersistenceManager->UserEntity()->Multiplier);
}

void BrskPurchasingManager::UnlockCharacter(const IapPack& pack) {
    // One pack can name several characters. Each is unlocked before a screen is asked to select
    // it, and only a screen that is showing is asked.
    for (const std::string& id : Brisklane::CustomizationsManager::GetCharacterIdFromIapPackId(pack.Id)) {
        CharacterManager->UnlockCharacterCustomization(id);
        if (IsShowing(GameStateManager->CharacterSelectionState)) {
            CharacterSelectionScreen->SelectCharacter(id, false);
        } else if (IsShowing(GameStateManager->ShopState)) {
            ShopScreen->SelectCharacter(id);
        }
    }
}

void BrskPurchasingManager::UnlockInfiniteSaveMe() {
    // The save-me dialog shows it only while it is open.
    if (auto* saveMe = Engine::CastTo<InfiniteSaveMeDialog>(DialogStateManager->CurrentState()))
        saveMe->InfiniteSaveMeIapPurchaseValidated();
    // This runs whether or not the dialog is open, since a purchase can also arrive when the store
    // repeats it.
    InfiniteSaveMeIAPManager->PurchaseInfinitePurchasePack();
}

void BrskPurchasingManager::UnlockLavaPass() {
    FloorIsLavaManager->LavaPassBought();
}

void BrskPurchasingManager::UnlockRemoveAds() {
    RemoveAdsManager->OnRemoveAdsPurchased();
    DialogStateManager->AutoOpenRewardDialog(std::make_shared<RemoveAdsRewardData>());
}

} // namespace Korvalen::Brisklane
