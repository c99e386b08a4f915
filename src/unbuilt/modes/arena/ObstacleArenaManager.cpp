/*
 * Presents the obstacle arena as disabled and locked. The answers are constants: yes-or-no queries
 * are false, stage and player counts are 0, and the configuration, start world and rewards are
 * null. No progress is kept, so starting, crashing or resetting leaves the next answer unchanged.
 * Ask Enabled before using the stage values, which describe no real stage.
 */
#include "modes/arena/ObstacleArenaManager.h"

namespace Korvalen::Brisklane {

void ObstacleArenaManager::Init() {}

bool ObstacleArenaManager::Enabled() const {
    return false;
}

bool ObstacleArenaManager::IsUnlocked() const {
    return false;
}

// False here means that the arena is still locked after the attempt, in line with IsUnlocked.
bool ObstacleArenaManager::TryUnlock() {
    return false;
}

bool ObstacleArenaManager::EnoughRunsCompleted() const {
    return false;
}

bool ObstacleArenaManager::CanShowEntryButton() const {
    return false;
}

std::shared_ptr<ObstacleArenaConfiguration> ObstacleArenaManager::Configuration() const {
    return nullptr;
}

bool ObstacleArenaManager::IsObstacleArenaCharacter(const std::string& characterId) {
    return false;
}

std::string ObstacleArenaManager::PlayerName() const {
    return {};
}

bool ObstacleArenaManager::CanEditPlayerName() const {
    return false;
}

void ObstacleArenaManager::AssignPlayerNameIfNeeded() {}

void ObstacleArenaManager::SetPlayerNameFromUser(const std::string& name) {}

void ObstacleArenaManager::ResetPlayerProgress() {}

// The total stays at 0 even after IncreaseTotalTournamentsStarted, which counts nothing.
int ObstacleArenaManager::GetTotalTournamentsStarted() const {
    return 0;
}

int ObstacleArenaManager::GetTotalTournamentsCompleted() const {
    return 0;
}

void ObstacleArenaManager::IncreaseTotalTournamentsStarted() {}

std::shared_ptr<ObstacleArenaTournamentRewardSession> ObstacleArenaManager::GetTournamentRewardSession() {
    return nullptr;
}

// The status is the type's default and is not worked out from the stage or the unlock state.
ObstacleArenaStatus ObstacleArenaManager::CurrentStatus() const {
    return {};
}

int ObstacleArenaManager::GetCurrentStageInt() const {
    return 0;
}

int ObstacleArenaManager::CurrentStageTotalPlayers() const {
    return 0;
}

int ObstacleArenaManager::NextStageTotalPlayers() const {
    return 0;
}

// An interval of 0 must not be used as a divisor, and a timer that repeats at this interval would
// be due at once.
float ObstacleArenaManager::CurrentStageEliminatedPlayerUpdateInterval() const {
    return 0;
}

// The universe is not searched, so null does not mean that it lacks a suitable world.
WorldConfig* ObstacleArenaManager::GetStartWorld(const UniverseConfig&) const {
    return nullptr;
}

bool ObstacleArenaManager::IsLastStage() const {
    return false;
}

// False tells the caller that no stage follows, although IsLastStage is false too; do not derive
// one answer from the other.
bool ObstacleArenaManager::TrySetNextStage() {
    return false;
}

bool ObstacleArenaManager::AreBotsEnabled() const {
    return false;
}

bool ObstacleArenaManager::CanUseTransports() const {
    return false;
}

void ObstacleArenaManager::HandlePlayerCrashed() {}

bool ObstacleArenaManager::CanUseFreeSaveMeContinue() const {
    return false;
}

// The use is not recorded; CanUseFreeSaveMeContinue is false before and after this call.
void ObstacleArenaManager::MarkFreeSaveMeContinueUsed() {}

int ObstacleArenaManager::GetTotalStageRuns() const {
    return 0;
}

int ObstacleArenaManager::GetCurrentStageIntAfterFinish() const {
    return 0;
}

int ObstacleArenaManager::TournamentSaveMeCountThisRun() const {
    return 0;
}

void ObstacleArenaManager::IncreaseTotalStageRuns() {}

std::shared_ptr<Reward> ObstacleArenaManager::TryGetUncollectedFinalReward() const {
    return nullptr;
}

} // namespace Korvalen::Brisklane
