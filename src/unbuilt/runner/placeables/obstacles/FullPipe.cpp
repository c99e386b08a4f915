/*
 * Answers FOV with a constant 40, whatever the pipe's state.
 */
#include "runner/placeables/obstacles/FullPipe.h"

namespace Korvalen::Brisklane {

float FullPipe::FOV() {
    return 40;
}

} // namespace Korvalen::Brisklane
