#pragma once

#include "engine/core/Event.h"
#include "foundation/Enterprise.h"

/// Callbacks for the application's pause, resume and frame, run in the order of their registration. One that is
/// registered during a trigger waits for the next. Main thread only.
namespace Korvalen::Enterprise::LifecycleEventHandler {

Event<>& OnPauseActions();
Event<>& OnResumeActions();
Event<>& OnUpdateActions();

/// The callback stays for good, so whatever it captures must too.
void RegisterOnPause(std::function<void()> callback);
void RegisterOnResume(std::function<void()> callback);
void RegisterOnUpdate(std::function<void()> callback);

/// A method or lambda that stays as long as its trackable owner: `RegisterOnPause(this, &AppTiming::OnPause)`.
void RegisterOnPause(auto* owner, auto handler) {
    OnPauseActions().Add(owner, handler);
}

void RegisterOnResume(auto* owner, auto handler) {
    OnResumeActions().Add(owner, handler);
}

void RegisterOnUpdate(auto* owner, auto handler) {
    OnUpdateActions().Add(owner, handler);
}

void TriggerOnPauseActions();
void TriggerOnResumeActions();
void TriggerOnUpdateActions();

} // namespace Korvalen::Enterprise::LifecycleEventHandler
