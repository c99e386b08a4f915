#pragma once

#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Korvalen::Engine {

template <class T = void>
class Task;

namespace Detail {

/// What a task's handles, its coroutine and its waiters share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Pending, Succeeded, Failed, Stopped };

    virtual ~TaskState();

    void Start(std::coroutine_handle<> coroutine, const Trackable* owner);
    /// Notes that the coroutine now waits. False when it was stopped while it ran: its frame is then gone.
    bool Suspend();
    void SuspendOn(const std::shared_ptr<TaskState>& awaited, bool isSubtask);
    void Resume();
    void Stop();
    /// Completes the task, failed when `Failure` is set, and resumes those who wait for it.
    void Finish();
    void ThrowUnlessSucceeded();
    bool HasLostOwner() const { return _owner.HasEnded(); }

    Status Current = Status::Pending;
    std::exception_ptr Failure;

private:
    void Settle(Status status);

    std::coroutine_handle<> _coroutine;
    Lifeline _owner;
    std::vector<std::shared_ptr<TaskState>> _waiters;
    std::weak_ptr<TaskState> _subtask;
    bool _isRunning = false;
    bool _isStopRequested = false;
    bool _isObserved = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept {
        const auto state = coroutine.promise().State;
        state->Finish();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseResult {
    std::shared_ptr<TaskResult<T>> State = std::make_shared<TaskResult<T>>();
    void return_value(T value) { State->Value = std::move(value); }
};

template <>
struct PromiseResult<void> {
    std::shared_ptr<TaskResult<void>> State = std::make_shared<TaskResult<void>>();
    void return_void() {}
};

template <class T>
struct Promise : PromiseResult<T> {
    Promise() = default;

    /// A member coroutine's first argument is its object, which becomes the owner when it is trackable.
    template <class Self, class... Rest>
        requires std::derived_from<std::remove_cv_t<Self>, Trackable>
    explicit Promise(Self& self, Rest&...) : Owner(&self) {}

    Task<T> get_return_object() {
        this->State->Start(std::coroutine_handle<Promise>::from_promise(*this), Owner);
        return Task<T>(this->State);
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { this->State->Failure = std::current_exception(); }

    const Trackable* Owner = nullptr;
};

/// Stops every coroutine that still waits.
void StopAllTasks();

} // namespace Detail

/// A handle on work that takes several frames; dropping the handle does not stop it. As a coroutine it starts at once
/// and always resumes on the main thread, and as a member of a `Trackable` it ends with its object. An error that
/// nobody awaits is logged. Take a coroutine's parameters by value, and never make one of a lambda that captures.
template <class T>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    /// An empty handle, which counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : _state(std::move(state)) {}

    bool IsRunning() const { return _state && _state->Current == Status::Pending; }
    bool IsDone() const { return !IsRunning(); }
    bool HasFailed() const { return _state && _state->Current == Status::Failed; }

    /// Ends the coroutine where it waits, along with a task that it called and is awaiting. Whoever awaits it gets a
    /// `CancelledError`. From inside the coroutine itself, it ends at its next wait.
    void Stop() const {
        if (const auto state = _state) state->Stop();
    }

    /// The value of a finished task. Throws its error, and throws when it is still running.
    T Result() const {
        if (_state) _state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return Need(Need(_state).Value);
    }

    struct Awaiter;
    Awaiter operator co_await() const& { return {*this, false}; }
    Awaiter operator co_await() && { return {std::move(*this), true}; }

    /// `co_await task.Ended()` waits however the task ends and throws nothing, not even for a stop: for a watcher that
    /// asks `HasFailed()` afterwards, where a stop is an ordinary end.
    struct EndAwaiter;
    EndAwaiter Ended() const { return {*this}; }

private:
    using Status = Detail::TaskState::Status;

    std::shared_ptr<Detail::TaskResult<T>> _state;
};

template <class T>
struct Task<T>::Awaiter {
    Task Awaited;
    bool IsSubtask;

    bool await_ready() const { return Awaited.IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        const auto waiter = coroutine.promise().State;
        waiter->SuspendOn(Awaited._state, IsSubtask);
    }
    T await_resume() const { return Awaited.Result(); }
};

template <class T>
struct Task<T>::EndAwaiter {
    Task Awaited;

    bool await_ready() const { return Awaited.IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        coroutine.promise().State->SuspendOn(Awaited._state, false);
    }
    void await_resume() const noexcept {}
};

/// Makes a task that is completed by hand, on the main thread. Only the first completion counts. Copies share it.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return GetTask().IsDone(); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (IsDone()) return;
        _state->Value.emplace(std::forward<Value>(value)...);
        _state->Finish();
    }

    void SetError(std::exception_ptr error) const {
        if (IsDone()) return;
        _state->Failure = std::move(error);
        _state->Finish();
    }

    void Cancel() const { _state->Stop(); }

private:
    std::shared_ptr<Detail::TaskResult<T>> _state = std::make_shared<Detail::TaskResult<T>>();
};

/// Lets one party call off another's waits. Copies share the flag; any thread may read it.
class Cancellation {
public:
    void Cancel() const { *_flag = true; }
    bool IsCancelled() const { return *_flag; }
    void ThrowIfCancelled() const;

private:
    std::shared_ptr<std::atomic<bool>> _flag = std::make_shared<std::atomic<bool>>(false);
};

/// Something to `co_await` that the frame loop ends; made by the functions below, and free of allocations.
struct [[nodiscard]] Wait {
    enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition };

    Kind For = Kind::NextFrame;
    double Duration = 0;
    std::function<bool()> Condition;
    std::optional<Cancellation> Canceller;

    /// The same wait, ended early with a `CancelledError` when `cancellation` fires.
    Wait Unless(Cancellation cancellation) &&;

    bool await_ready() const { return Condition && Condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Schedule(coroutine.promise().State);
    }
    void await_resume() const;

    void Schedule(std::shared_ptr<Detail::TaskState> waiter);
    /// What the condition threw, to be thrown again in the coroutine.
    std::exception_ptr Failure;
};

Wait NextFrame();
/// Resumes after this frame is drawn.
Wait EndOfFrame();
/// Scaled seconds; at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(double seconds);
/// Tests `condition` now and then once a frame.
Wait Until(std::function<bool()> condition);

/// Done when all of them are; then throws the first one's error, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Runs `work` on a worker thread and completes on the main thread with what it returns or throws.
/// The work must own what it uses: its caller may be gone by then.
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> RunOnWorker(Work work) {
    const auto state = std::make_shared<Detail::TaskResult<T>>();
    Workers::Post([state, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>)
                work();
            else
                state->Value = work();
        } catch (...) {
            state->Failure = std::current_exception();
        }
        MainThread::Post([state] { state->Finish(); });
    });
    return Task<T>(state);
}

/// Lets a limited number of coroutines through at a time, first come first served. Main thread only.
class Semaphore {
public:
    /// Gives the place back when its last copy goes.
    using Permit = std::shared_ptr<void>;

    explicit Semaphore(int places = 1);

    /// `const auto permit = co_await semaphore.Enter();`
    Task<Permit> Enter();
    int FreePlaces() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Korvalen::Engine
