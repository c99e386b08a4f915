/*
 * Matches no generator to any mode or world; callers get a null pointer.
 */
#include "runner/world/generation/SpecialModeGeneratorController.h"

namespace Korvalen::Brisklane {

AbstractSpecialModeWorldGenerator* SpecialModeGeneratorController::TryMatch(RunnerMode mode, WorldConfig* world) {
    return nullptr;
}

} // namespace Korvalen::Brisklane
