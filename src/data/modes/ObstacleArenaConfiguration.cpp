/*
 * Describes the arena's authored tuning, answers questions about a single stage, and keeps the
 * rewards in force sorted by stage. GlobalObstacleArenaConfig is the loaded asset, and its
 * OnLoaded corrects bot values in place. ObstacleArenaConfiguration is built once from finished
 * reward objects and has only const public fields, with no method that changes it afterwards. A
 * stage that has no answer leads to an exception, not to a default value.
 */
#include "data/modes/ObstacleArenaConfiguration.h"

#include "data/collection/TransportData.h"
#include "engine/assets/Describe.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(ObstacleArenaStage, Stage1, Stage2, Stage3, Reward);
DESCRIBE_ENUM(ObstacleArenaStatus, Alive, Crashed);

DESCRIBE(ObstacleArenaRewardConfiguration) {
    FIELD(Type);
    FIELD(Value);
    FIELD(Amount);
    FIELD(Weight);
    type.Shorthand({"Type", "Value", "Amount", "Weight"});
}

DESCRIBE(ObstacleArenaStageRewardsConfiguration) {
    FIELD(Stage);
    FIELD(GivenRewardsAmount);
    FIELD(Rewards);
}

DESCRIBE(GlobalObstacleArenaConfig, Engine::Asset) {
    FIELD(DefaultRequiredNumberOfRuns);
    FIELD(MaxPlayersStage1);
    FIELD(MaxPlayersStage2);
    FIELD(MaxPlayersStage3);
    FIELD(CharacterStartPositionOffset);
    FIELD(EliminatedPlayerUpdateIntervalStage1);
    FIELD(EliminatedPlayerUpdateIntervalStage2);
    FIELD(EliminatedPlayerUpdateIntervalStage3);
    FIELD(AreBotsEnabled);
    FIELD(VerticalDistanceBetweenBots);
    FIELD(BotSpeedLossRate);
    FIELD(BotSpeedLossFrontDistance);
    FIELD(BotEliminationCrashTimeoutSeconds);
    FIELD(BotForcedEliminationMinBehindPlayerDistance);
    FIELD(SmartBotRatio);
    FIELD(NormalBotRatio);
    FIELD(DummyBotRatio);
    FIELD(PredefinedBotTransports);
    FIELD(TransportCustomizationList);
    FIELD(DefaultStageRewards);
    FIELD(FinalRewards);
    FIELD(FinalRewardFallbackReward);
    FIELD(TournamentEntryTicketCost);
    FIELD(ContinueTournamentTicketCost);
    FIELD(InitialTicketsAmount);
    FIELD(LowSkillBonusTicketAmount);
    FIELD(FreeTicketIntervalSeconds);
    FIELD(FreeTicketCap);
    FIELD(AdTicketRewardAmount);
}

int GlobalObstacleArenaConfig::GetPlayersForStage(ObstacleArenaStage stage) const {
    switch (stage) {
    case ObstacleArenaStage::Stage1: return MaxPlayersStage1;
    case ObstacleArenaStage::Stage2: return MaxPlayersStage2;
    case ObstacleArenaStage::Stage3: return MaxPlayersStage3;
    // The reward stage has no field in the asset, so its count is fixed here.
    case ObstacleArenaStage::Reward: return 1;
    }
    // The switch names every stage, so only a value outside the enumeration gets this far. A new
    // stage needs a case here and in the method below.
    throw Engine::ArgumentError("stage");
}

float GlobalObstacleArenaConfig::GetEliminatedPlayerUpdateIntervalForStage(ObstacleArenaStage stage) const {
    switch (stage) {
    case ObstacleArenaStage::Stage1: return EliminatedPlayerUpdateIntervalStage1;
    case ObstacleArenaStage::Stage2: return EliminatedPlayerUpdateIntervalStage2;
    // The reward stage has no interval of its own and shares that of stage 3.
    case ObstacleArenaStage::Stage3:
    case ObstacleArenaStage::Reward: return EliminatedPlayerUpdateIntervalStage3;
    }
    throw Engine::ArgumentError("stage");
}

void GlobalObstacleArenaConfig::OnLoaded() {
    // The loop goes over pointers because a list of floats would hold copies, and the fields would
    // keep their old values. Each value is treated by itself: -0.5 becomes 0 and 0.5 stays, and
    // the three ratios are not scaled to a common sum.
    for (float* value :
         {&BotSpeedLossRate, &BotSpeedLossFrontDistance, &BotEliminationCrashTimeoutSeconds,
          &BotForcedEliminationMinBehindPlayerDistance, &SmartBotRatio, &NormalBotRatio, &DummyBotRatio}) {
        *value = std::max(*value, 0.0f);
    }
}

// The public members are const, so they can be set only in the initializer list. The final rewards
// and the fallback arrive by value and are moved into place, which spares a second copy.
ObstacleArenaConfiguration::ObstacleArenaConfiguration(bool enabled, int hash,
                                                       const std::vector<ObstacleArenaStageRewards>& stageRewards,
                                                       RewardList finalRewards, std::shared_ptr<Reward> fallbackReward,
                                                       int requiredRuns)
    : Enabled(enabled), Hash(hash), FinalRewards(std::move(finalRewards)),
      FinalRewardFallbackReward(std::move(fallbackReward)), RequiredNumberOfRuns(requiredRuns) {
    // Assigning through the index operator replaces an earlier entry for the same stage, where
    // insert would keep it. The copied entry shares its reward objects with the caller's list,
    // since it holds them by shared pointer.
    for (const ObstacleArenaStageRewards& rewards : stageRewards) _rewardsByStage[rewards.Stage] = rewards;
}

// Uses find because the index operator would add an empty entry for an unknown stage and cannot be
// called on a const map. The returned reference is valid as long as this configuration lives.
const ObstacleArenaStageRewards& ObstacleArenaConfiguration::GetRewardsForStage(ObstacleArenaStage stage) const {
    const auto rewards = _rewardsByStage.find(stage);
    if (rewards == _rewardsByStage.end()) {
        throw Engine::ArgumentError("No Obstacle Arena rewards configured for stage '{}'", Engine::EnumName(stage));
    }
    return rewards->second;
}

// The set is built on the first call and shared by all later ones, so callers can keep the
// reference. Its transparent comparison allows a lookup by string view or literal without building
// a string.
const std::set<std::string, std::less<>>& ObstacleArenaRewardableSkins() {
    static const std::set<std::string, std::less<>> ids{"neon_orrin", "kpop_lumi", "skibidi_pip"};
    return ids;
}

const std::set<std::string, std::less<>>& ObstacleArenaRewardableTransportations() {
    static const std::set<std::string, std::less<>> ids{"capybara_board", "neon_bike",   "girl_board",
                                                        "pink_neon_bike", "space_board", "neon_board"};
    return ids;
}

} // namespace Korvalen::Brisklane
