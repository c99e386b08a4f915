/*
 * Never switches to a side world, and leaves the passed world and continue stage unchanged.
 */
#include "runner/GameController.h"

namespace Korvalen::Brisklane {

void GameController::TryToSwitchToSideWorld() {}
void GameController::TryReplaceNextFloorIsLavaLevelBlock(WorldConfig& world, WorldStage& continueStage) {}

} // namespace Korvalen::Brisklane
