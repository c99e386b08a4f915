#pragma once

#include "engine/core/time/DateTime.h"
#include "player/record/EntityRepository.h"
#include "player/record/LocalEntityTypes.h"

namespace Korvalen::Brisklane {

struct AssetBundleEntity : BaseEntity {
    int NumberOfManualDownloads = 0;

    JSON_RECORD(AssetBundleEntity);
};

/// How often the player has asked for each asset bundle.
class AssetBundleRepository : public BaseUserPrefsRepository<AssetBundleEntity> {
public:
    std::string CollectionName() const override { return "AssetBundle"; }

    /// Gives the new count.
    int IncreaseNumberOfManualDownloads(const std::string& assetBundleName);
    int GetNumberOfManualDownloads(const std::string& assetBundleName) const;
};

struct YardEntity : BaseEntity {
    int NumberOfAutomaticDownloads = 0;
    bool IsFakeDownloaded = false; ///< Its load succeeded without there being anything to download.

    JSON_RECORD(YardEntity);
};

/// How the download of each yard has gone.
class YardRepository : public BaseUserPrefsRepository<YardEntity> {
public:
    std::string CollectionName() const override { return "Yard"; }

    /// Gives the new count.
    int IncreaseNumberOfAutomaticDownloads(const std::string& yardId);
    int GetNumberOfAutomaticDownloads(const std::string& yardId) const;
    void MarkYardAsFakeDownloaded(const std::string& yardId);
};

struct DailyContestOfferEntity : BaseEntity {
    int TrackIndex = 0;
    DateTime EnableAt;
    std::optional<DateTime> UsedAt;
    /// The contest day last played (`Engine::CountedDay`'s text); none in a save older than it.
    std::optional<std::string> PlayedDay;
    Brisklane::DailyContestType DailyContestType{};
    /// The difficulty of a run paid for and not yet started (`DailyContestManager::StringFromDifficulty`), or none.
    std::optional<std::string> EntryPaid;
    int NumberTotalRetries = 0;
    int NumberVideoRetries = 0;
    int PrizesHad = 0;

    /// A use that cannot be read counts as one made now, so that a damaged save gives no contest again.
    void SetBack(std::string_view key);
    /// An offer not yet used is stored without its use, and a save older than the day played without the day; one
    /// older than the runs paid ahead without them, which owes none.
    static bool MayLack(std::string_view key) {
        return key == "usedAt" || key == "playedDay" || key == "entryPaid" || key == "retries" ||
               key == "videoRetries" || key == "prizesHad";
    }
    /// Stamps that a clock set far ahead left in the future come back with the clock.
    void Settle();

    JSON_RECORD(DailyContestOfferEntity);
};

/// The latest daily contest on offer.
class DailyContestOfferRepository : public BaseUserPrefsRepository<DailyContestOfferEntity> {
public:
    std::string CollectionName() const override { return "DailyContestOffer"; }

    std::optional<DailyContestOfferEntity> GetLastOffer() const;
    void SetLastOffer(const std::optional<DailyContestOfferEntity>& entity);
};

struct VideoWatchEntity : BaseEntity {
    DateTime WatchedAt;
    Brisklane::VideoType VideoType{};
    /// Watched on the day before the one counted: kept for a cooldown that runs on across midnight, and counted toward
    /// no cap. A history stored before it was kept holds none of them.
    bool DayBefore = false;

    /// A video whose moment cannot be read counts as watched now, so that a damaged save opens no cap.
    void SetBack(std::string_view key);
    void Settle();
    static bool MayLack(std::string_view key) { return key == "dayBefore"; }

    JSON_RECORD(VideoWatchEntity);
};

/// The rewarded videos watched lately. "Today" is the local day counted with the first video of the day, which a move
/// of the device's zone neither ends sooner nor counts again (`Engine::CountedDay`); a filter that is not given lets
/// all through.
class VideoWatchRepository : public BaseUserPrefsRepository<VideoWatchEntity> {
public:
    std::string CollectionName() const override { return "VideoWatch"; }

    /// Both bounds are inclusive.
    std::vector<VideoWatchEntity> GetWatchedVideos(std::optional<VideoType> videoType = {},
                                                   std::optional<DateTime> from = {},
                                                   std::optional<DateTime> to = {}) const;
    std::vector<VideoWatchEntity> GetVideosWatchedToday(std::optional<VideoType> videoType = {}) const;
    /// Today's and those of the day before it, which a cooldown measures from across midnight.
    std::vector<VideoWatchEntity> GetVideosWatchedLately(std::optional<VideoType> videoType = {}) const;
    /// The latest of today's.
    std::optional<VideoWatchEntity> GetLastVideoWatch(std::optional<VideoType> videoType = {}) const;
    /// Counts today as the day of the videos, if it is a new one, and leaves out those of the days before, but for the
    /// day just over, whose videos are kept as the day before's: as a video is watched, before it is added.
    void CountToday();
};

} // namespace Korvalen::Brisklane
