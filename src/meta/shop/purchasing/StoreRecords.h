#pragma once

#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise {

/// A product that the native store is asked about.
struct StoreLoadingIapPack {
    enum class Kind { Consumable, NonConsumable, Subscription };

    std::string Id;
    Kind Type = Kind::Consumable;
    bool RemoveAds = false;
    JSON_RECORD(StoreLoadingIapPack);
};

/// The typed form of one product of the store's answer.
struct StoreIapPackRecord {
    Json::Text Id;
    Json::Text FormattedPrice;
    float Price = 0;
    Json::Text FormattedIntroductoryPrice;
    std::optional<float> IntroductoryPrice;
    JSON_RECORD(StoreIapPackRecord);
};

/// The typed form of the store's message that a purchase is complete.
struct StoreManagerBuyCompleteData {
    Json::Text Id;
    Json::Text TransactionId;
    double Price = 0;
    Json::Text CurrencyId;
    Json::Text Payload;
    JSON_RECORD(StoreManagerBuyCompleteData);
};

} // namespace Korvalen::Enterprise
