#include "meta/shop/purchasing/AbstractStoreManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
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
    const JSONNode json = Json::ReadOutside<JSONNode>(message, "The store's completed purchase");
    const std::string& iapId = json["id"].Value();
    const std::string& transactionId = json["transactionId"].Value();
    // The transaction's id is what keeps a purchase from being delivered twice, and the player's record keeps it: a
    // completion without one, or with ids longer than an id can be, is refused, and the purchase waiting for it fails.
    // Left unconfirmed, the purchase is the store's to give back.
    if (transactionId.empty() || transactionId.size() > Outside::MostBytesOfAnId ||
        iapId.size() > Outside::MostBytesOfAnId) {
        Outside::Refuse(fmt::format("The store's completion of {:?}", Outside::Shown(iapId)),
                        Outside::RefusedError("its transaction id holds {} bytes", transactionId.size()));
        return OnBuyError(std::string(Outside::Shown(iapId)));
    }
    OnBuyComplete(iapId, transactionId, json["price"].AsDouble(), json["currencyId"].Value(), json["payload"].Value());
}

void AbstractStoreManager::ReadBuyPending(const std::string& message) {
    OnBuyPending(Json::ReadOutside<JSONNode>(message, "The store's pending purchase")["id"].Value());
}

void AbstractStoreManager::ReadBuyFail(const std::string& message) {
    const JSONNode failure = Json::ReadOutside<JSONNode>(message, "The store's failed purchase")[0];
    OnBuyFail(failure.Key(), failure.Value());
}

void AbstractStoreManager::OnBuyFail(const std::string& iapId, const std::string& errorId) {
    if (errorId == BuyCanceledErrorId) return OnBuyCancel(iapId);
    if (errorId != BuyFailureErrorId) Engine::Log::Warning(fmt::format("Unknown errorId: {}", Outside::Shown(errorId)));
    OnBuyError(iapId);
}

} // namespace Korvalen::Enterprise
