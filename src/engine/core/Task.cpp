/*
 * Runs coroutines as tasks from the frame loop, without locks. Awaiting a `Wait` puts a `Sleeper`
 * in a scheduler list, and a step of each frame polls that list and resumes the tasks whose wait
 * is over. A task that awaits another is kept in that one's `_waiters` until it settles. Endings
 * pass through `Settle`, which stops a subtask, frees the coroutine's frame and wakes the waiters.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"

#include <algorithm>
#include <deque>

namespace Korvalen::Engine {
namespace {

using Detail::TaskState;

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double TimeTolerance = 1e-5;

struct Sleeper {
    std::shared_ptr<TaskState> Task;
    /// Lives in the coroutine's frame, so it is valid while the task is pending.
    Wait* Reason;
    int Frame;
    double Deadline;
};

struct Scheduler {
    std::vector<std::weak_ptr<TaskState>> Coroutines;
    std::vector<Sleeper> Sleepers;
    std::vector<Sleeper> UntilEndOfFrame;
    std::vector<Sleeper> Waking;
    bool IsStoppingAll = false;
};

double NowOn(Wait::Kind clock) {
    return clock == Wait::Kind::RealTime ? Time::Real() : Time::Now();
}

bool IsOver(const Sleeper& sleeper) {
    Wait& wait = *sleeper.Reason;
    if (sleeper.Task->HasLostOwner() || wait.For == Wait::Kind::EndOfFrame) return true;
    if (wait.Canceller && wait.Canceller->IsCancelled()) return true;
    if (sleeper.Frame == Time::Frame()) return false;
    // Five frames of 0.02 seconds may add up to 0.0999999, which the tolerance still lets reach a
    // deadline at 0.1.
    if (wait.For != Wait::Kind::Condition) return NowOn(wait.For) + TimeTolerance >= sleeper.Deadline;
    try {
        return wait.Condition();
    } catch (...) {
        wait.Failure = std::current_exception();
        return true;
    }
}

void Wake(std::vector<Sleeper>& sleepers) {
    std::vector<Sleeper>& waking = Static<Scheduler>().Waking;
    // Swapped out, because a resumed task may add its next wait to `sleepers` during the loop;
    // that one is first looked at in the next pass.
    waking.swap(sleepers);
    for (Sleeper& sleeper : waking) {
        // A settled task's frame is gone, and `Reason` with it, so this must come before `IsOver`.
        if (sleeper.Task->Current != TaskState::Status::Pending) continue;
        if (IsOver(sleeper))
            std::exchange(sleeper.Task, nullptr)->Resume();
        else
            sleepers.push_back(std::move(sleeper));
    }
    waking.clear();
}

/// Also reaches coroutines that wait for something that will never come.
void StopOrphans() {
    auto& coroutines = Static<Scheduler>().Coroutines;
    // By index, because destroying a stopped task's frame may run code that starts a coroutine and
    // grows the vector.
    for (size_t i = 0; i < coroutines.size(); ++i) {
        if (const auto task = coroutines[i].lock(); task && task->HasLostOwner()) task->Stop();
    }
    std::erase_if(coroutines, [](const auto& task) { return task.expired(); });
}

const FrameStep wakeStep(Phase::Coroutines, [] { Wake(Static<Scheduler>().Sleepers); });
const FrameStep endOfFrameStep(Phase::EndOfFrame, [] { Wake(Static<Scheduler>().UntilEndOfFrame); });
// After objects are destroyed and before their memory goes.
const FrameStep orphanStep(Phase::Destruction, &StopOrphans, 1);

/// A failure that nobody could have taken, since every waiter was stopped first or the result never reached the main
/// thread before the shutdown, is no fault of the game's: it is only logged, as a stop is not.
void LogUntaken(const std::exception_ptr& failure) {
    std::string what = "an unknown error";
    try {
        std::rethrow_exception(failure);
    } catch (const CancelledError&) {
        return;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
        // Logged as unknown.
    }
    Log::Warning(fmt::format("A task failed after whoever waited for it had stopped: {}", what));
}

} // namespace

TaskState::~TaskState() {
    if (!Failure || _isObserved) return;
    if (Current == Status::Pending)
        LogUntaken(Failure);
    else
        Log::Exception(Failure);
}

// A `shared_ptr` must already own the state, or `weak_from_this` gives an expired entry and
// neither `StopOrphans` nor `StopAllTasks` can find the task.
void TaskState::Start(std::coroutine_handle<> coroutine, const Trackable* owner) {
    _coroutine = coroutine;
    _isRunning = true;
    if (owner) _owner = owner->Life();
    Static<Scheduler>().Coroutines.push_back(weak_from_this());
}

// False when the task has settled: its frame is then destroyed, and the caller must not use
// anything in it.
bool TaskState::Suspend() {
    _isRunning = false;
    if (_isStopRequested || HasLostOwner()) Stop();
    return Current == Status::Pending;
}

void TaskState::SuspendOn(const std::shared_ptr<TaskState>& awaited, bool isSubtask) {
    awaited->_waiters.push_back(shared_from_this());

    // Another object's work goes on without us, and so does work that somebody else holds a handle on. The expected
    // handles are the awaited coroutine's own, that of whatever it waits for, the awaiter's and this argument.
    constexpr long OwnHandles = 4;
    const bool isOurs = !awaited->_owner.IsAlive() || awaited->_owner.Target() == _owner.Target();
    // Weak, since `_waiters` already holds this task from the other side. A count of 5 means that
    // somebody else holds a handle, so stopping this task must leave the work running.
    if (isSubtask && isOurs && awaited->_coroutine && awaited.use_count() <= OwnHandles) _subtask = awaited;
    Suspend();
}

void TaskState::Resume() {
    if (Current != Status::Pending) return;
    if (HasLostOwner() || Static<Scheduler>().IsStoppingAll) return Stop();
    _subtask.reset();
    _isRunning = true;
    _coroutine.resume();
}

// A running coroutine cannot have its frame destroyed, so the request waits for the next
// `Suspend`. If the coroutine finishes first, it ends as succeeded or failed instead.
void TaskState::Stop() {
    if (_isRunning)
        _isStopRequested = true;
    else
        Settle(Status::Stopped);
}

void TaskState::Finish() {
    _isRunning = false;
    Settle(Failure ? Status::Failed : Status::Succeeded);
}

void TaskState::Settle(Status status) {
    if (Current != Status::Pending) return;
    // Destroying the frame may drop the last handle on this state.
    const auto keepAlive = shared_from_this();
    // Set before anything is stopped or destroyed, so that a call that comes back here meanwhile
    // returns at once.
    Current = status;
    if (const auto subtask = _subtask.lock()) subtask->Stop();
    if (_coroutine) std::exchange(_coroutine, nullptr).destroy();
    const std::vector<std::shared_ptr<TaskState>> waiters = std::exchange(_waiters, {});
    const bool canBeTaken = std::ranges::any_of(waiters, [](const auto& waiter) {
        return waiter->Current == Status::Pending && !waiter->HasLostOwner() && !Static<Scheduler>().IsStoppingAll;
    });
    // Without a waiter the failure is left for the destructor to report, as somebody may still
    // take it until then.
    if (status == Status::Failed && !waiters.empty() && !canBeTaken) {
        LogUntaken(Failure);
        _isObserved = true;
    }
    for (const auto& waiter : waiters) waiter->Resume();
}

void TaskState::ThrowUnlessSucceeded() {
    _isObserved = Current != Status::Pending;
    switch (Current) {
    case Status::Succeeded: return;
    case Status::Failed: std::rethrow_exception(Failure);
    case Status::Stopped: throw CancelledError("The task was stopped");
    case Status::Pending: throw InvalidOperationError("The task is still running");
    }
}

void Detail::StopAllTasks() {
    Scheduler& scheduler = Static<Scheduler>();
    scheduler.IsStoppingAll = true;
    // Repeated, because stopping a task may start new coroutines, which land in the emptied list.
    while (!scheduler.Coroutines.empty()) {
        for (const auto& coroutine : std::exchange(scheduler.Coroutines, {})) {
            if (const auto task = coroutine.lock()) task->Stop();
        }
    }
    scheduler.IsStoppingAll = false;
}

void Cancellation::ThrowIfCancelled() const {
    if (IsCancelled()) throw CancelledError("The operation was cancelled");
}

Wait Wait::Unless(Cancellation cancellation) && {
    Canceller = std::move(cancellation);
    return std::move(*this);
}

void Wait::await_resume() const {
    if (Failure) std::rethrow_exception(Failure);
    if (Canceller) Canceller->ThrowIfCancelled();
}

void Wait::Schedule(std::shared_ptr<TaskState> waiter) {
    // `this` lies in the waiter's frame, so it must not be read once `Suspend` returns false.
    if (!waiter->Suspend()) return;
    Scheduler& scheduler = Static<Scheduler>();
    auto& sleepers = For == Kind::EndOfFrame ? scheduler.UntilEndOfFrame : scheduler.Sleepers;
    sleepers.push_back({std::move(waiter), this, Time::Frame(), NowOn(For) + Duration});
}

Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// A wait of 0 still lasts until the next frame, since `IsOver` holds it back in the frame in which
// it began.
Wait Seconds(float seconds) {
    return {Wait::Kind::ScaledTime, seconds};
}

Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

// Waits for every task even after one fails, then rethrows the first error in the list's order,
// not in time.
Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

// A place is free only while nobody queues: `Release` hands it straight to the first in line. With
// 2 places and 3 entering, `Free` is 0 and one queues; the next release serves that one and `Free`
// stays 0.
struct Semaphore::State : std::enable_shared_from_this<State> {
    int Free = 0;
    std::deque<CompletionSource<Permit>> Queue;

    Permit MakePermit() {
        return Permit(this, [semaphore = weak_from_this()](void*) {
            if (const auto state = semaphore.lock()) state->Release();
        });
    }

    void Release() {
        if (Queue.empty()) {
            ++Free;
            return;
        }
        const auto next = std::move(Queue.front());
        // Off the queue first, because setting the result may run code that releases or enters
        // again.
        Queue.pop_front();
        next.SetResult(MakePermit());
    }
};

Semaphore::Semaphore(int places) : _state(std::make_shared<State>()) {
    _state->Free = places;
}

Task<Semaphore::Permit> Semaphore::Enter() {
    const CompletionSource<Permit> turn;
    if (_state->Free > 0) {
        --_state->Free;
        turn.SetResult(_state->MakePermit());
    } else {
        _state->Queue.push_back(turn);
    }
    return turn.GetTask();
}

int Semaphore::FreePlaces() const {
    return _state->Free;
}

} // namespace Korvalen::Engine
