#include "runner/GameController.h"

namespace Korvalen::Brisklane {

// Without races, the arena and the route agent, the player runs alone.

void GameController::InitRaceBots() {}
void GameController::BotStartRunning(Vector3) {}
void GameController::UpdateBots(float) {}
void GameController::EndBotRuns() {}
void GameController::UnloadBotRuns() {}
void GameController::SaveMultiplayerRankings() {}
float GameController::GetAverageRanking() const {
    return 0;
}
float GameController::GetTrackLength(RunnerMode) const {
    return 0;
}

void GameController::PrepareObstacleArena() {}
void GameController::StartObstacleArenaBots() {}
void GameController::StartObstacleArenaAirDrop() {}
void GameController::HandlePlayerAirDropFinished(Brisklane::CharacterPathKinematics*) {}
void GameController::TryUpdateEliminatedPlayerNumberForObstacleArena() {}
void GameController::OnObstacleArenaBotCrashed() {}
void GameController::StartObstacleArenaRunEndSequenceIfNeeded() {}
void GameController::OnObstacleArenaRunEndAnimationExit() {}
void GameController::OnObstacleArenaBotOutroAnimationEnd() {}
void GameController::DetachSelectedTransportForObstacleArena() {}
void GameController::BeginObstacleArenaPoolTelemetry(ObstacleArenaStage) {}
void GameController::ReportObstacleArenaStagePoolTelemetry(bool, const std::string&) {}
void GameController::ReportObstacleArenaTournamentPoolTelemetry(const std::string&) {}

void GameController::InitRouteAgent() {}
void GameController::PrepareRouteAgent() {}
void GameController::ApplyRunnerPathTimedObstacleWorldPose() {}
bool GameController::TryMovePlayerByRouteAgent(float) {
    return false;
}

} // namespace Korvalen::Brisklane
