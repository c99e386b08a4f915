#include "backend/config/legacy/ObsoleteInterstitialConfiguration.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise::ObsoleteCommon::Ads {

JSON_KEYS(InterstitialTransition) {
    keys.Add("f", &InterstitialTransition::FromStateName);
    keys.Add("t", &InterstitialTransition::ToStateName);
}

JSON_KEYS(AdConfiguration) {
    keys.Add("iTs", &AdConfiguration::Timeouts);
    keys.Add("iPTs", &AdConfiguration::PreloadTimeouts);
    keys.Add("fIPT", &AdConfiguration::FirstAdPrepareTimeout);
    keys.Add("fIPSS", &AdConfiguration::FirstAdPrepareSkippedSessions);
    keys.Add("iSTs", &AdConfiguration::InterstitialTransitions);
}

JSON_KEYS(Campaign) {
    keys.Add("adId", &Campaign::AdId);
    keys.Add("actionUrl", &Campaign::ActionUrl);
    keys.Add("impUrl", &Campaign::ImpressionUrl);
    keys.Add("cU", &Campaign::ClickUrl);
    keys.Add("previewUrl", &Campaign::PreviewUrl);
    keys.Add("impCount", &Campaign::ImpressionLimit);
    keys.Add("expirationTime", &Campaign::ExpirationTime);
    keys.Add("appId", &Campaign::AppId);
    keys.Add("firstPresentedToUserTime", &Campaign::FirstPresentedToUserTime);
    keys.Add("impressions", &Campaign::Impressions);
    keys.Add("wasPresentedToUser", &Campaign::WasPresentedToUser);
    keys.Add("sequence", &Campaign::SequenceTimeout);
    keys.Add("aHT", &Campaign::AutoHideTimeout);
    keys.Add("t", &Campaign::Type);
    keys.Add("userWatchCount", &Campaign::UserWatchCount);
    keys.Add("aUCS", &Campaign::ActionUrlChildSafe);
    keys.Add("type", &Campaign::DreamingOfType);
}

JSON_KEYS(Ad) {
    keys.Add("aC", &Ad::AdConfiguration);
    keys.Add("adDreamingOf", &Ad::AdDreamingOf);
    keys.Add("adSAPromo", &Ad::AdSAPromo);
    keys.Add("updateBanner", &Ad::UpdateBanner);
}

JSON_KEYS(PopUpConfig) {
    keys.Add("sSWD", &PopUpConfig::StartSessionTimeWindowDuration);
    keys.Add("sL", &PopUpConfig::StartSessionPopUpCountLimit);
    keys.Add("sPL", &PopUpConfig::StartSessionPopUpPriorityList);
    keys.Add("mSWD", &PopUpConfig::MidSessionTimeWindowDuration);
    keys.Add("mPL", &PopUpConfig::MidSessionPopUpPriorityList);
}

JSON_KEYS(Transition) {
    keys.Add("f", &Transition::FromScreenId);
    keys.Add("t", &Transition::ToScreenId);
}

JSON_KEYS(PopUp) {
    keys.Add("id", &PopUp::Id);
    keys.Add("fSSD", &PopUp::FirstStartSilenceDuration);
    keys.Add("fSSSC", &PopUp::FirstStartSilenceSessionCount);
    keys.Add("pSSD", &PopUp::PrepareSessionSilenceDuration);
    keys.Add("pLSSD", &PopUp::PrepareLastShowSilenceDuration);
    keys.Add("sSSD", &PopUp::ShowSessionSilenceDuration);
    keys.Add("sLSSD", &PopUp::ShowLastShowSilenceDuration);
    keys.Add("sTSIds", &PopUp::ShowScreenTransitions);
    keys.Add("dC", &PopUp::DailyCap);
    keys.Add("fSC", &PopUp::FirstStartCap);
    keys.Add("aUC", &PopUp::AppUpdateCap);
    keys.Add("lSSSC", &PopUp::LastShowSilenceSessionCount);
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
