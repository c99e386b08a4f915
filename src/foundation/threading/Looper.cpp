/*
 * Keeps one task list per thread, found through a locked map by thread id. Scheduling stamps a
 * task with its due time and queues it under the lock; a pass moves the due tasks to a second
 * list, releases the lock and runs them from there. So a running task may schedule or remove
 * others without a deadlock.
 */
#include "foundation/threading/Looper.h"

#include "engine/core/Static.h"
#include "foundation/threading/ThreadingSchema.h"
#include "foundation/util/Assert.h"

#include <algorithm>
#include <map>
#include <thread>
#include <unistd.h>

namespace Korvalen::Enterprise {
namespace {

constexpr std::string_view Tag = "Looper";

struct Loopers {
    std::mutex Guard;
    std::map<std::thread::id, std::shared_ptr<Looper>> ByThread;
};

} // namespace

std::shared_ptr<Looper> Looper::ThreadInstance() {
    auto& loopers = Engine::Static<Loopers>();
    const std::scoped_lock lock(loopers.Guard);
    auto& looper = loopers.ByThread[std::this_thread::get_id()];
    if (!looper) {
        ThreadingSchema::Verbose(Tag, "Creating new on thread id={}", gettid());
        looper = std::make_shared<Looper>();
    }
    return looper;
}

bool Looper::DoesLooperExistForCurrentThread() {
    auto& loopers = Engine::Static<Loopers>();
    const std::scoped_lock lock(loopers.Guard);
    return loopers.ByThread.contains(std::this_thread::get_id());
}

void Looper::ReleaseThreadInstance() {
    auto& loopers = Engine::Static<Loopers>();
    const std::scoped_lock lock(loopers.Guard);
    loopers.ByThread.erase(std::this_thread::get_id());
}

void Looper::Schedule(LooperAction action, TimeSpan delay, bool atFrontQueue) {
    const TimeSpan due = Engine::Clock::Monotonic() + delay;
    const std::scoped_lock lock(_locker);
    // Among tasks that are due together, those put in front run first, the latest of them before
    // the earlier ones.
    _taskQueue.insert(atFrontQueue ? _taskQueue.begin() : _taskQueue.end(), {std::move(action), due});
    ThreadingSchema::Verbose(Tag, "Scheduled action {} of the queue to execute in {}",
                             atFrontQueue ? "in front" : "in the back", delay.ToString());
}

int Looper::LoopOnce() {
    {
        const std::scoped_lock lock(_locker);
        if (_taskQueue.empty()) return 0;
        // With more tasks queued, a task that calls `LoopOnce` itself fails here, since the
        // running task stays in the ready list until it returns.
        Assert::State(_readyTasks.empty(), "Concurrent call is not allowed");
        CollectReadyTasks();
    }

    const int count = static_cast<int>(_readyTasks.size());
    RunReadyTasks();
    return count;
}

bool Looper::HasDueTasks() {
    const std::scoped_lock lock(_locker);
    const TimeSpan now = Engine::Clock::Monotonic();
    return std::ranges::any_of(_taskQueue, [&](const LooperTask& task) { return task.Due <= now; });
}

void Looper::CollectReadyTasks() {
    const TimeSpan now = Engine::Clock::Monotonic();
    for (auto next = _taskQueue.begin(); next != _taskQueue.end();) {
        const auto task = next++;
        // Order is by position, not by due time: at 10, tasks due at 8, 20 and 5 give 8, then 5,
        // and 20 stays. `next` has already moved on, as the splice takes `task` into the other
        // list.
        if (task->Due <= now) _readyTasks.splice(_readyTasks.end(), _taskQueue, task);
    }
}

void Looper::RunReadyTasks() {
    try {
        for (; !_readyTasks.empty(); _readyTasks.pop_front()) _readyTasks.front().Action();
    } catch (...) {
        // If B of A, B, C throws, A is already gone, B is dropped here and C returns to the front
        // of the queue, ahead of tasks scheduled meanwhile.
        _readyTasks.pop_front();
        const std::scoped_lock lock(_locker);
        _taskQueue.splice(_taskQueue.begin(), _readyTasks);
        throw;
    }
}

int Looper::RemoveAllSchedules(const LooperAction& action) {
    const std::scoped_lock lock(_locker);
    // A plain callable has no owner to compare, so passing one removes nothing.
    const size_t count = _taskQueue.remove_if([&](const LooperTask& task) { return task.Action.IsSameMethod(action); });
    ThreadingSchema::Verbose(Tag, "Removed {} schedules", count);
    return static_cast<int>(count);
}

} // namespace Korvalen::Enterprise
