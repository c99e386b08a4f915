#include "runner/GameController.h"

namespace Korvalen::Brisklane {

// Without the arena's bots, the arena's timed obstacles are not posed for them.

void GameController::ApplyRunnerPathTimedObstacleWorldPose() {}

} // namespace Korvalen::Brisklane
