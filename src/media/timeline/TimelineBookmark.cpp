/*
 * Collects bookmarks from a timeline's marker tracks and filters those that playback reports.
 * Lookups hand out pointers to the timeline's own markers, so they last only as long as those do.
 * `BookmarkFilter` is armed with `StartAt` and then asked through `Reached` about markers as they
 * come.
 */
#include "media/timeline/TimelineBookmark.h"

#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"

namespace Korvalen::Timeline {
namespace {

std::vector<const TimelineBookmark*> BookmarksOf(const Engine::TimelineAsset& timeline) {
    std::vector<const TimelineBookmark*> bookmarks;
    for (const auto& track : timeline.Tracks) {
        if (!Engine::CastTo<const Engine::MarkerTrack>(track.get())) continue;
        for (const auto& marker : track->Markers) {
            if (const auto* bookmark = Engine::CastTo<const TimelineBookmark>(marker.get()))
                bookmarks.push_back(bookmark);
        }
    }
    return bookmarks;
}

} // namespace

DESCRIBE_ENUM(BookmarkOnReachBehaviour, Pause, Continue);

DESCRIBE(TimelineBookmark, Engine::Marker) {
    type.Required("Bookmark", &TimelineBookmark::Name);
    FIELD(OnReach);
}

BookmarkExtension::Bookmarks BookmarkExtension::GetBookmarks(const Engine::TimelineAsset& timeline) {
    Bookmarks bookmarks;
    for (const TimelineBookmark* bookmark : BookmarksOf(timeline)) {
        // `emplace` leaves the first entry in place and returns false for a second of that name.
        if (!bookmarks.emplace(bookmark->Name, bookmark).second)
            throw Engine::ArgumentError("The timeline {} has two bookmarks called {}", timeline.Name, bookmark->Name);
    }
    return bookmarks;
}

const TimelineBookmark* BookmarkExtension::GetBookmark(const Engine::TimelineAsset& timeline,
                                                       std::string_view markerName) {
    // With two of the same name the first in track order wins; `GetBookmarks` throws there
    // instead.
    for (const TimelineBookmark* bookmark : BookmarksOf(timeline)) {
        if (bookmark->Name == markerName) return bookmark;
    }
    return nullptr;
}

const TimelineBookmark* BookmarkExtension::GetBookmark(const Engine::PlayableDirector& director,
                                                       std::string_view markerName) {
    return GetBookmark(Need(director.Table.timelineAsset), markerName);
}

void BookmarkFilter::StartAt(const TimelineBookmark& bookmark) {
    _playingMarker = &bookmark;
    _isBookmarkStarting = true;
}

const TimelineBookmark* BookmarkFilter::Reached(const Engine::Marker& marker) {
    const auto* bookmark = Engine::CastTo<const TimelineBookmark>(&marker);
    if (!bookmark) return nullptr;
    // Started at 5 s, the filter drops that bookmark's first report and one at 3 s. One at 8 s
    // passes and ends the filtering, so a later loop reports the one at 3 s too.
    if (bookmark == _playingMarker && std::exchange(_isBookmarkStarting, false)) return nullptr;
    if (_playingMarker && bookmark->Time < _playingMarker->Time) return nullptr;
    _playingMarker = nullptr;
    return bookmark;
}

} // namespace Korvalen::Timeline
