#pragma once

#include "engine/core/Payload.h"

#include <memory>

namespace Korvalen::Brisklane {

class BaseMissionController;
struct MissionConfig;

/// One mission as the mission panels show it.
struct MissionCellData : Engine::Record {
    Brisklane::MissionConfig* MissionConfig = nullptr;
    std::shared_ptr<BaseMissionController> MissionController;
};

} // namespace Korvalen::Brisklane
