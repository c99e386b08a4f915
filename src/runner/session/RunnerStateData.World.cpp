/*
 * Reads the speed and the transport permission through pointers that may be null, answering 0 or
 * false then, and clears the start stages and mission slots.
 */
#include "data/run/RunnerStateData.h"

#include "modes/missions/MissionManager.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

// Where the run's record reaches into worlds, level blocks and missions.
namespace Korvalen::Brisklane {

bool RunnerStateData::StartWorldAllowsTransport() const {
    return StartWorld && StartWorld->CanUseSelectedTransport;
}

void RunnerStateData::ClearStartWorldStages() {
    if (MainWorld) MainWorld->StartWorldStages.clear();
}

// An active block must have its WorldStage set, as only the block pointer is checked.
float RunnerStateData::ActiveBlockSpeed() const {
    return ActiveLevelBlockBehaviour ? ActiveLevelBlockBehaviour->WorldStage->PlayerSpeed : 0;
}

void RunnerStateData::ResetCurrentMissions() {
    CurrentMissions.fill(MissionManager::CachedNullMissionController());
}

} // namespace Korvalen::Brisklane
