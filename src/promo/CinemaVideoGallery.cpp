/*
 * Maps the cinema's stored state, its watched flags and the report of a closed full-screen video
 * to JSON keys, and downloads preview pictures. A download goes through the shared download
 * manager under a byte limit and a time limit. A failure ends in the retry list instead of
 * reaching the awaiting caller.
 */
#include "promo/CinemaVideoGallery.h"
#include "foundation/json/OutsideForms.h"

#include "backend/config/CommonBackendConfiguration.h"
#include "backend/net/IDownloadManager.h"
#include "engine/core/Enum.h"
#include "engine/render/PictureBound.h"
#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise {
namespace {

/// A preview picture fills a third of the cinema's wall at most.
constexpr size_t MaxPreviewBytes = 5'000'000;

} // namespace

DESCRIBE_ENUM(CinemaVideoPlacement, Top, Left, Right);

// The key texts are the stored format: a member can be renamed freely, but a changed key no longer
// finds the values saved under the old one.
JSON_KEYS(CinemaLocalConfiguration) {
    keys.Add("topVc", &CinemaLocalConfiguration::TopVideoConfiguration);
    keys.Add("leftVc", &CinemaLocalConfiguration::LeftVideoConfiguration);
    keys.Add("rightVc", &CinemaLocalConfiguration::RightVideoConfiguration);
    // The three indices start at -1 in the struct, so a stored one may be negative.
    keys.AddAs<Json::Signed>("topIdx", &CinemaLocalConfiguration::TopIndex);
    keys.AddAs<Json::Signed>("leftIdx", &CinemaLocalConfiguration::LeftIndex);
    keys.AddAs<Json::Signed>("rightIdx", &CinemaLocalConfiguration::RightIndex);
    keys.Add("topPid", &CinemaLocalConfiguration::TopPlayerId);
    keys.Add("leftPid", &CinemaLocalConfiguration::LeftPlayerId);
    keys.Add("rightPid", &CinemaLocalConfiguration::RightPlayerId);
    keys.Add("vgu", &CinemaLocalConfiguration::VideoGalleryUrl);
    // A cinema not stored before plays half a minute of a video for its reward.
    keys.AddAs<Json::IfAbsent<30>::Amount>("vRT", &CinemaLocalConfiguration::VideoRewardTimeInSeconds);
    keys.Add("lod", &CinemaLocalConfiguration::LastOpenDay);
}

JSON_KEYS(CinemaWatchedVideoData) {
    keys.Add("topWatched", &CinemaWatchedVideoData::TopWatched);
    keys.Add("leftWatched", &CinemaWatchedVideoData::LeftWatched);
    keys.Add("rightWatched", &CinemaWatchedVideoData::RightWatched);
}

JSON_KEYS(FullScreenVideoCloseData) {
    keys.AddAs<Json::Signed>("totalVideoPlayTime", &FullScreenVideoCloseData::TotalVideoPlayTime);
    keys.AddAs<Json::Signed>("uniqueVideoSecondsPlayed", &FullScreenVideoCloseData::UniqueSeconds);
    keys.Add("exitReason", &FullScreenVideoCloseData::ExitReason);
}

JSON_KEYS(CinemaDebugInfoData) {}

// Both an absent text and one that does not parse give the earliest date, so a damaged value reads
// as a cinema never opened.
DateTime CinemaLocalConfiguration::LastOpenDayTime() const {
    return LastOpenDay ? DateTime::TryParse(*LastOpenDay).value_or(DateTime::MinValue()) : DateTime::MinValue();
}

// The address is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone.
Engine::Task<> CinemaVideoGalleryManager::DownloadFileAsync(std::string url) {
    try {
        co_await _downloadManager.DownloadFileWithoutRead(url, false, {}, MaxPreviewBytes, Engine::PictureFetchTime);
    } catch (const Engine::CancelledError&) {
    } catch (const std::exception&) {
        // A cancelled download is caught before this and not kept. An address that fails twice is
        // listed twice.
        _downloadFileRetryUrls.push_back(url);
    }
}

} // namespace Korvalen::Enterprise
