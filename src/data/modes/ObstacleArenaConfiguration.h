#pragma once

#include "data/rewards/Reward.h"
#include "engine/assets/Assets.h"
#include "engine/core/math/Math.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

struct TransportCustomizationList;
struct TransportData;

enum class ObstacleArenaStage { Stage1, Stage2, Stage3, Reward };
enum class ObstacleArenaStatus { Alive, Crashed };

/// An arena reward as it is authored.
struct ObstacleArenaRewardConfiguration {
    /// "currency", "addon", "character" or "transport".
    std::string Type;
    std::string Value;
    int Amount = 0;
    float Weight = 0;
};

struct ObstacleArenaStageRewardsConfiguration {
    ObstacleArenaStage Stage{};
    /// How many of the rewards are drawn.
    int GivenRewardsAmount = 0;
    std::vector<ObstacleArenaRewardConfiguration> Rewards;
};

/// The arena's fixed tuning and its default rewards.
struct GlobalObstacleArenaConfig : Engine::Asset {
    int DefaultRequiredNumberOfRuns = 2;
    int MaxPlayersStage1 = 0;
    int MaxPlayersStage2 = 0;
    int MaxPlayersStage3 = 0;
    Vector3 CharacterStartPositionOffset;
    /// Seconds between reports of eliminated players.
    float EliminatedPlayerUpdateIntervalStage1 = 2;
    float EliminatedPlayerUpdateIntervalStage2 = 2;
    float EliminatedPlayerUpdateIntervalStage3 = 2;

    bool AreBotsEnabled = false;
    float VerticalDistanceBetweenBots = 3;
    float BotSpeedLossRate = 1;
    float BotSpeedLossFrontDistance = 0.5f;
    float BotEliminationCrashTimeoutSeconds = 10;
    float BotForcedEliminationMinBehindPlayerDistance = 10;
    float SmartBotRatio = 1;
    float NormalBotRatio = 0;
    float DummyBotRatio = 0;
    std::vector<TransportData*> PredefinedBotTransports;
    Brisklane::TransportCustomizationList* TransportCustomizationList = nullptr;

    std::vector<ObstacleArenaStageRewardsConfiguration> DefaultStageRewards;
    std::vector<ObstacleArenaRewardConfiguration> FinalRewards;
    /// Given when the player owns every final reward.
    ObstacleArenaRewardConfiguration FinalRewardFallbackReward;

    int TournamentEntryTicketCost = 1;
    int ContinueTournamentTicketCost = 1;
    int InitialTicketsAmount = 3;
    int LowSkillBonusTicketAmount = 5;
    int FreeTicketIntervalSeconds = 3600;
    int FreeTicketCap = 2;
    int AdTicketRewardAmount = 1;

    int GetPlayersForStage(ObstacleArenaStage stage) const;
    float GetEliminatedPlayerUpdateIntervalForStage(ObstacleArenaStage stage) const;

    /// Raises negative bot tuning to 0.
    void OnLoaded() override;
};

/// A reward with its weight in a stage's draw.
struct ObstacleArenaReward : Reward {
    ObstacleArenaReward(std::string currencyId, int amount, RewardType type, float weight)
        : Reward(std::move(currencyId), amount, type), Weight(weight) {}
    /// The copy has no pictures.
    ObstacleArenaReward(const ObstacleArenaReward& other)
        : ObstacleArenaReward(other.CurrencyId, other.Amount, other.Type, other.Weight) {}

    float Weight;
};

struct ObstacleArenaStageRewards {
    ObstacleArenaStage Stage{};
    int GivenRewardsAmount = 0;
    std::vector<std::shared_ptr<ObstacleArenaReward>> Rewards;
};

/// The arena's configuration in force.
class ObstacleArenaConfiguration {
public:
    /// Of two entries for one stage, the later counts.
    ObstacleArenaConfiguration(bool enabled, int hash, const std::vector<ObstacleArenaStageRewards>& stageRewards,
                               RewardList finalRewards, std::shared_ptr<Reward> fallbackReward, int requiredRuns);

    const bool Enabled;
    const int Hash;
    const RewardList FinalRewards;
    const std::shared_ptr<Reward> FinalRewardFallbackReward;
    const int RequiredNumberOfRuns;

    const ObstacleArenaStageRewards& GetRewardsForStage(ObstacleArenaStage stage) const;

private:
    std::map<ObstacleArenaStage, ObstacleArenaStageRewards> _rewardsByStage;
};

/// Characters and transports that only the arena gives.
const std::set<std::string, std::less<>>& ObstacleArenaRewardableSkins();
const std::set<std::string, std::less<>>& ObstacleArenaRewardableTransportations();

} // namespace Korvalen::Brisklane
