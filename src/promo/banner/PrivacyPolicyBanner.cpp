#include "promo/banner/PrivacyPolicyBanner.h"

#include "backend/config/CommonBackendConfiguration.h"
#include "backend/net/IDownloadManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/timing/AppTiming.h"
#include "platform/native/AppPlugin.h"

namespace Korvalen::Enterprise {

PrivacyPolicyBanner::PrivacyPolicyBanner(std::shared_ptr<NotificationBannerConfiguration> configuration,
                                         IAppTiming& appTiming, IDownloadManager& downloadManager,
                                         IPreferences& preferences)
    : _configuration(std::move(configuration)), _downloadManager(downloadManager), _preferences(preferences),
      _lastShowTimeTimestamp(preferences.GetLong(ShownTimeKey, appTiming.FirstStartTime().ToUnixMilliseconds())) {}

bool PrivacyPolicyBanner::IsValid() const {
    const std::string& picture = Json::OrEmpty(_configuration->CreativeUrl);
    if (picture.empty() || !_downloadManager.IsFileCachedOnDisk(picture)) return false;
    return _configuration->ForceShow || _lastShowTimeTimestamp < _configuration->TimeStamp;
}

void PrivacyPolicyBanner::Init() {
    _image =
        _downloadManager.CheckAndLoadFileFromDisk(Json::OrEmpty(_configuration->CreativeUrl)).value_or(Engine::Bytes{});
}

void PrivacyPolicyBanner::SetShown() {
    _lastShowTimeTimestamp = _configuration->TimeStamp;
    _preferences.Set(ShownTimeKey, _lastShowTimeTimestamp);
    _preferences.Save();
    _shown = true;
}

int PrivacyPolicyBanner::GetDisplayDuration() const {
    return _configuration->DisplayDuration;
}

void PrivacyPolicyBanner::HandleClickAction() {
    AppPlugin::ResolveAndOpenUrl(Json::OrEmpty(_configuration->ActionUrl));
}

} // namespace Korvalen::Enterprise
