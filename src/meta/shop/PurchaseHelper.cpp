/*
 * Turns catalogue entries into packs that can be sold, chooses among them, and hands a chosen pack
 * to the store while reporting to analytics. The pack getters go through CreateValidPurchasePack,
 * so callers must expect null packs and shortened lists. ProcessPurchase runs its refusals before
 * it reports or starts a purchase; the outcome arrives later in OnPurchaseStep, which Init
 * subscribes, so Init must run before the first purchase. Packs are built anew at each call and
 * not kept here, so a changed configuration shows at the next call.
 */
#include "meta/shop/PurchaseHelper.h"

#include "data/rewards/Reward.h"
#include "data/shop/IapPacks.h"
#include "flow/BrskGameStateManager.h"
#include "flow/StateIdentity.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "foundation/util/ActLedger.h"
#include "meta/MetaLavaPass.h"
#include "meta/shop/purchasing/BrskPurchasingManager.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"
#include "services/analytics/SharedEventsManager.h"

namespace Korvalen::Brisklane {

using Enterprise::PurchaseStep;
using Enterprise::StartedPurchase;

// BricksForDynamite and the other price getters read CurrentPriceConfig, so they answer with the
// default grid's prices only once this has run.
void PurchaseHelper::Init() {
    CurrentPriceConfig = DefaultGridConfig->DefaultPriceConfig;
    StoreManager->OnStartedPurchaseStep.Add(this, &PurchaseHelper::OnPurchaseStep);
}

PurchaseHelper::Pack PurchaseHelper::CreateValidPurchasePack(const IapPack* iap) const {
    const auto gridPack = iap ? GridIapPackManager->GetPack(iap->Id) : nullptr;
    if (!gridPack) return nullptr;
    // A pack that is not for money needs no store entry: its store pack stays null, and it can be
    // offered before the store is ready.
    if (!iap->IsForMoney) return std::make_shared<PurchasePack>(iap, gridPack, nullptr);
    // A pack of currency whose items give none of what it sells (another currency's, or one of no account) would be
    // shown at 0 and paid for, and could never be delivered.
    if (iap->IsForCurrency() && BrskPurchasingManager::ContentsOf(*iap, *gridPack).empty()) return nullptr;

    // Until the store's list is ready the answer is null, so a caller that keeps the pack has to
    // ask again later, as RemoveAdsManager does on OnStoreIapsChange.
    const auto storePack = StoreIapPackManager->Ready() ? StoreIapPackManager->GetPack(iap->Id) : nullptr;
    if (!storePack) return nullptr;
    return std::make_shared<PurchasePack>(iap, gridPack, storePack);
}

PurchaseHelper::Pack PurchaseHelper::PackOf(const BrskIapPack* entry) const {
    return entry ? CreateValidPurchasePack(entry->IapPack()) : nullptr;
}

// Null entries and packs that are not on sale drop out here, so the result holds no null pack and
// may be empty. SelectAppropriateDynamitePurchasePack dereferences the packs unchecked and relies
// on that.
PurchasePacks PurchaseHelper::SortedPacksOf(std::initializer_list<const BrskIapPack*> entries) const {
    PurchasePacks packs;
    for (const BrskIapPack* entry : entries) {
        if (Pack pack = PackOf(entry)) packs.push_back(std::move(pack));
    }
    SortPurchasePacks(packs);
    return packs;
}

// Names the sizes in their price variants side by side; the configuration decides which of them
// appear. A new dynamite pack must be added here to be listed or to be chosen for a shortfall.
PurchasePacks PurchaseHelper::DynamitePacks() const {
    const IapPacks& all = IapPacks::Instance();
    return SortedPacksOf({all.DynamiteXS,
                          all.DynamiteS,
                          all.DynamiteM,
                          all.DynamiteL,
                          all.DynamiteXL,
                          all.DynamiteXXL,
                          all.DynamiteXSB,
                          all.DynamiteSB,
                          all.DynamiteMB,
                          all.DynamiteLB,
                          all.DynamiteXLB,
                          all.DynamiteXXLB,
                          all.DynamiteXSC,
                          all.DynamiteSC,
                          all.DynamiteMC,
                          all.DynamiteLC,
                          all.DynamiteXLC,
                          all.DynamiteXXLC,
                          all.DynamiteSDiscounted50,
                          all.DynamiteMDiscounted60,
                          all.DynamiteLDiscounted60,
                          all.DynamiteXLDiscounted60,
                          all.DynamiteXXLDiscounted60,
                          all.DynamiteSCN});
}

// Kept apart from DynamitePacks, so that SelectAppropriateDynamitePurchasePack, which walks that
// list alone, does not answer a shortfall with an upsale pack.
PurchasePacks PurchaseHelper::DynamiteUpsalePacks() const {
    const IapPacks& all = IapPacks::Instance();
    return SortedPacksOf({all.DynamiteSUpsale, all.DynamiteMUpsale, all.DynamiteLUpsale, all.DynamiteXLUpsale});
}

PurchasePacks PurchaseHelper::DiamondPacks() const {
    const IapPacks& all = IapPacks::Instance();
    return SortedPacksOf({all.DiamondsS, all.DiamondsM, all.DiamondsL, all.DiamondsSB, all.DiamondsMB, all.DiamondsLB,
                          all.DiamondsSC, all.DiamondsMC, all.DiamondsLC});
}

PurchasePacks PurchaseHelper::ObstacleArenaTicketPacks() const {
    const IapPacks& all = IapPacks::Instance();
    return SortedPacksOf({all.ObstacleArenaTicketsS, all.ObstacleArenaTicketsM, all.ObstacleArenaTicketsL});
}

PurchaseHelper::Pack PurchaseHelper::GetMegaSalePack() const {
    return PackOf(IapPacks::Instance().MegaSale);
}

PurchaseHelper::Pack PurchaseHelper::GetVipCharactersPack() const {
    return PackOf(IapPacks::Instance().VipCharacters);
}

PurchaseHelper::Pack PurchaseHelper::GetAllYardsPack() const {
    return PackOf(IapPacks::Instance().AllYards);
}

// The order is the priority: B goes before C, and the plain bundle serves only where the
// configuration lists neither. A listed B that the store does not know gives null, not C.
PurchaseHelper::Pack PurchaseHelper::GetDinoBundlePack() const {
    const IapPacks& all = IapPacks::Instance();
    return PackOf(FirstListed({all.DinoBundleCharactersB, all.DinoBundleCharactersC, all.DinoBundleCharacters}));
}

// The first entry with this id decides: its pack is returned even when that is null, and the
// search does not go on. A character may lack some of the four entries, hence the null check.
PurchaseHelper::Pack PurchaseHelper::GetStoreOfferCharacterPack(std::string_view iapId) const {
    for (const CharacterIapPackPair& pair : IapPacks::Instance().CharactersList) {
        for (const BrskIapPack* entry :
             {pair.SpecialIap, pair.DiscountBTypeIap, pair.DiscountCTypeIap, pair.DefaultIap}) {
            if (entry && entry->IapId() == iapId) return PackOf(entry);
        }
    }
    return nullptr;
}

// Walks the sorted packs once, keeping one best. With 120 missing and packs of 50, 100, 200 and
// 500 in that order, the best moves from 50 to 100 to 200 and stays there, because 500 is larger.
// With 1000 missing, each pack replaces the one before, and 500 remains.
PurchaseHelper::Pack PurchaseHelper::SelectAppropriateDynamitePurchasePack(int missingAmount, std::string_view iapId,
                                                                           bool repeating) const {
    Pack best;
    int bestAmount = 0;
    for (const Pack& pack : DynamitePacks()) {
        if (!iapId.empty() && pack->Id() != iapId) continue;
        const int amount = GetConsumableAmount(*pack);
        // While the best is too small, the next pack replaces it whatever its size. Once the best
        // covers the shortfall, only a pack that covers it too and is no larger takes its place,
        // so the later of two equal packs wins.
        if (!best || bestAmount < missingAmount || (amount >= missingAmount && amount <= bestAmount)) {
            best = pack;
            bestAmount = amount;
        }
    }
    // An id that is not on sale falls back to a choice by amount over the whole list. The flag
    // ends the recursion after that second pass, so an empty list gives null.
    return best || repeating ? best : SelectAppropriateDynamitePurchasePack(missingAmount, {}, true);
}

// Asks the configuration alone, not the store, and the caller's order decides between several
// listed entries.
BrskIapPack* PurchaseHelper::FirstListed(const std::vector<BrskIapPack*>& entries) const {
    for (BrskIapPack* entry : entries) {
        if (entry && GridIapPackManager->GetPack(entry->IapId())) return entry;
    }
    return nullptr;
}

// Compares addresses, not ids, so a copy of a catalogue pack is not found.
bool PurchaseHelper::IapListContainsIap(const std::vector<BrskIapPack*>& list, const IapPack* iapPack) {
    return std::ranges::any_of(list, [=](const BrskIapPack* entry) { return entry && entry->IapPack() == iapPack; });
}

int PurchaseHelper::GetConsumableAmount(const GridIapPack& gridPack, std::string_view currencyId) {
    return BrskPurchasingManager::GetCurrencyAmount(gridPack, 0, currencyId);
}

int PurchaseHelper::GetConsumableAmount(const PurchasePack& pack) {
    return GetConsumableAmount(Need(pack.GridPack), pack.IapPack->CurrencyId.value_or(""));
}

// A refused tap leaves no click event, since the refusals come first. Their order picks the
// signal: a tap while the store is awaited raises StoreBusy even if the balance is full as well.
bool PurchaseHelper::ProcessPurchase(const Pack& pack, const std::string& screenId) {
    const Enterprise::ActLedger::Place place("PurchaseHelper::ProcessPurchase");
    // A phone's store takes a moment to show its sheet, in which a hasty finger taps Buy again.
    if (StoreManager->IsAwaitingStore()) {
        StoreBusy.Raise();
        return false;
    }
    // An event's product is asked of its event here, where every purchase starts, whichever screen sold it.
    if (IapPacks::Instance().IsLavaPass(Need(pack).Id()) && !FloorIsLavaManager->LavaPassOnSale()) return false;
    // The store would charge for what the cap then took back.
    if (pack->GridPack && pack->IapPack->CurrencyId &&
        !PrizeRoom::PaysWhole(*CurrencyManager, BrskPurchasingManager::ContentsOf(*pack->IapPack, *pack->GridPack))) {
        BalanceFull.Raise();
        return false;
    }
    SharedEventsManager->AddEvent("iap-click", "iap", {}, Need(pack).Id(), {}, {}, screenId, {}, true);
    // Packs that are not for money carry a null StorePack, so they must stop here, before
    // StartBuying needs one.
    if (!pack->IapPack->IsForMoney) throw Engine::InvalidOperationError("Unknown purchase pack {}", pack->ToString());

    SharedEventsManager->AddShopItemEvent("item-click", screenId, pack->Id(), GetCurrentTrigger());
    return StoreManager->StartBuying(Need(pack->StorePack), screenId);
}

// If the player started pack A and the store completes an earlier pack B, no item-complete is
// reported, but the reward popups for B are still shown.
void PurchaseHelper::OnPurchaseStep(PurchaseStep step, const std::string& iapId, const StartedPurchase& started) {
    // The store may answer for an earlier purchase, delivered again: only the started one's steps are reported.
    const auto report = [&](std::string_view eventId) {
        if (started.IapId == iapId) {
            SharedEventsManager->AddShopItemEvent(eventId, started.ScreenId, iapId, GetCurrentTrigger());
        }
    };
    switch (step) {
    case PurchaseStep::Pending: return report("item-pending");
    case PurchaseStep::Failed: return report("item-fail");
    case PurchaseStep::Undelivered: report("item-fail"); return Undelivered.Raise();
    case PurchaseStep::Completed:
        report("item-complete");
        // What the answer brought, whichever product it was for.
        return PurchasingManager->ShowRewardPopups(iapId);
    }
}

// The popup check comes first, so a purchase from a popup over the shop counts as "auto". The shop
// itself gives no trigger. The state is read at each report, not remembered from the start of the
// purchase.
PurchaseHelper::Text PurchaseHelper::GetCurrentTrigger() const {
    if (BrskMasterPopupManager::Instance()->IsPopupOpened()) return "auto";
    if (IsState(GameStateManager->CurrentState(), GameStateManager->ShopState)) return std::nullopt;
    return "manual";
}

void PurchaseHelper::EnqueueRewardBubble(const IapPack&, int) {
    throw Engine::NotSupportedError("The game shows no reward bubbles");
}

} // namespace Korvalen::Brisklane
