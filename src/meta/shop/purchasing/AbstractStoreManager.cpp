#include "meta/shop/purchasing/AbstractStoreManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "meta/shop/purchasing/PurchasingManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "platform/native/plugins/StorePlugin.h"

namespace Korvalen::Enterprise {

AbstractStoreManager::AbstractStoreManager(IStorePlugin& storePlugin) : _storePlugin(storePlugin) {
    storePlugin.OnStoreDataLoad.Add(this, &AbstractStoreManager::OnStoreDataLoad);
    storePlugin.OnBuyComplete.Add(this, &AbstractStoreManager::ReadBuyComplete);
    storePlugin.OnBuyPending.Add(this, &AbstractStoreManager::ReadBuyPending);
    storePlugin.OnBuyFail.Add(this, &AbstractStoreManager::ReadBuyFail);
}

bool AbstractStoreManager::StartLoadingStoreData(bool force) {
    if ((!force && StoreIapPackManager->Ready()) || !_storePlugin.IsStoreAvailable()) return false;
    _storePlugin.StartLoadingStoreData(Json::Serialize(StoreLoadingIapPacks()));
    return true;
}

void AbstractStoreManager::AskStoreToBuy(const StoreIapPack& pack, const std::optional<std::string>& typeId,
                                         const JSONNode& configuration) {
    _storePlugin.StartBuying(pack.Id, typeId, configuration ? std::optional(configuration.ToString()) : std::nullopt);
}

void AbstractStoreManager::ConfirmPurchaseProcessed(const std::string& iapId, const std::string& transactionId) {
    _storePlugin.ConfirmPurchaseProcessed(iapId, transactionId);
}

void AbstractStoreManager::OnStoreDataLoad(const std::string& productsJson) {
    StoreIapPackManager->Load(productsJson);
}

void AbstractStoreManager::ReadBuyComplete(const std::string& message) {
    std::optional<StoreManagerBuyCompleteData> purchase;
    try {
        // The transaction's token is what keeps a purchase from being delivered twice, and the player's record keeps
        // it: a completion without one, or with ids longer than an id can be, is refused, and the purchase waiting for
        // it fails. Left unconfirmed, the purchase is the store's to give back.
        purchase =
            Json::ReadOutside<std::optional<StoreManagerBuyCompleteData>>(message, "The store's completed purchase");
    } catch (const Engine::FormatError&) {
        return OnBuyRefused();
    }
    if (!purchase) {
        Outside::Refuse("The store's completed purchase", Outside::RefusedError("it is null"));
        return OnBuyRefused();
    }
    const std::string& iapId = *purchase->Id;
    // A product that the game does not sell gives nothing: the player who waits for a purchase is not told that it
    // came.
    if (!PurchasingManager->FindIap(iapId)) {
        Outside::Refuse(fmt::format("The store's completion of {:?}", iapId),
                        Outside::RefusedError("the game sells no such product"));
        return OnBuyRefused();
    }
    OnBuyComplete(iapId, *purchase->TransactionId, Json::OrEmpty(purchase->CurrencyId),
                  Json::OrEmpty(purchase->Payload));
}

void AbstractStoreManager::ReadBuyPending(const std::string& message) {
    // One that is refused is reported: a purchase that waits changes nothing until the store ends it.
    try {
        const auto pending =
            Json::ReadOutside<std::optional<StoreBuyPendingData>>(message, "The store's pending purchase");
        if (pending) return OnBuyPending(*pending->Id);
        Outside::Refuse("The store's pending purchase", Outside::RefusedError("it is null"));
    } catch (const Engine::FormatError&) {
    }
}

void AbstractStoreManager::ReadBuyFail(const std::string& message) {
    StoreFailedPurchases failures;
    try {
        failures = Json::ReadOutside<StoreFailedPurchases>(message, "The store's failed purchase");
        if (failures.empty())
            Outside::Refuse("The store's failed purchase", Outside::RefusedError("it names no product"));
    } catch (const Engine::FormatError&) {
    }
    // A failure that names no product the game can read is still the end of the purchase under way.
    if (failures.empty()) return OnBuyRefused();
    for (const auto& [iapId, errorId] : failures) OnBuyFail(iapId, errorId);
}

void AbstractStoreManager::OnBuyFail(const std::string& iapId, const std::string& errorId) {
    if (errorId == BuyCanceledErrorId) return OnBuyCancel(iapId);
    if (errorId != BuyFailureErrorId) Engine::Log::Warning(fmt::format("Unknown errorId: {}", Outside::Shown(errorId)));
    OnBuyError(iapId);
}

} // namespace Korvalen::Enterprise
