#pragma once

#include <functional>

namespace Korvalen::Engine {

/// Hands work to the thread that runs the frames. Any thread may call these.
namespace MainThread {
bool IsCurrent();
/// Queues `work` for the next `Phase::Messages`, in order.
void Post(std::function<void()> work);
/// Runs `work` on the main thread and waits for it; at once when called there. What it throws is thrown here, and
/// `CancelledError` when the engine shuts down first.
void Send(const std::function<void()>& work);
} // namespace MainThread

/// The pool of two worker threads. Use `RunOnWorker` to get a result back.
namespace Workers {
void Post(std::function<void()> work);
/// Blocks the main thread until the pool is idle (or waits in `Send`).
void WaitUntilIdle();
/// In lockstep every frame starts with `WaitUntilIdle`, so that results always arrive in the same frame. For tests.
void SetLockstep(bool lockstep);
} // namespace Workers

} // namespace Korvalen::Engine
