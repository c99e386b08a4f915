/*
 * Delivers what the store has sold, at most once per noted transaction, and shows the player what
 * came. A currency pack needs its contents from the grid configuration, so a purchase that arrives
 * before them waits in a queue and is tried again at each change of the grid. Goods and note go
 * into the player's record, the record is saved, and only then does the store hear a confirmation;
 * an interruption before that leaves the purchase for the store to repeat. The end of a rewarded
 * video is also handled here and passed to the dialog that waits for it.
 */
#include "meta/shop/purchasing/BrskPurchasingManager.h"

#include "data/common/CurrencyTable.h"
#include "data/rewards/RewardData.h"
#include "data/shop/IapPacks.h"
#include "engine/core/Cast.h"
#include "engine/io/KeyValueStore.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/util/OutsideValues.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/purchasing/PurchaseScreens.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/ads/BrskVideoClipManager.h"

namespace Korvalen::Brisklane {

namespace {

/// Delivered transactions are noted among the record's one-time rewards, so that one save holds both goods and note.
constexpr std::string_view DeliveredPrefix = "iap:";
/// The store repeats only what is unconfirmed, so the last few are enough.
constexpr int RememberedTransactions = 32;

// The prefix tells these notes from the other rewards in the same list: transaction "T1" is kept
// as "iap:T1".
std::string NoteOf(const std::string& transactionId) {
    return std::string(DeliveredPrefix) + transactionId;
}

// The order of the contents is the order in which ShowRewardPopups hands over their dialogs. An id
// that matches no offer gives an empty list, and so no bundle dialog.
std::vector<BundleRewardData::BundleType> ContentsOfBundle(const std::string& iapId) {
    using enum BundleRewardData::BundleType;
    const IapPacks& catalogue = IapPacks::Instance();
    if (catalogue.IsFullGameOffer(iapId)) return {Diamonds, AllCharacters, AllYards};
    if (catalogue.IsMegaSaleOffer(iapId)) return {Diamonds, NonVipCharacters, AllYards};
    if (catalogue.IsVipCharactersOffer(iapId)) return {VipCharacters};
    if (catalogue.IsAllYardsOffer(iapId)) return {AllYards};
    return {};
}

} // namespace

void BrskPurchasingManager::Init() {
    LoadProcessingPurchases();
    GridIapPackManager->OnGridIapsChange.Add(this, &BrskPurchasingManager::OnGridIapsChange);
    // The callback holds a bare pointer to this manager, which must therefore outlive its use by
    // the video manager.
    VideoClipManager->VideoClipCompletionCallback = [this](const VideoAdData& video) { OnVideoClipCompleted(video); };
}

const IapPack* BrskPurchasingManager::FindIap(std::string_view iapId) const {
    return IapPacks::Instance().FindFromId(iapId);
}

std::shared_ptr<GridIapPack> BrskPurchasingManager::FindGridIapPack(const IapPack& pack) const {
    return GridIapPackManager->GetPack(pack.Id);
}

// False does not always mean failure: a currency pack whose grid pack is not known yet is queued,
// and AwaitsItsContents tells that case apart.
bool BrskPurchasingManager::DeliverPurchase(const RewardingPurchase& purchase) {
    const IapPack& pack = Need(purchase.IapPack);
    if (!pack.IsForCurrency()) return DeliverNonCurrencyPurchase(pack, purchase);
    if (const auto gridPack = FindGridIapPack(pack))
        return DeliverCurrencyPurchase(pack, *gridPack, purchase.TransactionId, true);
    // Nothing is noted while the purchase waits. If the same transaction is queued twice, the
    // check for its note on the way out keeps the second from paying.
    _rewardingPurchaseQueue.push_back(purchase);
    return false;
}

bool BrskPurchasingManager::AwaitsItsContents(const std::string& transactionId) const {
    return std::ranges::count(_rewardingPurchaseQueue, transactionId, &RewardingPurchase::TransactionId) > 0;
}

void BrskPurchasingManager::OnGridIapsChange() {
    // The queue is emptied before the loop because DeliverPurchase puts back what still has no
    // grid pack. Adding to the vector being walked would invalidate the iteration.
    for (const RewardingPurchase& purchase : std::exchange(_rewardingPurchaseQueue, {})) DeliverPurchase(purchase);
}

bool BrskPurchasingManager::DeliverCurrencyPurchase(const IapPack& pack, const GridIapPack& gridPack,
                                                    const std::string& transactionId, bool showPopup) {
    if (!pack.IsForMoney) throw Engine::ArgumentError("Unknown IAP {}", pack.ToString());
    if (WasDelivered(transactionId)) {
        // A repeat pays nothing, but is confirmed again so that the store can stop sending it.
        SaveAndConfirm(pack, transactionId);
        return true;
    }

    const RewardList contents = ContentsOf(pack, gridPack);
    // Left unconfirmed, the purchase is the store's to give back; the configuration that lists nothing of it is told,
    // or the player's money waits on it unseen at every delivery.
    if (contents.empty()) {
        Enterprise::Outside::Refuse(fmt::format("The store's pack {:?}", Enterprise::Outside::Shown(pack.Id)),
                                    Enterprise::Outside::RefusedError("it holds nothing of what the product sells"));
        return false;
    }

    // The note comes before the goods, so that a save made while they are being added cannot hold
    // them without it. The contents are worked out earlier still, so an empty pack is never noted.
    MarkDelivered(transactionId);
    bool hasVault = false;
    for (const auto& reward : contents) {
        if (reward->CurrencyId == BrskCurrencyManager::DiamondVaultCurrencyId) {
            hasVault = true;
            // Vaults are counted by their own manager and do not go through the currency balances.
            VaultManager->AdjustPremiumVaultCount(reward->Amount);
        } else {
            CurrencyManager->PurchasedCurrency(reward->CurrencyId, reward->Amount, pack.Id, true, true);
        }
    }
    SaveAndConfirm(pack, transactionId);

    if (hasVault && IsShowing(GameStateManager->ShopState)) ShopScreen->OpenVaultStateAfterDiamondVaultPurchase();
    OnPurchaseReward.Raise(&pack);
    // The packs are compared by address, so `pack` must be the catalogue's own object; a copy of
    // the vault pack would get the popup that is meant to be left out here.
    if (showPopup && &pack != Need(IapPacks::Instance().DiamondVault).IapPack()) EnqueueRewardPopup(pack, contents);
    return true;
}

// The vault is always one, whatever the grid says. A plain currency takes its amount from the
// grid, and zero or less gives an empty list, which the caller treats as undeliverable.
RewardList BrskPurchasingManager::ContentsOf(const IapPack& pack, const GridIapPack& gridPack) {
    const std::string& currencyId = Need(pack.CurrencyId);
    if (currencyId == BrskCurrencyManager::DiamondVaultCurrencyId) return {std::make_shared<Reward>(currencyId, 1)};
    if (CurrencyTable::IsValidCurrency(currencyId)) {
        const int amount = GetCurrencyAmount(gridPack, 0, currencyId);
        if (amount <= 0) return {};
        return {std::make_shared<Reward>(currencyId, amount)};
    }
    // A starter pack or a special offer is named by its kind, not by a currency: it holds every currency that the
    // configuration lists in it. What the game has no account for, or a timed event owns, is not the store's to give.
    RewardList contents;
    for (const auto& [name, item] : Json::OrEmpty(gridPack.ItemMap)) {
        // A map with a valid currency of 100, an event currency of 20 and a valid currency of 0
        // gives a single reward, the 100.
        if (item.Amount <= 0 || !CurrencyTable::IsValidCurrency(name) || CurrencyTable::IsEventCurrency(name)) continue;
        contents.push_back(std::make_shared<Reward>(name, item.Amount));
    }
    return contents;
}

bool BrskPurchasingManager::WasDelivered(const std::string& transactionId) const {
    // A record without a list reads as an empty one, so nothing counts as delivered yet.
    return std::ranges::count(Json::OrEmpty(PersistenceManager->UserEntity()->RewardedItems), NoteOf(transactionId)) >
           0;
}

void BrskPurchasingManager::MarkDelivered(const std::string& transactionId) {
    // An empty id is not noted: its note would be the bare prefix, and every later purchase
    // without an id would then pass for delivered.
    if (transactionId.empty()) return;
    auto& items = PersistenceManager->UserEntity()->RewardedItems;
    if (!items) items.emplace();
    items->push_back(NoteOf(transactionId));

    const auto isNote = [](const std::string& item) { return item.starts_with(DeliveredPrefix); };
    // Notes are appended, so the first one found is the oldest. The 33rd note makes the count 33,
    // above 32, and the oldest goes; other rewards in the list stay. One removal is enough because
    // each call adds one note.
    if (std::ranges::count_if(*items, isNote) > RememberedTransactions)
        items->erase(std::ranges::find_if(*items, isNote));
}

// The id of the pack and the transaction are copied into the callback, which may run after both
// references have ended.
void BrskPurchasingManager::SaveAndConfirm(const IapPack& pack, const std::string& transactionId) {
    PersistenceManager->Save(PersistenceType::Disk);
    // The store forgets a purchase that it is told of, so it hears only once the delivery is on the disk.
    Engine::KeyValueStore::WhenSaved([store = &*StoreManager, iapId = pack.Id, transactionId] {
        store->ConfirmPurchaseProcessed(iapId, transactionId);
    });
}

void BrskPurchasingManager::EnqueueRewardPopup(const IapPack& pack, const RewardList& rewards) {
    // The dialogs that sell dynamite and the arena's tickets show what they sold themselves.
    if (auto* dialog = Engine::CastTo<PurchaseRewardDialog>(DialogStateManager->CurrentState())) {
        dialog->PurchaseValidated(&pack, rewards);
    } else {
        DialogStateManager->AutoOpenRewardDialog(std::make_shared<RewardData>(&pack, rewards));
    }
}

void BrskPurchasingManager::ShowRewardPopups(const std::string& iapId) {
    for (const BundleRewardData::BundleType content : ContentsOfBundle(iapId)) {
        DialogStateManager->AutoOpenRewardDialog(std::make_shared<BundleRewardData>(content));
    }
    if (IapPacks::Instance().IsInfiniteSaveMe(iapId)) {
        BaseDialogState* current = DialogStateManager->CurrentState();
        // The reward returns to the current dialog only if that is the save-me dialog; otherwise
        // it is given null.
        BaseDialogState* returnTo = IsState(current, DialogStateManager->SaveMeDialogState) ? current : nullptr;
        DialogStateManager->AutoOpenRewardDialog(std::make_shared<InfiniteSaveMeReward>(returnTo));
    }
}

int BrskPurchasingManager::GetCurrencyAmount(const GridIapPack& gridPack, int defaultAmount,
                                             std::string_view currencyId) {
    // The default applies only when the pack does not list the currency. With a default of 10, a
    // missing entry gives 10 and a listed 0 stays 0.
    return GetCurrencyAmount(gridPack, currencyId).value_or(defaultAmount);
}

std::optional<int> BrskPurchasingManager::GetCurrencyAmount(const GridIapPack& gridPack, std::string_view currencyId) {
    return Enterprise::GridIapPackManager::GetAmount(gridPack, currencyId);
}

const BaseGameState* BrskPurchasingManager::StayingState() const {
    // While a change of state is under way there is no staying state, so callers must expect null.
    return StateManagerBase::Flags().StateChanging ? nullptr : GameStateManager->CurrentState();
}

void BrskPurchasingManager::OnVideoClipCompleted(const VideoAdData& video) {
    // Both conditions are needed: a video that ended in success but was not rewarded reaches the
    // dialog as canceled.
    const bool wasWatched = video.Result == VideoAdResult::Success && video.Rewarded;
    // The late end of a video whose dialog has closed is told of, and answers no dialog that is open now.
    auto* dialog = video.CameLate ? nullptr : Engine::CastTo<RewardedVideoDialog>(DialogStateManager->CurrentState());
    if (dialog) {
        if (wasWatched) {
            dialog->GotReward(video.Provider);
        } else {
            dialog->RewardWasCanceled(video.Provider);
        }
    } else if (const Ref<RewardedVideoDialog> closed = RewardedVideoDialog::LastTimedOut()) {
        // With no dialog to answer, the result goes to the last one that timed out, if there is
        // one, and gives no reward here.
        closed->GotCallbackAfterEngineTimeoutAnalytics(video.Provider, wasWatched);
    }
}

} // namespace Korvalen::Brisklane
