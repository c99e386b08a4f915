#include "config/records/shop/AdRecords.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(DoubleBarsConfig) {
    keys.Add("mDbs", &DoubleBarsConfig::MinimumGoldBarsEarned);
    keys.Add("mDbas", &DoubleBarsConfig::MaximumGoldBarsEarned);
    keys.Add("dC", &DoubleBarsConfig::DailyCap);
    keys.Add("c", &DoubleBarsConfig::CooldownTime);
}

JSON_KEYS(DailyContestRetryConfiguration) {
    keys.Add("nRE", &DailyContestRetryConfiguration::NumberRetriesEasy);
    keys.Add("nRM", &DailyContestRetryConfiguration::NumberRetriesMedium);
    keys.Add("nRH", &DailyContestRetryConfiguration::NumberRetriesHard);
    keys.Add("nRS", &DailyContestRetryConfiguration::NumberRetriesSurvival);
    keys.Add("dC", &DailyContestRetryConfiguration::DailyCap);
    keys.Add("c", &DailyContestRetryConfiguration::CooldownTime);
}

JSON_KEYS(ContinueRunConfig) {
    keys.Add("dC", &ContinueRunConfig::DailyCap);
    keys.Add("c", &ContinueRunConfig::CooldownTime);
}

JSON_KEYS(RewardedVideoConfig) {
    keys.Add("vC", &RewardedVideoConfig::VaultConfiguration);
    keys.Add("fVUE", &RewardedVideoConfig::FreeVaultUnlockEnabled);
    keys.Add("cC", &RewardedVideoConfig::CharacterConfig);
    keys.Add("yC", &RewardedVideoConfig::YardConfig);
    keys.Add("bVC", &RewardedVideoConfig::BuildingConfig);
    keys.Add("dBC", &RewardedVideoConfig::DoubleBarsConfig);
    keys.Add("pRRC", &RewardedVideoConfig::DailyContestRetryConfiguration);
    keys.Add("cRC", &RewardedVideoConfig::ContinueRunConfig);
}

JSON_KEYS(AdPlacementConfig) {
    keys.Add("pId", &AdPlacementConfig::PlacementId);
    keys.Add("lT", &AdPlacementConfig::Label);
}

JSON_KEYS(GoogleImmersiveAdsConfig) {
    keys.Add("aPs", &GoogleImmersiveAdsConfig::AllowedPositions);
}

JSON_KEYS(RemoveAdsConfig) {
    keys.Add("iIE", &RemoveAdsConfig::IsEnabled);
}

JSON_KEYS(RunnerBannerBackendConfig) {
    keys.Add("aOAD", &RunnerBannerBackendConfig::AllowOnAllDevices);
    keys.Add("sBOB", &RunnerBannerBackendConfig::ShowBannerOnBottom);
}

} // namespace Korvalen::Brisklane::Config
