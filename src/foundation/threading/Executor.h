#pragma once

#include "foundation/threading/Looper.h"

namespace Korvalen::Enterprise {

/// Posts work to one looper, from any thread.
class Executor {
public:
    std::shared_ptr<Enterprise::Looper> Looper;

    /// Binds to the calling thread's looper, and throws when that thread has none.
    explicit Executor(bool attachLooper = true);
    virtual ~Executor() = default;

    /// The delay is in seconds of the monotonic clock, which a device clock turned back or forward does not move. Even
    /// without one the action runs in a later pass, never inside this call.
    void Post(LooperAction action, double delay = 0);

protected:
    virtual void Schedule(LooperAction action, TimeSpan delay);
};

} // namespace Korvalen::Enterprise
