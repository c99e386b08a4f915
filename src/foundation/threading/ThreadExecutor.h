#pragma once

#include "foundation/threading/Executor.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace Korvalen::Enterprise {

/// A named background thread that runs what is posted to it, one task at a time. A task that throws is reported and
/// ends the thread. Destroying the executor drops what is queued and waits for the pass that is running.
class ThreadExecutor : public Executor {
public:
    /// Returns once the thread's looper exists.
    explicit ThreadExecutor(std::string name);
    ~ThreadExecutor() override;

    const std::string& Name() const { return _name; }
    /// The pause after every pass; 50 at first.
    void SetSleepMillis(int value);

    /// Does not wait for the thread. Later posts are dropped.
    void Quit();
    bool IsQuit() const { return _thread.get_stop_token().stop_requested(); }

    /// Blocks until no executor has a task that is due or running, or the time is up: for drivers whose clock runs
    /// faster than real time, so that work posted in one frame is done before the clock leaves it far behind.
    static void WaitForPosted(std::chrono::milliseconds limit);

private:
    void Schedule(LooperAction action, TimeSpan delay) override;
    void Run(const std::stop_token& stop);
    void LoopOnceOrQuit();

    std::string _name;
    std::atomic<int> _sleepMillis = 50;
    std::atomic<bool> _isInPass = false;
    std::jthread _thread;
};

} // namespace Korvalen::Enterprise
