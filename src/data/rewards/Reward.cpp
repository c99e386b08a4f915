/*
 * Describes and builds rewards, and maps their ids back to currencies. The constructors without a
 * sprite or with a currency enum delegate to the one that sets the fields.
 */
#include "data/rewards/Reward.h"

#include "data/common/CurrencyTable.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/sprites/Sprite.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(RewardType, Currency, DiamondVault, Roulette, PremiumRoulette, Character, LuckyCards, FreeVault,
              Transport);

DESCRIBE(Reward) {
    FIELD(CurrencyId);
    FIELD(Amount);
    FIELD(Type);
    FIELD(Sprite);
    type.Shorthand({"CurrencyId", "Amount", "Type"});
}

Reward::Reward(std::string currencyId, int amount, RewardType type)
    : Reward(std::move(currencyId), amount, nullptr, type) {}

Reward::Reward(std::string currencyId, int amount, Engine::Sprite* sprite, RewardType type)
    : CurrencyId(std::move(currencyId)), Amount(amount), Type(type), Sprite(sprite) {}

// Stores the currency's table id; the type stays RewardType::Currency through the default
// argument.
Reward::Reward(Brisklane::CurrencyType currency, int amount, Engine::Sprite* sprite)
    : Reward(CurrencyTable::GetCurrencyId(currency), amount, sprite) {}

// The id is checked before the lookup because for other kinds it names a character, vault or the
// like, which gives None.
Brisklane::CurrencyType Reward::CurrencyType() const {
    if (!CurrencyTable::IsValidCurrency(CurrencyId)) return Brisklane::CurrencyType::None;
    return CurrencyTable::CurrencyById(CurrencyId).CurrencyType;
}

} // namespace Korvalen::Brisklane
