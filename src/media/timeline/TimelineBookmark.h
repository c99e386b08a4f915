#pragma once

#include "engine/anim/timeline/TimelineAsset.h"

#include <map>

namespace Korvalen::Engine {
class PlayableDirector;
}

namespace Korvalen::Timeline {

enum class BookmarkOnReachBehaviour { Pause, Continue };

/// A named point of a timeline, from which playback can start and which is reported when playback reaches it.
/// Its name is `Name`.
class TimelineBookmark : public Engine::Marker {
public:
    BookmarkOnReachBehaviour OnReach = BookmarkOnReachBehaviour::Continue;

    TimelineBookmark() { IsRetroactive = true; }
};

namespace BookmarkExtension {
using Bookmarks = std::map<std::string, const TimelineBookmark*, std::less<>>;

/// Throws when two have the same name.
Bookmarks GetBookmarks(const Engine::TimelineAsset& timeline);
/// None when there is no such bookmark.
const TimelineBookmark* GetBookmark(const Engine::TimelineAsset& timeline, std::string_view markerName);
const TimelineBookmark* GetBookmark(const Engine::PlayableDirector& director, std::string_view markerName);
} // namespace BookmarkExtension

/// Tells the bookmarks that playback really reaches from the one it started at and those before that.
class BookmarkFilter {
public:
    void StartAt(const TimelineBookmark& bookmark);
    void Clear() { *this = {}; }
    /// The marker as a bookmark that is to be acted on, or none.
    const TimelineBookmark* Reached(const Engine::Marker& marker);

private:
    const TimelineBookmark* _playingMarker = nullptr;
    bool _isBookmarkStarting = false;
};

} // namespace Korvalen::Timeline
