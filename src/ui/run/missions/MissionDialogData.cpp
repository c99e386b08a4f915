/*
 * Holds the three missions with their end time, and tells whether one of them is of the type Null.
 */
#include "ui/run/missions/MissionDialogData.h"

#include "data/modes/MissionConfig.h"
#include "ui/run/missions/MissionCellData.h"

#include <algorithm>
#include <array>

namespace Korvalen::Brisklane {

MissionDialogData::MissionDialogData(std::shared_ptr<MissionCellData> easy, std::shared_ptr<MissionCellData> hard,
                                     std::shared_ptr<MissionCellData> mystery, DateTime endTime)
    : EasyMissionCellData(std::move(easy)), HardMissionCellData(std::move(hard)),
      MysteryMissionCellData(std::move(mystery)), EndTime(endTime) {}

// Null is a mission type here, not a null pointer. The three cells and their configs must be set
// before this is called; a default-constructed MissionCellData has no config yet.
bool MissionDialogData::ContainsNullMissions() const {
    return std::ranges::any_of(
        std::array{EasyMissionCellData, HardMissionCellData, MysteryMissionCellData},
        [](const auto& cell) { return cell->MissionConfig->GetMissionType() == MissionConfig::MissionType::Null; });
}

} // namespace Korvalen::Brisklane
