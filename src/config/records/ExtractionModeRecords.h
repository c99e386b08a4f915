#pragma once

#include "config/records/BaseLiveOpsEvent.h"
#include "foundation/json/JsonRecord.h"

#include <memory>

namespace Korvalen::Brisklane::Config {

/// The length of one extraction stage (1 to 3).
struct ExtractionModeLevelGenerationConfig {
    int StageId = 0;
    int LevelBlocksInRound = 0;
    int TotalRound = 0;

    JSON_RECORD(ExtractionModeLevelGenerationConfig);
};

/// How extraction runs are played: "hybrid" or "hardcore".
struct ExtractionModeGamePlayConfig {
    Json::Text Mode;
    Json::List<ExtractionModeLevelGenerationConfig> LevelGeneration;

    JSON_RECORD(ExtractionModeGamePlayConfig);
};

/// A reward that character parts pay for. Only a currency's says how much it pays: an add-on counts one.
struct ExtractionModeBackendReward {
    Json::Text Type;
    Json::Text Value;
    std::optional<int> Amount;
    int Price = 0;

    JSON_RECORD(ExtractionModeBackendReward);
};

/// A scheduled extraction event.
struct ExtractionModeBackendConfig : BaseLiveOpsEvent {
    Json::Text Id;
    std::shared_ptr<ExtractionModeGamePlayConfig> GamePlay;
    Json::List<std::vector<ExtractionModeBackendReward>> Rewards;
    Json::List<int> RewardCurrencyTypeDefinition; // the part kind that pays for each group
    Json::Text TrialCharacterId;

    JSON_RECORD(ExtractionModeBackendConfig);
};

} // namespace Korvalen::Brisklane::Config
