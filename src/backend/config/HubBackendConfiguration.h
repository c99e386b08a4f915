#pragma once

#include "foundation/json/JsonRecord.h"

#include <cstdint>
#include <memory>

namespace Korvalen::Enterprise {

/// An offer's store-attribution data, passed on untouched.
struct SKAdNetworkData {
    Json::Text Nonce;
    Json::Text AdNetworkVersion;
    int64_t CampaignID = 0;
    int64_t SourceAppID = 0;
    int64_t AdvertisedAppID = 0;
    Json::Text Signature;
    int64_t FT = 0;
    int64_t Timestamp = 0;
    JSON_RECORD(SKAdNetworkData);
};

/// An app that a house of the hub promotes.
struct HubAppConfig {
    Json::Text AppId;
    Json::Text AppTitle;
    Json::Text ActionUrl;
    Json::Text ClickUrl;
    Json::Text ImpressionUrl;
    std::shared_ptr<SKAdNetworkData> SkAdNetworkData;
    JSON_RECORD(HubAppConfig);
};

struct HubHouseConfig {
    Json::Text PrioritizedAppId;
    Json::List<HubAppConfig> AppList;
    JSON_RECORD(HubHouseConfig);
};

/// The hub's part of the promotion section.
struct HubBackendConfiguration {
    std::shared_ptr<Enterprise::HubHouseConfig> HubHouseConfig;
    JSON_RECORD(HubBackendConfiguration);
};

} // namespace Korvalen::Enterprise
