/*
 * Binds the hub's records to the short keys of its JSON section: the outer record holds one house
 * configuration, which holds the promoted apps, each with optional attribution data.
 */
#include "backend/config/HubBackendConfiguration.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Enterprise {

JSON_KEYS(SKAdNetworkData) {
    keys.Add("n", &SKAdNetworkData::Nonce);
    keys.Add("sNV", &SKAdNetworkData::AdNetworkVersion);
    keys.AddAs<Json::Signed>("cId", &SKAdNetworkData::CampaignID);
    keys.AddAs<Json::Signed>("sAIId", &SKAdNetworkData::SourceAppID);
    keys.AddAs<Json::Signed>("aAIId", &SKAdNetworkData::AdvertisedAppID);
    keys.Add("s", &SKAdNetworkData::Signature);
    keys.AddAs<Json::Signed>("fT", &SKAdNetworkData::FT);
    keys.AddAs<Json::Signed>("t", &SKAdNetworkData::Timestamp);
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
    // A known key with no member behind it, so its value is dropped.
    keys.Ignore<bool>("uSO");
    keys.Add("pAId", &HubHouseConfig::PrioritizedAppId);
    // An app that cannot be read costs itself alone, and the list keeps the others.
    keys.AddAs<Json::Refusing>("hH", &HubHouseConfig::AppList);
}

JSON_KEYS(HubBackendConfiguration) {
    // The pointer starts null, as an app's SkAdNetworkData does, so readers test it before use.
    keys.Add("hHC", &HubBackendConfiguration::HubHouseConfig);
}

} // namespace Korvalen::Enterprise
