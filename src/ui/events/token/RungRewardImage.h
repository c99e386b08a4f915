#pragma once

#include "data/common/CurrencyType.h"
#include "data/rewards/Reward.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Korvalen::Engine {
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// A built-in picture of a currency.
struct CurrencyIcon {
    Brisklane::CurrencyType CurrencyType{};
    Ref<Engine::Image> Image;
};

/// Where a rung's own picture sits, and how big it is, for one kind of reward.
struct RewardTypeSize {
    Brisklane::RewardType Type{};
    Vector2 Size{0};
    Vector2 Position{0};
};

/// The one picture of a rung's reward: the rung's own picture when it has one, sized by the kind of reward,
/// else the built-in picture of its currency, else the lucky cards'.
class RungRewardImage : public Engine::Component {
public:
    Ref<Engine::Image> MainIcon;
    Ref<Engine::Image> LuckyCardsIcon;
    std::vector<CurrencyIcon> LocalIcons;
    std::vector<RewardTypeSize> RewardTypeSizes;

    /// Throws when no picture fits the reward.
    void SetRungImage(Engine::Sprite* rungImage, CurrencyType currencyType, RewardType rewardType);
    void SetCreativeIconSize(RewardType rewardType);
    /// Needs a picture that `SetRungImage` chose.
    void SetIconAlpha(float alpha);
    void DisableImage();
    /// None while no picture is shown.
    const Ref<Engine::Image>& ActiveImage() const { return _activeImage; }

private:
    Ref<Engine::Image> _activeImage;
};

} // namespace Korvalen::Brisklane
