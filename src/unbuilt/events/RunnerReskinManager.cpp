/*
 * Reports that no runner reskin is in force: the queries return constants and the updates change
 * nothing.
 */
#include "events/RunnerReskinManager.h"

namespace Korvalen::Brisklane {

void RunnerReskinManager::Init() {}

RunnerReskins RunnerReskinManager::GetCurrentActiveReskin() {
    return RunnerReskins::None;
}

bool RunnerReskinManager::ShouldShowSportsGameplayReskins() {
    return false;
}

bool RunnerReskinManager::EnableMiniWorldFootballReskin() {
    return false;
}

void RunnerReskinManager::UpdateReskinsAvailability() {}

// No count is kept, so GetCurrentActiveReskin stays at None however many runs are reported.
void RunnerReskinManager::IncreaseNumberOfRuns() {}

} // namespace Korvalen::Brisklane
