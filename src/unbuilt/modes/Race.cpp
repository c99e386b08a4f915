#include "bots/race/BotPathKinematics.h"
#include "modes/race/RaceRankingsManager.h"
#include "modes/race/WeeklyRacingManager.h"
#include "runner/GameController.h"

namespace Korvalen::Brisklane {

// The race's bots, rankings and weekly tournament are not built yet: a race has no bots to load, move or rank, and
// there are no rankings or weekly rewards.

void RaceRankingsManager::GetRankings(bool force) {}

std::vector<PlayerRanking> RaceRankingsManager::GetRankings(PlayerRankingType type) const {
    return {};
}

bool RaceRankingsManager::IsLoading() const {
    return false;
}

void WeeklyRacingManager::Init() {}

bool WeeklyRacingManager::IsEnabled() const {
    return false;
}

Engine::TimeSpan WeeklyRacingManager::WeeklyRacingTimeLeft() const {
    return {};
}

std::shared_ptr<WeeklyRacingConfig> WeeklyRacingManager::ActiveWeeklyRacingConfig() const {
    return nullptr;
}

std::shared_ptr<WeeklyRacingRewardClaim> WeeklyRacingManager::RewardToClaim() const {
    return nullptr;
}

void WeeklyRacingManager::EndCurrentTournament() {}

void WeeklyRacingManager::ResetRewardState() {}

void WeeklyRacingManager::SyncRewardState() {}

void WeeklyRacingManager::AddTimerClickEvent() {}

void WeeklyRacingManager::AddWeeklyRacePointsEvent(const std::string& place, int points, int total) {}

bool WeeklyRacingManager::IsRewardDue() const {
    return false;
}

void BotPathKinematics::SetInitialPathMesh(int laneMeshCount, float stageSpeed, float laneWidth, int startLane) {}

void GameController::InitRaceBots() {}
void GameController::BotStartRunning(Vector3) {}
void GameController::UpdateBots(float) {}
void GameController::EndBotRuns() {}

} // namespace Korvalen::Brisklane
