/*
 * Turns time steps into lists of crossed events, each with its share of the step. A repeating step
 * is cut into one piece per cycle, and each piece goes through the same search as a plain step.
 * Results are appended in the order of the pieces and, within a piece, in the order of the event
 * list, so a caller that needs them by time sorts afterwards.
 */
#include "animation/InvokeEventUtils.h"

#include "engine/core/math/Math.h"
#include "engine/core/math/Sort.h"

namespace Korvalen::AnimationStateMachine {
namespace InvokeEventUtils {

void FindEvents(Events events, float oldTime, float newTime, float deltaTime, float deltaTimeOffset,
                FoundEvents& foundEvents) {
    for (const InvokeEventTime& event : events) {
        // The start is included and the end excluded in both directions, so running backwards
        // swaps which bound is closed.
        const bool isCrossed = deltaTime > 0 ? oldTime <= event.Time && event.Time < newTime
                                             : newTime < event.Time && event.Time <= oldTime;
        if (deltaTime != 0 && isCrossed)
            foundEvents.push_back({(event.Time + deltaTimeOffset - oldTime) / deltaTime, &event});
    }
}

void FindEvents(Events events, float oldTime, float newTime, FoundEvents& foundEvents) {
    FindEvents(events, oldTime, newTime, newTime - oldTime, 0, foundEvents);
}

void FindRepeatEvents(Events events, float duration, float oldTime, float newTime, FindRepeatEventsMode mode,
                      FoundEvents& foundEvents) {
    const float distance = std::abs(newTime - oldTime);
    if (distance == 0 || duration <= 0) return;
    const int direction = newTime > oldTime ? 1 : -1;
    const int firstCycle = Math::FloorToInt(oldTime / duration);
    const int lastCycle = Math::FloorToInt(newTime / duration);

    // How much of the step the earlier cycles used up. Looping over a duration of 1 from 0.75 to
    // 1.25, the first piece covers 0.25, so an event at 0 in the second gets (0 + 0.25 - 0) / 0.5
    // = 0.5.
    float covered = 0;
    for (int cycle = firstCycle;; cycle += direction) {
        // Odd cycles of a ping-pong play backwards. Comparing with 0 also works for negative
        // cycles, where the remainder is -1.
        const bool isReturning = mode == FindRepeatEventsMode::PingPong && cycle % 2 != 0;
        const bool isForward = (direction > 0) != isReturning;
        const auto local = [&](float time) {
            // The clamp keeps rounding at a cycle's border from leaving the clip.
            const float intoCycle = Math::Clamp(time - cycle * duration, 0, duration);
            return isReturning ? duration - intoCycle : intoCycle;
        };
        const float from = cycle == firstCycle ? local(oldTime) : isForward ? 0 : duration;
        // As a piece excludes its end, it must reach just past the border, or an event exactly
        // there would be lost.
        const float beyondEnd = isForward ? NextBiggerFloat(duration) : NextSmallerFloat(0);
        const float to = cycle == lastCycle ? local(newTime) : beyondEnd;
        const float sign = isForward ? 1 : -1;
        FindEvents(events, from, to, sign * distance, sign * covered, foundEvents);
        if (cycle == lastCycle) return;
        covered += std::abs(to - from);
    }
}

void SortFoundEvents(FoundEvents& foundEvents) {
    Engine::InsertionSort(foundEvents, &FoundInvokeEventTime::NormalizedDeltaTime);
}

float NextBiggerFloat(float value) {
    // Infinities and NaN come back unchanged.
    return std::isfinite(value) ? std::nextafter(value, Math::Infinity) : value;
}

float NextSmallerFloat(float value) {
    // Well clear of the subnormal numbers, which some processors read as 0.
    constexpr float JustBelowZero = -1.0842023e-19f;
    if (value == 0) return JustBelowZero;
    return std::isfinite(value) ? std::nextafter(value, -Math::Infinity) : value;
}

} // namespace InvokeEventUtils

void InvokeEvents(std::span<const InvokeEvent> events, const Engine::EventReceivers& targets) {
    for (const InvokeEvent& event : events) event.Invoke(targets);
}

} // namespace Korvalen::AnimationStateMachine
