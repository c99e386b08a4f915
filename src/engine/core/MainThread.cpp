#include "engine/core/MainThread.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Threads.h"

#include <SDL_thread.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Korvalen::Engine {
namespace {

using Work = std::function<void()>;

constexpr size_t WorkerCount = 2;
const std::thread::id MainThreadId = std::this_thread::get_id();
thread_local bool isWorkerThread = false;

/// The ids of this process's threads, as the kernel names them.
std::set<std::string> Tasks() {
    std::set<std::string> tasks;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        tasks.insert(task.path().filename().string());
    return tasks;
}

std::string ThisTask() {
    return std::to_string(gettid());
}

/// The threads that a sanitizer runs beside the program's own, which no shutdown of ours ends. The thread sanitizer
/// starts its own with the program's first thread, and how many depends on its version and options: one thread is
/// started and joined here, before anything of the program's runs, and whatever is left beside the main thread is the
/// sanitizer's.
std::set<std::string> SanitizerTasks() {
    if constexpr (!__has_feature(thread_sanitizer)) return {};
    std::string started;
    std::thread([&started] { started = ThisTask(); }).join();
    std::set<std::string> tasks = Tasks();
    tasks.erase(ThisTask());
    tasks.erase(started);
    return tasks;
}

const std::set<std::string> SanitizersOwn = SanitizerTasks();

/// No `Static`: other threads still come here while the statics are being reset.
struct Queues {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::vector<Work> ForMainThread;
    std::deque<Work> ForWorkers;
    std::vector<std::thread> Pool;
    size_t BusyWorkers = 0;
    size_t SendingWorkers = 0;
    bool IsClosed = false;
    bool IsLockstep = false;

    ~Queues() { Close(); }

    void Close() {
        std::unique_lock lock(Mutex);
        IsClosed = true;
        auto pool = std::exchange(Pool, {});
        auto unfinished = std::exchange(ForWorkers, {});
        auto undelivered = std::exchange(ForMainThread, {});
        lock.unlock();

        undelivered.clear(); // Breaks the promises that senders wait for.
        Changed.notify_all();
        for (std::thread& worker : pool) worker.join();
    }

    bool IsIdle() const { return BusyWorkers == SendingWorkers && (ForWorkers.empty() || BusyWorkers == WorkerCount); }
};

Queues& TheQueues() {
    static Queues queues;
    return queues;
}

/// SDL keeps what a thread met of its errors (a picture that did not decode) in state of that thread, which it frees by
/// itself only for threads that it started: a worker frees it as it ends.
struct ThreadStateOfSdl {
    ~ThreadStateOfSdl() { SDL_TLSCleanup(); }
};

void RunWorker() {
    const ThreadStateOfSdl sdl;
    isWorkerThread = true;
    Queues& queues = TheQueues();
    std::unique_lock lock(queues.Mutex);
    while (true) {
        queues.Changed.wait(lock, [&] { return queues.IsClosed || !queues.ForWorkers.empty(); });
        if (queues.IsClosed) return;
        Work work = std::move(queues.ForWorkers.front());
        queues.ForWorkers.pop_front();
        ++queues.BusyWorkers;

        lock.unlock();
        RunLoggingErrors(work);
        work = nullptr;
        lock.lock();

        --queues.BusyWorkers;
        queues.Changed.notify_all();
    }
}

void CountSendingWorker(int change) {
    Queues& queues = TheQueues();
    const std::lock_guard lock(queues.Mutex);
    queues.SendingWorkers += change;
    queues.Changed.notify_all();
}

void RunPostedWork() {
    Queues& queues = TheQueues();
    if (queues.IsLockstep) Workers::WaitUntilIdle();
    std::unique_lock lock(queues.Mutex);
    const auto posted = std::exchange(queues.ForMainThread, {});
    lock.unlock();
    for (const Work& work : posted) RunLoggingErrors(work);
}

const FrameStep postedWorkStep(Phase::Messages, &RunPostedWork);

} // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == MainThreadId;
}

void MainThread::Post(Work work) {
    Queues& queues = TheQueues();
    const std::lock_guard lock(queues.Mutex);
    if (!queues.IsClosed) queues.ForMainThread.push_back(std::move(work));
}

void MainThread::Send(const Work& work) {
    if (IsCurrent()) return work();

    auto call = std::make_shared<std::packaged_task<void()>>(std::cref(work));
    std::future<void> done = call->get_future();
    Post([call = std::move(call), isWorker = isWorkerThread] {
        if (isWorker) CountSendingWorker(-1);
        (*call)();
    });
    if (isWorkerThread) CountSendingWorker(+1);
    try {
        done.get();
    } catch (const std::future_error&) {
        throw CancelledError("The engine has shut down");
    }
}

void Workers::Post(Work work) {
    Queues& queues = TheQueues();
    const std::lock_guard lock(queues.Mutex);
    if (queues.IsClosed) return;
    while (queues.Pool.size() < WorkerCount) queues.Pool.emplace_back(&RunWorker);
    queues.ForWorkers.push_back(std::move(work));
    queues.Changed.notify_all();
}

void Workers::WaitUntilIdle() {
    Queues& queues = TheQueues();
    std::unique_lock lock(queues.Mutex);
    queues.Changed.wait(lock, [&] { return queues.IsIdle(); });
}

void Workers::SetLockstep(bool lockstep) {
    TheQueues().IsLockstep = lockstep;
}

void Detail::CloseThreads() {
    TheQueues().Close();
}

size_t Detail::OtherThreads() {
    std::set<std::string> tasks = Tasks();
    tasks.erase(ThisTask());
    return static_cast<size_t>(
        std::ranges::count_if(tasks, [](const std::string& task) { return !SanitizersOwn.contains(task); }));
}

void Detail::ReopenThreads() {
    Queues& queues = TheQueues();
    const std::lock_guard lock(queues.Mutex);
    queues.IsClosed = false;
    queues.IsLockstep = false;
    queues.SendingWorkers = 0;
}

} // namespace Korvalen::Engine
