#include "events/digging/DiggingEventManager.h"

namespace Korvalen::Brisklane {

// The digging event is not built yet: its manager answers "off".

void DiggingEventManager::Init(TokenPickupsConfig* pickups) {}

bool DiggingEventManager::Enabled() {
    return false;
}

bool DiggingEventManager::CanShowEntryButton() {
    return false;
}

void DiggingEventManager::TrySendStartEvent() {}

std::shared_ptr<Brisklane::DiggingEventConfig> DiggingEventManager::DiggingEventConfig() const {
    return nullptr;
}

Ref<PlaceableObject> DiggingEventManager::Pickup() const {
    return nullptr;
}

} // namespace Korvalen::Brisklane
