#pragma once

#include "engine/core/Event.h"
#include "engine/core/time/DateTime.h"
#include "foundation/Enterprise.h"

#include <list>
#include <mutex>

namespace Korvalen::Enterprise {

/// Something to run later: any callable, or `{this, &Class::Method}`, which can also be unscheduled again and is
/// skipped once a trackable owner has died.
class LooperAction {
public:
    template <std::invocable Callback>
        requires(!std::same_as<Callback, LooperAction>)
    LooperAction(Callback callback) : _run(std::move(callback)) {}

    template <class Owner, class Method>
    LooperAction(Owner* owner, Method method) : _owner(owner), _method(Engine::Detail::KeyOf(method)) {
        _run = [owner, method] { (owner->*method)(); };
        if constexpr (std::derived_from<Owner, Engine::Trackable>) _run = Engine::Guarded(owner, _run);
    }

    void operator()() const { _run(); }
    bool IsSameMethod(const LooperAction& other) const {
        return _owner && _owner == other._owner && _method == other._method;
    }

private:
    std::function<void()> _run;
    const void* _owner = nullptr;
    Engine::Detail::HandlerKey _method{};
};

/// One thread's list of timed tasks. Any thread may schedule; only the owning thread calls `LoopOnce`.
class Looper {
public:
    /// The calling thread's looper, made on first use.
    static std::shared_ptr<Looper> ThreadInstance();
    static bool DoesLooperExistForCurrentThread();
    /// For a thread that is about to end.
    static void ReleaseThreadInstance();

    /// The task falls due once `delay` has passed on the monotonic clock, however the device's clock is turned.
    void Schedule(LooperAction action, TimeSpan delay, bool atFrontQueue = false);
    /// Runs the tasks that are due, in the order they were posted, and returns their number. When one throws, the rest
    /// wait for the next pass.
    int LoopOnce();
    /// Returns how many were removed. A pass that has begun is not reached.
    int RemoveAllSchedules(const LooperAction& action);
    /// Whether a task waits whose time has come. A pass that has begun is not counted.
    bool HasDueTasks();

private:
    struct LooperTask {
        LooperAction Action;
        /// On `Clock::Monotonic`.
        TimeSpan Due;
    };

    void CollectReadyTasks();
    void RunReadyTasks();

    std::mutex _locker;
    std::list<LooperTask> _taskQueue;
    std::list<LooperTask> _readyTasks;
};

} // namespace Korvalen::Enterprise
