/*
 * Describes MasterPopupResolution and MasterPopup to the engine's asset system, with Configuration
 * marked as a required field of the pop-up.
 */
#include "promo/popups/MasterPopup.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Enterprise {

DESCRIBE_ENUM(MasterPopupResolution, GameCriteria, NoFill, Offline, SceneTransition, PaidUser, AdsNotEnabled, TimeLimit,
              CanOpen, NoData, AlreadyShowing, NotAllowedTransition);

DESCRIBE(MasterPopup, Engine::Asset) {
    REQUIRED(Configuration);
}

} // namespace Korvalen::Enterprise
