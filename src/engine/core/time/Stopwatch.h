#pragma once

#include "engine/core/time/DateTime.h"

namespace Korvalen::Engine {

/// Measures the time from `Restart` until `Stop`, or until now.
class Stopwatch {
public:
    void Restart() {
        _started = Clock::Monotonic();
        _stopped.reset();
    }
    void Stop() { _stopped = Elapsed(); }
    TimeSpan Elapsed() const { return _stopped ? *_stopped : Clock::Monotonic() - _started; }
    int64_t ElapsedMilliseconds() const { return static_cast<int64_t>(Elapsed().TotalMilliseconds()); }

private:
    TimeSpan _started;
    std::optional<TimeSpan> _stopped = TimeSpan();
};

} // namespace Korvalen::Engine
