/*
 * Keeps three events, for pause, resume and update, in one static object; callbacks are added to
 * an event and run when its trigger raises it.
 */
#include "foundation/startup/LifecycleEventHandler.h"

#include "engine/core/Static.h"

namespace Korvalen::Enterprise::LifecycleEventHandler {
namespace {

struct Actions {
    Event<> Pause;
    Event<> Resume;
    Event<> Update;
};

} // namespace

Event<>& OnPauseActions() {
    return Engine::Static<Actions>().Pause;
}

void RegisterOnPause(std::function<void()> callback) {
    // An empty callback is left out, because calling it during the trigger would throw
    // `std::bad_function_call`. The null owner means that no object's death removes the callback.
    if (callback) OnPauseActions().Add(nullptr, std::move(callback));
}

void TriggerOnPauseActions() {
    OnPauseActions().Raise();
}

Event<>& OnResumeActions() {
    return Engine::Static<Actions>().Resume;
}

void RegisterOnResume(std::function<void()> callback) {
    if (callback) OnResumeActions().Add(nullptr, std::move(callback));
}

void TriggerOnResumeActions() {
    OnResumeActions().Raise();
}

Event<>& OnUpdateActions() {
    return Engine::Static<Actions>().Update;
}

void RegisterOnUpdate(std::function<void()> callback) {
    if (callback) OnUpdateActions().Add(nullptr, std::move(callback));
}

void TriggerOnUpdateActions() {
    OnUpdateActions().Raise();
}

} // namespace Korvalen::Enterprise::LifecycleEventHandler
