/*
 * Binds the short keys of the backend's configuration document to the records of the framework's
 * view. CommonBackendConfiguration is the root, and its sections nest through shared pointers, so
 * the path "ad", "aC", "b", "sOSs" leads to the screens with banners. The keys are the contract
 * with the server: a member can be renamed without touching the document, while changing a key
 * cuts the member off from its data.
 */
#include "backend/config/CommonBackendConfiguration.h"

#include "backend/config/GameWallConfiguration.h"
#include "backend/config/HubBackendConfiguration.h"
#include "backend/config/MasterPopupConfiguration.h"
#include "backend/config/PopUpBEConfig.h"
#include "foundation/json/OutsideForms.h"

namespace Korvalen::Enterprise {

// The popup, hub and game wall records are only forward-declared in the header; the includes above
// give the complete types that reading them needs.
JSON_KEYS(ConfigKv) {
    keys.Add("mpbc", &ConfigKv::MasterPopupBackendConfiguration);
}

JSON_KEYS(AdLabelPlacementConfiguration) {
    keys.Add("pId", &AdLabelPlacementConfiguration::Id);
    keys.Add("lT", &AdLabelPlacementConfiguration::Type);
}

// Silences that the server leaves out are none: videos are offered from the first session.
JSON_KEYS(RewardVideoConfig) {
    // The zero applies within a section that was sent; without "rVC" the pointer in Ext stays
    // null, and there is no record to read it from.
    keys.AddAs<Json::IfAbsent<0>::Amount>("iST", &RewardVideoConfig::InitialSilence);
    keys.AddAs<Json::IfAbsent<0>::Amount>("iSSs", &RewardVideoConfig::InitialSessionSilence);
}

JSON_KEYS(GameConfiguration) {
    keys.Add("dpURL", &GameConfiguration::DiscloseProbabilitiesUrl);
}

JSON_KEYS(Ext) {
    keys.AddAs<Json::Refusing>("aAPCs", &Ext::AdLabelPlacementConfiguration);
    keys.AddAs<Json::Refusing>("sIts", &Ext::IapPacks);
    keys.AddAs<Json::Amount>("cUL", &Ext::CouponCountRedeemLimit);
    keys.Add("rCE", &Ext::IsCouponRedeemButtonEnabled);
    keys.Add("rVC", &Ext::RewardVideoConfig);
    // "pUC" holds a single record, while "ps" holds a list of records of another type.
    keys.Add("pUC", &Ext::PopUpConfiguration);
    keys.AddAs<Json::Refusing>("ps", &Ext::PopUps);
    keys.Add("gE", &Ext::GameConfiguration);
}

JSON_KEYS(AdBannerConfig) {
    keys.Add("sOSs", &AdBannerConfig::ScreensWithBanners);
    keys.Add("sOSsd", &AdBannerConfig::ScreensWithBannersDisabled);
}

JSON_KEYS(AdConfig) {
    keys.Add("b", &AdConfig::AdBannerConfig);
}

JSON_KEYS(Ad) {
    keys.Add("aC", &Ad::AdConfig);
}

JSON_KEYS(Ud) {
    keys.Add("cC", &Ud::CountryCode);
}

JSON_KEYS(Pc) {
    keys.Add("gWC", &Pc::GameWallConfiguration);
    keys.Add("hC", &Pc::HubBackendConfiguration);
}

JSON_KEYS(NotificationBannerConfiguration) {
    keys.Add("aU", &NotificationBannerConfiguration::ActionUrl);
    keys.Add("cU", &NotificationBannerConfiguration::CreativeUrl);
    keys.AddAs<Json::Amount>("dD", &NotificationBannerConfiguration::DisplayDuration);
    // Unix milliseconds outgrow 32 bits, about 1.7 trillion against a limit near 2.1 billion, so
    // this needs its 64-bit member.
    keys.AddAs<Json::Signed>("t", &NotificationBannerConfiguration::TimeStamp);
    keys.Add("fS", &NotificationBannerConfiguration::ForceShow);
}

JSON_KEYS(PrivacyPolicy) {
    // Reached from the root as "cD", "pP", "uB"; each of the three pointers on the way may be
    // null.
    keys.Add("uB", &PrivacyPolicy::NotificationBannerConfiguration);
}

JSON_KEYS(ComplianceData) {
    keys.Add("pP", &ComplianceData::PrivacyPolicy);
    keys.Add("fGU", &ComplianceData::FamilyGuideUrl);
}

JSON_KEYS(PrivacyConfiguration) {
    keys.Add("pPU", &PrivacyConfiguration::PrivacyPolicyUrl);
    keys.Add("iBANU", &PrivacyConfiguration::ComplianceInfoUrl);
}

JSON_KEYS(CinemaVideoConfiguration) {
    keys.Add("vI", &CinemaVideoConfiguration::VideoId);
    keys.Add("vTU", &CinemaVideoConfiguration::PreviewUrl);
    keys.AddAs<Json::Amount>("vDIS", &CinemaVideoConfiguration::VideoLengthInSeconds);
}

JSON_KEYS(CinemaBackendConfiguration) {
    // Each slot pairs a video list with a player id: "tV" with "tPI", "bLV" with "bLPI", "bRV"
    // with "bRPI". The left and right lists belong to the bottom slots, though their members omit
    // the word.
    keys.AddAs<Json::Refusing>("tV", &CinemaBackendConfiguration::TopAvailableVideoConfigurations);
    keys.AddAs<Json::Refusing>("bLV", &CinemaBackendConfiguration::LeftAvailableVideoConfigurations);
    keys.AddAs<Json::Refusing>("bRV", &CinemaBackendConfiguration::RightAvailableVideoConfigurations);
    keys.Add("tPI", &CinemaBackendConfiguration::TopPlayerId);
    keys.Add("bLPI", &CinemaBackendConfiguration::BottomLeftPlayerId);
    keys.Add("bRPI", &CinemaBackendConfiguration::BottomRightPlayerId);
    keys.AddAs<Json::Amount>("vRT", &CinemaBackendConfiguration::VideoRewardTimeInSeconds);
}

JSON_KEYS(CommonBackendConfiguration) {
    keys.Add("ckv", &CommonBackendConfiguration::ConfigKv);
    keys.Add("ext", &CommonBackendConfiguration::Ext);
    keys.Add("activeEventGroups", &CommonBackendConfiguration::ActiveBqEventGroups);
    keys.Add("ad", &CommonBackendConfiguration::Ad);
    keys.Add("uD", &CommonBackendConfiguration::Ud);
    // Differs only in case from "pC" below, which holds the privacy section; mixing them up would
    // read one section's object into the other's record.
    keys.Add("pc", &CommonBackendConfiguration::PromoConfiguration);
    keys.Add("cD", &CommonBackendConfiguration::ComplianceData);
    keys.AddAs<Json::Refusing>("cIsCs", &CommonBackendConfiguration::CdnItemConfigurations);
    keys.Add("vGU", &CommonBackendConfiguration::VideoGalleryUrl);
    keys.Add("cCS", &CommonBackendConfiguration::CinemaBackendConfiguration);
    keys.Add("pCURL", &CommonBackendConfiguration::PrivoCoppaUrl);
    keys.Add("pGURL", &CommonBackendConfiguration::PrivoGdprUrl);
    keys.Add("pC", &CommonBackendConfiguration::PrivacyConfiguration);
    keys.Add("sDLNs", &CommonBackendConfiguration::ShouldDisableLocalNotifications);
}

} // namespace Korvalen::Enterprise
