#pragma once

#include "engine/anim/timeline/BindingTable.h"
#include "engine/anim/timeline/PlayableGraph.h"
#include "engine/core/Event.h"

namespace Korvalen::Timeline {

class TimelineBookmark;

using Engine::DirectorWrapMode;
using Engine::TimeUpdateMode;

/// Which frame a stopped timeline shows. `Revert` also has the tracks undo their changes.
enum class StopPlaybackBehaviour { ForceFirstFrame, ForceLastFrame, LeaveAsIs, Revert };
enum class DestroyPlaybackBehaviour { Revert, LeaveAsIs };
enum class GraphPlaybackState { Stopped, Paused, Playing };

/// The player of one timeline. Times are in seconds. Handlers may call any operation, and destroy the player.
class ITimelineDirector : public Engine::Trackable {
public:
    Event<ITimelineDirector*> Stopped;
    /// At the end of the timeline; on every pass when it loops.
    Event<ITimelineDirector*> Completed;
    Event<const TimelineBookmark*> BookmarkReached;

    StopPlaybackBehaviour StopBehaviour = StopPlaybackBehaviour::ForceFirstFrame;
    DestroyPlaybackBehaviour DestroyBehaviour = DestroyPlaybackBehaviour::Revert;
    /// Takes effect with the next `Play`.
    DirectorWrapMode WrapMode = DirectorWrapMode::Hold;

    virtual GraphPlaybackState State() const = 0;
    virtual void SetTimeUpdateMode(TimeUpdateMode mode) = 0;
    virtual double Duration() const = 0;
    virtual bool IsValid() const = 0;

    /// Takes one step and, unless time is manual, stays paused there. After `SetTime` the step shows that time.
    virtual void Evaluate(float deltaTime = 0) = 0;
    virtual void SetTime(double time) = 0;
    /// From the current time.
    virtual void Play() = 0;
    virtual void PlayFromStart() = 0;
    virtual void PlayWithDelay(float delay) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    /// Plays from a bookmark. Throws `OutOfRangeError` when the timeline has none of that name.
    virtual void PlayBookmark(std::string_view bookmarkName) = 0;
    /// Hands the binder's current bindings to the tracks.
    virtual void RefreshBindings() = 0;
};

} // namespace Korvalen::Timeline
