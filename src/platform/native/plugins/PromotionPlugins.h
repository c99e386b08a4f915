#pragma once

#include "platform/native/NativePlugin.h"

namespace Korvalen::Enterprise {

/// The game wall's icon ads for other apps.
class ICrossPromoPlugin {
public:
    /// A JSON array of icon ads.
    Event<const std::string&> OnGameWallAdsLoaded;

    virtual ~ICrossPromoPlugin() = default;

    virtual void LoadGameWallIconAds() = 0;
    virtual void ShowGameWallIconAd(const std::string& adId) = 0;
};

class CrossPromoPlugin : public NativePlugin, public ICrossPromoPlugin {
public:
    Event<const std::string&> OnGameWallAdClosed;

    CrossPromoPlugin();

    void LoadGameWallIconAds() override { Call("loadGameWallIconAds"); }
    void ShowGameWallIconAd(const std::string& adId) override { Call("showGameWallIconAd", {adId}); }
};

/// News pages that open by themselves (auto) or from the home screen's button (manual).
class INewsPlugin {
public:
    Event<bool> OnAutoNewsReady;
    Event<const std::string&> OnManualNewsButtonUpdate;
    /// True when it was the manual news that closed.
    Event<bool> OnNewsClosed;
    Event<bool> OnManualNewsReady;

    virtual ~INewsPlugin() = default;

    virtual void InitNews() = 0;
    virtual void OpenManualNews() = 0;
    virtual void OpenAutoNews() = 0;
    virtual void OnManualNewsButtonImpression() = 0;
};

class NewsPlugin : public NativePlugin, public INewsPlugin {
public:
    NewsPlugin();

    void InitNews() override { Call("initNews"); }
    void OpenManualNews() override { Call("openManualNews"); }
    void OpenAutoNews() override { Call("openAutoNews"); }
    void OnManualNewsButtonImpression() override { Call("onManualNewsButtonImpression"); }
};

/// The native video gallery.
class IVideoGalleryPlugin {
public:
    /// Whether the gallery is ready.
    Event<bool> OnStatusChanged;
    Event<const std::string&> OnFullScreenVideoClose;

    virtual ~IVideoGalleryPlugin() = default;

    virtual void OpenVideoGallery(const std::string& url, const std::string& source) = 0;
};

class VideoGalleryPlugin : public NativePlugin, public IVideoGalleryPlugin {
public:
    VideoGalleryPlugin();

    void OpenVideoGallery(const std::string& url, const std::string& source) override {
        Call("openVideoGallery", {url, source});
    }
    void VideoGalleryEnter(const std::string& source) { Call("onEnterVideoGallery", {source}); }
    void VideoGalleryExit() { Call("onExitVideoGallery"); }
};

} // namespace Korvalen::Enterprise
