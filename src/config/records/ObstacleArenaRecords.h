#pragma once

#include "foundation/json/JsonRecord.h"

#include <memory>

namespace Korvalen::Brisklane::Config {

/// An arena reward: a "currency", "addon", "character" or "transport". Only a currency's says how much it pays: the
/// others count one.
struct ObstacleArenaRewardBackendConfig {
    Json::Text Type;
    Json::Text Value;
    std::optional<int> Amount;
    float Weight = 0;

    JSON_RECORD(ObstacleArenaRewardBackendConfig);
};

/// The rewards from which one stage (1 to 3) draws.
struct ObstacleArenaStageRewardsBackendConfig {
    int Stage = 0;
    int GivenRewardsAmount = 0;
    Json::List<ObstacleArenaRewardBackendConfig> Rewards;

    JSON_RECORD(ObstacleArenaStageRewardsBackendConfig);
};

/// Tuning of the obstacle arena, which is off without this record.
struct ObstacleArenaBackendConfig {
    bool Enabled = true;
    Json::List<ObstacleArenaStageRewardsBackendConfig> StageRewards;
    Json::List<ObstacleArenaRewardBackendConfig> FinalRewards;
    std::shared_ptr<ObstacleArenaRewardBackendConfig> FinalRewardFallbackReward;
    int RequiredNumberOfRuns = 2;

    JSON_RECORD(ObstacleArenaBackendConfig);
};

} // namespace Korvalen::Brisklane::Config
