/*
 * Creates the route agent, readies it and lets it move the player while it trains or plays back a
 * route. `InitRouteAgent` must come first, since the other two need the agent to exist.
 */
#include "runner/GameController.h"
#include "bots/agent/RunnerPathAgentController.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

void GameController::InitRouteAgent() {
    if (!RunnerPathAgentController)
        RunnerPathAgentController = std::make_unique<Brisklane::RunnerPathAgentController>(*this);
    OnLevelBlockChanged.Add(RunnerPathAgentController.get(),
                            &Brisklane::RunnerPathAgentController::OnLevelBlockChanged);
}

void GameController::PrepareRouteAgent() {
    auto& agent = *RunnerPathAgentController;
    if (!agent.IsTraining) agent.SetRuntimeEnabled(EnableRunnerPathBot, RunnerPathBotDifficulty);
    agent.PrepareRuntimePlaybackTimedObstacleContext();
}

bool GameController::TryMovePlayerByRouteAgent(float deltaTime) {
    auto& agent = *RunnerPathAgentController;
    agent.OnBeforePlayerUpdate();
    if (agent.IsTraining) {
        // While the agent cannot advance, the update still runs with no time passing, and the
        // player counts as moved.
        CharacterPathKinematics->OnPathTrainingUpdate(agent.CanAdvanceTrainingThisFrame() ? deltaTime : 0, agent);
        return true;
    }
    // False tells the caller that the agent has not moved the player.
    if (!agent.IsRuntimePlaybackActive()) return false;
    CharacterPathKinematics->OnRunnerPathPlaybackUpdate(deltaTime, agent);
    return true;
}

} // namespace Korvalen::Brisklane
