/*
 * Drives the time, delay, repeats and stopping of a tween, whatever type of value it moves.
 * StartClock resets the state and shows the first value; each Update then spends held frames,
 * delay and playing time in that order. The scale function turns the timing data into a progress,
 * which the subclass shows.
 */
#include "ui/toolkit/tween/Tween.h"

#include "foundation/util/Assert.h"

#include <utility>

namespace Korvalen::Brisklane {

namespace {
/// A screen's first frames are slow, and would swallow much of a short tween.
constexpr int HeldFrames = 2;
} // namespace

void TweenBase::Validate(const TweenData& data, ScaleFunction scaleFunc) {
    Assert::IsTrue(data.Duration != 0, "duration must not be 0");
    Assert::NotNull(scaleFunc, "scaleFunc");
}

void TweenBase::StartClock(const TweenData& data, ScaleFunction scaleFunc, std::function<void()> completion) {
    _data = data;
    _data.Time = 0;
    // The sign only tells the direction, and Tween::Start has already swapped the two values for a
    // negative duration.
    _data.Duration = std::abs(data.Duration);
    _scaleFunc = scaleFunc;
    _completionCallback = std::move(completion);
    _elapsedFrames = 0;
    _reverse = false;
    _state = TweenState::Running;
    UpdateValue(_data.Delay > 0);
}

bool TweenBase::Update(float elapsedSeconds) {
    if (_state != TweenState::Running) return _state == TweenState::Stopped;

    if (_elapsedFrames < HeldFrames) {
        ++_elapsedFrames;
        UpdateValue(_data.Delay > 0);
    } else if (_data.Delay > 0) {
        _data.Delay -= elapsedSeconds;
        UpdateValue(true);
    } else {
        IncreaseCurrentTime(elapsedSeconds);
        if (IsEndConditionMet())
            Stop(TweenStopBehavior::Complete);
        else
            UpdateValue(false);
    }
    return _state == TweenState::Stopped;
}

void TweenBase::Stop(TweenStopBehavior behavior) {
    // The state changes first, so a second Stop does nothing, even from a callback. The completion
    // is moved out as well, so it runs at most once and may start this tween again.
    if (std::exchange(_state, TweenState::Stopped) == TweenState::Stopped) return;
    const auto completion = std::exchange(_completionCallback, nullptr);
    if (behavior != TweenStopBehavior::Complete) return;
    SetEndTime();
    UpdateValue(false);
    if (completion) completion();
}

void TweenBase::UpdateValue(bool delayed) {
    _progress = _scaleFunc(_data);
    Show(delayed);
}

void TweenBase::IncreaseCurrentTime(float elapsedSeconds) {
    float& time = _data.Time;
    time += _reverse ? -elapsedSeconds : elapsedSeconds;

    if (_data.PlayMode == PlayMode::Loop) {
        // With a LoopCount of 3 and a Duration of 1, time 1.1 wraps to 0.1 twice. The third
        // overrun brings the count to 0 and leaves the time beyond the end, which
        // IsEndConditionMet looks for.
        if (time > _data.Duration && --_data.LoopCount > 0) time = std::fmod(time, _data.Duration);
    } else if (_data.PlayMode == PlayMode::PingPong) {
        if (time > _data.Duration) {
            _reverse = true;
            // Reflects the overshoot back into the pass: with a Duration of 1, time 1.2 becomes
            // 0.8.
            time = 2 * _data.Duration - time;
        } else if (time <= 0 && _reverse) {
            _reverse = false;
            // A pass counts only once it is back at the start; if more remain, time -0.1 becomes
            // 0.1.
            if (--_data.LoopCount > 0) time = -time;
        }
    }
}

bool TweenBase::IsEndConditionMet() const {
    switch (_data.PlayMode) {
    case PlayMode::Loop: return _data.Time >= _data.Duration && _data.LoopCount < 1;
    case PlayMode::PingPong: return _data.Time <= 0 && _data.LoopCount < 1;
    default: return _data.Time >= _data.Duration;
    }
}

void TweenBase::SetEndTime() {
    // An out-and-back tween finishes where it began.
    _data.Time = _data.PlayMode == PlayMode::PingPong ? 0 : _data.Duration;
}

} // namespace Korvalen::Brisklane
