#pragma once

#include "foundation/json/AmountOrName.h"
#include "foundation/json/JsonRecord.h"

#include <cstdint>
#include <memory>

namespace Korvalen::Brisklane::Config {

/// A window, in Unix milliseconds, in which the roulette pays double.
struct DoublerRouletteEvent {
    std::int64_t StartingTime = 0;
    std::int64_t EndingTime = 0;

    JSON_RECORD(DoublerRouletteEvent);
};

/// A character on the premium roulette.
struct RouletteCharacter {
    std::int64_t Probability = 0; // 1 to 1000
    Json::Text Id;
    Json::Text IconUrl;

    JSON_RECORD(RouletteCharacter);
};

/// A window, in Unix milliseconds, in which the premium roulette offers characters.
struct PremiumRouletteEvent {
    std::int64_t StartingTime = 0;
    std::int64_t EndingTime = 0;
    Json::List<RouletteCharacter> Characters;
    bool FreeSpin = false;

    JSON_RECORD(PremiumRouletteEvent);
};

/// How much one currency's rewards grow with each pass over the bar.
struct RouletteProgressionBackendConfigRewardIterationIncrease {
    Json::Text Type;
    int Amount = 0;

    JSON_RECORD(RouletteProgressionBackendConfigRewardIterationIncrease);
};

/// The reward of a section; also a fallback or a final reward. Its kind ("free-vault", a currency's id, "character")
/// has a text beside it: a currency's amount, or the character's id.
struct RouletteProgressionBackendConfigReward {
    int SectionIndex = 0;
    Json::Text Type;
    std::optional<Json::AmountOrName> Value;
    std::shared_ptr<RouletteProgressionBackendConfigReward> Fallback;

    JSON_RECORD(RouletteProgressionBackendConfigReward);
};

/// The bar of sections that spins unlock.
struct RouletteProgressionBackendConfig {
    int Sections = 0;
    Json::List<RouletteProgressionBackendConfigRewardIterationIncrease> RewardsIterationIncreases;
    Json::List<RouletteProgressionBackendConfigReward> Rewards;

    JSON_RECORD(RouletteProgressionBackendConfig);
};

/// Final rewards, given one after another; a new id starts the list again.
struct RouletteProgressionImprovementFinalRewardConfig {
    Json::Text Id;
    /// A reward refused leaves none in its place, so that the stored position of the last one paid still names it.
    Json::List<std::optional<RouletteProgressionBackendConfigReward>> FinalRewardList;

    JSON_RECORD(RouletteProgressionImprovementFinalRewardConfig);
};

/// The bar's presentation and its final rewards.
struct RouletteProgressionImprovementConfig {
    bool ShowRewardVolume = false;
    std::shared_ptr<RouletteProgressionImprovementFinalRewardConfig> FinalRewardConfig;

    JSON_RECORD(RouletteProgressionImprovementConfig);
};

/// Analytics data of a progression reward.
struct RouletteProgressionBqData {
    Json::Text IsDoublerRouletteActive;

    JSON_RECORD(RouletteProgressionBqData);
};

} // namespace Korvalen::Brisklane::Config
