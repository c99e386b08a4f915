/*
 * Makes the bounce animation a call that does nothing.
 */
#include "runner/placeables/obstacles/BouncyPad.h"

namespace Korvalen::Brisklane {

void BouncyPad::PlayBounceAnimation() {}

} // namespace Korvalen::Brisklane
