#include "runner/GameController.h"

namespace Korvalen::Brisklane {

// Without the route agent, the player drives the run.

void GameController::InitRouteAgent() {}
void GameController::PrepareRouteAgent() {}
void GameController::ApplyRunnerPathTimedObstacleWorldPose() {}
bool GameController::TryMovePlayerByRouteAgent(float) {
    return false;
}

} // namespace Korvalen::Brisklane
