/*
 * Remembers the screens' event system in shared static storage and resets it by switching it off
 * and on. Init ties that reset to the entering and leaving of game states and dialogs, so a press
 * begun in one state is not carried into the next. Resetting does nothing while no system is
 * known.
 */
#include "ui/toolkit/input/TouchEventSystem.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/Static.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"

namespace Korvalen::Brisklane {

namespace {

// The two can be different objects: Created is set at creation, Enabled at each activation of a
// BrskTouchEventSystem.
struct Systems {
    Ref<TouchEventSystem> Created;
    Ref<BrskTouchEventSystem> Enabled;
};

// A template because the two state machines pass different state types; the state itself is not
// looked at.
template <class State>
void OnStateChange(State*, const Payload&) {
    TouchEventSystem::ClearPointerData();
}

} // namespace

DESCRIBE(TouchEventSystem, Engine::EventSystem) {}
DESCRIBE(BrskTouchEventSystem, TouchEventSystem) {}

Ref<TouchEventSystem> TouchEventSystem::CurrentTouchEventSystem() {
    return Engine::Static<Systems>().Created;
}

Ref<TouchEventSystem> TouchEventSystem::Current() {
    EventSystem* current = EventSystem::Current();
    // When the engine's current system is of another class the result is null, not the system
    // created last.
    return current ? Engine::CastTo<TouchEventSystem>(current) : CurrentTouchEventSystem();
}

void TouchEventSystem::DeactivateModule() {
    if (const auto system = CurrentTouchEventSystem()) system->SetEnabled(false);
}

void TouchEventSystem::ActivateModule() {
    if (const auto system = CurrentTouchEventSystem()) system->SetEnabled(true);
}

void TouchEventSystem::ClearPointerData() {
    // The order matters: the system ends up enabled, even if it was off before the call.
    DeactivateModule();
    ActivateModule();
    // Makes it the engine's current system again, whatever the switching left in that place.
    if (const auto system = CurrentTouchEventSystem()) SetCurrent(*system);
}

void TouchEventSystem::OnCreated() {
    Engine::Static<Systems>().Created = this;
}

Ref<BrskTouchEventSystem> BrskTouchEventSystem::CurrentLqvTouchEventSystem() {
    return Engine::Static<Systems>().Enabled;
}

void BrskTouchEventSystem::Init() {
    const auto game = BrskGameStateManager::Instance();
    // Each further call would add the handlers again and repeat the reset at every change.
    game->OnStateEnter.Add(&OnStateChange<BaseGameState>);
    game->OnStatePreExit.Add(&OnStateChange<BaseGameState>);
    const auto dialogs = BrskDialogStateManager::Instance();
    dialogs->OnStateEnter.Add(&OnStateChange<BaseDialogState>);
    dialogs->OnStatePreExit.Add(&OnStateChange<BaseDialogState>);
}

void BrskTouchEventSystem::OnActivated() {
    TouchEventSystem::OnActivated();
    Engine::Static<Systems>().Enabled = this;
}

} // namespace Korvalen::Brisklane
