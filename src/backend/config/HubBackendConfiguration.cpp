#include "backend/config/HubBackendConfiguration.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Enterprise {

JSON_KEYS(SKAdNetworkData) {
    keys.Add("n", &SKAdNetworkData::Nonce);
    keys.Add("sNV", &SKAdNetworkData::AdNetworkVersion);
    keys.Add("cId", &SKAdNetworkData::CampaignID);
    keys.Add("sAIId", &SKAdNetworkData::SourceAppID);
    keys.Add("aAIId", &SKAdNetworkData::AdvertisedAppID);
    keys.Add("s", &SKAdNetworkData::Signature);
    keys.Add("fT", &SKAdNetworkData::FT);
    keys.Add("t", &SKAdNetworkData::Timestamp);
}

JSON_KEYS(HubAppConfig) {
    keys.Add("aId", &HubAppConfig::AppId);
    keys.Add("aT", &HubAppConfig::AppTitle);
    keys.Add("aU", &HubAppConfig::ActionUrl);
    keys.Add("cU", &HubAppConfig::ClickUrl);
    keys.Add("imU", &HubAppConfig::ImpressionUrl);
    keys.Add("sTD", &HubAppConfig::SkAdNetworkData);
}

JSON_KEYS(HubHouseConfig) {
    keys.Ignore<bool>("uSO");
    keys.Add("pAId", &HubHouseConfig::PrioritizedAppId);
    keys.AddAs<Json::Refusing>("hH", &HubHouseConfig::AppList);
}

JSON_KEYS(HubBackendConfiguration) {
    keys.Add("hHC", &HubBackendConfiguration::HubHouseConfig);
}

} // namespace Korvalen::Enterprise
