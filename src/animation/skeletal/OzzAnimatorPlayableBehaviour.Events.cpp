/*
 * Advances the states' clocks, queues the events that the step passes and fires them together
 * later. PrepareFrame collects before the pose is made and invokes after it, so handlers do not
 * change the states while they are sampled. The queue holds pointers into the clips' event lists,
 * so those lists must stay unchanged until it has been fired. IsPlaying pairs start with stop
 * events: the first step sets it, and queuing the stop events clears it.
 */
#include "animation/skeletal/OzzAnimatorPlayableBehaviour.h"

namespace Korvalen::Ozz {
namespace {

namespace Utils = AnimationStateMachine::InvokeEventUtils;
using Engine::WrapMode;

bool PlaysOnce(WrapMode mode) {
    switch (mode) {
    case WrapMode::Default:
    case WrapMode::Once: return true;
    case WrapMode::Loop:
    case WrapMode::PingPong:
    case WrapMode::ClampForever: return false;
    }
    throw Engine::OutOfRangeError("wrapMode");
}

} // namespace

void OzzAnimatorPlayableBehaviour::UpdateAnimationStateTimesAndCollectEvents(float deltaTime) {
    for (const StatePtr& state : _animator->AnimationStates) {
        if (state->EnabledAndValid()) AdvanceState(*state, deltaTime);
    }
}

void OzzAnimatorPlayableBehaviour::AdvanceState(OzzAnimatorAnimationState& state, float deltaTime) {
    const float duration = state.Clip()->Duration();
    const float oldTime = state.Time;
    const float step = deltaTime * state.Speed;
    const float newTime = oldTime + step;
    // Both are true at speed 0. Neither is true when the delta runs against the speed, as with
    // speed 1 and a negative delta, and then the state does not end.
    const bool isForward = state.Speed >= 0 && step >= 0;
    const bool isBackward = state.Speed <= 0 && step <= 0;
    const bool playsOnce = PlaysOnce(state.WrapMode);

    state.Time = newTime;
    // With duration 2, a step from 1.9 to 2.1 disables the state and rewinds Time to 0; a backward
    // step from 0.1 to -0.1 sets it to 2, ready for the next run. Landing exactly on 2 does not
    // end it. As this happens before sampling, an ended state adds nothing to this frame's pose.
    if (playsOnce && ((isForward && newTime > duration) || (isBackward && newTime < 0))) {
        state.DisableWithoutTriggeringEvents();
        state.Time = newTime < 0 ? duration : 0;
    }
    if (!_animator->TriggerEvents) return;

    // A state that plays once and begins beyond its end, such as at 3 of 2 seconds, queues no
    // start events, though its stop events still follow.
    const bool mayStart = !playsOnce || (isForward && oldTime <= duration) || (isBackward && oldTime >= 0);
    if (!std::exchange(state.IsPlaying, true) && mayStart) {
        for (const auto& event : state.Clip()->StartEvents) _events.PreFrameEvents.push_back(&event);
    }
    // Takes newTime rather than state.Time, which may just have been rewound, so that events up to
    // the end are still found.
    if (step != 0 && duration != 0) CollectTimeEvents(state, oldTime, newTime);
    if (!state.Enabled()) CollectStopEvents(state);
}

void OzzAnimatorPlayableBehaviour::CollectTimeEvents(const OzzAnimatorAnimationState& state, float oldTime,
                                                     float newTime) {
    const OzzAnimationClip& clip = *state.Clip();
    const float duration = clip.Duration();
    if (state.WrapMode == WrapMode::Loop || state.WrapMode == WrapMode::PingPong) {
        const auto mode = state.WrapMode == WrapMode::Loop ? Utils::FindRepeatEventsMode::Loop
                                                           : Utils::FindRepeatEventsMode::PingPong;
        return Utils::FindRepeatEvents(clip.Events, duration, oldTime, newTime, mode, _events.FrameEvents);
    }
    // The window reaches just past the end that is approached, so that an event right on it fires.
    const bool isForward = newTime > oldTime;
    // For a step from 1.9 to 2.1 with duration 2, the window ends one float above 2. Once a
    // ClampForever state is past that, both times clamp to the same value.
    const float low = isForward ? 0 : Utils::NextSmallerFloat(0);
    const float high = isForward ? Utils::NextBiggerFloat(duration) : duration;
    Utils::FindEvents(clip.Events, Math::Clamp(oldTime, low, high), Math::Clamp(newTime, low, high),
                      _events.FrameEvents);
}

void OzzAnimatorPlayableBehaviour::CollectStopEvents(OzzAnimatorAnimationState& state) {
    if (!std::exchange(state.IsPlaying, false)) return;
    for (const auto& event : state.Clip()->StopEvents) _events.PostFrameEvents.push_back(&event);
}

void OzzAnimatorPlayableBehaviour::InvokeEvents() {
    // Taken out first: an event may stop the graph, which queues and fires more.
    PendingEvents events = std::exchange(_events, {});
    Utils::SortFoundEvents(events.FrameEvents);
    // The lambda has its own reference and checks it before each event, so the remaining events
    // are dropped once one of them destroys the animator.
    const auto invoke = [animator = _animator](const AnimationStateMachine::InvokeEvent* event) {
        if (animator) event->Invoke(animator->Owner());
    };
    std::ranges::for_each(events.PreFrameEvents, invoke);
    std::ranges::for_each(events.FrameEvents, invoke, &Utils::FoundInvokeEventTime::Event);
    std::ranges::for_each(events.PostFrameEvents, invoke);
}

void OzzAnimatorPlayableBehaviour::OnGraphStop(Engine::Playable&) {
    if (!_animator) return;
    // The loop just queues; firing waits until it is over, since handlers may change the list.
    for (const StatePtr& state : _animator->AnimationStates) {
        if (state->EnabledAndValid()) CollectStopEvents(*state);
    }
    InvokeEvents();
}

} // namespace Korvalen::Ozz
