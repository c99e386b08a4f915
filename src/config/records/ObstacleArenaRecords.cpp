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
    // A reward that cannot be read goes alone: a stage draws from those that are left.
    keys.AddAs<Json::Refusing>("rs", &ObstacleArenaStageRewardsBackendConfig::Rewards);
}

JSON_KEYS(ObstacleArenaBackendConfig) {
    keys.Add("e", &ObstacleArenaBackendConfig::Enabled);
    // A stage or a final reward that cannot be read goes alone; the arena keeps its own in its place.
    keys.AddAs<Json::Refusing>("sRs", &ObstacleArenaBackendConfig::StageRewards);
    keys.AddAs<Json::Refusing>("fRS", &ObstacleArenaBackendConfig::FinalRewards);
    keys.Add("fRF", &ObstacleArenaBackendConfig::FinalRewardFallbackReward);
    // The arena opens for a player of two runs where it does not say after how many.
    keys.AddAs<Json::IfAbsent<2>::Amount>("rNOR", &ObstacleArenaBackendConfig::RequiredNumberOfRuns);
}

} // namespace Korvalen::Brisklane::Config
