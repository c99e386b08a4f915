#pragma once

#include "engine/anim/ClipEvent.h"

namespace Korvalen::AnimationStateMachine {

using InvokeEvent = Engine::ClipEvent;
using InvokeEventTime = Engine::ClipEvent;

/// Finds the events that a time step has crossed. A step includes its start and excludes its end, so that
/// consecutive steps find each event once. What is found is appended to the caller's list.
namespace InvokeEventUtils {

enum class FindRepeatEventsMode { Loop, PingPong };

struct FoundInvokeEventTime {
    /// The share of the step at which the event was passed.
    float NormalizedDeltaTime;
    const InvokeEventTime* Event;
};

using Events = std::span<const InvokeEventTime>;
using FoundEvents = std::vector<FoundInvokeEventTime>;

/// For a piece of a longer step: `deltaTime` is the whole step and `deltaTimeOffset` the part before this piece,
/// both negative when it runs backwards.
void FindEvents(Events events, float oldTime, float newTime, float deltaTime, float deltaTimeOffset,
                FoundEvents& foundEvents);
void FindEvents(Events events, float oldTime, float newTime, FoundEvents& foundEvents);
/// The times run on through the repeats.
void FindRepeatEvents(Events events, float duration, float oldTime, float newTime, FindRepeatEventsMode mode,
                      FoundEvents& foundEvents);
void SortFoundEvents(FoundEvents& foundEvents);

float NextBiggerFloat(float value);
float NextSmallerFloat(float value);

} // namespace InvokeEventUtils

/// Invokes the events one after the other.
void InvokeEvents(std::span<const InvokeEvent> events, const Engine::EventReceivers& targets);

} // namespace Korvalen::AnimationStateMachine
