#pragma once

#include "foundation/Enterprise.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Korvalen::Enterprise {

/// Callbacks from any thread that run on the main thread, in order. Must be owned by a `shared_ptr`.
class ConcurrentActionQueue : public std::enable_shared_from_this<ConcurrentActionQueue> {
public:
    /// On the main thread this runs what is waiting and then `action`, before it returns.
    void Enqueue(std::function<void()> action);
    /// Main thread only. Runs at most as many callbacks as were waiting when it began.
    void Flush();

private:
    std::mutex _lock;
    std::deque<std::function<void()>> _actions;
};

} // namespace Korvalen::Enterprise
