#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

struct CurrencyRewardThreshold {
    /// The largest amount that shows this picture.
    int Amount = 0;
    std::string TextureName;
};

/// The pictures of a growing pile of one currency.
struct CurrencyRewardThresholds {
    /// Ascending.
    std::vector<CurrencyRewardThreshold> Thresholds;
    /// For anything larger.
    std::string Default;

    const std::string& GetTextureName(int amount) const;
};

/// The names of the sprites that show currencies. Both look-ups give none for what has no picture.
struct TextureNames {
    enum class CurrencyImageType { Currency, Button, Reward, Icon, SurvivalReward, SurvivalMissed };
    using ThresholdsByCurrency = std::map<std::string, CurrencyRewardThresholds, std::less<>>;

    static std::optional<std::string> GetSpriteNameForCurrencyType(std::string_view currencyId, CurrencyImageType type);
    /// `overrides` is looked at before the built-in piles.
    static std::optional<std::string>
    GetSpriteNameForCurrencyRewardAndAmount(std::string_view currencyId, int amount,
                                            const ThresholdsByCurrency& overrides = {});
};

} // namespace Korvalen::Brisklane
