/*
 * Binds an older interstitial and pop-up configuration to its JSON keys. The root record has two
 * branches: one leads to the ad timing and the campaigns, the other, through Ext, to the general
 * pop-up rules and the single pop-ups. Several keys recur in different tables with different
 * meanings, so a key makes sense only together with its record.
 */
#include "backend/config/legacy/ObsoleteInterstitialConfiguration.h"
#include "foundation/json/OutsideForms.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise::ObsoleteCommon::Ads {

JSON_KEYS(InterstitialTransition) {
    keys.Add("f", &InterstitialTransition::FromStateName);
    keys.Add("t", &InterstitialTransition::ToStateName);
}

JSON_KEYS(AdConfiguration) {
    keys.AddAs<Json::Signed>("iTs", &AdConfiguration::Timeouts);
    keys.AddAs<Json::Signed>("iPTs", &AdConfiguration::PreloadTimeouts);
    keys.AddAs<Json::Amount>("fIPT", &AdConfiguration::FirstAdPrepareTimeout);
    keys.AddAs<Json::Amount>("fIPSS", &AdConfiguration::FirstAdPrepareSkippedSessions);
    keys.Add("iSTs", &AdConfiguration::InterstitialTransitions);
}

// Limits and running state share this record, so a campaign that is written out carries both.
JSON_KEYS(Campaign) {
    keys.Add("adId", &Campaign::AdId);
    keys.Add("actionUrl", &Campaign::ActionUrl);
    keys.Add("impUrl", &Campaign::ImpressionUrl);
    keys.Add("cU", &Campaign::ClickUrl);
    keys.Add("previewUrl", &Campaign::PreviewUrl);
    // Despite its key this is the limit on impressions; the running number is under "impressions"
    // below.
    keys.AddAs<Json::Amount>("impCount", &Campaign::ImpressionLimit);
    keys.AddAs<Json::Signed>("expirationTime", &Campaign::ExpirationTime);
    keys.Add("appId", &Campaign::AppId);
    keys.AddAs<Json::Signed>("firstPresentedToUserTime", &Campaign::FirstPresentedToUserTime);
    keys.AddAs<Json::Signed>("impressions", &Campaign::Impressions);
    keys.Add("wasPresentedToUser", &Campaign::WasPresentedToUser);
    keys.AddAs<Json::Amount>("sequence", &Campaign::SequenceTimeout);
    keys.AddAs<Json::Amount>("aHT", &Campaign::AutoHideTimeout);
    // Not to be confused with "type" below, which fills DreamingOfType.
    keys.Add("t", &Campaign::Type);
    keys.AddAs<Json::Signed>("userWatchCount", &Campaign::UserWatchCount);
    keys.Add("aUCS", &Campaign::ActionUrlChildSafe);
    keys.Add("type", &Campaign::DreamingOfType);
}

JSON_KEYS(Ad) {
    keys.Add("aC", &Ad::AdConfiguration);
    keys.Add("adDreamingOf", &Ad::AdDreamingOf);
    keys.Add("adSAPromo", &Ad::AdSAPromo);
    keys.Add("updateBanner", &Ad::UpdateBanner);
}

// The keys "sSWD", "sL" and "mSWD" also occur in MasterPopUpBEConfig, but there an absent key is
// given 0 explicitly, while this table names no such value. The two priority lists exist only
// here.
JSON_KEYS(PopUpConfig) {
    keys.AddAs<Json::Amount>("sSWD", &PopUpConfig::StartSessionTimeWindowDuration);
    keys.AddAs<Json::Amount>("sL", &PopUpConfig::StartSessionPopUpCountLimit);
    keys.Add("sPL", &PopUpConfig::StartSessionPopUpPriorityList);
    keys.AddAs<Json::Amount>("mSWD", &PopUpConfig::MidSessionTimeWindowDuration);
    keys.Add("mPL", &PopUpConfig::MidSessionPopUpPriorityList);
}

JSON_KEYS(Transition) {
    keys.Add("f", &Transition::FromScreenId);
    keys.Add("t", &Transition::ToScreenId);
}

// Uses the same keys as PopUpBEConfig, except that it has no "pSTSIds" for prohibited transitions.
// A change to the meaning of a shared key concerns both tables.
JSON_KEYS(PopUp) {
    keys.Add("id", &PopUp::Id);
    keys.AddAs<Json::Amount>("fSSD", &PopUp::FirstStartSilenceDuration);
    keys.AddAs<Json::Amount>("fSSSC", &PopUp::FirstStartSilenceSessionCount);
    // The first letter separates the pairs: "pSSD" and "pLSSD" delay preparing a pop-up, "sSSD"
    // and "sLSSD" delay showing it. Within a pair, the first goes by the session and the second,
    // with its L, by the last show.
    keys.AddAs<Json::Amount>("pSSD", &PopUp::PrepareSessionSilenceDuration);
    keys.AddAs<Json::Amount>("pLSSD", &PopUp::PrepareLastShowSilenceDuration);
    keys.AddAs<Json::Amount>("sSSD", &PopUp::ShowSessionSilenceDuration);
    keys.AddAs<Json::Amount>("sLSSD", &PopUp::ShowLastShowSilenceDuration);
    keys.Add("sTSIds", &PopUp::ShowScreenTransitions);
    keys.AddAs<Json::Signed>("dC", &PopUp::DailyCap);
    keys.AddAs<Json::Signed>("fSC", &PopUp::FirstStartCap);
    keys.AddAs<Json::Signed>("aUC", &PopUp::AppUpdateCap);
    keys.AddAs<Json::Amount>("lSSSC", &PopUp::LastShowSilenceSessionCount);
}

JSON_KEYS(Ext) {
    keys.Add("pUC", &Ext::PopUpConfig);
    keys.Add("ps", &Ext::PopUps);
}

JSON_KEYS(ObsoleteInterstitialConfiguration) {
    keys.Add("ad", &ObsoleteInterstitialConfiguration::ad);
    keys.Add("ext", &ObsoleteInterstitialConfiguration::Ext);
}

} // namespace Korvalen::Enterprise::ObsoleteCommon::Ads
