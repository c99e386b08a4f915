#include "config/records/ExtractionModeRecords.h"

#include "foundation/json/OutsideForms.h"

#include <algorithm>

namespace Korvalen::Brisklane::Config {

JSON_KEYS(ExtractionModeLevelGenerationConfig) {
    keys.AddAs<Json::Signed>("sid", &ExtractionModeLevelGenerationConfig::StageId);
    keys.AddAs<Json::Signed>("bn", &ExtractionModeLevelGenerationConfig::LevelBlocksInRound);
    keys.AddAs<Json::Signed>("rn", &ExtractionModeLevelGenerationConfig::TotalRound);
}

JSON_KEYS(ExtractionModeGamePlayConfig) {
    keys.Add("m", &ExtractionModeGamePlayConfig::Mode);
    keys.Add("lG", &ExtractionModeGamePlayConfig::LevelGeneration);
}

JSON_KEYS(ExtractionModeBackendReward) {
    keys.Add("t", &ExtractionModeBackendReward::Type);
    keys.Add("v", &ExtractionModeBackendReward::Value);
    keys.AddAs<Json::AmountIfSent>("amt", &ExtractionModeBackendReward::Amount);
    keys.AddAs<Json::Amount>("p", &ExtractionModeBackendReward::Price);
    // A reward is bought with the parts that it shows: one of 0 would be taken at every tap, its looping rewards
    // again and again, for no part collected.
    keys.Needs("a price of at least 1", [](const ExtractionModeBackendReward& reward) { return reward.Price >= 1; });
}

JSON_KEYS(ExtractionModeBackendConfig) {
    keys.Add("eid", &ExtractionModeBackendConfig::Id);
    keys.Add("gP", &ExtractionModeBackendConfig::GamePlay);
    keys.Add("r", &ExtractionModeBackendConfig::Rewards);
    keys.AddAs<Json::Signed>("pO", &ExtractionModeBackendConfig::RewardCurrencyTypeDefinition);
    keys.Add("tC", &ExtractionModeBackendConfig::TrialCharacterId);
    keys.Inherit<BaseLiveOpsEvent>();
    keys.Needs(AnEndAfterItsStart, Json::Before("sT", "eT"), &EndsAfterItStarts);
    // Each track is paid for by the parts that its place names, and keeps how far it was paid by that part.
    keys.Needs("a part of its own for each track", Json::EachOnce("pO"), [](const ExtractionModeBackendConfig& event) {
        std::vector<int> parts = Json::OrEmpty(event.RewardCurrencyTypeDefinition);
        std::ranges::sort(parts);
        return std::ranges::adjacent_find(parts) == parts.end();
    });
}

} // namespace Korvalen::Brisklane::Config
