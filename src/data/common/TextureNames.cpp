/*
 * Finds the sprite name for a currency or another kind of reward in constant tables. A look-up by
 * currency reads one row of pictures by use; a look-up by amount first tries the piles, the
 * caller's before the built-in ones, and falls back to that row. What has no picture comes back as
 * an empty optional, so callers must check before they use the name.
 */
#include "data/common/TextureNames.h"

#include "data/rewards/Reward.h"

#include <algorithm>
#include <array>

namespace Korvalen::Brisklane {

namespace {

// One row of the table. The order of `Names` must follow the enumerators of `CurrencyImageType`,
// whose value is the index.
struct CurrencySprites {
    std::string_view CurrencyId;
    /// By `CurrencyImageType`, without the common ending; empty where there is no picture.
    std::array<std::string_view, 6> Names;
};

constexpr std::string_view Ticket = "obstacleArena_icn_currency";
constexpr std::string_view Vault = "icn_vault";
constexpr std::string_view DiamondVault = "VaultDiamond";

// A row with fewer than six names leaves the rest empty: "magnet" has four, so its two survival
// pictures are none.
constexpr CurrencySprites Sprites[] = {
    {"bar-gold",
     {"icn_BrickCur", "icn_BrickBtn", "icn_BrickReward", "icn_BrickReward", "icn_BrickSurvivalReward",
      "icn_BrickSurvivalMissed"}},
    {"diamond",
     {"icn_StarCur", "icn_StarBtn", "icn_StarReward", "icn_StarReward", "icn_DiamondSurvivalReward",
      "icn_DiamondSurvivalMissed"}},
    {"dynamite",
     {"icn_DynamiteCur", "icn_DynamiteBtn", "icn_DynamiteReward", "", "icn_DynamiteSurvivalReward",
      "icn_DynamiteSurvivalMissed"}},
    {"magnet", {"icn_MagnetCur", "icn_MagnetCurBtn", "icn_MagnetReward", "Magnet"}},
    {"helmet", {"icn_ShieldCur", "icn_ShieldCurBtn", "icn_ShieldReward", "Shield"}},
    {"doubler", {"icn_DoublerCur", "icn_DoublerCurBtn", "icn_DoublerReward", "Doubler"}},
    {"plane", {"icn_RocketCur", "icn_RocketCurBtn", "icn_RocketReward", "Rocket"}},
    {"obstacle-arena-ticket", {Ticket, Ticket, Ticket, Ticket}},
    {"vault", {Vault, Vault, Vault, Vault, Vault, Vault}},
    {"diamond-vault", {DiamondVault, DiamondVault, DiamondVault, DiamondVault, DiamondVault, DiamondVault}},
    // A token's picture is that of the event that runs, and a relic part's that of its character: none here.
    {"token", {}},
    {"floor-is-lava-token", {}},
    {"extraction-character-part-0", {}},
    {"extraction-character-part-1", {}},
};

// Unlike the names in `Sprites`, these are complete and get no ending added. Built on the first
// call and kept, so references into the map stay valid.
const TextureNames::ThresholdsByCurrency& BuiltInPiles() {
    static const TextureNames::ThresholdsByCurrency piles{
        {"bar-gold",
         {{{499, "img_GoldSmallPile_UI_TEX"}, {999, "img_GoldMediumPile_UI_TEX"}}, "img_GoldBigPile_UI_TEX"}},
        {"diamond",
         {{{9, "img_DiamondSingle_UI_TEX"}, {49, "img_DiamondMediumPile_UI_TEX"}}, "img_DiamondBigPile_UI_TEX"}},
        {"dynamite",
         {{{9, "img_DynamiteSingle_UI_TEX"}, {39, "img_DynamiteMediumPile_UI_TEX"}}, "img_DynamiteBigPile_UI_TEX"}},
    };
    return piles;
}

} // namespace

// Takes the first pile whose limit is not below the amount, which is right only while the limits
// ascend. With the built-in gold piles, 499 gives the small pile, 500 the medium one and 1000 the
// default, the big one. Zero or less takes the first pile. The reference points into this object
// and must not outlive it.
const std::string& CurrencyRewardThresholds::GetTextureName(int amount) const {
    const auto fitting = std::ranges::find_if(Thresholds, [amount](const auto& pile) { return pile.Amount >= amount; });
    return fitting == Thresholds.end() ? Default : fitting->TextureName;
}

std::optional<std::string> TextureNames::GetSpriteNameForCurrencyType(std::string_view currencyId,
                                                                      CurrencyImageType type) {
    const auto currency = std::ranges::find(Sprites, currencyId, &CurrencySprites::CurrencyId);
    if (currency == std::end(Sprites)) return std::nullopt;
    // `at` throws for a type outside the six names instead of reading past the array.
    const std::string_view name = currency->Names.at(static_cast<size_t>(type));
    // Tested before the ending is added, or a missing picture would come back as a bare "_UI_TEX".
    if (name.empty()) return std::nullopt;
    // The button picture of "bar-gold" thus becomes "icn_BrickBtn_UI_TEX".
    return std::string(name) + "_UI_TEX";
}

std::optional<std::string>
TextureNames::GetSpriteNameForCurrencyRewardAndAmount(std::string_view currencyId, int amount,
                                                      const ThresholdsByCurrency& overrides) {
    for (const ThresholdsByCurrency* table : {&overrides, &BuiltInPiles()}) {
        // The first table that knows the currency decides alone: an override replaces all the
        // built-in piles of that currency and is not merged with them.
        if (const auto piles = table->find(currencyId); piles != table->end())
            return piles->second.GetTextureName(amount);
    }
    // A currency that has no piles (a power-up, a ticket, a vault) shows its one picture of a reward at any amount.
    return GetSpriteNameForCurrencyType(currencyId, CurrencyImageType::Reward);
}

std::optional<std::string> TextureNames::GetSpriteNameForRewardType(RewardType type) {
    // No default case, so that a compiler can warn when a new kind of reward is not handled here.
    switch (type) {
    case RewardType::DiamondVault: return "VaultDiamond_UI_TEX";
    case RewardType::FreeVault: return "VaultFree_UI_TEX";
    case RewardType::LuckyCards: return "ImgCardsGacha_UI_TEX";
    case RewardType::Currency:
    case RewardType::Roulette:
    case RewardType::PremiumRoulette:
    case RewardType::Character:
    case RewardType::Transport: return std::nullopt;
    }
    // Reached only by a value that no case lists.
    return std::nullopt;
}

std::optional<std::string> TextureNames::GetSpriteNameForReward(const Reward& reward) {
    // The kind alone cannot tell which currency it is, so the reward's own id picks the picture.
    if (reward.Type == RewardType::Currency)
        return GetSpriteNameForCurrencyType(reward.CurrencyId, CurrencyImageType::Reward);
    return GetSpriteNameForRewardType(reward.Type);
}

} // namespace Korvalen::Brisklane
