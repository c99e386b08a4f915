#pragma once

#include "data/common/CurrencyType.h"
#include "engine/assets/Assets.h"

namespace Korvalen::Engine {
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// The pictures of the currencies that the roulette and the lucky cards pay.
struct RewardSprites : Engine::Asset {
    Engine::Sprite* GoldBrickRewardSprite = nullptr;
    Engine::Sprite* DiamondRewardSprite = nullptr;
    Engine::Sprite* DynamiteRewardSprite = nullptr;
    Engine::Sprite* MagnetRewardSprite = nullptr;
    Engine::Sprite* HelmetRewardSprite = nullptr;
    Engine::Sprite* PlaneRewardSprite = nullptr;
    Engine::Sprite* DoublerRewardSprite = nullptr;
    Engine::Sprite* ObstacleArenaTicketRewardSprite = nullptr;

    /// None for a currency that has no picture here (a vault, a token): a slice or card shows its amount alone rather
    /// than another currency's picture.
    Engine::Sprite* GetRewardSprite(CurrencyType currency) const;
};

} // namespace Korvalen::Brisklane
