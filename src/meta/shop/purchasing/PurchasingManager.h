#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "meta/shop/purchasing/ProcessingPurchase.h"

namespace Korvalen::Enterprise {
class PurchasingWorker;
struct IapPack;

/// A purchase that the store reports completed, on its way to the player's balance.
struct RewardingPurchase {
    /// The catalogue's entry for the store's product, found by `PurchasingManager::RewardPurchase`.
    const Enterprise::IapPack* IapPack = nullptr;
    std::string TransactionId;
    /// The money that the store charged in.
    std::string CurrencyId;
    std::string Payload;
    /// Whether the player was buying in the game when the store answered, as against a purchase that the store
    /// delivers again at a launch; only the store knows, and it says so here.
    bool PlayerIsBuying = false;
};

/// Matches the store's completed purchases with the catalogue, and leaves delivering them to the game.
class PurchasingManager : public Engine::Trackable {
public:
    Dep<PurchasingWorker> Worker;

    ProcessingPurchases IapIdProcessingPurchases;

    /// The preferences reach the disk only when both are set.
    void SaveProcessingPurchases(bool write, bool flush);

    /// Null for an unknown id.
    virtual const IapPack* FindIap(std::string_view iapId) const = 0;
    /// Gives whether the player has the goods now; false for a product that the catalogue lacks. The purchase's
    /// `IapPack` is found here.
    bool RewardPurchase(const std::string& iapId, RewardingPurchase purchase);
    /// Whether the purchase of this transaction, not given, waits for the configuration to say what it holds, and is
    /// given once it does; false for one that was given, or refused and left for the store to give back.
    virtual bool AwaitsItsContents(const std::string&) const { return false; }

protected:
    /// Reads the purchases of offers that were started, as this version and older ones stored them.
    void LoadProcessingPurchases();
    /// The game's part of `RewardPurchase`: gives whether the player has the goods now.
    virtual bool DeliverPurchase(const RewardingPurchase& purchase) = 0;
};

} // namespace Korvalen::Enterprise
