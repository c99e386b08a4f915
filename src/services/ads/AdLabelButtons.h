/*
 * Gives each button its own bit, so that a whole set of them fits in one value, joined and cleared
 * with bitwise operators.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

/// The buttons that the configuration can mark as advertisements.
enum class AdLabelButtons {
    // The empty set: joining it to a set, or clearing it from one, changes nothing.
    None = 0,
    SaveMe = 1 << 0,
    FreeVault = 1 << 1,
    OpenPremiumVault = 1 << 2,
    UpgradeYard = 1 << 3,
    UpgradeCharacter = 1 << 4,
    DoubleCoins = 1 << 5,
    RetryDailyContest = 1 << 6,
    RewardedVideo = 1 << 7,
    RewardChest = 1 << 8,
    LootboxInfoFree = 1 << 9,
    LootboxInfoPremium = 1 << 10,
    LootboxInfoStore = 1 << 11,
    StartWithPowerup = 1 << 12,
    UpdateBannerPromo = 1 << 13,
    RouletteInfo = 1 << 14,
    RouletteInfoTokens = 1 << 15,
    LootboxInfoTokens = 1 << 16,
};
FLAGS_ENUM(AdLabelButtons);

} // namespace Korvalen::Brisklane
