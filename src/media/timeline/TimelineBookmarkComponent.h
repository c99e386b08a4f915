/*
 * Connects bookmark playback to a `PlayableDirector` through calls by name, marker notifications
 * and two events.
 */
#pragma once

#include "media/timeline/TimelineBookmark.h"

namespace Korvalen::Timeline {

/// Gives the `PlayableDirector` beside it bookmarks.
class TimelineBookmarkComponent : public Engine::Component, public Engine::INotificationReceiver {
public:
    Event<const TimelineBookmark*> OnReachBookmark;
    Event<const TimelineBookmark*> OnPlayBookmark;

    Engine::PlayableDirector& Timeline();
    void Play(const std::string& bookmarkName);
    void OnNotify(Engine::Playable& origin, const Engine::Marker& marker) override;

protected:
    void OnCreated() override;

private:
    // Null until `Timeline()` first fills it, so read it through that method.
    Ref<Engine::PlayableDirector> _timeline;
    BookmarkFilter _filter;
};

} // namespace Korvalen::Timeline
