/*
 * Starts the neighbouring director at a named bookmark and reports the bookmarks it reaches later.
 * `Play` arms the filter, `OnNotify` consults it and the director's `Stopped` event clears it.
 */
#include "media/timeline/TimelineBookmarkComponent.h"

#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Timeline {

DESCRIBE(TimelineBookmarkComponent, Engine::Component) {
    METHOD(Play);
}

Engine::PlayableDirector& TimelineBookmarkComponent::Timeline() {
    // Looked up on first use and then kept, so callers need not wait for `OnCreated`.
    if (!_timeline) _timeline = GetComponent<Engine::PlayableDirector>();
    if (!_timeline) throw Engine::MissingObjectError("Timeline shouldn't be null at BookmarkComponent");
    return *_timeline;
}

void TimelineBookmarkComponent::OnCreated() {
    Timeline().Stopped.Add(this, [this](Engine::PlayableDirector*) { _filter.Clear(); });
}

void TimelineBookmarkComponent::Play(const std::string& bookmarkName) {
    Engine::PlayableDirector& director = Timeline();
    const TimelineBookmark* bookmark = BookmarkExtension::GetBookmark(director, bookmarkName);
    if (!bookmark) throw Engine::ArgumentError("Cannot find bookmark: {}", bookmarkName);
    // Armed before the director moves, so that the start bookmark is not reported.
    _filter.StartAt(*bookmark);
    director.SetTime(bookmark->Time);
    director.InitialTime = bookmark->Time;
    director.Play();
    OnPlayBookmark.Raise(bookmark);
}

void TimelineBookmarkComponent::OnNotify(Engine::Playable&, const Engine::Marker& marker) {
    const TimelineBookmark* bookmark = _filter.Reached(marker);
    if (!bookmark) return;
    if (bookmark->OnReach == BookmarkOnReachBehaviour::Pause) {
        // The time returns to the bookmark, so a frame that overshot it does not stay in view;
        // listeners hear of it after that.
        Timeline().Pause();
        Timeline().SetTime(bookmark->Time);
        Timeline().Evaluate();
    }
    OnReachBookmark.Raise(bookmark);
}

} // namespace Korvalen::Timeline
