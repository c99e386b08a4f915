#include "data/run/RunnerStateData.h"

// Where the run's record reaches into worlds, level blocks and missions.
namespace Korvalen::Brisklane {

/// To read `CanUseSelectedTransport` of `StartWorld`.
bool RunnerStateData::StartWorldAllowsTransport() const {
    return false;
}

/// To empty `StartWorldStages` of `MainWorld`.
void RunnerStateData::ClearStartWorldStages() {}

/// To read the `PlayerSpeed` of the stage of `ActiveLevelBlockBehaviour`.
float RunnerStateData::ActiveBlockSpeed() const {
    return 0;
}

/// To fill the slots with `MissionManager::CachedNullMissionController`.
void RunnerStateData::ResetCurrentMissions() {
    CurrentMissions = {};
}

} // namespace Korvalen::Brisklane
