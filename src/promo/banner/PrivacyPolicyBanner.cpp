/*
 * Announces a privacy policy by a picture that must be on disk and decoded before the banner
 * counts as valid. The manager asks IsValid repeatedly; the first call that gets past the cache
 * and time stamp tests starts the decoding, and later calls find the result in `_picture`.
 * SetShown stores the announcement's time stamp in the preferences, so the same announcement is
 * not valid again unless it is forced.
 */
#include "promo/banner/PrivacyPolicyBanner.h"

#include "backend/config/CommonBackendConfiguration.h"
#include "backend/net/IDownloadManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/timing/AppTiming.h"
#include "engine/core/Log.h"
#include "engine/render/PictureBound.h"
#include "engine/render/Texture.h"
#include "platform/native/AppPlugin.h"

namespace Korvalen::Enterprise {

namespace {

/// Home shows the banner 880 units wide and 220 high, some 990x250 pixels on a 1080x2400 screen.
constexpr Engine::PictureBound Bound{
    .MaxSide = 2048, .MaxPixels = 2048 * 512, .MaxFileBytes = PrivacyPolicyBanner::MaxPictureBytes};

} // namespace

// Without a stored time the first start of the app stands in, so a new player is not told of older
// changes: with a first start at 1000, a stamp of 900 is passed over and one of 1100 is shown.
PrivacyPolicyBanner::PrivacyPolicyBanner(std::shared_ptr<NotificationBannerConfiguration> configuration,
                                         IAppTiming& appTiming, IDownloadManager& downloadManager,
                                         IPreferences& preferences)
    : _configuration(std::move(configuration)), _downloadManager(downloadManager), _preferences(preferences),
      _lastShowTimeTimestamp(preferences.GetLong(ShownTimeKey, appTiming.FirstStartTime().ToUnixMilliseconds())) {}

bool PrivacyPolicyBanner::IsValid() const {
    const std::string& picture = Json::OrEmpty(_configuration->CreativeUrl);
    if (picture.empty() || !_downloadManager.IsFileCachedOnDisk(picture)) return false;
    if (!_configuration->ForceShow && _lastShowTimeTimestamp >= _configuration->TimeStamp) return false;
    // The exchange returns the old flag, so the reading starts once per banner. While it runs, and
    // for good if it fails, `_picture` is null and the banner is not valid.
    if (!std::exchange(_isPictureAsked, true)) _reading = ReadPicture();
    return _picture != nullptr;
}

Engine::Task<> PrivacyPolicyBanner::ReadPicture() const {
    if (co_await DecodeCachedPicture()) co_return;
    try {
        co_await _downloadManager.DownloadFileWithoutRead(Json::OrEmpty(_configuration->CreativeUrl), true, {},
                                                          MaxPictureBytes, Engine::PictureFetchTime);
    } catch (const Engine::Error&) {
        co_return;
    }
    co_await DecodeCachedPicture();
}

Engine::Task<bool> PrivacyPolicyBanner::DecodeCachedPicture() const {
    // A copy, because the address is needed again after the wait for the worker.
    const std::string url = Json::OrEmpty(_configuration->CreativeUrl);
    std::optional<Engine::Bytes> bytes = _downloadManager.CheckAndLoadFileFromDisk(url, MaxPictureBytes);
    Engine::PictureBound bound = Bound;
    // SVG is accepted only for an address that the download manager counts as its own; the shared
    // `Bound` stays unchanged.
    bound.TakesSvg = _downloadManager.IsOwnFile(url);
    Engine::BoundedPicture decoded =
        bytes ? co_await Engine::DecodeOnWorker(std::move(*bytes), bound)
              : Engine::BoundedPicture{.Refusal =
                                           fmt::format("its file cannot be read within {} bytes", MaxPictureBytes)};
    if (!decoded.Pixels) {
        Engine::Log::Warning(fmt::format("The privacy banner's picture {} is refused: {}", url, decoded.Refusal));
        co_return false;
    }
    _picture = std::make_shared<Engine::Texture>(std::move(*decoded.Pixels));
    co_return true;
}

void PrivacyPolicyBanner::Init() {
    // Reads the file anew for GetImageData, since the decoding moved its own bytes away. An
    // unreadable file leaves the image empty.
    _image = _downloadManager.CheckAndLoadFileFromDisk(Json::OrEmpty(_configuration->CreativeUrl), MaxPictureBytes)
                 .value_or(Engine::Bytes{});
}

void PrivacyPolicyBanner::SetShown() {
    // The announcement's stamp, not the present time: if one stamped 1000 is shown at 5000, a
    // later one stamped 2000 still counts as new.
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
