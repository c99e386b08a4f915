/*
 * Keeps the hub closed, both on request and for automatic opening.
 */
#include "hubmap/HubMapManager.h"

namespace Korvalen::Enterprise {

bool HubMapManager::IsHubAvailable() {
    return false;
}

bool HubMapManager::CanAutoOpenHub() {
    return false;
}

} // namespace Korvalen::Enterprise
