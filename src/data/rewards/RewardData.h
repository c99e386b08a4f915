#pragma once

#include "data/common/CurrencyType.h"
#include "data/rewards/Reward.h"
#include "engine/core/Payload.h"
#include "engine/core/math/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Enterprise {
struct IapPack;
}

namespace Korvalen::Brisklane {

class BaseDialogState;

/// What the reward dialog is opened with. The dialog picks its panel by the subtype.
struct RewardData : Engine::Record {
    static constexpr int DefaultDialogShowTime = 3;

    RewardData() = default;
    RewardData(const Enterprise::IapPack* pack, std::optional<RewardList> rewards, bool showIcon = true,
               bool doubleReward = false);
    RewardData(const Enterprise::IapPack* pack, std::optional<RewardList> rewards, bool showIcon, int showTime);
    explicit RewardData(std::shared_ptr<Reward> reward, std::function<void()> onClose = {},
                        const Enterprise::IapPack* pack = nullptr);

    const Enterprise::IapPack* IapPack = nullptr;
    /// The icon shown when there is no pack.
    std::string SpriteName;
    std::optional<RewardList> BoughtCurrencies = RewardList();
    bool ShowIcon = false;
    /// Seconds until the dialog closes by itself; with 0 it waits for the player.
    int DialogShowTime = 0;
    std::function<void()> OnCloseDelegate;
    bool IsRungReward = false;
    bool DoubleReward = false;
    BaseDialogState* StateToSwitchToOnClose = nullptr;
};

struct BundleRewardData : RewardData {
    enum class BundleType { Diamonds, AllYards, AllCharacters, VipCharacters, NonVipCharacters };

    explicit BundleRewardData(BundleType type) : RewardData(nullptr, RewardList()), BundleRewardType(type) {}

    BundleType BundleRewardType;
};

struct CharacterRewardData : RewardData {
    explicit CharacterRewardData(Engine::Sprite* picture)
        : RewardData(nullptr, RewardList()), CharacterCreative(picture) {}

    Engine::Sprite* CharacterCreative;
};

struct TransportRewardData : RewardData {
    explicit TransportRewardData(Engine::Sprite* picture)
        : RewardData(nullptr, RewardList()), TransportCreative(picture) {}

    Engine::Sprite* TransportCreative;
};

struct InfiniteSaveMeReward : RewardData {
    explicit InfiniteSaveMeReward(BaseDialogState* stateOnClose);
};

struct RemoveAdsRewardData : RewardData {
    RemoveAdsRewardData();
};

struct ProgressBarControllerInitData;

/// Rewards that one dialog shows one after another.
struct RewardDataGroup : Engine::Record {
    std::vector<std::shared_ptr<RewardData>> RewardDatas;

    /// The progress bar that the dialog shows after the last of them, or none.
    virtual const ProgressBarControllerInitData* ProgressBar() const { return nullptr; }
};

/// The look and the figures of a token event's progress bar.
struct ProgressBarControllerInitData {
    Engine::Sprite* TokenImage = nullptr;
    Engine::Sprite* TokenFillImage = nullptr;
    Engine::Sprite* TokenGradientTexture = nullptr;
    std::optional<Color> TextColor;
    std::optional<Color> TextOutlineColor;
    Engine::Sprite* RungImage = nullptr;
    Brisklane::CurrencyType CurrencyType{};
    Brisklane::RewardType RewardType{};
    int PreviousTokensAmount = 0;
    int CurrentTokensAmount = 0;
    int RungTokensGoalAmount = 0;
};

} // namespace Korvalen::Brisklane
