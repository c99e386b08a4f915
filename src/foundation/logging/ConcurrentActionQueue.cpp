/*
 * Hands callbacks from any thread to the main thread in order; the lock covers the deque alone,
 * never a running callback, so a callback may enqueue more.
 */
#include "foundation/logging/ConcurrentActionQueue.h"

#include "engine/core/MainThread.h"

namespace Korvalen::Enterprise {

void ConcurrentActionQueue::Enqueue(std::function<void()> action) {
    if (Engine::MainThread::IsCurrent()) {
        Flush();
        return action();
    }

    {
        const std::scoped_lock lock(_lock);
        _actions.push_back(std::move(action));
    }
    Engine::MainThread::Post([queue = shared_from_this()] { queue->Flush(); });
}

void ConcurrentActionQueue::Flush() {
    std::unique_lock lock(_lock);
    // A callback that enqueues here flushes again from inside, so the deque can run dry before the
    // count does.
    for (size_t left = _actions.size(); left > 0 && !_actions.empty(); --left) {
        const auto action = std::move(_actions.front());
        _actions.pop_front();
        lock.unlock();
        action();
        lock.lock();
    }
}

} // namespace Korvalen::Enterprise
