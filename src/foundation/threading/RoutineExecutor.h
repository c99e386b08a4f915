#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/Enterprise.h"

#include <map>

namespace Korvalen::Enterprise {

/// Advances by one step each call, and tells whether it has more.
using StepwiseRoutine = std::function<bool()>;

/// Steps routines one after another, in the order of their due times. Main thread only.
class EnumeratorLooper {
public:
    /// The routine falls due once `delay` has passed on the monotonic clock, however the device's clock is turned.
    void Schedule(StepwiseRoutine routine, TimeSpan delay);
    /// Takes one step if one is due; true while there is or will be more to do. A routine that throws is dropped.
    bool LoopOnce();

private:
    /// By their due times on `Clock::Monotonic`.
    std::multimap<TimeSpan, StepwiseRoutine> _taskQueue;
    StepwiseRoutine _currentTask;
};

/// Spreads long work over frames: posted routines get one step a frame, and never interleave.
class RoutineExecutor : public Engine::Trackable {
public:
    /// The steps are taken by a routine of `component`.
    explicit RoutineExecutor(Ref<Engine::Component> component) : _component(std::move(component)) {}

    /// The delay is in seconds of the monotonic clock.
    void Post(StepwiseRoutine routine, double delay = 0);

private:
    Engine::Task<> Run();

    Ref<Engine::Component> _component;
    EnumeratorLooper _looper;
    Engine::Task<> _running;
};

} // namespace Korvalen::Enterprise
