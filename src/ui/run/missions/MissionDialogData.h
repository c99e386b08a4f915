/*
 * Carries the missions and their end time from MakeMissionDialogData to the dialogs that show
 * them.
 */
#pragma once

#include "engine/core/Payload.h"
#include "engine/core/time/DateTime.h"

#include <memory>

namespace Korvalen::Brisklane {

struct MissionCellData;

/// What the missions dialog is opened with.
struct MissionDialogData : Engine::Record {
    MissionDialogData(std::shared_ptr<MissionCellData> easy, std::shared_ptr<MissionCellData> hard,
                      std::shared_ptr<MissionCellData> mystery, DateTime endTime);

    // Shared, so copies of this record point at the same cells.
    std::shared_ptr<MissionCellData> EasyMissionCellData;
    std::shared_ptr<MissionCellData> HardMissionCellData;
    std::shared_ptr<MissionCellData> MysteryMissionCellData;
    /// When new missions come.
    DateTime EndTime;
    // The constructor does not take this one, so it stays off until it is set separately.
    bool AutoOpenMissionsPanel = false;

    // True as soon as one of the three has the type Null.
    bool ContainsNullMissions() const;
};

} // namespace Korvalen::Brisklane
