#pragma once

#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise {

/// Limits of one video placement.
struct BaseVideoPlacementConfig {
    JSON_RECORD(BaseVideoPlacementConfig);

private:
    int _dailyCap = 0;
    int _cooldown = 0;
    int _paidUserCap = 9999;
    int _paidUserCooldown = 0;
};

} // namespace Korvalen::Enterprise
