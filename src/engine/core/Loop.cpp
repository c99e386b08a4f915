#include "engine/core/Loop.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Task.h"
#include "engine/core/Threads.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Korvalen::Engine {
namespace {

constexpr size_t PhaseCount = static_cast<size_t>(Phase::Destruction) + 1;

struct OrderedStep {
    int Order;
    void (*Run)();
};

/// In one run of memory that every frame walks, sorted by order and then by registration.
using StepsByOrder = std::vector<OrderedStep>;

std::array<StepsByOrder, PhaseCount>& Steps() {
    static std::array<StepsByOrder, PhaseCount> steps;
    return steps;
}

struct PhaseEvents {
    std::array<Event<>, PhaseCount> ByPhase;
};

bool AdvancesTheGame(size_t phase) {
    return phase >= static_cast<size_t>(Phase::Prepare) && phase <= static_cast<size_t>(Phase::Effects);
}

} // namespace

FrameStep::FrameStep(Phase phase, void (*run)(), int order) {
    StepsByOrder& steps = Steps()[static_cast<size_t>(phase)];
    steps.insert(std::ranges::upper_bound(steps, order, {}, &OrderedStep::Order), {order, run});
}

void Loop::Step(double realSeconds) {
    // A paused game stands still, while what the device shows in front of it is still drawn and takes touches.
    Time::Advance(Application::IsPaused() ? 0 : realSeconds);
    for (size_t phase = 0; phase < PhaseCount; ++phase) {
        if (Application::IsPaused() && AdvancesTheGame(phase)) continue;
        for (const OrderedStep& step : Steps()[phase]) RunLoggingErrors(step.Run);
        RunLoggingErrors([phase] { Static<PhaseEvents>().ByPhase[phase].Raise(); });
    }
}

Event<>& Loop::On(Phase phase) {
    return Static<PhaseEvents>().ByPhase[static_cast<size_t>(phase)];
}

void Loop::Shutdown() {
    Detail::CloseThreads();
    Detail::StopAllTasks();
    SceneGraph::Instance().DestroyEverything();
    Detail::StopAllTasks();
    SceneGraph::Instance().FreeDestroyed();
    ResetStatics();
    Detail::ReopenThreads();
}

} // namespace Korvalen::Engine
