/*
 * Collapses the cart's root joint once a known animation has started, so that the cart stays
 * unseen until the animation scales it.
 */
#include "character/props/transports/CartController.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(CartController, CharacterPropWithSyncedAnimations) {}

bool CartController::Play(std::string_view propName) {
    if (!CharacterPropWithSyncedAnimations::Play(propName)) return false;
    CollapseRootJoint();
    return true;
}

} // namespace Korvalen::Brisklane
