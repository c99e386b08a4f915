#include "config/records/ObstacleArenaRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(ObstacleArenaRewardBackendConfig) {
    keys.Add("t", &ObstacleArenaRewardBackendConfig::Type);
    keys.Add("v", &ObstacleArenaRewardBackendConfig::Value);
    keys.AddAs<Json::Amount>("a", &ObstacleArenaRewardBackendConfig::Amount);
    keys.Add("w", &ObstacleArenaRewardBackendConfig::Weight);
}

JSON_KEYS(ObstacleArenaStageRewardsBackendConfig) {
    keys.AddAs<Json::Whole>("s", &ObstacleArenaStageRewardsBackendConfig::Stage);
    keys.AddAs<Json::Amount>("gRA", &ObstacleArenaStageRewardsBackendConfig::GivenRewardsAmount);
    keys.Add("rs", &ObstacleArenaStageRewardsBackendConfig::Rewards);
}

JSON_KEYS(ObstacleArenaBackendConfig) {
    keys.Add("e", &ObstacleArenaBackendConfig::Enabled);
    keys.Add("sRs", &ObstacleArenaBackendConfig::StageRewards);
    keys.Add("fRS", &ObstacleArenaBackendConfig::FinalRewards);
    keys.Add("fRF", &ObstacleArenaBackendConfig::FinalRewardFallbackReward);
    keys.AddAs<Json::Amount>("rNOR", &ObstacleArenaBackendConfig::RequiredNumberOfRuns);
}

} // namespace Korvalen::Brisklane::Config
