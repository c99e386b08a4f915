#pragma once

#include "promo/banner/INotificationBanner.h"

#include <memory>

namespace Korvalen::Enterprise {

class IAppTiming;
class IDownloadManager;
class IPreferences;
struct NotificationBannerConfiguration;

/// A changed privacy policy, announced once for each time stamp that the configuration gives, unless it is forced.
class PrivacyPolicyBanner : public INotificationBanner {
public:
    static constexpr const char* ShownTimeKey = "PrivacyPolicyBanner-shown-time";

    PrivacyPolicyBanner(std::shared_ptr<NotificationBannerConfiguration> configuration, IAppTiming& appTiming,
                        IDownloadManager& downloadManager, IPreferences& preferences);

    bool IsValid() const override;
    std::string GetNotificationBannerType() const override { return "privacypolicy"; }
    Engine::Bytes GetImageData() const override { return _image; }
    void Init() override;
    void SetShown() override;
    int GetDisplayDuration() const override;
    void HandleClickAction() override;
    bool IsShown() const override { return _shown; }

private:
    std::shared_ptr<NotificationBannerConfiguration> _configuration;
    IDownloadManager& _downloadManager;
    IPreferences& _preferences;
    /// Unix milliseconds of the announcement shown last.
    int64_t _lastShowTimeTimestamp = 0;
    bool _shown = false;
    Engine::Bytes _image;
};

} // namespace Korvalen::Enterprise
