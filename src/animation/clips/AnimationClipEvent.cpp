/*
 * Reads the event asset and sends its events to the receivers a caller passes in. Enter and exit
 * events go out in list order without conditions. Timed events go out only when they fall in the
 * caller's window, which leaves out its end, so windows that join end to start do not fire an
 * event twice at the seam.
 */
#include "animation/clips/AnimationClipEvent.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Animation {

DESCRIBE(AnimationClipEvent, Engine::Asset) {
    type.Key("Events", [](AnimationClipEvent& asset, const Engine::Node& node, Engine::LoadContext& context) {
        asset.Events = Engine::ReadTimedEvents(node, context);
        if (!asset.Events.empty() && std::isinf(asset.Events.back().Time))
            node.Fail("only a clip knows its end: give the time in seconds");
    });
    FIELD(EnterEvents);
    FIELD(ExitEvents);
    type.Check([](AnimationClipEvent& asset) {
        for (const auto* events : {&asset.Events, &asset.EnterEvents, &asset.ExitEvents})
            std::ranges::for_each(*events, &Engine::ClipEvent::CheckKnown);
    });
}

void AnimationClipEvent::OnEnter(const Engine::EventReceivers& components) const {
    for (const Event& event : EnterEvents) event.Invoke(components);
}

void AnimationClipEvent::OnExit(const Engine::EventReceivers& components) const {
    for (const Event& event : ExitEvents) event.Invoke(components);
}

void AnimationClipEvent::UpdateEvents(float startTime, float endTime, float minTime,
                                      const Engine::EventReceivers& components,
                                      const std::function<bool()>& isInterrupted) const {
    if (std::abs(endTime - startTime) <= 1e-7f) return;
    for (const Event& event : Events) {
        // With a `minTime` of 0.5, an event at 0.2 counts as 0.5 and fires in the window from 0.5
        // to 0.6.
        const float time = std::max(event.Time, minTime);
        // `isInterrupted` is asked last and again for each event that is due, so one event's
        // effect can hold back the next.
        if (time >= startTime && time < endTime && !(isInterrupted && isInterrupted())) event.Invoke(components);
    }
}

} // namespace Korvalen::Animation
