#pragma once

#include "config/records/shop/EconomyRecords.h"
#include "foundation/json/JsonRecord.h"

#include <memory>

namespace Korvalen::Brisklane::Config {

/// The video that doubles a run's gold bars; a bound of -1 is no bound.
struct DoubleBarsConfig {
    int MinimumGoldBarsEarned = 0;
    int MaximumGoldBarsEarned = 0;
    int DailyCap = 0;
    int CooldownTime = 0;

    JSON_RECORD(DoubleBarsConfig);
};

/// Contest retries that videos may pay for; -1 is no limit.
struct DailyContestRetryConfiguration {
    int NumberRetriesEasy = 0;
    int NumberRetriesMedium = 0;
    int NumberRetriesHard = 0;
    int NumberRetriesSurvival = 0;
    int DailyCap = 0;
    int CooldownTime = 0;

    JSON_RECORD(DailyContestRetryConfiguration);
};

/// Limits of the video that continues a crashed run.
struct ContinueRunConfig {
    int DailyCap = 0;
    int CooldownTime = 0;

    JSON_RECORD(ContinueRunConfig);
};

/// The rewarded-video offers. In all of them a daily cap of -1 means no cap and 0 blocks the offer; cooldowns are
/// minutes.
struct RewardedVideoConfig {
    std::shared_ptr<Config::VaultConfiguration> VaultConfiguration;
    bool FreeVaultUnlockEnabled = false;
    std::shared_ptr<Config::CharacterConfig> CharacterConfig;
    std::shared_ptr<Config::YardConfig> YardConfig;
    std::shared_ptr<Config::BuildingConfig> BuildingConfig;
    std::shared_ptr<Config::DoubleBarsConfig> DoubleBarsConfig;
    std::shared_ptr<Config::DailyContestRetryConfiguration> DailyContestRetryConfiguration;
    std::shared_ptr<Config::ContinueRunConfig> ContinueRunConfig;

    JSON_RECORD(RewardedVideoConfig);
};

/// Whether one placement's button carries an ad label.
struct AdPlacementConfig {
    Json::Text PlacementId;
    Json::Text Label;

    JSON_RECORD(AdPlacementConfig);
};

/// Where in-world ads may stand; no feature reads it.
struct GoogleImmersiveAdsConfig {
    Json::List<std::string> AllowedPositions;

    JSON_RECORD(GoogleImmersiveAdsConfig);
};

/// Whether the purchase that removes ads is offered.
struct RemoveAdsConfig {
    bool IsEnabled = false;

    JSON_RECORD(RemoveAdsConfig);
};

/// The banner ad during runs.
struct RunnerBannerBackendConfig {
    bool AllowOnAllDevices = false;
    bool ShowBannerOnBottom = false;

    JSON_RECORD(RunnerBannerBackendConfig);
};

} // namespace Korvalen::Brisklane::Config
