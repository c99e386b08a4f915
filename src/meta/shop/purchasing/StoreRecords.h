#pragma once

#include "foundation/json/JsonRecord.h"

#include <map>

namespace Korvalen::Enterprise {

/// A product that the native store is asked about.
struct StoreLoadingIapPack {
    enum class Kind { Consumable, NonConsumable, Subscription };

    std::string Id;
    Kind Type = Kind::Consumable;
    bool RemoveAds = false;
    JSON_RECORD(StoreLoadingIapPack);
};

/// One product of the store's list of products and prices: what a buy button shows is its price as the store wrote it
/// (`FormattedPrice`), which the product's user holds to `StorePrice::Read`.
struct StoreIapPackRecord {
    Json::Text Id;
    Json::Text FormattedPrice;
    JSON_RECORD(StoreIapPackRecord);
};

/// The store's message that a purchase is complete. It delivers only with the product's id and its transaction's token,
/// which the player's record keeps so that the purchase is delivered once: a message without either is refused.
struct StoreManagerBuyCompleteData {
    Json::Text Id;
    Json::Text TransactionId;
    Json::Text CurrencyId;
    Json::Text Payload;
    JSON_RECORD(StoreManagerBuyCompleteData);
};

/// The store's message that a purchase waits for the player to pay (a card, a parent's leave).
struct StoreBuyPendingData {
    Json::Text Id;
    JSON_RECORD(StoreBuyPendingData);
};

/// The store's message that purchases failed: each product's id, with the store's reason (`AbstractStoreManager`'s
/// `BuyCanceledErrorId`, `BuyFailureErrorId` or one of its own).
using StoreFailedPurchases = std::map<std::string, std::string>;

} // namespace Korvalen::Enterprise
