#pragma once

#include "platform/native/NativePlugin.h"

namespace Korvalen::Enterprise {

/// Banner and interstitial ads.
class IAdPlugin {
public:
    Event<bool> OnAdsEnabledChanged;
    /// True when an interstitial has loaded, false when one was closed.
    Event<bool> OnInterstitialAdStatusChanged;
    Event<const std::string&> OnOfflineBannerAdClicked;
    /// In pixels.
    Event<int> OnBannerAdHeightChanged;
    Event<int> OnBannerAdWidthChanged;

    virtual ~IAdPlugin() = default;

    /// False once the player has paid to remove ads.
    virtual bool AdsEnabled() = 0;
    virtual void SetBannerAdVisible(bool visible) = 0;
    virtual void SetBannerAdPosition(int position) = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd() = 0;
};

class AdPlugin : public NativePlugin, public IAdPlugin {
public:
    AdPlugin();

    bool AdsEnabled() override;
    void SetBannerAdVisible(bool visible) override { Call("setBannerAdVisible", {visible}); }
    void SetBannerAdPosition(int position) override { Call("setBannerAdPosition", {position}); }
    void LoadInterstitialAd() override { Call("loadInterstitialAd"); }
    void ShowInterstitialAd() override { Call("showInterstitialAd"); }

private:
    std::optional<bool> _adsEnabled;
};

/// Rewarded videos.
class IVideoAdPlugin {
public:
    Event<> OnRewardedAdLoaded;
    /// A JSON object with "result", "reward" and "adProvider".
    Event<const std::string&> OnRewardedAdClosed;

    virtual ~IVideoAdPlugin() = default;

    virtual void LoadRewardedAd() = 0;
    virtual void ShowRewardedAd() = 0;
};

class VideoAdPlugin : public NativePlugin, public IVideoAdPlugin {
public:
    VideoAdPlugin();

    void LoadRewardedAd() override { Call("loadRewardedAd"); }
    void ShowRewardedAd() override { Call("showRewardedAd"); }
};

} // namespace Korvalen::Enterprise
