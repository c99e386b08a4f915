#pragma once

#include "engine/core/Task.h"
#include "engine/core/time/DateTime.h"
#include "foundation/json/JsonRecord.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {

class IDownloadManager;
struct CinemaVideoConfiguration;

/// The cinema's three slots.
enum class CinemaVideoPlacement { Top, Left, Right };

/// What the cinema showed last on this device: a video for each slot, and when it was last opened.
struct CinemaLocalConfiguration {
    std::shared_ptr<CinemaVideoConfiguration> TopVideoConfiguration;
    std::shared_ptr<CinemaVideoConfiguration> LeftVideoConfiguration;
    std::shared_ptr<CinemaVideoConfiguration> RightVideoConfiguration;
    int TopIndex = -1;
    int LeftIndex = -1;
    int RightIndex = -1;
    Json::Text TopPlayerId;
    Json::Text LeftPlayerId;
    Json::Text RightPlayerId;
    Json::Text VideoGalleryUrl;
    int VideoRewardTimeInSeconds = 30;
    /// ISO 8601; absent is the earliest date.
    Json::Text LastOpenDay;
    JSON_RECORD(CinemaLocalConfiguration);

    DateTime LastOpenDayTime() const;
};

struct CinemaWatchedVideoData {
    bool TopWatched = false;
    bool LeftWatched = false;
    bool RightWatched = false;
    JSON_RECORD(CinemaWatchedVideoData);
};

/// What the platform reports when a full-screen video closes.
struct FullScreenVideoCloseData {
    int TotalVideoPlayTime = 0;
    int UniqueSeconds = 0;
    Json::Text ExitReason;
    JSON_RECORD(FullScreenVideoCloseData);
};

struct CinemaDebugInfoData {
    JSON_RECORD(CinemaDebugInfoData);
};

/// Fetches the cinema's preview pictures into the download cache; an address that fails is kept for a retry.
class CinemaVideoGalleryManager {
public:
    explicit CinemaVideoGalleryManager(IDownloadManager& downloadManager) : _downloadManager(downloadManager) {}

    Engine::Task<> DownloadFileAsync(std::string url);
    const std::vector<std::string>& DownloadFileRetryUrls() const { return _downloadFileRetryUrls; }

private:
    IDownloadManager& _downloadManager;
    std::vector<std::string> _downloadFileRetryUrls;
};

} // namespace Korvalen::Enterprise
