#include "bots/agent/RunnerPathAgentController.h"
#include "runner/GameController.h"

namespace Korvalen::Brisklane {

// Without the route agent, the player drives the run and nothing trains.

void GameController::InitRouteAgent() {}
void GameController::PrepareRouteAgent() {}
void GameController::ApplyRunnerPathTimedObstacleWorldPose() {}
bool GameController::TryMovePlayerByRouteAgent(float) {
    return false;
}

bool RunnerPathAgentController::TryConsumeTrainingCrashEnd() {
    return false;
}

} // namespace Korvalen::Brisklane
