#pragma once

#include "engine/core/Task.h"
#include "promo/banner/INotificationBanner.h"

#include <memory>

namespace Korvalen::Enterprise {

class IAppTiming;
class IDownloadManager;
class IPreferences;
struct NotificationBannerConfiguration;

/// A changed privacy policy, announced once for each time stamp that the configuration gives, unless it is forced.
/// Its picture is decoded on a worker the first time that it would be shown.
class PrivacyPolicyBanner : public INotificationBanner, public Engine::Trackable {
public:
    static constexpr const char* ShownTimeKey = "PrivacyPolicyBanner-shown-time";
    /// The most that the banner's picture may take, as a file and as a download.
    static constexpr size_t MaxPictureBytes = 5'000'000;

    PrivacyPolicyBanner(std::shared_ptr<NotificationBannerConfiguration> configuration, IAppTiming& appTiming,
                        IDownloadManager& downloadManager, IPreferences& preferences);

    bool IsValid() const override;
    std::string GetNotificationBannerType() const override { return "privacypolicy"; }
    Engine::Bytes GetImageData() const override { return _image; }
    std::shared_ptr<Engine::Texture> GetPicture() const override { return _picture; }
    void Init() override;
    void SetShown() override;
    int GetDisplayDuration() const override;
    void HandleClickAction() override;
    bool IsShown() const override { return _shown; }

private:
    /// Once; a cached picture that does not decode is downloaded again, once, in case the server has mended it.
    Engine::Task<> ReadPicture() const;
    Engine::Task<bool> DecodeCachedPicture() const;

    std::shared_ptr<NotificationBannerConfiguration> _configuration;
    IDownloadManager& _downloadManager;
    IPreferences& _preferences;
    /// Unix milliseconds of the announcement shown last.
    int64_t _lastShowTimeTimestamp = 0;
    bool _shown = false;
    Engine::Bytes _image;
    mutable std::shared_ptr<Engine::Texture> _picture;
    mutable Engine::Task<> _reading;
    mutable bool _isPictureAsked = false;
};

} // namespace Korvalen::Enterprise
