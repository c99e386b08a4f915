/*
 * Passes at most one hub action per frame to the subscribers of a single shared bus: FireAction
 * raises the event and shuts the gate, and OnLateUpdate has to run each frame to open it again.
 */
#include "hubmap/content/HubMapActionsManager.h"

#include "engine/core/Static.h"

namespace Korvalen::Enterprise::HubMapActionsManager {
namespace {

struct Bus {
    Event<HubMapAction, BaseHubEntryPointData*> OnAction;
    bool ActionTriggeredInUpdate = false;
};

Bus& TheBus() {
    return Engine::Static<Bus>();
}

} // namespace

Event<HubMapAction, BaseHubEntryPointData*>& OnAction() {
    return TheBus().OnAction;
}

void FireAction(HubMapAction action, BaseHubEntryPointData* data) {
    Bus& bus = TheBus();
    if (bus.ActionTriggeredInUpdate) return;
    // Set before raising, so an action fired from inside a handler is dropped as well.
    bus.ActionTriggeredInUpdate = true;
    bus.OnAction.Raise(action, data);
}

void OnLateUpdate() {
    TheBus().ActionTriggeredInUpdate = false;
}

void HandleStateExit() {
    TheBus().OnAction.Clear();
    TheBus().ActionTriggeredInUpdate = false;
}

} // namespace Korvalen::Enterprise::HubMapActionsManager
