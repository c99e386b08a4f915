/*
 * Answers that there is no cascade offer: the entry button is refused and the config is null.
 */
#include "events/cascade/CascadeOfferManager.h"

namespace Korvalen::Brisklane {

void CascadeOfferManager::Init(TokenPickupsConfig* pickups) {}

bool CascadeOfferManager::CanShowEntryButton() {
    return false;
}

void CascadeOfferManager::TrySendStartEvent() {}

// Test the result before reading it; calling Init first does not make it non-null.
std::shared_ptr<Brisklane::CascadeOfferConfig> CascadeOfferManager::CascadeOfferConfig() const {
    return nullptr;
}

} // namespace Korvalen::Brisklane
