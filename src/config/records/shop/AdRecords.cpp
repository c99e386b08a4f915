/*
 * Binds the members of the ad records to the short keys of their JSON. RewardedVideoConfig is the
 * root of the video offers and reaches each offer's own record through a shared pointer; the
 * vault, character, yard and building records among them have their key tables with the economy
 * records. The remaining records stand alone, and only the gold bar bounds are checked against
 * each other.
 */
#include "config/records/shop/AdRecords.h"
#include "foundation/json/OutsideForms.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(DoubleBarsConfig) {
    // The two bounds have keys one letter apart: mDbs is the least, mDbas the most. The check
    // below names both keys again as text, so a key changed here must be changed there too.
    keys.AddAs<Json::Amount>("mDbs", &DoubleBarsConfig::MinimumGoldBarsEarned);
    keys.AddAs<Json::Signed>("mDbas", &DoubleBarsConfig::MaximumGoldBarsEarned);
    keys.AddAs<Json::Signed>("dC", &DoubleBarsConfig::DailyCap);
    keys.AddAs<Json::Signed>("c", &DoubleBarsConfig::CooldownTime);
    // A most of -1 is no bound.
    keys.Needs("a least no more than its most", Json::NoMoreThan("mDbs", "mDbas"), [](const DoubleBarsConfig& bars) {
        // A least of 50 passes with a most of 200 or of -1, and fails with 20. A most of 0 is a
        // real bound, which a least of 1 already breaks.
        return bars.MaximumGoldBarsEarned == -1 || bars.MinimumGoldBarsEarned <= bars.MaximumGoldBarsEarned;
    });
}

JSON_KEYS(DailyContestRetryConfiguration) {
    keys.AddAs<Json::Amount>("nRE", &DailyContestRetryConfiguration::NumberRetriesEasy);
    keys.AddAs<Json::Amount>("nRM", &DailyContestRetryConfiguration::NumberRetriesMedium);
    keys.AddAs<Json::Amount>("nRH", &DailyContestRetryConfiguration::NumberRetriesHard);
    keys.AddAs<Json::Amount>("nRS", &DailyContestRetryConfiguration::NumberRetriesSurvival);
    keys.AddAs<Json::Signed>("dC", &DailyContestRetryConfiguration::DailyCap);
    keys.AddAs<Json::Signed>("c", &DailyContestRetryConfiguration::CooldownTime);
}

JSON_KEYS(ContinueRunConfig) {
    keys.AddAs<Json::Signed>("dC", &ContinueRunConfig::DailyCap);
    keys.AddAs<Json::Signed>("c", &ContinueRunConfig::CooldownTime);
}

JSON_KEYS(RewardedVideoConfig) {
    // These pointers start null, so a reader must test an offer's record before it looks at the
    // caps inside.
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
