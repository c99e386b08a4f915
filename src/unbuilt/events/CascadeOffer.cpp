#include "events/HomeEntryButtons.h"
#include "events/cascade/CascadeOfferManager.h"

namespace Korvalen::Brisklane {

// The cascade offer is not built yet: its manager answers "off".

void CascadeOfferManager::Init(TokenPickupsConfig* pickups) {}

bool CascadeOfferManager::CanShowEntryButton() {
    return false;
}

void CascadeOfferManager::TrySendStartEvent() {}

std::shared_ptr<Brisklane::CascadeOfferConfig> CascadeOfferManager::CascadeOfferConfig() const {
    return nullptr;
}

DESCRIBE(CascadeOfferHomeButtonController, HomeEntryButton) {}
void CascadeOfferHomeButtonController::SetButtonImage(Engine::Sprite*) {}

} // namespace Korvalen::Brisklane
