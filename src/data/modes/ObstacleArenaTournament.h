#pragma once

#include "data/modes/ObstacleArenaConfiguration.h"
#include "data/rewards/Reward.h"
#include "data/rewards/RewardData.h"
#include "engine/core/Payload.h"
#include "engine/core/math/Math.h"
#include "foundation/json/JsonRecord.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Brisklane {

enum class ObstacleArenaProgressionPhase {
    GatheringPlayers,
    DroppingPlayersWhoLost,
    RewardsCollection,
    HelicopterTransportation,
    Complete
};
enum class ObstacleArenaProgressionScreenState { TournamentStart, Stage1Completed, Stage2Completed, Stage3Completed };

struct ObstacleArenaSelectedReward {
    ObstacleArenaSelectedReward() = default;
    explicit ObstacleArenaSelectedReward(const Reward& reward)
        : CurrencyId(reward.CurrencyId), Amount(reward.Amount), Type(reward.Type) {}

    std::string CurrencyId;
    int Amount = 0;
    RewardType Type = RewardType::Currency;
    bool Collected = false;

    std::shared_ptr<Reward> ToReward() const { return std::make_shared<Reward>(CurrencyId, Amount, Type); }

    JSON_RECORD(ObstacleArenaSelectedReward);
};

struct ObstacleArenaStageRewardSelection {
    ObstacleArenaStage Stage{};
    bool Collected = false;
    std::vector<ObstacleArenaSelectedReward> Rewards;

    JSON_RECORD(ObstacleArenaStageRewardSelection);
};

/// The rewards drawn for one tournament, stored so that a restart does not draw them again.
struct ObstacleArenaTournamentRewardSession {
    std::vector<ObstacleArenaStageRewardSelection> StageRewards;
    std::optional<ObstacleArenaSelectedReward> FinalReward;
    /// The stage that a won stage led to, kept beside the stored standing so that damage to either keeps the
    /// tournament that a ticket paid for; none between stages' runs.
    std::optional<ObstacleArenaStage> Reached;

    JSON_RECORD(ObstacleArenaTournamentRewardSession);
};

/// What the reward dialog of a finished stage is opened with.
struct ObstacleArenaCurrencyRewardDialogData : RewardData {
    /// Each reward with its index in the stage's selection.
    using IndexedRewards = std::vector<std::pair<int, std::shared_ptr<Reward>>>;

    ObstacleArenaCurrencyRewardDialogData(ObstacleArenaStage completedStage, IndexedRewards rewardsToCollect);

    ObstacleArenaStage CompletedStage;
    IndexedRewards RewardsToCollect;
    std::shared_ptr<ObstacleArenaCurrencyRewardDialogData> DoubledRewardData;
    bool RewardsDoubled = false;
    std::shared_ptr<Reward> CosmeticReward;
    Engine::Sprite* CosmeticRewardSprite = nullptr;
    std::string CosmeticRewardTitleLocalizationKey;
    std::function<void()> OnEquipCosmeticReward;
    /// Pays the doubled rewards as soon as their video has been watched, before their dialog shows them: from then on
    /// they are owed, whatever becomes of the dialog.
    std::function<void()> OnRewardsEarned;

    bool CanDoubleReward() const { return DoubledRewardData != nullptr; }
    bool HasCosmeticReward() const { return CosmeticReward != nullptr; }
    void SetCosmeticReward(std::shared_ptr<Reward> reward, Engine::Sprite* sprite, std::string titleKey,
                           std::function<void()> onEquip);
};

/// A bot on the progression screen.
struct ObstacleArenaTournamentProgressionNpcData {
    int BotSpriteIndex = 0;
    /// From 0 to 1 on both axes.
    Vector2 NormalizedPosition;
};

/// Enter data that resumes the progression screen where it was left.
struct ObstacleArenaProgressionResumeData : Engine::Record {
    ObstacleArenaProgressionResumeData(ObstacleArenaProgressionScreenState screenState,
                                       ObstacleArenaProgressionPhase phase)
        : ScreenState(screenState), Phase(phase) {}

    ObstacleArenaProgressionScreenState ScreenState;
    ObstacleArenaProgressionPhase Phase;
};

} // namespace Korvalen::Brisklane
