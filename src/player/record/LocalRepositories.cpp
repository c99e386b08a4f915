#include "player/record/LocalRepositories.h"

#include "engine/core/Enum.h"
#include "engine/core/time/SavedClock.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(DailyContestType, TimeTrial, Survival);
DESCRIBE_ENUM(VideoType, Vault, Character, Yard, DoubleBars, DailyContest, ContinueRun, StartWithPowerup, BoostOffer);

namespace {

DateTime StartOfToday() {
    return Engine::Clock::Today().ToUniversalTime();
}

/// Dates compare by their ticks, whatever their kind.
DateTime Instant(DateTime time) {
    return time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time;
}

} // namespace

void AssetBundleEntity::Deserialize(const JSONNode& json) {
    BaseEntity::Deserialize(json);
    NumberOfManualDownloads = json["numberOfManualDownloads"].AsInt();
}

JSONClass AssetBundleEntity::Serialize() const {
    JSONClass json = BaseEntity::Serialize();
    json["numberOfManualDownloads"] = NumberOfManualDownloads;
    return json;
}

int AssetBundleRepository::IncreaseNumberOfManualDownloads(const std::string& assetBundleName) {
    return Change(assetBundleName, [](AssetBundleEntity& bundle) { ++bundle.NumberOfManualDownloads; })
        .NumberOfManualDownloads;
}

int AssetBundleRepository::GetNumberOfManualDownloads(const std::string& assetBundleName) const {
    const auto bundle = GetById(assetBundleName);
    return bundle ? bundle->NumberOfManualDownloads : 0;
}

void YardEntity::Deserialize(const JSONNode& json) {
    BaseEntity::Deserialize(json);
    NumberOfAutomaticDownloads = json["numberOfAutomaticDownloads"].AsInt();
    IsFakeDownloaded = json["isFakeDownloaded"].AsBool();
}

JSONClass YardEntity::Serialize() const {
    JSONClass json = BaseEntity::Serialize();
    json["numberOfAutomaticDownloads"] = NumberOfAutomaticDownloads;
    json["isFakeDownloaded"] = IsFakeDownloaded;
    return json;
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

void DailyContestOfferEntity::Deserialize(const JSONNode& json) {
    BaseEntity::Deserialize(json);
    TrackIndex = json["trackIndex"].AsInt();
    // Stamps that a clock set far ahead left in the future come back with the clock.
    EnableAt = Engine::SavedClock::BroughtBack(json["enableAt"].AsDateTime());
    UsedAt = json.HasKey("usedAt") ? std::optional(Engine::SavedClock::BroughtBack(json["usedAt"].AsDateTime()))
                                   : std::nullopt;
    DailyContestType = static_cast<Brisklane::DailyContestType>(json["dailyContestType"].AsInt());
}

JSONClass DailyContestOfferEntity::Serialize() const {
    JSONClass json = BaseEntity::Serialize();
    json["trackIndex"] = TrackIndex;
    json["enableAt"].SetAsDateTime(EnableAt);
    if (UsedAt) json["usedAt"].SetAsDateTime(*UsedAt);
    json["dailyContestType"] = static_cast<int>(DailyContestType);
    return json;
}

std::optional<DailyContestOfferEntity> DailyContestOfferRepository::GetLastOffer() const {
    const auto offers = GetAll();
    if (offers.empty()) return std::nullopt;
    return offers.front();
}

void DailyContestOfferRepository::SetLastOffer(const std::optional<DailyContestOfferEntity>& entity) {
    DeleteAll();
    if (entity) Add(*entity);
}

void VideoWatchEntity::Deserialize(const JSONNode& json) {
    BaseEntity::Deserialize(json);
    WatchedAt = Engine::SavedClock::BroughtBack(json["watchedAt"].AsDateTime());
    VideoType = static_cast<Brisklane::VideoType>(json["videoType"].AsInt());
}

JSONClass VideoWatchEntity::Serialize() const {
    JSONClass json = BaseEntity::Serialize();
    json["watchedAt"].SetAsDateTime(WatchedAt);
    json["videoType"] = static_cast<int>(VideoType);
    return json;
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
    return GetWatchedVideos(videoType, StartOfToday(), Engine::Clock::UtcNow());
}

std::optional<VideoWatchEntity> VideoWatchRepository::GetLastVideoWatch(std::optional<VideoType> videoType) const {
    const auto videos = GetVideosWatchedToday(videoType);
    if (videos.empty()) return std::nullopt;
    return *std::ranges::max_element(videos, {}, &VideoWatchEntity::WatchedAt);
}

void VideoWatchRepository::DeleteAllVideosWatchedBeforeToday() {
    for (const VideoWatchEntity& video : GetWatchedVideos(std::nullopt, std::nullopt, StartOfToday())) Delete(video);
}

} // namespace Korvalen::Brisklane
