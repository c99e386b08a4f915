#include "meta/shop/purchasing/StoreManager.h"

#include "data/shop/IapPacks.h"

namespace Korvalen::Enterprise {

namespace {

using Brisklane::BrskIapPack;

StoreLoadingIapPack::Kind KindOf(const BrskIapPack& pack) {
    using Kind = StoreLoadingIapPack::Kind;
    if (pack.Type == BrskIapPack::IapPackType::Subscription) return Kind::Subscription;
    return pack.IsConsumable ? Kind::Consumable : Kind::NonConsumable;
}

} // namespace

const std::vector<StoreLoadingIapPack>& StoreManager::StoreLoadingIapPacks() {
    if (_generatedIapPacksGroup.empty()) {
        for (const BrskIapPack* pack : Brisklane::IapPacks::Instance().All) {
            if (pack->IsStoreIap) _generatedIapPacksGroup.push_back({pack->IapId(), KindOf(*pack), pack->RemoveAds});
        }
    }
    return _generatedIapPacksGroup;
}

void StoreManager::StartBuying(const StoreIapPack& pack, const std::optional<std::string>& typeId,
                               const JSONNode& configuration) {
    IsIapPurchaseInProgress = true;
    AbstractStoreManager::StartBuying(pack, typeId, configuration);
}

void StoreManager::OnBuyComplete(const std::string& iapId, const std::string& transactionId, double price,
                                 const std::string& currencyId, const std::string& payload) {
    AbstractStoreManager::OnBuyComplete(iapId, transactionId, price, currencyId, payload);
    IsIapPurchaseInProgress = false;
    OnBuyCompleteAction.Raise(iapId);
}

void StoreManager::OnBuyPending(const std::string& iapId) {
    if (!IsIapPurchaseInProgress) return;
    AbstractStoreManager::OnBuyPending(iapId);
    OnBuyPendingAction.Raise(iapId);
}

void StoreManager::OnBuyCancel(const std::string& iapId) {
    IsIapPurchaseInProgress = false;
    OnBuyCancelAction.Raise(iapId);
}

void StoreManager::OnBuyError(const std::string& iapId) {
    IsIapPurchaseInProgress = false;
    OnBuyErrorAction.Raise(iapId);
}

} // namespace Korvalen::Enterprise
