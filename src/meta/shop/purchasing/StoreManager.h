#pragma once

#include "meta/shop/purchasing/AbstractStoreManager.h"

namespace Korvalen::Enterprise {

/// The store as the game's screens see it: whether a purchase is under way, and how each one ends.
class StoreManager : public AbstractStoreManager {
public:
    /// Each carries the product's id. Completion is raised after the goods were delivered.
    Event<const std::string&> OnBuyCompleteAction;
    Event<const std::string&> OnBuyPendingAction;
    Event<const std::string&> OnBuyCancelAction;
    Event<const std::string&> OnBuyErrorAction;

    /// Stays set while a purchase is pending.
    bool IsIapPurchaseInProgress = false;

    using AbstractStoreManager::AbstractStoreManager;

    const std::vector<StoreLoadingIapPack>& StoreLoadingIapPacks() override;
    void StartBuying(const StoreIapPack& pack, const std::optional<std::string>& typeId = {},
                     const JSONNode& configuration = {}) override;

protected:
    void OnBuyComplete(const std::string& iapId, const std::string& transactionId, double price,
                       const std::string& currencyId, const std::string& payload) override;
    void OnBuyPending(const std::string& iapId) override;
    void OnBuyCancel(const std::string& iapId) override;
    void OnBuyError(const std::string& iapId) override;

private:
    std::vector<StoreLoadingIapPack> _generatedIapPacksGroup;
};

} // namespace Korvalen::Enterprise
