#pragma once

#include "engine/core/Event.h"
#include "foundation/Enterprise.h"

#include <functional>
#include <vector>

namespace Korvalen::Enterprise {

/// Reports progress from 0 to 1 over a duration, once or in a loop. Its owner advances it with `Update`.
/// The first update reports 0, and completion comes with the first update after the duration has passed.
class SimpleTimer {
public:
    /// Runs once per start, when the progress reaches `Time`.
    struct TimedEvent {
        std::function<void()> Action;
        float Time = 0;
        bool WasInvoked = false;
    };

    std::function<void()> OnStart;
    std::function<void(float progress)> OnUpdate;
    Event<> OnComplete;
    Event<> OnLoopComplete;
    std::vector<TimedEvent> TimedEvents;

    /// Throws when no callback is set, or when a looping timer has an `OnComplete` handler.
    void Start(float duration, float delay, bool loop = false);
    void Start(float duration) { Start(duration, 0, false); }
    void Start(float duration, std::same_as<bool> auto loop) { Start(duration, 0, loop); }
    /// Plays again with the same loop setting, without the checks or `OnStart`.
    void Restart(float duration, float delay = 0);
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    void Update(float deltaTime);

private:
    void Report(float progress) const;
    void FireTimedEvents(float progress);

    float _delay = 0;
    float _timer = 0;
    float _duration = 0;
    bool _isPlaying = false;
    bool _loop = false;
};

} // namespace Korvalen::Enterprise
