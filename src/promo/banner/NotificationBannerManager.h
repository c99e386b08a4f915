#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/core/time/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
class IAppTiming;
class IDownloadManager;
class INotificationBanner;
class IPreferences;
struct CommonBackendConfiguration;

/// Decides when the home screen shows a notice, such as a changed privacy policy: it keeps the banners that the
/// configuration announces, fetches their pictures ahead of time, and times the one on screen. Main thread only.
class NotificationBannerManager : public Engine::Trackable {
public:
    /// Raised when the banner's time on screen is up.
    Event<> OnMustHide;

    NotificationBannerManager(IAppTiming& appTiming, BackendConfigurationManager& backendConfigurationManager,
                              IPreferences& preferences, IDownloadManager& downloadManager);
    ~NotificationBannerManager() override;

    /// None when no banner is due.
    std::shared_ptr<INotificationBanner> GetActiveItem();
    void Shown();
    void ResumeShowing();
    void Clicked();
    void Closed();
    /// The home screen hid the banner for now; it comes back, with its time so far, when home asks again.
    void StopShowing();
    void OnBackendConfigurationChanged(const CommonBackendConfiguration& configuration);

    /// How long the active banner has been on screen.
    TimeSpan DisplayedFor() const;

private:
    Engine::Task<> DownloadFileAsync(std::string url);
    bool IsTimed() const;
    void ResumeTiming();
    void PauseTiming();
    void Reset();
    void OnPause();
    void OnResume();
    void OnUpdate();

    IAppTiming& _appTiming;
    IPreferences& _preferences;
    IDownloadManager& _downloadManager;
    std::vector<std::shared_ptr<INotificationBanner>> _notificationBanners;
    std::shared_ptr<INotificationBanner> _activeNotificationBanner;
    /// On the monotonic clock: the time counted so far, and when the running stretch began.
    TimeSpan _elapsed;
    std::optional<TimeSpan> _runningSince;
    bool _showingInPause = false;
    std::vector<std::string> _downloadFileRetryUrls;
};

} // namespace Korvalen::Enterprise
