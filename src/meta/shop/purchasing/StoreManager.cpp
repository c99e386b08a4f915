/*
 * Keeps at most one started purchase and turns the store's answers into events for the screens.
 * StartBuying records the purchase and asks the store; a completion, cancel, error or refusal then
 * goes through EndStartedPurchase, which clears the record. A pending answer keeps the record but
 * lets another purchase replace it. A completion is passed to PurchasingManager even when no
 * purchase was started in this launch.
 */
#include "meta/shop/purchasing/StoreManager.h"

#include "data/shop/IapPacks.h"
#include "engine/core/Log.h"
#include "foundation/util/ActLedger.h"
#include "meta/shop/purchasing/PurchasingManager.h"

namespace Korvalen::Enterprise {

namespace {

using Brisklane::BrskIapPack;

StoreLoadingIapPack::Kind KindOf(const BrskIapPack& pack) {
    using Kind = StoreLoadingIapPack::Kind;
    // The subscription type is tested first, so IsConsumable has no say for such a pack.
    if (pack.Type == BrskIapPack::IapPackType::Subscription) return Kind::Subscription;
    return pack.IsConsumable ? Kind::Consumable : Kind::NonConsumable;
}

} // namespace

const std::vector<StoreLoadingIapPack>& StoreManager::StoreLoadingIapPacks() {
    // Built by the first call that finds a store product, then reused as it stands.
    if (_generatedIapPacksGroup.empty()) {
        for (const BrskIapPack* pack : Brisklane::IapPacks::Instance().All) {
            if (pack->IsStoreIap) _generatedIapPacksGroup.push_back({pack->IapId(), KindOf(*pack), pack->RemoveAds});
        }
    }
    return _generatedIapPacksGroup;
}

bool StoreManager::StartBuying(const StoreIapPack& pack, std::string screenId, const std::optional<std::string>& typeId,
                               const JSONNode& configuration) {
    if (IsAwaitingStore()) {
        Engine::Log::Info(fmt::format("{} was not asked of the store: {} is under way", pack.Id, _started->IapId));
        return false;
    }
    // Recorded before the store is asked, so that an answer given from inside AskStoreToBuy
    // already finds its purchase.
    _started = StartedPurchase{pack.Id, std::move(screenId)};
    _isPendingAtStore = false;
    ActLedger::Write("ask", pack.Id);
    AskStoreToBuy(pack, typeId, configuration);
    return true;
}

void StoreManager::OnBuyComplete(const std::string& iapId, const std::string& transactionId,
                                 const std::string& currencyId, const std::string& payload) {
    const bool given = PurchasingManager->RewardPurchase(iapId, {.TransactionId = transactionId,
                                                                 .CurrencyId = currencyId,
                                                                 .Payload = payload,
                                                                 .PlayerIsBuying = _started.has_value()});
    // What the game could not give stays unconfirmed, the store's to give back: the player who waits for it hears
    // that, not that it came.
    if (!given && !PurchasingManager->AwaitsItsContents(transactionId))
        return EndStartedPurchase(PurchaseStep::Undelivered, iapId, OnBuyErrorAction);
    EndStartedPurchase(PurchaseStep::Completed, iapId, OnBuyCompleteAction);
}

void StoreManager::OnBuyPending(const std::string& iapId) {
    if (!_started) return;
    _isPendingAtStore = true;
    // A copy, because a handler of the first event may start another purchase and overwrite
    // _started before the second event is raised.
    const StartedPurchase started = *_started;
    OnBuyPendingAction.Raise(iapId);
    OnStartedPurchaseStep.Raise(PurchaseStep::Pending, iapId, started);
}

void StoreManager::OnBuyCancel(const std::string& iapId) {
    EndStartedPurchase(PurchaseStep::Failed, iapId, OnBuyCancelAction);
}

void StoreManager::OnBuyError(const std::string& iapId) {
    EndStartedPurchase(PurchaseStep::Failed, iapId, OnBuyErrorAction);
}

void StoreManager::OnBuyRefused() {
    if (!_started) return;
    // A copy, because EndStartedPurchase empties _started before it raises the events, and a
    // reference into it would dangle.
    const std::string iapId = _started->IapId;
    EndStartedPurchase(PurchaseStep::Failed, iapId, OnBuyErrorAction);
}

void StoreManager::EndStartedPurchase(PurchaseStep step, const std::string& iapId, Event<const std::string&>& outcome) {
    // The state is cleared before either event is raised, so that a handler may call StartBuying
    // at once without being turned away. The second event then still tells of the old purchase,
    // from the local copy.
    const std::optional<StartedPurchase> ended = std::exchange(_started, std::nullopt);
    _isPendingAtStore = false;
    outcome.Raise(iapId);
    if (ended) OnStartedPurchaseStep.Raise(step, iapId, *ended);
}

} // namespace Korvalen::Enterprise
