#pragma once

#include "engine/anim/ClipEvent.h"
#include "engine/assets/Assets.h"

namespace Korvalen::Animation {

/// The events that a state machine fires for one clip: those written in the clip, unless a companion asset named
/// after the clip with ".animevent" replaces them.
class AnimationClipEvent : public Engine::Asset {
public:
    using Event = Engine::ClipEvent;

    std::vector<Event> Events;
    std::vector<Event> EnterEvents;
    std::vector<Event> ExitEvents;

    void OnEnter(const Engine::EventReceivers& components) const;
    void OnExit(const Engine::EventReceivers& components) const;
    /// Fires the events from `startTime` up to, not including, `endTime`; none counts as earlier than `minTime`.
    /// It gives up as soon as `isInterrupted` answers true.
    void UpdateEvents(float startTime, float endTime, float minTime, const Engine::EventReceivers& components,
                      const std::function<bool()>& isInterrupted = {}) const;
};

} // namespace Korvalen::Animation
