#pragma once

#include "foundation/json/JsonRecord.h"

#include <cstdint>
#include <memory>

namespace Korvalen::Brisklane::Config {

/// A downloadable content file.
struct CdnItem {
    Json::Text Type;
    Json::Text Url;
    Json::Text Sha256Hash;
    std::int64_t FileSize = 0;

    JSON_RECORD(CdnItem);
};

/// Base addresses of the REST services; only the first is used.
struct ServiceDiscoveryClientConfig {
    Json::List<std::string> AppBaseUrls;

    JSON_RECORD(ServiceDiscoveryClientConfig);
};

/// The game's own privacy switch.
struct PrivacyConfiguration {
    bool ShowEPrivacyLegalTerms = false;

    JSON_RECORD(PrivacyConfiguration);
};

/// Whether event progress can be shared.
struct SocialMediaSharing {
    bool EnableSnakeOffSocialMediaSharing = false;

    JSON_RECORD(SocialMediaSharing);
};

/// The social section.
struct Social {
    std::shared_ptr<Config::SocialMediaSharing> SocialMediaSharing;

    JSON_RECORD(Social);
};

/// An activity that the platform's game service offers; it comes from the native side, not the document.
struct GameCenterActivity {
    Json::Text ActivityId;
    Json::List<std::string> LeaderboardIds;

    JSON_RECORD(GameCenterActivity);
};

/// The store promotion that opened the app; it comes from the native side, not the document.
struct StoreEventPromotionData {
    Json::Text EventId;

    JSON_RECORD(StoreEventPromotionData);
};

} // namespace Korvalen::Brisklane::Config
