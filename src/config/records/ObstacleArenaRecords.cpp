#include "config/records/ObstacleArenaRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(ObstacleArenaRewardBackendConfig) {
    keys.Add("t", &ObstacleArenaRewardBackendConfig::Type);
    keys.Add("v", &ObstacleArenaRewardBackendConfig::Value);
    keys.AddAs<Json::AmountIfSent>("a", &ObstacleArenaRewardBackendConfig::Amount);
    keys.AddAs<Json::IfAbsent<0>::Amount>("w", &ObstacleArenaRewardBackendConfig::Weight);
}

JSON_KEYS(ObstacleArenaStageRewardsBackendConfig) {
    keys.AddAs<Json::Signed>("s", &ObstacleArenaStageRewardsBackendConfig::Stage);
    keys.AddAs<Json::Amount>("gRA", &ObstacleArenaStageRewardsBackendConfig::GivenRewardsAmount);
    keys.Add("rs", &ObstacleArenaStageRewardsBackendConfig::Rewards);
}

JSON_KEYS(ObstacleArenaBackendConfig) {
    keys.Add("e", &ObstacleArenaBackendConfig::Enabled);
    keys.Add("sRs", &ObstacleArenaBackendConfig::StageRewards);
    keys.Add("fRS", &ObstacleArenaBackendConfig::FinalRewards);
    keys.Add("fRF", &ObstacleArenaBackendConfig::FinalRewardFallbackReward);
    // The arena opens for a player of two runs where it does not say after how many.
    keys.AddAs<Json::IfAbsent<2>::Amount>("rNOR", &ObstacleArenaBackendConfig::RequiredNumberOfRuns);
}

} // namespace Korvalen::Brisklane::Config
