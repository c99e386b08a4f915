#include "config/records/shop/EconomyRecords.h"

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(VaultSettings) {
    keys.AddAs<Json::Amount>("p", &VaultSettings::Price);
    keys.AddAs<Json::Amount>("pVP", &VaultSettings::PremiumVaultPrice);
    keys.AddAs<Json::Amount>("sUP", &VaultSettings::SpeedUpPrice);
    keys.AddAs<Json::Signed>("pPV", &VaultSettings::ProbabilityPerVault);
    keys.AddAs<Json::Signed>("pPM", &VaultSettings::ProbabilityPerMin);
    // Each time holds a vault back: a minute at least, or the next would open at once, and within thirty days. None
    // sent keeps the game's own; a free vault's time without videos of 0 keeps the one in force, as it always has.
    using CrackTime = Json::Within<60, 30 * 24 * 3600>;
    keys.AddAs<CrackTime::Interval>("fV", &VaultSettings::FreeVaultCrackTime);
    keys.AddAs<CrackTime::IntervalOrZero>("fVPU", &VaultSettings::FreeVaultCrackTimePaidUsers);
    keys.AddAs<CrackTime::Interval>("cT", &VaultSettings::VaultCrackTime);
    // A vault priced 0 would be bought, or opened at once, for nothing.
    keys.Needs("prices of at least 1", [](const VaultSettings& vault) {
        return vault.Price >= 1 && vault.PremiumVaultPrice >= 1 && vault.SpeedUpPrice >= 1;
    });
}

JSON_KEYS(VaultConfiguration) {
    keys.AddAs<Json::Share>("tLT", &VaultConfiguration::VaultOpenTimeLeft);
    keys.AddAs<Json::Amount>("vO", &VaultConfiguration::NumberOfVaultsOpened);
    keys.AddAs<Json::Signed>("dC", &VaultConfiguration::DailyCap);
    keys.AddAs<Json::Signed>("c", &VaultConfiguration::CooldownTime);
}

JSON_KEYS(CharacterConfig) {
    keys.AddAs<Json::Signed>("mU", &CharacterConfig::MaximumUpgradeIndex);
    keys.AddAs<Json::Signed>("uC", &CharacterConfig::UpgradeCostIndex);
    keys.AddAs<Json::Signed>("dC", &CharacterConfig::DailyCap);
    keys.AddAs<Json::Signed>("c", &CharacterConfig::CooldownTime);
}

// The yard videos' thresholds and blocks that the server leaves out are none: every track is offered, and a block of
// none keeps the block that the videos have.
JSON_KEYS(YardConfig) {
    keys.AddAs<Json::IfAbsent<0>::Amount>("dT", &YardConfig::MinimumDiamondsSpent);
    keys.AddAs<Json::IfAbsent<0>::Amount>("gBT", &YardConfig::MinimumGoldBarSpent);
    keys.AddAs<Json::IfAbsent<0>::Amount>("sVB", &YardConfig::SuccessiveVideoBlock);
    keys.AddAs<Json::IfAbsent<0>::Amount>("cBVB", &YardConfig::CooldownBetweenVideoBlocks);
    keys.AddAs<Json::Signed>("dC", &YardConfig::DailyCap);
    keys.AddAs<Json::Signed>("c", &YardConfig::CooldownTime);
}

JSON_KEYS(BuildingConfig) {
    keys.AddAs<Json::Amount>("mBRG", &BuildingConfig::MaximumBalanceRatioGoldBars);
    keys.AddAs<Json::IfAbsent<0>::Amount>("mBRGD", &BuildingConfig::MaximumBalanceRatioGoldBarsDynamites);
    keys.AddAs<Json::IfAbsent<0>::Amount>("mBD", &BuildingConfig::MinimumDynamiteBalance);
    keys.AddAs<Json::Amount>("mBRD", &BuildingConfig::MaximumBalanceRatioDiamonds);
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
