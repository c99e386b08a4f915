#include "player/record/LocalRepositories.h"

#include "backend/persistence/StoredKeys.h"
#include "engine/core/Enum.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/CountedDay.h"
#include "engine/core/time/SavedClock.h"
#include "player/FarMeeting.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(DailyContestType, TimeTrial, Survival);
DESCRIBE_ENUM(VideoType, Vault, Character, Yard, DoubleBars, DailyContest, ContinueRun, StartWithPowerup, BoostOffer);

namespace {

constexpr const char* VideoDayKey = "Repository.VideoWatch.Day";

/// Where a history kept before it had a day of its own began today: at the local midnight of the zone of now.
DateTime OlderFormStartOfToday() {
    return Engine::Clock::Today().ToUniversalTime();
}

/// The day of the videos and the videos of that day: a far clock's new day takes their place.
std::span<const std::string_view> VideoPlace() {
    static const std::string videos = VideoWatchRepository().CollectionSaveKey();
    static const std::string_view place[] = {VideoDayKey, videos};
    return place;
}

FarMeeting VideoMeeting() {
    return FarMeeting(Enterprise::UserPrefs::Preferences(), "VideoWatch");
}

/// None for a history kept before it had a day of its own.
std::optional<Engine::CountedDay> KeptVideoDay() {
    // Every reading of today's videos comes here first: a far clock put right since it counted a day of its own gives
    // back the day that it took the place of, with its videos.
    VideoMeeting().UndoIfPutRight(VideoPlace());
    const auto kept = Enterprise::UserPrefs::GetStringOrNull(VideoDayKey);
    if (!kept) return std::nullopt;
    // A day that does not read stays counted, so that a damaged save opens no cap.
    return Engine::CountedDay::FromText(*kept).value_or(Engine::CountedDay::Today());
}

/// Dates compare by their ticks, whatever their kind.
DateTime Instant(DateTime time) {
    return time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time;
}

/// A moment that the game read from the device's clock, or none, kept as `Json::InText::Date` keeps a date: one that no
/// reading of the clock gives (before `Calendar::EarliestClock` or past `LatestClock`, as the packed forms of the first
/// days of the calendar are) is a damaged one, and is refused.
template <class T>
struct ClockReading {
    static constexpr bool WritesNumbersAsTexts = true;
    static void Write(Json::Writer& writer, const T& value) { Json::InText::Date<T>::Write(writer, value); }
    static T Read(const Json::Value& value) {
        const T read = Json::InText::Date<T>::Read(value);
        if constexpr (std::same_as<T, DateTime>)
            Check(read);
        else if (read)
            Check(*read);
        return read;
    }
    /// A moment gone is one read now, as a damaged one is set back to (`SetBack`); none gone is none.
    static T Absent() {
        if constexpr (std::same_as<T, DateTime>)
            return Engine::Clock::UtcNow();
        else
            return std::nullopt;
    }

private:
    static void Check(DateTime read) {
        if (read.Ticks() < Engine::Calendar::EarliestClock().Ticks() ||
            read.Ticks() > Engine::Calendar::LatestClock().Ticks())
            throw Enterprise::Outside::RefusedError("expected a reading of the clock, not {}", read.Ticks());
    }
};

} // namespace

JSON_KEYS(AssetBundleEntity) {
    keys.Inherit<BaseEntity>();
    keys.AddAs<Json::InText::Amount>("numberOfManualDownloads", &AssetBundleEntity::NumberOfManualDownloads);
}

int AssetBundleRepository::IncreaseNumberOfManualDownloads(const std::string& assetBundleName) {
    return Change(assetBundleName, [](AssetBundleEntity& bundle) { ++bundle.NumberOfManualDownloads; })
        .NumberOfManualDownloads;
}

int AssetBundleRepository::GetNumberOfManualDownloads(const std::string& assetBundleName) const {
    const auto bundle = GetById(assetBundleName);
    return bundle ? bundle->NumberOfManualDownloads : 0;
}

JSON_KEYS(YardEntity) {
    keys.Inherit<BaseEntity>();
    keys.AddAs<Json::InText::Amount>("numberOfAutomaticDownloads", &YardEntity::NumberOfAutomaticDownloads);
    keys.AddAs<Json::InText::Flag>("isFakeDownloaded", &YardEntity::IsFakeDownloaded);
}

int YardRepository::IncreaseNumberOfAutomaticDownloads(const std::string& yardId) {
    return Change(yardId, [](YardEntity& yard) { ++yard.NumberOfAutomaticDownloads; }).NumberOfAutomaticDownloads;
}

int YardRepository::GetNumberOfAutomaticDownloads(const std::string& yardId) const {
    const auto yard = GetById(yardId);
    return yard ? yard->NumberOfAutomaticDownloads : 0;
}

void YardRepository::MarkYardAsFakeDownloaded(const std::string& yardId) {
    Change(yardId, [](YardEntity& yard) { yard.IsFakeDownloaded = true; });
}

JSON_KEYS(DailyContestOfferEntity) {
    keys.Inherit<BaseEntity>();
    keys.AddAs<Json::InText::Signed>("trackIndex", &DailyContestOfferEntity::TrackIndex);
    keys.AddAs<Json::InText::Date>("enableAt", &DailyContestOfferEntity::EnableAt);
    keys.AddAs<ClockReading>("usedAt", &DailyContestOfferEntity::UsedAt);
    keys.AddAs<Json::InText::TextOrNone>("playedDay", &DailyContestOfferEntity::PlayedDay);
    keys.AddAs<Json::InText::Enumerator>("dailyContestType", &DailyContestOfferEntity::DailyContestType);
    keys.AddAs<Json::InText::TextOrNone>("entryPaid", &DailyContestOfferEntity::EntryPaid);
    keys.AddAs<Json::InText::Amount>("retries", &DailyContestOfferEntity::NumberTotalRetries);
    keys.AddAs<Json::InText::Amount>("videoRetries", &DailyContestOfferEntity::NumberVideoRetries);
    keys.AddAs<Json::InText::Amount>("prizesHad", &DailyContestOfferEntity::PrizesHad);
}

void DailyContestOfferEntity::SetBack(std::string_view key) {
    if (key == "usedAt") UsedAt = Engine::Clock::UtcNow();
}

void DailyContestOfferEntity::Settle() {
    EnableAt = Engine::SavedClock::BroughtBack(EnableAt);
    if (UsedAt) UsedAt = Engine::SavedClock::BroughtBack(*UsedAt);
}

std::optional<DailyContestOfferEntity> DailyContestOfferRepository::GetLastOffer() const {
    // The offer holds the contest day played, which nothing else tells from a new player's: it keeps a second copy,
    // read where the offer is gone or cannot be read, so that a contest played is not offered again at once.
    const std::string key = CollectionSaveKey();
    const std::string copyKey = std::string(Enterprise::StoredKeys::CopyPrefix()) + key;
    auto offers = GetAll();
    const std::optional<std::string> copy = Enterprise::UserPrefs::GetStringOrNull(copyKey);
    if (offers.empty() && copy && copy != Enterprise::UserPrefs::GetStringOrNull(key)) {
        if (!Enterprise::UserPrefs::HasKey(key))
            Enterprise::SavedDataDamage::Report(key, "it is gone, and its copy is read in its place");
        Enterprise::UserPrefs::SetString(key, *copy);
        offers = GetAll();
    }
    const std::optional<std::string> text = Enterprise::UserPrefs::GetStringOrNull(key);
    if (text && text != copy) {
        Enterprise::UserPrefs::SetString(copyKey, *text);
        Enterprise::UserPrefs::Save();
    }
    if (offers.empty()) return std::nullopt;
    return offers.front();
}

void DailyContestOfferRepository::SetLastOffer(const std::optional<DailyContestOfferEntity>& entity) {
    if (!entity) {
        Enterprise::UserPrefs::Remove(std::string(Enterprise::StoredKeys::CopyPrefix()) + CollectionSaveKey());
        DeleteAll();
        return;
    }
    DeleteAll();
    Add(*entity);
    Enterprise::UserPrefs::SetString(std::string(Enterprise::StoredKeys::CopyPrefix()) + CollectionSaveKey(),
                                     Enterprise::UserPrefs::GetStringOrNull(CollectionSaveKey()).value_or(""));
    Enterprise::UserPrefs::Save();
}

JSON_KEYS(VideoWatchEntity) {
    keys.Inherit<BaseEntity>();
    keys.AddAs<ClockReading>("watchedAt", &VideoWatchEntity::WatchedAt);
    keys.AddAs<Json::InText::Enumerator>("videoType", &VideoWatchEntity::VideoType);
    keys.AddAs<Json::InText::Flag>("dayBefore", &VideoWatchEntity::DayBefore);
}

void VideoWatchEntity::SetBack(std::string_view key) {
    if (key == "watchedAt") WatchedAt = Engine::Clock::UtcNow();
}

void VideoWatchEntity::Settle() {
    WatchedAt = Engine::SavedClock::BroughtBack(WatchedAt);
}

std::vector<VideoWatchEntity> VideoWatchRepository::GetWatchedVideos(std::optional<VideoType> videoType,
                                                                     std::optional<DateTime> from,
                                                                     std::optional<DateTime> to) const {
    std::vector<VideoWatchEntity> videos = GetAll();
    std::erase_if(videos, [&](const VideoWatchEntity& video) {
        return (videoType && video.VideoType != *videoType) || (from && video.WatchedAt < Instant(*from)) ||
               (to && video.WatchedAt > Instant(*to));
    });
    return videos;
}

std::vector<VideoWatchEntity> VideoWatchRepository::GetVideosWatchedToday(std::optional<VideoType> videoType) const {
    const auto day = KeptVideoDay();
    if (day && day->IsOver()) return {};
    // Every video kept lies in the day counted but the day before's; a moment ahead of the clock is none of it.
    auto videos = GetWatchedVideos(videoType, day ? std::nullopt : std::optional(OlderFormStartOfToday()),
                                   Engine::Clock::UtcNow());
    std::erase_if(videos, [](const VideoWatchEntity& video) { return video.DayBefore; });
    return videos;
}

std::vector<VideoWatchEntity> VideoWatchRepository::GetVideosWatchedLately(std::optional<VideoType> videoType) const {
    KeptVideoDay();
    return GetWatchedVideos(videoType, std::nullopt, Engine::Clock::UtcNow());
}

std::optional<VideoWatchEntity> VideoWatchRepository::GetLastVideoWatch(std::optional<VideoType> videoType) const {
    const auto videos = GetVideosWatchedToday(videoType);
    if (videos.empty()) return std::nullopt;
    return *std::ranges::max_element(videos, {}, &VideoWatchEntity::WatchedAt);
}

void VideoWatchRepository::CountToday() {
    std::optional<Engine::CountedDay> day = KeptVideoDay();
    // A new day, or an older history set to rights, takes the place of the videos kept.
    if (!day || day->IsOver()) VideoMeeting().BeforeNewEntry(VideoPlace(), std::nullopt);
    if (!day) {
        const std::optional<VideoWatchEntity> latest = GetLastVideoWatch();
        for (const VideoWatchEntity& video : GetWatchedVideos(std::nullopt, std::nullopt, OlderFormStartOfToday()))
            Delete(video);
        day = latest ? Engine::CountedDay::Of(latest->WatchedAt) : Engine::CountedDay();
    }
    if (day->CountToday()) {
        // The day just over becomes the day before, whose videos count toward no cap now but still toward the
        // cooldowns that they began; the day before it goes.
        std::vector<VideoWatchEntity> videos = GetAll();
        std::erase_if(videos, [](const VideoWatchEntity& video) { return video.DayBefore; });
        for (VideoWatchEntity& video : videos) video.DayBefore = true;
        Save(videos);
    }
    Enterprise::UserPrefs::SetString(VideoDayKey, day->ToText());
    Enterprise::UserPrefs::Save();
}

} // namespace Korvalen::Brisklane
