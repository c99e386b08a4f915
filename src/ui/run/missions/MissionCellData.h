#pragma once

#include "engine/core/Payload.h"
#include "ui/run/missions/MissionDialogData.h"

#include <memory>

namespace Korvalen::Brisklane {

class BaseMissionController;
class MissionManager;
struct MissionConfig;

/// One mission as the mission panels show it.
struct MissionCellData : Engine::Record {
    MissionCellData() = default;
    explicit MissionCellData(std::shared_ptr<BaseMissionController> controller);

    Brisklane::MissionConfig* MissionConfig = nullptr;
    std::shared_ptr<BaseMissionController> MissionController;
};

/// The player's three missions as they are now.
MissionDialogData MakeMissionDialogData(const MissionManager& missions);

} // namespace Korvalen::Brisklane
