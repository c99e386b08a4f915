/*
 * Keeps the transport collection button on home inert: it reports itself inactive and its setters
 * drop what they are given.
 */
#include "events/HomeEntryButtons.h"

namespace Korvalen::Brisklane {

DESCRIBE(TransportMetaCollectionHomeButtonController, HomeEntryButtonWithPopup) {}

// The answer is a constant, so no call to SetLocked or SetRequiredMultiplier can change it.
bool TransportMetaCollectionHomeButtonController::CheckIfActive() const {
    return false;
}
void TransportMetaCollectionHomeButtonController::SetNoTransportPanelActive(bool) {}
void TransportMetaCollectionHomeButtonController::SetLocked(bool) {}
void TransportMetaCollectionHomeButtonController::SetRequiredMultiplier(int, bool) {}
void TransportMetaCollectionHomeButtonController::SetPosition(Vector3) {}

} // namespace Korvalen::Brisklane
