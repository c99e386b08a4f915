/*
 * Keeps weekly racing switched off: the enabled check and the reward check both answer false, and
 * the calls that would change state or record events have empty bodies.
 */
#include "modes/race/WeeklyRacingManager.h"

namespace Korvalen::Brisklane {

void WeeklyRacingManager::Init() {}

bool WeeklyRacingManager::IsEnabled() const {
    return false;
}

Engine::TimeSpan WeeklyRacingManager::WeeklyRacingTimeLeft() const {
    return {};
}

// Null stands for no active config, so callers must test the pointer before using it.
std::shared_ptr<WeeklyRacingConfig> WeeklyRacingManager::ActiveWeeklyRacingConfig() const {
    return nullptr;
}

// Null here agrees with IsRewardDue, which is false.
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

} // namespace Korvalen::Brisklane
