#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "meta/shop/purchasing/StoreRecords.h"

namespace Korvalen::Enterprise {
class IStorePlugin;
class PurchasingManager;
class StoreIapPackManager;

/// The conversation with the native store: asks for the products, starts purchases and reads the answers, which it
/// hands to the derived store's `OnBuy...` hooks as typed values.
class AbstractStoreManager : public Engine::Trackable {
public:
    static constexpr std::string_view BuyCanceledErrorId = "CANCELED";
    static constexpr std::string_view BuyFailureErrorId = "FAILURE";

    Dep<Enterprise::StoreIapPackManager> StoreIapPackManager;
    Dep<Enterprise::PurchasingManager> PurchasingManager;

    explicit AbstractStoreManager(IStorePlugin& storePlugin);

    virtual const std::vector<StoreLoadingIapPack>& StoreLoadingIapPacks() = 0;
    void OnAppStartOrResume() { StartLoadingStoreData(false); }
    /// Gives whether the store was asked. Unless forced, it is not once the products are known.
    bool StartLoadingStoreData(bool force);
    /// Until this is called, the store delivers the purchase again at every launch.
    void ConfirmPurchaseProcessed(const std::string& iapId, const std::string& transactionId);

protected:
    void AskStoreToBuy(const StoreIapPack& pack, const std::optional<std::string>& typeId,
                       const JSONNode& configuration);

    /// The store's answers, each for the product that it names, which need not be the one asked for last: the store
    /// delivers an unconfirmed purchase again at every launch.
    virtual void OnBuyComplete(const std::string& iapId, const std::string& transactionId,
                               const std::string& currencyId, const std::string& payload) = 0;
    virtual void OnBuyPending(const std::string& iapId) = 0;
    virtual void OnBuyCancel(const std::string& iapId) = 0;
    virtual void OnBuyError(const std::string& iapId) = 0;
    /// An answer that was refused, reported: it names no product that the game sells, or lacks what it must carry. It
    /// ends the purchase under way as failed, if there is one, and gives nothing.
    virtual void OnBuyRefused() = 0;

private:
    void OnStoreDataLoad(const std::string& productsJson);
    void ReadBuyComplete(const std::string& message);
    void ReadBuyPending(const std::string& message);
    void ReadBuyFail(const std::string& message);
    void OnBuyFail(const std::string& iapId, const std::string& errorId);

    IStorePlugin& _storePlugin;
};

} // namespace Korvalen::Enterprise
