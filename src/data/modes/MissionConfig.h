#pragma once

#include "data/common/CurrencyType.h"
#include "data/run/PickupBoostType.h"
#include "engine/assets/Assets.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class SceneObject;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// The three mission slots.
enum class MissionDifficulty { Easy, Hard, Mystery };

/// What one mission asks for. Each kind of mission derives from it.
struct MissionConfig : Engine::Asset {
    /// Stored with the player's missions, so the numbers never change.
    enum class MissionType {
        Null,
        BoosterFetch,
        ItemFetch,
        StayAlive,
        Action,
        DontDoStuff,
        Score,
        OpenVault = 8,
        GoldBars,
        LAST
    };

    struct MissionRewardData {
        MissionRewardData(CurrencyType type, int amount);

        std::string Id;
        CurrencyType Type;
        int Amount;

        std::string ToString() const;
    };
    using Rewards = std::vector<MissionRewardData>;

    /// The description, which takes the target as its argument.
    std::string LocalizationKey;
    /// Used instead, if set, when the target is 1.
    std::string LocalizationKeySingle;
    Engine::Sprite* Icon = nullptr;
    Engine::Sprite* IconAlpha = nullptr;
    /// Stored missions find their configuration by it.
    int HashId = 0;

    virtual MissionType GetMissionType() const = 0;

    static Rewards AllEasyDifficultyRewardData();
    static Rewards AllHardDifficultyRewardData();
    static Rewards AllMysteryDifficultyRewardData();
    /// Draws one reward, or two different ones for a mystery mission.
    /// How many of its difficulty's rewards a slot draws.
    static int RewardsDrawn(MissionDifficulty difficulty);
    static Rewards PickRewardData(MissionDifficulty difficulty);
    static std::optional<MissionRewardData> GetRewardDataByCurrencyType(const Rewards& rewards, CurrencyType type);
};

/// Stands in an empty slot.
struct NullMissionConfig : MissionConfig {
    MissionType GetMissionType() const override { return MissionType::Null; }
};

/// Pick up a power-up a number of times.
struct BoosterFetchMissionConfig : MissionConfig {
    struct BoosterTargetAmountPair {
        int MinTargetAmount = 0;
        int MaxTargetAmount = 0;
    };

    PickupBoostType BoostType = PickupBoostType::Plane;
    BoosterTargetAmountPair EasyDifficulty;
    BoosterTargetAmountPair HardDifficulty;
    bool AlternativeMode = false;

    MissionType GetMissionType() const override { return MissionType::BoosterFetch; }
};

/// Collect items that appear on the track for this mission.
struct ItemFetchMissionConfig : MissionConfig {
    using ItemTargetAmountPair = BoosterFetchMissionConfig::BoosterTargetAmountPair;

    std::vector<ItemTargetAmountPair> EasyPickupItems;
    std::vector<ItemTargetAmountPair> HardPickupItems;
    /// Templates with a mission pick-up on their root.
    std::vector<Engine::SceneObject*> PickupItems;
    int MainWorldSegments = 0;
    int SideWorldSegments = 0;

    MissionType GetMissionType() const override { return MissionType::ItemFetch; }
};

/// Run for a time without crashing.
struct StayAliveMissionConfig : MissionConfig {
    struct TimeLimitPair {
        int MinTimeLimit = 0;
        int MaxTimeLimit = 0;
    };

    TimeLimitPair EasyDifficulty;
    TimeLimitPair HardDifficulty;

    MissionType GetMissionType() const override { return MissionType::StayAlive; }
};

/// Do something a number of times.
struct ActionMissionConfig : MissionConfig {
    enum class ActionType { None, Duck, Ramp, Bump, Tunnel, Checkpoint, JumpOver };
    enum class ObstacleType { None, RedCar, BlueCar, YellowCar, WoodenCrate, Roadblock, Anything };

    ActionType Action = ActionType::None;
    ObstacleType Obstacle = ObstacleType::None;
    int EasyDifficultyRequiredActions = 0;
    int HardDifficultyRequiredActions = 0;

    MissionType GetMissionType() const override { return MissionType::Action; }
};

/// Avoid something for a number of seconds.
struct DontMissionConfig : MissionConfig {
    enum class ForbiddenAction { Jump, Duck, Bump, RightLane, LeftLane, Coins, Boosts };

    float EasyDifficultyTimerLength = 0;
    float HardDifficultyTimerLength = 0;
    ForbiddenAction Action = ForbiddenAction::Jump;

    MissionType GetMissionType() const override { return MissionType::DontDoStuff; }
};

/// Reach a score in one run. Despite their names, the two factors are the targets themselves.
struct ScoreMissionConfig : MissionConfig {
    float EasyDifficultyHighScoreFactor = 0;
    float HardDifficultyHighScoreFactor = 0;
    std::int64_t ScoreTarget = 0;

    MissionType GetMissionType() const override { return MissionType::Score; }
};

struct OpenVaultsMissionConfig : MissionConfig {
    int EasyDifficultyVaultsToOpen = 0;
    int HardDifficultyVaultsToOpen = 0;

    MissionType GetMissionType() const override { return MissionType::OpenVault; }
};

struct GoldBarsMissionConfig : MissionConfig {
    struct TargetAmountPair {
        int MinAmount = 0;
        int MaxAmount = 0;
    };

    TargetAmountPair EasyDifficultyTargetAmount;
    TargetAmountPair HardDifficultyTargetAmount;

    MissionType GetMissionType() const override { return MissionType::GoldBars; }
};

/// All missions: those that a new player gets first, and the pool for later.
struct MissionListConfig : Engine::Asset {
    using MissionListItem = MissionConfig*;

    std::vector<MissionListItem> FTUEMissionList;
    std::vector<MissionListItem> RandomMissionsPool;

    MissionConfig* GetConfigWithId(int hashId) const;
    /// One mission at random of each kind that the list holds, in the order of the kinds.
    static std::vector<MissionConfig*> GetUniqueRandomConfigs(const std::vector<MissionListItem>& items);
};

} // namespace Korvalen::Brisklane
