/*
 * Makes Init a call that does nothing and sets nothing up.
 */
#include "promo/BrskGameWallHelper.h"

namespace Korvalen::Brisklane {

void BrskGameWallHelper::Init() {}

} // namespace Korvalen::Brisklane
