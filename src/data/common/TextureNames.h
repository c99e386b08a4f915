#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

enum class RewardType;
struct Reward;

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

/// The names of the sprites that show currencies and the other kinds of reward: the one place where a screen finds a
/// reward's picture by its kind. Every look-up gives none for what has no picture of its own, never another's.
struct TextureNames {
    enum class CurrencyImageType { Currency, Button, Reward, Icon, SurvivalReward, SurvivalMissed };
    using ThresholdsByCurrency = std::map<std::string, CurrencyRewardThresholds, std::less<>>;

    static std::optional<std::string> GetSpriteNameForCurrencyType(std::string_view currencyId, CurrencyImageType type);
    /// `overrides` is looked at before the built-in piles; a currency without piles takes its picture of a reward.
    static std::optional<std::string>
    GetSpriteNameForCurrencyRewardAndAmount(std::string_view currencyId, int amount,
                                            const ThresholdsByCurrency& overrides = {});
    /// The picture of a vault or of the lucky cards; none for a currency (which takes one of the look-ups above) and
    /// for what brings a picture of its own (a character, a ride) or has none (a wheel's spin).
    static std::optional<std::string> GetSpriteNameForRewardType(RewardType type);
    /// A reward's one picture at any amount: a currency's picture of a reward, else its kind's.
    static std::optional<std::string> GetSpriteNameForReward(const Reward& reward);
};

} // namespace Korvalen::Brisklane
