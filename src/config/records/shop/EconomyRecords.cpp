#include "config/records/shop/EconomyRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(VaultSettings) {
    keys.AddAs<Json::Amount>("p", &VaultSettings::Price);
    keys.AddAs<Json::Amount>("pVP", &VaultSettings::PremiumVaultPrice);
    keys.AddAs<Json::Amount>("sUP", &VaultSettings::SpeedUpPrice);
    keys.Add("pPV", &VaultSettings::ProbabilityPerVault);
    keys.Add("pPM", &VaultSettings::ProbabilityPerMin);
    keys.Add("fV", &VaultSettings::FreeVaultCrackTime);
    keys.Add("fVPU", &VaultSettings::FreeVaultCrackTimePaidUsers);
    keys.Add("cT", &VaultSettings::VaultCrackTime);
}

JSON_KEYS(VaultConfiguration) {
    keys.Add("tLT", &VaultConfiguration::VaultOpenTimeLeft);
    keys.Add("vO", &VaultConfiguration::NumberOfVaultsOpened);
    keys.Add("dC", &VaultConfiguration::DailyCap);
    keys.Add("c", &VaultConfiguration::CooldownTime);
}

JSON_KEYS(CharacterConfig) {
    keys.Add("mU", &CharacterConfig::MaximumUpgradeIndex);
    keys.Add("uC", &CharacterConfig::UpgradeCostIndex);
    keys.Add("dC", &CharacterConfig::DailyCap);
    keys.Add("c", &CharacterConfig::CooldownTime);
}

JSON_KEYS(YardConfig) {
    keys.Add("dT", &YardConfig::MinimumDiamondsSpent);
    keys.Add("gBT", &YardConfig::MinimumGoldBarSpent);
    keys.Add("sVB", &YardConfig::SuccessiveVideoBlock);
    keys.Add("cBVB", &YardConfig::CooldownBetweenVideoBlocks);
    keys.Add("dC", &YardConfig::DailyCap);
    keys.Add("c", &YardConfig::CooldownTime);
}

JSON_KEYS(BuildingConfig) {
    keys.Add("mBRG", &BuildingConfig::MaximumBalanceRatioGoldBars);
    keys.Add("mBRGD", &BuildingConfig::MaximumBalanceRatioGoldBarsDynamites);
    keys.Add("mBD", &BuildingConfig::MinimumDynamiteBalance);
    keys.Add("mBRD", &BuildingConfig::MaximumBalanceRatioDiamonds);
}

JSON_KEYS(BuildAndUnlockPrice) {
    keys.Add("id", &BuildAndUnlockPrice::Id);
    keys.AddAs<Json::Amount>("a", &BuildAndUnlockPrice::Price);
}

JSON_KEYS(BuilderBannerConfiguration) {
    keys.Add("yI", &BuilderBannerConfiguration::YardId);
    keys.Add("iU", &BuilderBannerConfiguration::ImageUrl);
    keys.Add("aI", &BuilderBannerConfiguration::AppId);
    keys.Add("imU", &BuilderBannerConfiguration::ImpressionUrl);
    keys.Add("cU", &BuilderBannerConfiguration::ClickUrl);
    keys.Add("aU", &BuilderBannerConfiguration::ActionUrl);
}

} // namespace Korvalen::Brisklane::Config
