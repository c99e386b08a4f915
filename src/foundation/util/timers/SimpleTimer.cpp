/*
 * Plays a delay and then a duration, one step per `Update`. Each step reports the time gathered so
 * far and only then adds `deltaTime`, so callbacks see the progress as it stood before the current
 * frame.
 */
#include "foundation/util/timers/SimpleTimer.h"

#include "foundation/util/Assert.h"

namespace Korvalen::Enterprise {

void SimpleTimer::Start(float duration, float delay, bool loop) {
    Assert::IsTrue(OnUpdate || OnLoopComplete.HasHandlers() || OnComplete.HasHandlers(),
                   "None of the callbacks are assigned!");
    Assert::IsTrue(!loop || !OnComplete.HasHandlers(),
                   "OnComplete will never trigger when loop is enabled. Use OnLoopComplete instead!");

    if (OnStart) OnStart();
    _loop = loop;
    Restart(duration, delay);
}

void SimpleTimer::Restart(float duration, float delay) {
    _duration = duration;
    _delay = delay;
    _timer = 0;
    for (TimedEvent& event : TimedEvents) event.WasInvoked = false;
    _isPlaying = true;
}

void SimpleTimer::Update(float deltaTime) {
    if (!_isPlaying) return;
    if (_delay > 0) {
        // Time left over from the delay is not carried on; progress starts with the next update.
        _delay -= deltaTime;
        return;
    }

    // A duration of 0 fails this test at once, so the division below never sees it.
    if (_timer < _duration) {
        const float progress = _timer / _duration;
        Report(progress);
        FireTimedEvents(progress);
    } else if (_loop) {
        Report(1);
        OnLoopComplete.Raise();
        // Keeps the overshoot: at 1.25 with a duration of 1, the next round starts from 0.25.
        _timer -= _duration;
    } else {
        // Cleared before the callbacks, so a handler that calls `Restart` leaves the timer
        // playing.
        _isPlaying = false;
        Report(1);
        OnComplete.Raise();
    }
    _timer += deltaTime;
}

void SimpleTimer::Report(float progress) const {
    if (OnUpdate) OnUpdate(progress);
}

void SimpleTimer::FireTimedEvents(float progress) {
    for (TimedEvent& event : TimedEvents) {
        if (event.Time <= progress && !std::exchange(event.WasInvoked, true)) event.Action();
    }
}

} // namespace Korvalen::Enterprise
