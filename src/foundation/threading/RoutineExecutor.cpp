/*
 * Spreads routines over frames: a coroutine wakes once a frame and asks the looper for one step.
 * The looper stays with its current routine until that has no more steps, and then takes the next
 * due one. The coroutine ends when nothing is left, and the next post starts it again.
 */
#include "foundation/threading/RoutineExecutor.h"

#include "engine/core/Log.h"
#include "foundation/threading/ThreadingSchema.h"

namespace Korvalen::Enterprise {
namespace {

constexpr std::string_view LooperTag = "EnumeratorLooper";

} // namespace

void EnumeratorLooper::Schedule(StepwiseRoutine routine, TimeSpan delay) {
    _taskQueue.emplace(Engine::Clock::Monotonic() + delay, std::move(routine));
    ThreadingSchema::Verbose(LooperTag, "Scheduled enumerator to execute in {}", delay.ToString());
}

bool EnumeratorLooper::LoopOnce() {
    if (!_currentTask) {
        if (_taskQueue.empty()) {
            ThreadingSchema::Verbose(LooperTag, "Looper is out of tasks!");
            return false;
        }
        // Nothing is due yet, but true keeps the caller asking.
        if (_taskQueue.begin()->first > Engine::Clock::Monotonic()) return true;
        _currentTask = std::move(_taskQueue.extract(_taskQueue.begin()).mapped());
    }

    // Taken out before the step, so a routine that throws is not put back.
    if (StepwiseRoutine routine = std::exchange(_currentTask, nullptr); routine()) {
        _currentTask = std::move(routine);
        return true;
    }
    ThreadingSchema::Verbose(LooperTag, "Current task finished");
    return !_taskQueue.empty();
}

void RoutineExecutor::Post(StepwiseRoutine routine, double delay) {
    _looper.Schedule(std::move(routine), TimeSpan::FromSeconds(delay));
    // A second run beside a live one would take two steps a frame.
    if (_running.IsDone()) _running = _component->StartRoutine(Run());
}

Engine::Task<> RoutineExecutor::Run() {
    ThreadingSchema::Verbose("RoutineExecutor", "Started executor...");
    // After a throw `hasMore` is still true, so the next frame asks again.
    for (bool hasMore = true; hasMore;) {
        co_await Engine::NextFrame();
        // One failed routine must not strand those behind it.
        Engine::RunLoggingErrors([&] { hasMore = _looper.LoopOnce(); });
    }
}

} // namespace Korvalen::Enterprise
