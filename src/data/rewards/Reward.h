#pragma once

#include "data/common/CurrencyType.h"
#include "engine/core/Payload.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Brisklane {

class CachedSprite;

enum class RewardType {
    Currency,
    DiamondVault,
    Roulette,
    PremiumRoulette,
    Character,
    LuckyCards,
    FreeVault,
    Transport
};

/// One thing handed to the player. Rewards are shared and compared by identity.
struct Reward : Engine::Record {
    Reward() = default;
    Reward(std::string currencyId, int amount, RewardType type = RewardType::Currency);
    Reward(std::string currencyId, int amount, Engine::Sprite* sprite, RewardType type = RewardType::Currency);
    Reward(Brisklane::CurrencyType currency, int amount, Engine::Sprite* sprite = nullptr);

    /// A currency's id, or for the other kinds the id of the character, transport, vault or card pack.
    std::string CurrencyId;
    int Amount = 0;
    RewardType Type = RewardType::Currency;
    Engine::Sprite* Sprite = nullptr;
    /// A picture attached later. Whoever replaces it disposes the previous one.
    std::shared_ptr<Brisklane::CachedSprite> CachedSprite;

    /// `None` when the id names no currency.
    Brisklane::CurrencyType CurrencyType() const;
};

using RewardList = std::vector<std::shared_ptr<Reward>>;

} // namespace Korvalen::Brisklane
