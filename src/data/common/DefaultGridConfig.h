/*
 * Gathers the default tuning in one asset that refers to the more detailed configurations. Prices
 * and deal lists are held by value, nested configurations by shared pointer, and two JSON texts by
 * plain pointer. The asset is filled first, then `Init` runs, and only then is the derived data
 * there to be read.
 */
#pragma once

#include "data/events/TokenEventDealDefaults.h"
#include "engine/assets/Assets.h"

#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

// Declarations are enough for a `shared_ptr` member and keep this header light. A file that reads
// inside one of these configurations must include that configuration's own header.
struct BotDifficultyConfig;
struct CascadeOffersDataConfig;
struct CharacterUpgradeConfig;
struct DailyContestConfiguration;
struct DiggingEventDataConfig;
struct ExtractionModeConfig;
struct PremiumVaultRewardConfig;
struct RaccoonFightRewardConfig;
struct RaceRewardConfig;
struct TokenEventsDataConfig;
struct VaultConfig;
struct VaultRewardConfig;
struct VideoClipConfig;
struct VideoReward;
struct VideoRewardConfig;
struct WatchVideoConfiguration;
struct YardUpgradeConfig;

struct DefaultPriceConfig {
    /// The gold bars that one dynamite is worth.
    int BricksForDynamite = 0;
    int DoubleItRatio = 0;
    /// Gold bars for a head start.
    int FastStartPrice = 0;
};

/// The tuning that holds until the backend or an item configuration replaces it.
struct DefaultGridConfig : Engine::Asset {
    // Where a member bears its type's name, the type is written with `Brisklane::`, because the
    // bare name would mean the member inside this struct.
    std::shared_ptr<Brisklane::VaultRewardConfig> VaultRewardConfig;
    std::shared_ptr<Brisklane::VaultRewardConfig> FreeVaultRewardConfig;
    std::shared_ptr<Brisklane::PremiumVaultRewardConfig> PremiumVaultRewardConfig;
    std::shared_ptr<Brisklane::VideoRewardConfig> VideoRewardConfig;
    std::shared_ptr<Brisklane::VideoRewardConfig> PremiumVideoRewardConfig;
    std::shared_ptr<VideoReward> JackpotVideoReward;
    std::shared_ptr<VideoReward> PremiumJackpotVideoReward;
    std::shared_ptr<Brisklane::CharacterUpgradeConfig> CharacterUpgradeConfig;
    std::shared_ptr<Brisklane::YardUpgradeConfig> YardUpgradeConfig;
    std::shared_ptr<Brisklane::VaultConfig> VaultConfig;
    std::shared_ptr<Brisklane::RaccoonFightRewardConfig> RaccoonFightRewardConfig;
    std::shared_ptr<Brisklane::RaceRewardConfig> RaceRewardConfig;
    std::shared_ptr<Brisklane::BotDifficultyConfig> BotDifficultyConfig;
    std::shared_ptr<WatchVideoConfiguration> WatchVideoConfig;
    std::shared_ptr<DailyContestConfiguration> DailyContestConfig;
    std::shared_ptr<Brisklane::VideoClipConfig> VideoClipConfig;
    Brisklane::DefaultPriceConfig DefaultPriceConfig;
    /// The JSON of these two item configurations.
    Engine::TextAsset* LuckyCardsConfig = nullptr;
    // Like the one above, a plain pointer that this struct does not free.
    Engine::TextAsset* MultiplierLootConfig = nullptr;
    std::shared_ptr<Brisklane::TokenEventsDataConfig> TokenEventsDataConfig;
    // This list and the next have the same element type, so mixing them up would still compile.
    std::vector<TokenEventDealDefaults> TokenEventDealDefaultsShort;
    std::vector<TokenEventDealDefaults> TokenEventDealDefaultsLong;
    std::shared_ptr<Brisklane::CascadeOffersDataConfig> CascadeOffersDataConfig;
    std::shared_ptr<Brisklane::DiggingEventDataConfig> DiggingEventDataConfig;
    // The digging event has pointers of its own, with the same types as the general video rewards
    // above, so it can be tuned apart from them.
    std::shared_ptr<Brisklane::VideoRewardConfig> DiggingEventVideoRewardConfig;
    std::shared_ptr<VideoReward> DiggingEventJackpotVideoReward;
    std::shared_ptr<Brisklane::ExtractionModeConfig> ExtractionModeConfig;

    /// Derives the look-up tables and time spans from what was authored. Called once at start-up.
    void Init();
};

} // namespace Korvalen::Brisklane
