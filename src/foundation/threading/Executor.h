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

    /// The delay is in seconds. Even without one the action runs in a later pass, never inside this call.
    void Post(LooperAction action, double delay = 0);
    void Post(LooperAction action, DateTime time) { Schedule(std::move(action), time); }

protected:
    virtual void Schedule(LooperAction action, DateTime time);
};

} // namespace Korvalen::Enterprise
