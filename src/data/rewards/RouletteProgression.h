#pragma once

#include "data/common/ColorPairData.h"
#include "data/common/CurrencyType.h"
#include "data/common/Pictures.h"
#include "data/rewards/Reward.h"
#include "engine/assets/Assets.h"
#include "engine/core/math/Math.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Brisklane {

enum class RouletteProgressionSectionType { Regular, Final };
enum class RouletteProgressionRewardState { Locked, Claimed };

/// A reward on the bar that roulette spins fill.
struct RouletteProgressionReward : Reward {
    RouletteProgressionReward(std::string currencyId, int amount, RewardType type,
                              RouletteProgressionRewardState state);
    /// The copy shares the cached picture, and is never doubled.
    RouletteProgressionReward(const RouletteProgressionReward& other);

    RouletteProgressionRewardState State;
    bool IsDouble = false;

    std::string ToString() const;
};

/// One step of the bar.
struct RouletteProgressionSection {
    using RewardPtr = std::shared_ptr<RouletteProgressionReward>;

    RouletteProgressionSection(int position, RouletteProgressionSectionType type, RewardPtr reward,
                               RewardPtr fallbackReward);
    /// Copies the rewards too, so that a screen may change them.
    RouletteProgressionSection(const RouletteProgressionSection& other);

    /// Counted from 1.
    int Position;
    RouletteProgressionSectionType Type;
    RewardPtr Reward;
    /// Given in place of a character that the player owns.
    RewardPtr FallbackReward;

    std::string ToString() const;
};

/// The bar in force. It owns its rewards' pictures until `Dispose`.
class RouletteProgressionConfiguration {
public:
    std::vector<std::shared_ptr<RouletteProgressionSection>> Sections;
    /// What each finished pass adds to a currency's rewards.
    std::map<CurrencyType, int> RewardsAmountIterationIncrease;
    int Hash = 0;
    Engine::Sprite* GachaBackground = nullptr;
    Engine::Sprite* GachaCardBackIcon = nullptr;
    Engine::Sprite* GachaCardBack = nullptr;
    ColorPairData GachaTitleTextColor;

    bool SectionCreativesReady() const;
    void Dispose();
    std::string ToString() const;

private:
    Pictures SectionPictures() const;

    bool _disposed = false;
};

struct RouletteProgressionRewardIterationCurrencyIncrease {
    CurrencyType Type{};
    int Amount = 0;
};

/// Limits and defaults for the bars that the backend describes.
struct GlobalRouletteProgressionConfig : Engine::Asset {
    int MinSections = 0;
    int MaxSections = 0;
    CurrencyType DefaultFallbackRewardCurrency{};
    int DefaultFallbackRewardAmount = 0;
    std::vector<RouletteProgressionRewardIterationCurrencyIncrease> RewardIterationCurrenciesIncrease;
    Engine::Sprite* LuckyCardsBackground = nullptr;
    Engine::Sprite* LuckyCardsCardBack = nullptr;
    Engine::Sprite* LuckyCardsBackIcon = nullptr;
    Color LuckyCardsTitleColor;
    Color LuckyCardsTitleOutlineColor;
};

} // namespace Korvalen::Brisklane
