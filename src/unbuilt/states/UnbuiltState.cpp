/*
 * Turns away both ways into the state: entering leads to the home state, and a master popup gets a
 * refusal with its reason.
 */
#include "unbuilt/states/UnbuiltState.h"

#include "app/BrskGameStateManager.h"
#include "app/states/BaseGameState.h"
#include "states/home/HomeState.h"

namespace Korvalen::Brisklane {

BaseGameState* UnbuiltState::OnPreEnter(BaseGameState*, const Payload&) {
    return GameStateManager->HomeState.Get();
}

std::string UnbuiltState::CanOpenMasterPopup(const std::string&, const std::string&,
                                             MasterPopupResolution& resolution) {
    // The resolution is set along with the returned text; a state named Shop would answer "Shop is
    // switched off".
    resolution = MasterPopupResolution::GameCriteria;
    return Name() + " is switched off";
}

} // namespace Korvalen::Brisklane
