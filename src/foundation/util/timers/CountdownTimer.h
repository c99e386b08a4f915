#pragma once

#include "foundation/Enterprise.h"

#include <functional>

namespace Korvalen::Enterprise {

/// Runs an action when a countdown, advanced by its owner, reaches zero.
class CountdownTimer {
public:
    explicit CountdownTimer(std::function<void()> action) : _action(std::move(action)) {}

    bool IsTimerSet() const { return _timer > 0; }
    bool IsCountingDown() const { return IsTimerSet() && !_paused; }

    /// A duration of 0 or less runs the action at once.
    void Start(float duration);
    void OnUpdate(float deltaTime);
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    /// Disarms the timer without running the action.
    void Reset();
    /// Runs the action and leaves the countdown as it is.
    void Fire() { _action(); }
    /// The reset comes last, so it undoes a `Start` made inside the action.
    void FireAndReset();

private:
    std::function<void()> _action;
    float _timer = 0;
    bool _paused = false;
};

} // namespace Korvalen::Enterprise
