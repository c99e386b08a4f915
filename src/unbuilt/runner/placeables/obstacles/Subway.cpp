/*
 * Describes Subway on top of Hole, adding no fields.
 */
#include "runner/placeables/obstacles/Subway.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(Subway, Hole) {}

} // namespace Korvalen::Brisklane
