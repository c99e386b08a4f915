/*
 * Advances a delay and then a progress, calling subscribers from within Update. Each Update
 * reports the time gathered before it and adds its own step last, so a run's first report is 0.
 * Callback lists are copied before they are called, because a handler may clear or restart this
 * timer.
 */
#include "hubmap/scene/HubMapTimer.h"

namespace Korvalen::Enterprise {

void HubMapTimer::TimedEvent::TryInvoke(float progress) {
    if (WasInvoked || progress < Time) return;
    WasInvoked = true;
    // A copy, as the action may clear the list that holds this event.
    if (const Callback action = Action) action();
}

void HubMapTimer::Start(float duration, float delay, bool loop, int loopCount) {
    _loop = loop;
    _duration = duration;
    _loopCount = loopCount;
    _delay = delay;
    _timer = 0;
    _wasOnStartInvoked = false;
    ResetTimedEvents();
    _isPlaying = true;
    // A duration of 0 skips the division; the first Update after the delay then reports 1 and
    // completes.
    _oneOverDuration = duration > 0 ? 1 / duration : 0;
}

void HubMapTimer::ClearEvents() {
    _isPlaying = false;
    _timedEvents.clear();
    _onStart.clear();
    _onUpdate.clear();
    _onComplete.clear();
    _onLoopComplete.clear();
}

void HubMapTimer::ResetTimedEvents() {
    for (TimedEvent& event : _timedEvents) event.Reset();
}

void HubMapTimer::TryToInvokePotentialTimedEvents() {
    const float progress = _timer * _oneOverDuration;
    for (size_t i = 0; i < _timedEvents.size(); ++i) _timedEvents[i].TryInvoke(progress);
}

void HubMapTimer::Raise(const std::vector<Callback>& callbacks) {
    // Handlers may replace the timer, and with it this list.
    const std::vector<Callback> copy = callbacks;
    for (const Callback& callback : copy) callback();
}

void HubMapTimer::RaiseUpdate(float progress) {
    const std::vector<ProgressCallback> copy = _onUpdate;
    for (const ProgressCallback& callback : copy) callback(progress);
}

void HubMapTimer::Update(float deltaTime) {
    if (!_isPlaying) return;
    if (_delay > 0) {
        // The step that uses up the delay does nothing else, and its excess is dropped.
        _delay -= deltaTime;
        return;
    }
    if (!_wasOnStartInvoked && !_onStart.empty()) {
        _wasOnStartInvoked = true;
        Raise(_onStart);
    }
    if (_timer < _duration) {
        RaiseUpdate(_timer * _oneOverDuration);
        TryToInvokePotentialTimedEvents();
    } else if (_loop) {
        RaiseUpdate(1);
        TryToInvokePotentialTimedEvents();
        Raise(_onLoopComplete);
        // The overshoot carries over: 1.1 into a duration of 1 leaves 0.1.
        _timer -= _duration;
        if (_loopCount != -1) {
            // With a count of 2, the second round finds 1 left and completes.
            const int left = _loopCount--;
            if (left == 1) {
                _isPlaying = false;
                Raise(_onComplete);
            }
        }
    } else {
        // Cleared before the callbacks, so that a Start made by one of them stands.
        _isPlaying = false;
        RaiseUpdate(1);
        TryToInvokePotentialTimedEvents();
        Raise(_onComplete);
    }
    // After the callbacks, so that a timer restarted by its own completion already carries this step.
    _timer += deltaTime;
}

} // namespace Korvalen::Enterprise
