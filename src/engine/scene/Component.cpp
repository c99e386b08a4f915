#include "engine/scene/Component.h"

#include "engine/assets/Describe.h"
#include "engine/core/ClassName.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

/// The component's handle on a routine would keep its error waiting for a reader; this one passes it to the log. A
/// routine stopped with its component ends here without an error: stops come by the dozen, and a thrown one would be
/// caught only to be left out of the log.
Task<> LogFailureOf(Task<> routine) {
    co_await routine.Ended();
    if (routine.HasFailed()) routine.Result();
}

Task<> CallAfter(Component& component, std::string method, float seconds) {
    co_await Seconds(seconds);
    CallMethod(component, method);
}

} // namespace

DESCRIBE(Component) {
    type.Property("Enabled", &Component::IsEnabled, &Component::SetEnabled);
}

Component::Component() = default;
Component::~Component() {
    // Also for one that goes with its whole scene, without having been destroyed first.
    SceneGraph::CountDeath();
}

const std::string& Component::ObjectName() const {
    return _owner->Name;
}

void Component::SetEnabled(bool enabled) {
    if (_isEnabled == enabled) return;
    _isEnabled = enabled;
    if (_isCreated) SceneGraph::Instance().Synchronise(*this);
}

Task<> Component::StartRoutine(Task<> routine) {
    if (!_owner->IsActiveInHierarchy()) routine.Stop();
    if (!_extras) _extras = std::make_unique<Extras>();
    std::erase_if(_extras->Routines, [](const Task<>& task) { return task.IsDone(); });
    _extras->Routines.push_back(routine);
    LogFailureOf(routine);
    return routine;
}

void Component::StopAllRoutines() {
    if (!_extras) return;
    for (const Task<>& routine : std::exchange(_extras->Routines, {})) routine.Stop();
}

void Component::CallLater(std::string method, float seconds) {
    if (!HasMethod(*this, method, 0))
        throw ArgumentError("{} has no described method {}()", ClassNameOf(*this), method);
    if (!_extras) _extras = std::make_unique<Extras>();
    std::erase_if(_extras->Calls, [](const Extras::DelayedCall& call) { return call.Timer.IsDone(); });
    LogFailureOf(_extras->Calls.emplace_back(method, CallAfter(*this, method, seconds)).Timer);
}

void Component::CancelCalls(std::string_view method) {
    if (!_extras) return;
    for (const Extras::DelayedCall& call : _extras->Calls) {
        if (method.empty() || call.Method == method) call.Timer.Stop();
    }
}

bool Component::IsCallPending(std::string_view method) const {
    return _extras && std::ranges::any_of(_extras->Calls, [&](const Extras::DelayedCall& call) {
               return call.Method == method && call.Timer.IsRunning();
           });
}

void Component::OnFrame() {
    SceneGraph::Instance().SkipStep(*this, SceneGraph::Update);
}

void Component::OnLateFrame() {
    SceneGraph::Instance().SkipStep(*this, SceneGraph::LateUpdate);
}

void Component::OnFixedStep() {
    SceneGraph::Instance().SkipStep(*this, SceneGraph::FixedUpdate);
}

} // namespace Korvalen::Engine
