#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "meta/shop/purchasing/ProcessingPurchase.h"

namespace Korvalen::Enterprise {
class PurchasingWorker;
struct IapPack;

/// A completed purchase on its way to being rewarded.
struct RewardingPurchase {
    const Enterprise::IapPack* IapPack = nullptr;
    std::string TransactionId;
    /// As the store reports it, in the money that `CurrencyId` names.
    double Price = 0;
    std::string CurrencyId;
    std::string Payload;
};

/// Matches the store's completed purchases with the catalogue, and leaves delivering them to the game.
class PurchasingManager : public Engine::Trackable {
public:
    Dep<PurchasingWorker> Worker;

    ProcessingPurchases IapIdProcessingPurchases;

    virtual void Init();
    /// The preferences reach the disk only when both are set.
    void SaveProcessingPurchases(bool write, bool flush);

    /// Null for an unknown id.
    virtual const IapPack* FindIap(std::string_view iapId) const = 0;
    /// Gives whether the player has the goods now; false for a product that the catalogue lacks.
    bool RewardPurchase(const std::string& iapId, const std::string& transactionId, double price,
                        const std::string& currencyId, const std::string& payload);
    virtual void PurchasePending(const std::string& iapId) {}

protected:
    /// The game's part of `RewardPurchase`: gives whether the player has the goods now.
    virtual bool DeliverPurchase(const RewardingPurchase& purchase) = 0;
};

} // namespace Korvalen::Enterprise
