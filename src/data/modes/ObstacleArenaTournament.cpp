/*
 * Names the JSON keys under which a tournament's drawn rewards are stored, and fills the data for
 * the reward dialog of a finished stage. The stored records nest: a session holds selections by
 * stage, and a selection holds its rewards. The key strings are the stored format, so a renamed
 * key no longer matches data written before.
 */
#include "data/modes/ObstacleArenaTournament.h"
#include "foundation/json/OutsideForms.h"

#include "engine/assets/Describe.h"
#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(ObstacleArenaProgressionPhase, GatheringPlayers, DroppingPlayersWhoLost, RewardsCollection,
              HelicopterTransportation, Complete);
DESCRIBE_ENUM(ObstacleArenaProgressionScreenState, TournamentStart, Stage1Completed, Stage2Completed, Stage3Completed);

JSON_KEYS(ObstacleArenaSelectedReward) {
    keys.Add("CurrencyId", &ObstacleArenaSelectedReward::CurrencyId);
    keys.AddAs<Json::Amount>("Amount", &ObstacleArenaSelectedReward::Amount);
    keys.Add("Type", &ObstacleArenaSelectedReward::Type);
    keys.Add("Collected", &ObstacleArenaSelectedReward::Collected);
}

JSON_KEYS(ObstacleArenaStageRewardSelection) {
    keys.Add("Stage", &ObstacleArenaStageRewardSelection::Stage);
    keys.Add("Collected", &ObstacleArenaStageRewardSelection::Collected);
    keys.Add("Rewards", &ObstacleArenaStageRewardSelection::Rewards);
}

JSON_KEYS(ObstacleArenaTournamentRewardSession) {
    keys.Add("StageRewards", &ObstacleArenaTournamentRewardSession::StageRewards);
    keys.Add("FinalReward", &ObstacleArenaTournamentRewardSession::FinalReward);
    keys.Add("Reached", &ObstacleArenaTournamentRewardSession::Reached);
}

ObstacleArenaCurrencyRewardDialogData::ObstacleArenaCurrencyRewardDialogData(ObstacleArenaStage completedStage,
                                                                             IndexedRewards rewardsToCollect)
    : RewardData(nullptr, RewardList(), false), CompletedStage(completedStage),
      RewardsToCollect(std::move(rewardsToCollect)) {
    // Reads the member, because the parameter rewardsToCollect has already been moved from.
    // Rewards A at index 0 and B at index 2 are appended as A, B; their indices remain only in
    // RewardsToCollect, and both lists share the same reward objects.
    for (const auto& [index, reward] : RewardsToCollect) BoughtCurrencies->push_back(reward);
}

// Replaces all four values together, so that picture, title and equip action belong to the same
// reward. A null reward makes HasCosmeticReward return false. The sprite is held by plain pointer
// and is not owned.
void ObstacleArenaCurrencyRewardDialogData::SetCosmeticReward(std::shared_ptr<Reward> reward, Engine::Sprite* sprite,
                                                              std::string titleKey, std::function<void()> onEquip) {
    CosmeticReward = std::move(reward);
    CosmeticRewardSprite = sprite;
    CosmeticRewardTitleLocalizationKey = std::move(titleKey);
    OnEquipCosmeticReward = std::move(onEquip);
}

} // namespace Korvalen::Brisklane
