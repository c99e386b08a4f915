#pragma once

#include "foundation/json/JsonRecord.h"

namespace Korvalen::Brisklane::Config {

/// Vault prices, and crack times in seconds, none where the game's own stand.
struct VaultSettings {
    int Price = 0;
    int PremiumVaultPrice = 0;
    int SpeedUpPrice = 0;
    int ProbabilityPerVault = 0;
    int ProbabilityPerMin = 0;
    std::optional<double> FreeVaultCrackTime;
    std::optional<double> FreeVaultCrackTimePaidUsers;
    std::optional<double> VaultCrackTime;

    JSON_RECORD(VaultSettings);
};

/// The video that opens a cracking vault.
struct VaultConfiguration {
    float VaultOpenTimeLeft = 0; // fraction of the crack time
    int NumberOfVaultsOpened = 0;
    int DailyCap = 0;
    int CooldownTime = 0;

    JSON_RECORD(VaultConfiguration);
};

/// The video that upgrades a character's power-up.
struct CharacterConfig {
    int MaximumUpgradeIndex = 0;
    int UpgradeCostIndex = 0;
    int DailyCap = 0;
    int CooldownTime = 0;

    JSON_RECORD(CharacterConfig);
};

/// The video that upgrades a yard element.
struct YardConfig {
    int MinimumDiamondsSpent = 0;
    int MinimumGoldBarSpent = 0;
    int SuccessiveVideoBlock = 0;
    int CooldownBetweenVideoBlocks = 0;
    int DailyCap = 0;
    int CooldownTime = 0;

    JSON_RECORD(YardConfig);
};

/// Balances above which the yard video is not offered; a ratio of 0 switches its test off.
struct BuildingConfig {
    float MaximumBalanceRatioGoldBars = 0;
    float MaximumBalanceRatioGoldBarsDynamites = 0;
    float MinimumDynamiteBalance = 0;
    float MaximumBalanceRatioDiamonds = 0;

    JSON_RECORD(BuildingConfig);
};

/// A dynamite price that replaces the store purchase of a pack.
struct BuildAndUnlockPrice {
    Json::Text Id;
    int Price = 0;

    JSON_RECORD(BuildAndUnlockPrice);
};

/// A promotional banner for a yard; no feature reads it.
struct BuilderBannerConfiguration {
    Json::Text YardId;
    Json::Text ImageUrl;
    Json::Text AppId;
    Json::Text ImpressionUrl;
    Json::Text ClickUrl;
    Json::Text ActionUrl;

    JSON_RECORD(BuilderBannerConfiguration);
};

} // namespace Korvalen::Brisklane::Config
