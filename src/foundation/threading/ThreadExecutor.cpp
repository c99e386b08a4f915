/*
 * Runs posted actions on a thread of its own. The constructor starts the thread and waits until it
 * has handed over its looper; the thread then alternates between one pass over the due tasks and a
 * sleep until a stop is requested. A stop comes from `Quit`, the destructor or an action that
 * throws, and leaves waiting tasks unrun. Live executors stand in a locked list, which
 * `WaitForPosted` polls.
 */
#include "foundation/threading/ThreadExecutor.h"

#include "engine/core/Static.h"
#include "foundation/threading/ThreadingSchema.h"
#include "foundation/util/Assert.h"

#include <algorithm>

#include <condition_variable>
#include <future>
#include <unistd.h>

namespace Korvalen::Enterprise {
namespace {

constexpr std::string_view Tag = "ThreadExecutor";

void LogDebug(std::string_view what) {
    if (auto* logger = ThreadingSchema::Logger()) logger->Debug(Tag, fmt::format("{} thread, id={}", what, gettid()));
}

void SleepUnlessStopped(int millis, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nobody notifies this and the predicate stays false, so the wait ends on the timeout or on a
    // stop request.
    std::condition_variable_any().wait_for(lock, stop, std::chrono::milliseconds(millis), [] { return false; });
}

struct LiveExecutors {
    std::mutex Guard;
    std::vector<ThreadExecutor*> All;
};

} // namespace

ThreadExecutor::ThreadExecutor(std::string name) : Executor(false), _name(std::move(name)) {
    std::promise<std::shared_ptr<Enterprise::Looper>> started;
    auto looper = started.get_future();
    _thread = std::jthread([this, started = std::move(started)](const std::stop_token& stop) mutable {
        started.set_value(Looper::ThreadInstance());
        Run(stop);
    });
    ThreadingSchema::Verbose(Tag, "Creating new, calling thread id={}", gettid());
    Looper = looper.get();
    auto& live = Engine::Static<LiveExecutors>();
    const std::scoped_lock lock(live.Guard);
    live.All.push_back(this);
}

ThreadExecutor::~ThreadExecutor() {
    {
        auto& live = Engine::Static<LiveExecutors>();
        const std::scoped_lock lock(live.Guard);
        // Leaves the list first, under its lock, so that `WaitForPosted` cannot look at an
        // executor that is being destroyed.
        std::erase(live.All, this);
    }
    _thread.request_stop();
    // Waits for the running pass to finish, so an action must not destroy its own executor.
    _thread.join();
}

void ThreadExecutor::SetSleepMillis(int value) {
    Assert::State(value >= 0, "value must be >= 0");
    _sleepMillis = value;
}

void ThreadExecutor::Quit() {
    ThreadingSchema::Verbose(Tag, "Quitting, calling thread id={}", gettid());
    _thread.request_stop();
}

void ThreadExecutor::WaitForPosted(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const auto isBusy = [](ThreadExecutor* executor) {
        // The queue is read before the flag: a task taken from the queue is in a pass that has already begun.
        return !executor->IsQuit() && (executor->Looper->HasDueTasks() || executor->_isInPass);
    };
    auto& live = Engine::Static<LiveExecutors>();
    // Gives up silently at the deadline. Called from an executor's own action it can wait the
    // whole limit, since that executor counts as busy.
    while (std::chrono::steady_clock::now() < deadline) {
        {
            const std::scoped_lock lock(live.Guard);
            if (std::ranges::none_of(live.All, isBusy)) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ThreadExecutor::Schedule(LooperAction action, TimeSpan delay) {
    if (!IsQuit()) return Executor::Schedule(std::move(action), delay);
    if (auto* logger = ThreadingSchema::Logger()) logger->Warning(Tag, "Posting action after executor is quit");
}

void ThreadExecutor::Run(const std::stop_token& stop) {
    constexpr size_t LongestThreadName = 15;
    // Linux takes at most 16 bytes with the final null and refuses a longer name.
    pthread_setname_np(pthread_self(), _name.substr(0, LongestThreadName).c_str());

    LogDebug("New");
    while (!stop.stop_requested()) {
        // Set before the pass touches the queue and cleared after its last task, so
        // `WaitForPosted` still sees work that has left the queue but not finished.
        _isInPass = true;
        LoopOnceOrQuit();
        _isInPass = false;
        // Posting does not wake the thread: with a sleep of 50, an action may wait about 50 ms.
        SleepUnlessStopped(_sleepMillis, stop);
    }
    LogDebug("Quit");
    // The system may reuse this thread's id, and a new thread would then find the old looper in
    // the map.
    Looper::ReleaseThreadInstance();
}

void ThreadExecutor::LoopOnceOrQuit() {
    try {
        // Asks for the thread's own looper and not the member, which the constructor may still be
        // setting.
        Looper::ThreadInstance()->LoopOnce();
    } catch (const Engine::CancelledError&) {
        // The engine is shutting down under a task that waited for the main thread.
        Quit();
    } catch (const std::exception& error) {
        if (auto* logger = ThreadingSchema::Logger()) {
            logger->Exception(error, fmt::format("Inside ThreadExecutor named '{}'", _name));
        }
        Quit();
    }
}

} // namespace Korvalen::Enterprise
