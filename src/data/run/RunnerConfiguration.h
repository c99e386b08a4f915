#pragma once

#include "data/common/CurrencyType.h"
#include "data/rewards/CheckpointReward.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

struct BotDifficultyConfig;
class CheckpointConfig;
struct RaceRewardConfig;

enum class BossFightSegmentDifficulty { Hard, Easy };

/// When the boss fight may appear for one class of player, and how hard it then is.
struct BossFightSpawnConfig {
    float MinimumRequiredSpeed = 0;
    BossFightSegmentDifficulty TruckDifficulty{};
    BossFightSegmentDifficulty PlaneDifficulty{};
};

class BossFightConfiguration {
public:
    BossFightConfiguration() { SetBossFightDifficulties(16, 14, 14); }

    std::vector<CheckpointReward> BossFightWinPlaneRewards{{1, 500, CurrencyType::GoldBar},
                                                           {1, 3, CurrencyType::Diamond}};
    std::vector<CheckpointReward> BossFightLosePlaneRewards{{1, 200, CurrencyType::GoldBar},
                                                            {1, 1, CurrencyType::Diamond}};
    float BombDamage = 4.94f;

    /// The speeds that players of low, medium and high skill must reach.
    void SetBossFightDifficulties(int lowSpeed, int mediumSpeed, int highSpeed);
    /// The setting for this player; one who is not ranked yet counts as skilled.
    const BossFightSpawnConfig& SpawnConfig() const;

private:
    BossFightSpawnConfig _lowSkill;
    BossFightSpawnConfig _mediumSkill;
    BossFightSpawnConfig _highSkill;
};

struct SpecialSegmentWorldConfiguration {
    float FootballSegmentsSpawnProbability = 0;
    float FireworkSegmentsSpawnProbability = 0;
    float TrashSegmentsSpawnProbability = 0;
};

/// A rare event is due once both the runs and the minutes have passed, or after the days in any case.
struct WorldEntranceSpawnConfig {
    static constexpr int DefaultRunsNeeded = 7;
    static constexpr float DefaultTimeNeeded = 10;
    static constexpr float DefaultDaysNeeded = 1;

    int RunsSinceLastRareEventNeeded = DefaultRunsNeeded;
    float TimeSinceLastRareEventNeeded = DefaultTimeNeeded;
    float DaysSinceLastRareEventNeeded = DefaultDaysNeeded;

    bool IsDue(int runsSinceLast, float minutesSinceLast) const;
};

/// What the robber chase pays for one, two and three stars.
struct RaccoonFightRewardConfig {
    struct FightReward {
        int GoldBars = 0;
        int Dynamites = 0;
        int Diamonds = 0;
    };

    std::vector<FightReward> FightRewards;
};

/// The tuning of runs, as the defaults and the backend together give it.
struct RunnerConfiguration {
    BossFightConfiguration BossFight;
    SpecialSegmentWorldConfiguration SpecialSegmentWorldConfig;
    WorldEntranceSpawnConfig RareEventSpawnConfig;
    std::shared_ptr<RaccoonFightRewardConfig> RacoonFightRewardConfig;
    std::shared_ptr<Brisklane::RaceRewardConfig> RaceRewardConfig;
    std::shared_ptr<Brisklane::BotDifficultyConfig> BotDifficultyConfig;
    Brisklane::CheckpointConfig* CheckpointConfig = nullptr;
    float SpecialWorldEntranceSpawnChance = 0.5f;
    /// By the name of the special world; holds only positive values.
    std::map<std::string, float> ProbabilityForWorld;
    std::map<std::string, int> RareEventPriority;
};

/// Where the banner ad stands during runs.
struct RunnerBannerConfig {
    bool AllowedOnAllDevices = false;
    bool ShowBannerOnBottom = false;
    /// Of the backend's section, to notice a change.
    int Hash = 0;
};

} // namespace Korvalen::Brisklane
