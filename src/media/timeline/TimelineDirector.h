#pragma once

#include "media/timeline/ITimelineDirector.h"
#include "media/timeline/TimelineAssetBinder.h"
#include "media/timeline/TimelineBookmark.h"

namespace Korvalen::Timeline {

class PlayableGraphController;

enum class DisableTimelineBehaviour { LeaveAsIs, Pause, Stop };

/// Plays a timeline on the objects around it (see docs/content/timelines.md): `director->Player().PlayFromStart()`.
class TimelineDirector : public Engine::Component {
public:
    Event<ITimelineDirector*> OnPlayerCreated;
    Event<ITimelineDirector*> OnPlayerDestroyed;

    TimelineAssetBinder TimelineBinder;
    // A player takes these four when it is built.
    TimeUpdateMode UpdateMode = TimeUpdateMode::GameTime;
    DirectorWrapMode WrapMode = DirectorWrapMode::None;
    StopPlaybackBehaviour StopBehaviour = StopPlaybackBehaviour::ForceFirstFrame;
    DestroyPlaybackBehaviour DestroyBehaviour = DestroyPlaybackBehaviour::Revert;
    DisableTimelineBehaviour DisableBehaviour = DisableTimelineBehaviour::LeaveAsIs;
    bool PlayOnCreated = false;
    /// The least and the most seconds before that play.
    Vector2 PlayOnCreatedDelay{0};

    ~TimelineDirector() override;

    /// Built on first use.
    ITimelineDirector& Player();
    /// Replaces the player, if there is one.
    ITimelineDirector& BuildPlayer();
    void DestroyPlayer();
    bool IsPlayerValid() const;

    /// Binds every track of this name. A player that is already built needs `RefreshBindings` afterwards.
    void SetTrackBinding(std::string_view trackName, const Ref<Engine::Object>& object);
    void RefreshBindings() { Player().RefreshBindings(); }

    /// For calls by name from clip events and buttons.
    void PlayFromStart() { Player().PlayFromStart(); }

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnDestroyed() override { DestroyPlayer(); }

private:
    std::shared_ptr<PlayableGraphController> _cachedPlayer;
};

} // namespace Korvalen::Timeline
