/*
 * Keeps races, rankings and the weekly tournament switched off. The checks for multiplayer and
 * weekly racing are false, and the lookups give null or empty results that a caller must be ready
 * for. On the run's side, GameController's bot steps have empty bodies, so its calls to load, move
 * and end bots can stay where they are without a race.
 */
#include "bots/race/BotPathKinematics.h"
#include "modes/race/MultiplayerManager.h"
#include "modes/race/RaceRankingsManager.h"
#include "modes/race/WeeklyRacingManager.h"
#include "runner/GameController.h"

namespace Korvalen::Brisklane {

// Races are not built yet. The multiplayer manager answers "off", so home offers no race, and a run has
// no bots to load, move or rank.

void MultiplayerManager::Init() {}

bool MultiplayerManager::IsMultiplayerEnabled() const {
    return false;
}

// The largest int keeps the unlock out of reach: a player with 100 finished runs is no nearer to
// it. Do not add to the result, as signed overflow is undefined.
int MultiplayerManager::NumberOfRunsLeftToShowMultiplayer() const {
    return std::numeric_limits<int>::max();
}

// The braces give the type's default, so changing what that default means changes the status
// reported here.
MultiplayerButtonStatus MultiplayerManager::StatusOfMultiplayerButtonOnCurrentYard() const {
    return {};
}

bool MultiplayerManager::CanShowSingleplayerButtonOnCurrentYard() const {
    return false;
}

Brisklane::MultiplayerTutorialState MultiplayerManager::MultiplayerTutorialState() const {
    return {};
}

void MultiplayerManager::SetTutorialState(Brisklane::MultiplayerTutorialState newState) {}

void MultiplayerManager::RefreshTutorialState() {}

void MultiplayerManager::DoTutorialShowAnalytics() {}

void MultiplayerManager::AddEventMultiplayerUnlocked() {}

void MultiplayerManager::LoadRandomBotPlayers() {}

// No players are loaded, so null comes back for any index, 0 included.
const Player* MultiplayerManager::GetRandomLoadedPlayer(int index) const {
    return nullptr;
}

std::string MultiplayerManager::GetRandomName() const {
    return {};
}

std::string MultiplayerManager::GetRandomChineseName() const {
    return {};
}

void MultiplayerManager::StartRun(int stageIndex) {}

void MultiplayerManager::SaveMove(MoveActions move, int startLane, float speed, float z) {}

void MultiplayerManager::EndRun() {}

// This overload starts no request, even with force set; the one below returns a list and is chosen
// by the ranking type.
void RaceRankingsManager::GetRankings(bool force) {}

std::vector<PlayerRanking> RaceRankingsManager::GetRankings(PlayerRankingType type) const {
    return {};
}

// False lets a caller that waits for loading go on at once, with an empty list.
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

// Null agrees with IsRewardDue being false: there is no claim to show.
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

// The lane and speed values are not stored, so no path is prepared from them.
void BotPathKinematics::SetInitialPathMesh(int laneMeshCount, float stageSpeed, float laneWidth, int startLane) {}

void GameController::InitRaceBots() {}
void GameController::BotStartRunning(Vector3) {}
void GameController::UpdateBots(float) {}
void GameController::EndBotRuns() {}
void GameController::UnloadBotRuns() {}
void GameController::SaveMultiplayerRankings() {}
// The result is a constant, so no sum is divided by a number of races that could be 0.
float GameController::GetAverageRanking() const {
    return 0;
}

} // namespace Korvalen::Brisklane
