#pragma once

#include "foundation/json/JsonRecord.h"

#include <cstdint>

namespace Korvalen::Brisklane::Config {

/// How one transport is unlocked: by videos, or for a price when it needs none.
struct TransportMetaCollectionTransportBackendConfig {
    Json::Text Id;
    Json::Text PriceCurrencyId;
    int Price = 0;
    int VideosRequired = 0;

    JSON_RECORD(TransportMetaCollectionTransportBackendConfig);
};

/// Order and prices of the collectable transports.
struct TransportMetaCollectionBackendConfig {
    Json::List<std::string> TransportsOrder;
    Json::List<TransportMetaCollectionTransportBackendConfig> TransportsConfigurations;
    int UnlockMinRunsCount = 0;

    JSON_RECORD(TransportMetaCollectionBackendConfig);
};

/// Analytics data of a transport's video offer.
struct TransportMetaCollectionBqEventVideoOffersData {
    int VideosNeeded = 0;
    int VideosLeft = 0;

    JSON_RECORD(TransportMetaCollectionBqEventVideoOffersData);
};

/// A window, in Unix milliseconds with the end excluded, in which characters are hidden.
struct HiddenCharacterBackendConfig {
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    Json::List<std::string> HiddenCharacterIds;

    JSON_RECORD(HiddenCharacterBackendConfig);
};

} // namespace Korvalen::Brisklane::Config
