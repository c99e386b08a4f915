/*
 * Describes the pop-up manager's asset to the engine and finds a pop-up by walking the list in
 * order, so the first match wins on a duplicate id.
 */
#include "promo/popups/MasterPopupManagerConfiguration.h"

#include "engine/assets/Describe.h"
#include "promo/popups/MasterPopup.h"

namespace Korvalen::Enterprise {

DESCRIBE(MasterPopupManagerConfiguration, Engine::Asset) {
    REQUIRED(Scheduling);
    FIELD(AvailableMasterPopups);
}

MasterPopup* MasterPopupManagerConfiguration::TryGetMasterPopupById(std::string_view popupId) const {
    for (MasterPopup* popup : AvailableMasterPopups) {
        if (popup->Configuration->Id == popupId) return popup;
    }
    return nullptr;
}

} // namespace Korvalen::Enterprise
