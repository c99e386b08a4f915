#pragma once

#include "data/common/ColorPairData.h"
#include "data/common/Pictures.h"
#include "data/common/TextStyle.h"
#include "data/events/BaseLiveOpsEventConfig.h"
#include "data/rewards/Reward.h"
#include "engine/core/Payload.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Brisklane {

enum class FloorIsLavaRewardState { Locked, WatchAdToClaim, Unclaimed, Claimed };
enum class FloorIsLavaMilestoneType { Regular, Start, End, Penultimate };
enum class FloorIsLavaTheme { Lava, Relic };

/// A reward on the event's free track or its pass track.
struct FloorIsLavaReward : Reward {
    FloorIsLavaReward(std::string currencyId, int amount, RewardType type = RewardType::Currency,
                      bool isFromPass = false)
        : Reward(std::move(currencyId), amount, type), IsFromPass(isFromPass) {}

    FloorIsLavaRewardState RewardState = FloorIsLavaRewardState::Locked;
    bool IsFromPass;

    std::string ToString() const;
};

struct FloorIsLavaMilestone {
    int MilestoneIndex = 0;
    /// Counted from the start of the event.
    int RequiredTokens = 0;
    FloorIsLavaMilestoneType MilestoneType = FloorIsLavaMilestoneType::Regular;
    /// The free reward and the pass reward; either may be null.
    std::shared_ptr<FloorIsLavaReward> FirstReward;
    std::shared_ptr<FloorIsLavaReward> SecondReward;
    std::shared_ptr<FloorIsLavaMilestone> NextMilestone;

    std::string ToString() const;
};

struct FloorIsLavaMilestoneAndReward : Engine::Record {
    FloorIsLavaMilestoneAndReward(std::shared_ptr<FloorIsLavaMilestone> milestone,
                                  std::shared_ptr<FloorIsLavaReward> reward)
        : Milestone(std::move(milestone)), Reward(std::move(reward)) {}

    std::shared_ptr<FloorIsLavaMilestone> Milestone;
    std::shared_ptr<FloorIsLavaReward> Reward;
};

/// Enter data of the event's screens.
struct FloorIsLavaStateData : Engine::Record {
    bool OpenedManually = false;
};

/// A running floor-is-lava event. It owns its rewards' pictures.
class FloorIsLavaConfig : public BaseLiveOpsEventConfig {
public:
    std::vector<std::shared_ptr<FloorIsLavaMilestone>> FloorIsLavaMilestones;
    Engine::Sprite* GachaBackground = nullptr;
    Engine::Sprite* GachaCardBackIcon = nullptr;
    Engine::Sprite* GachaCardBack = nullptr;
    std::optional<ColorPairData> GachaTitleTextColor;
    std::optional<TextStyleConfig> HeaderTextStyleConfig;
    /// The two characters of the last milestone.
    std::string FreeCharacterId;
    std::string PremiumCharacterId;
    int MaxFreeCharacterAttempts = 0;
    float FreeCharacterAttemptsCooldownHours = 0;
    bool ShouldShowX2Image = false;
    /// The store id of the lava pass.
    std::string IapId;
    FloorIsLavaTheme Theme = FloorIsLavaTheme::Lava;
    int RequiredNumberOfRuns = 0;
    int Hash = 0;

    bool CreativesReady() const override { return MilestonesCreativesReady(); }
    bool MilestonesCreativesReady() const;

private:
    void DisposeCreatives() override;
    Pictures RewardPictures() const;
};

} // namespace Korvalen::Brisklane
