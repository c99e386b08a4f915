/*
 * Reports an extraction progress of zero at all times.
 */
#include "runner/world/generation/ExtractionModeWorldGenerator.h"

namespace Korvalen::Brisklane {

float ExtractionModeWorldGenerator::GetPlayerExtractingProgress() const {
    return 0;
}

} // namespace Korvalen::Brisklane
