/*
 * Chooses the banner that home may show, counts its time on screen and reports its show, click and
 * close events. A configuration change rebuilds the list and starts the picture's download;
 * GetActiveItem then picks a valid banner and keeps it as the active one until Reset. Shown,
 * StopShowing and ResumeShowing, together with the app's pause and resume, drive one stopwatch
 * made of `_elapsed` and `_runningSince`. OnUpdate reads that stopwatch and ends the banner once
 * its duration has passed. A click, a close and a timeout all finish in Reset, after which
 * GetActiveItem chooses afresh.
 */
#include "promo/banner/NotificationBannerManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "backend/net/IDownloadManager.h"
#include "engine/render/PictureBound.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "promo/banner/PrivacyPolicyBanner.h"

namespace Korvalen::Enterprise {
namespace {

constexpr const char* Group = "notification-banner";

void PostShow(const INotificationBanner& banner) {
    BigQueryEventBuilder::Create(Group, "show").SetP2(banner.GetNotificationBannerType()).Add();
}

void PostClick(const INotificationBanner& banner) {
    BigQueryEventBuilder::Create(Group, "click").SetP2(banner.GetNotificationBannerType()).Add();
}

/// "x" for the close button, "timeout" when its time was up.
void PostClose(const INotificationBanner& banner, const char* closure) {
    BigQueryEventBuilder::Create(Group, "close").SetP1(closure).SetP2(banner.GetNotificationBannerType()).Add();
}

} // namespace

NotificationBannerManager::NotificationBannerManager(IAppTiming& appTiming,
                                                     BackendConfigurationManager& backendConfigurationManager,
                                                     IPreferences& preferences, IDownloadManager& downloadManager)
    : _appTiming(appTiming), _preferences(preferences), _downloadManager(downloadManager) {
    backendConfigurationManager.RegisterAndTriggerConfigurationChanged(
        this, &NotificationBannerManager::OnBackendConfigurationChanged);
    LifecycleEventHandler::RegisterOnPause(this, &NotificationBannerManager::OnPause);
    LifecycleEventHandler::RegisterOnResume(this, &NotificationBannerManager::OnResume);
    LifecycleEventHandler::RegisterOnUpdate(this, &NotificationBannerManager::OnUpdate);
}

NotificationBannerManager::~NotificationBannerManager() = default;

void NotificationBannerManager::OnBackendConfigurationChanged(const CommonBackendConfiguration& configuration) {
    // The active banner has a shared pointer of its own, so clearing the list does not destroy one
    // that is on screen.
    _notificationBanners.clear();
    const auto& compliance = configuration.ComplianceData;
    if (!compliance || !compliance->PrivacyPolicy || !compliance->PrivacyPolicy->NotificationBannerConfiguration)
        return;
    const auto& banner = compliance->PrivacyPolicy->NotificationBannerConfiguration;
    _notificationBanners.push_back(
        std::make_shared<PrivacyPolicyBanner>(banner, _appTiming, _downloadManager, _preferences));
    DownloadFileAsync(Json::OrEmpty(banner->CreativeUrl));
}

// Takes the address by value, since the coroutine may still need it after the caller's string is
// gone. A failed download is queued for OnResume; a cancelled one is dropped.
Engine::Task<> NotificationBannerManager::DownloadFileAsync(std::string url) {
    if (url.empty()) co_return;
    try {
        co_await _downloadManager.DownloadFileWithoutRead(url, false, {}, PrivacyPolicyBanner::MaxPictureBytes,
                                                          Engine::PictureFetchTime);
    } catch (const Engine::CancelledError&) {
    } catch (const std::exception&) {
        _downloadFileRetryUrls.push_back(url);
    }
}

std::shared_ptr<INotificationBanner> NotificationBannerManager::GetActiveItem() {
    if (_activeNotificationBanner && _activeNotificationBanner->IsValid()) return _activeNotificationBanner;
    for (const auto& banner : _notificationBanners) {
        if (!banner->IsValid()) continue;
        _activeNotificationBanner = banner;
        banner->Init();
    }
    // SetShown moves the banner's last shown time stamp up to its own, so an unforced banner stops
    // being valid once shown. It is still returned here until Reset, which lets home bring back a
    // banner that it hid.
    return _activeNotificationBanner;
}

void NotificationBannerManager::Shown() {
    _showingInPause = false;
    ResumeTiming();
    // A banner that comes back after StopShowing goes on counting, but posts no second show event.
    if (!_activeNotificationBanner || _activeNotificationBanner->IsShown()) return;
    _activeNotificationBanner->SetShown();
    PostShow(*_activeNotificationBanner);
}

void NotificationBannerManager::ResumeShowing() {
    _showingInPause = false;
    ResumeTiming();
}

void NotificationBannerManager::StopShowing() {
    _showingInPause = true;
    PauseTiming();
}

void NotificationBannerManager::Clicked() {
    if (!_activeNotificationBanner) return;
    PostClick(*_activeNotificationBanner);
    _activeNotificationBanner->HandleClickAction();
    Reset();
}

void NotificationBannerManager::Closed() {
    if (!_activeNotificationBanner) return;
    PostClose(*_activeNotificationBanner, "x");
    Reset();
}

bool NotificationBannerManager::IsTimed() const {
    return _activeNotificationBanner && _activeNotificationBanner->GetDisplayDuration() >= 1;
}

TimeSpan NotificationBannerManager::DisplayedFor() const {
    // With 4 seconds in `_elapsed` and a stretch begun at 10, a clock reading of 13 gives 4 + 3 =
    // 7 seconds.
    return _elapsed + (_runningSince ? Engine::Clock::Monotonic() - *_runningSince : TimeSpan());
}

void NotificationBannerManager::ResumeTiming() {
    // A call during a running stretch changes nothing: setting the start again would lose the time
    // since it.
    if (IsTimed() && !_runningSince) _runningSince = Engine::Clock::Monotonic();
}

void NotificationBannerManager::PauseTiming() {
    if (!IsTimed() || !_runningSince) return;
    // Has to come before the reset, as DisplayedFor reads the running stretch from
    // `_runningSince`.
    _elapsed = DisplayedFor();
    _runningSince.reset();
}

void NotificationBannerManager::Reset() {
    _elapsed = {};
    _runningSince.reset();
    _activeNotificationBanner = nullptr;
}

void NotificationBannerManager::OnPause() {
    // Leaves `_showingInPause` as it is, so that OnResume can tell a banner on screen from one
    // that home has hidden.
    PauseTiming();
}

void NotificationBannerManager::OnResume() {
    // A banner that home has hidden keeps its time until it is on screen again.
    if (!_showingInPause) ResumeTiming();
    // The list is swapped out first: a download that fails again adds to the new, empty list and
    // not to the one being walked.
    for (std::string& url : std::exchange(_downloadFileRetryUrls, {})) DownloadFileAsync(std::move(url));
}

void NotificationBannerManager::OnUpdate() {
    if (!IsTimed() || _showingInPause) return;
    // Whole seconds, rounded down: with a duration of 5, a count of 5.9 gives 5 and the banner
    // stays; at 6.0 it goes.
    const auto seconds = static_cast<int64_t>(DisplayedFor().TotalSeconds());
    if (seconds <= _activeNotificationBanner->GetDisplayDuration()) return;
    // Keeps the banner alive for PostClose, even if a handler of OnMustHide resets the active one.
    const auto banner = _activeNotificationBanner;
    OnMustHide.Raise();
    PostClose(*banner, "timeout");
    Reset();
}

} // namespace Korvalen::Enterprise
