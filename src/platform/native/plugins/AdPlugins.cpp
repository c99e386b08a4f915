/*
 * Turns messages from the native ad manager into events for banner, interstitial and rewarded ads,
 * keeping only the ads-enabled flag as state.
 */
#include "platform/native/plugins/AdPlugins.h"

namespace Korvalen::Enterprise {

AdPlugin::AdPlugin() : NativePlugin("getAdManager") {
    Handle("_OnAdsEnabled", [this](const std::string& flag) {
        // Stored before raising, so a listener that calls AdsEnabled sees the new value.
        _adsEnabled = IsTrue(flag);
        OnAdsEnabledChanged.Raise(IsTrue(flag));
    });
    Handle("_OnInterstitialAdLoaded", [this](const std::string&) { OnInterstitialAdStatusChanged.Raise(true); });
    Handle("_OnInterstitialAdClosed", [this](const std::string&) { OnInterstitialAdStatusChanged.Raise(false); });
    Relay("_SetBannerAdHeight", OnBannerAdHeightChanged);
    Relay("_SetBannerAdWidth", OnBannerAdWidthChanged);
    Relay("_OnOfflineBannerAdClicked", OnOfflineBannerAdClicked);
}

bool AdPlugin::AdsEnabled() {
    // Asks the native side only while neither a message nor an earlier call has filled the cache.
    if (!_adsEnabled) _adsEnabled = Call<bool>("isAdsEnabled");
    return *_adsEnabled;
}

VideoAdPlugin::VideoAdPlugin() : NativePlugin("getAdManager") {
    Relay("_OnRewardedAdLoaded", OnRewardedAdLoaded);
    Relay("_OnRewardedAdClosed", OnRewardedAdClosed);
}

} // namespace Korvalen::Enterprise
