#pragma once

#include "backend/config/BackendRewardPack.h"
#include "backend/config/CdnItemConfiguration.h"
#include "foundation/json/JsonRecord.h"

#include <cstdint>
#include <memory>

namespace Korvalen::Enterprise {

struct GameWallBEConfig;
struct HubBackendConfiguration;
struct MasterPopupBackendConfiguration;
struct MasterPopUpBEConfig;
struct PopUpBEConfig;

/// The maker's own section.
struct ConfigKv {
    std::shared_ptr<Enterprise::MasterPopupBackendConfiguration> MasterPopupBackendConfiguration;
    JSON_RECORD(ConfigKv);
};

/// Whether one placement is labelled as an advertisement.
struct AdLabelPlacementConfiguration {
    Json::Text Id;
    Json::Text Type;
    JSON_RECORD(AdLabelPlacementConfiguration);
};

struct RewardVideoConfig {
    int InitialSilence = 0;
    int InitialSessionSilence = 0;
    JSON_RECORD(RewardVideoConfig);
};

struct GameConfiguration {
    Json::Text DiscloseProbabilitiesUrl;
    JSON_RECORD(GameConfiguration);
};

/// The framework's part of the extension section; the game reads the same key into a record of its own.
struct Ext {
    Json::List<Enterprise::AdLabelPlacementConfiguration> AdLabelPlacementConfiguration;
    Json::List<BackendIapPack> IapPacks;
    int CouponCountRedeemLimit = 0;
    bool IsCouponRedeemButtonEnabled = false;
    std::shared_ptr<Enterprise::RewardVideoConfig> RewardVideoConfig;
    std::shared_ptr<MasterPopUpBEConfig> PopUpConfiguration;
    Json::List<std::shared_ptr<PopUpBEConfig>> PopUps;
    std::shared_ptr<Enterprise::GameConfiguration> GameConfiguration;
    JSON_RECORD(Ext);
};

/// The screens that show a banner, and those that must not.
struct AdBannerConfig {
    Json::List<std::string> ScreensWithBanners;
    Json::List<std::string> ScreensWithBannersDisabled;
    JSON_RECORD(AdBannerConfig);
};

struct AdConfig {
    std::shared_ptr<Enterprise::AdBannerConfig> AdBannerConfig;
    JSON_RECORD(AdConfig);
};

struct Ad {
    std::shared_ptr<Enterprise::AdConfig> AdConfig;
    JSON_RECORD(Ad);
};

/// What the backend knows about the user.
struct Ud {
    Json::Text CountryCode;
    JSON_RECORD(Ud);
};

/// The promotion section.
struct Pc {
    std::shared_ptr<GameWallBEConfig> GameWallConfiguration;
    std::shared_ptr<Enterprise::HubBackendConfiguration> HubBackendConfiguration;
    JSON_RECORD(Pc);
};

/// An announcement shown across the top of the screen.
struct NotificationBannerConfiguration {
    Json::Text ActionUrl;
    Json::Text CreativeUrl;
    int DisplayDuration = 0; ///< Seconds; below 1, until it is closed.
    int64_t TimeStamp = 0;   ///< Unix milliseconds.
    bool ForceShow = false;
    JSON_RECORD(NotificationBannerConfiguration);
};

struct PrivacyPolicy {
    std::shared_ptr<Enterprise::NotificationBannerConfiguration> NotificationBannerConfiguration;
    JSON_RECORD(PrivacyPolicy);
};

struct ComplianceData {
    std::shared_ptr<Enterprise::PrivacyPolicy> PrivacyPolicy;
    Json::Text FamilyGuideUrl;
    JSON_RECORD(ComplianceData);
};

struct PrivacyConfiguration {
    Json::Text PrivacyPolicyUrl;
    Json::Text ComplianceInfoUrl; ///< The notice on interest-based ads.
    JSON_RECORD(PrivacyConfiguration);
};

struct CinemaVideoConfiguration {
    Json::Text VideoId;
    Json::Text PreviewUrl;
    int VideoLengthInSeconds = 0;
    JSON_RECORD(CinemaVideoConfiguration);
};

/// The videos on offer in the cinema's three slots.
struct CinemaBackendConfiguration {
    Json::List<CinemaVideoConfiguration> TopAvailableVideoConfigurations;
    Json::List<CinemaVideoConfiguration> LeftAvailableVideoConfigurations;
    Json::List<CinemaVideoConfiguration> RightAvailableVideoConfigurations;
    Json::Text TopPlayerId;
    Json::Text BottomLeftPlayerId;
    Json::Text BottomRightPlayerId;
    int VideoRewardTimeInSeconds = 0;
    JSON_RECORD(CinemaBackendConfiguration);
};

/// The framework's view of the configuration document. Any section may be missing.
struct CommonBackendConfiguration {
    std::shared_ptr<Enterprise::ConfigKv> ConfigKv;
    std::shared_ptr<Enterprise::Ext> Ext;
    Json::List<std::string> ActiveBqEventGroups;
    std::shared_ptr<Enterprise::Ad> Ad;
    std::shared_ptr<Enterprise::Ud> Ud;
    std::shared_ptr<Pc> PromoConfiguration;
    std::shared_ptr<Enterprise::ComplianceData> ComplianceData;
    Json::List<CdnItemConfiguration> CdnItemConfigurations;
    Json::Text VideoGalleryUrl;
    std::shared_ptr<Enterprise::CinemaBackendConfiguration> CinemaBackendConfiguration;
    Json::Text PrivoCoppaUrl; ///< The consent service for children's privacy.
    Json::Text PrivoGdprUrl;  ///< The consent service for the European privacy regulation.
    std::shared_ptr<Enterprise::PrivacyConfiguration> PrivacyConfiguration;
    bool ShouldDisableLocalNotifications = false;
    JSON_RECORD(CommonBackendConfiguration);
};

} // namespace Korvalen::Enterprise
