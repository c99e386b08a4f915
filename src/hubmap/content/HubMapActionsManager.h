#pragma once

#include "engine/core/Event.h"
#include "hubmap/core/HubMapTypes.h"

namespace Korvalen::Enterprise {

class BaseHubEntryPointData;

/// The bus on which the hub's buttons and taps say what the player wants; it takes one action a frame.
/// Play and Download carry the building's data, the others none.
namespace HubMapActionsManager {

Event<HubMapAction, BaseHubEntryPointData*>& OnAction();
/// Dropped when an action was fired already in this frame.
void FireAction(HubMapAction action, BaseHubEntryPointData* data = nullptr);
/// Clears the flag of this frame.
void OnLateUpdate();
/// Drops every subscriber and the flag, as the hub is left.
void HandleStateExit();

} // namespace HubMapActionsManager
} // namespace Korvalen::Enterprise
