/*
 * Wraps the manager's current missions in cells and adds their end time, which gives the data that
 * the mission dialogs are filled from.
 */
#include "ui/run/missions/MissionCellData.h"

#include "modes/missions/MissionManager.h"

namespace Korvalen::Brisklane {

// The config is read before the move empties controller. This holds because MissionConfig is
// declared before MissionController in the struct.
MissionCellData::MissionCellData(std::shared_ptr<BaseMissionController> controller)
    : MissionConfig(Need(controller).GetMissionConfig()), MissionController(std::move(controller)) {}

MissionDialogData MakeMissionDialogData(const MissionManager& missions) {
    const auto [easy, hard, mystery] = missions.CurrentMissions();
    return {std::make_shared<MissionCellData>(easy), std::make_shared<MissionCellData>(hard),
            std::make_shared<MissionCellData>(mystery), missions.MissionEndTime};
}

} // namespace Korvalen::Brisklane
