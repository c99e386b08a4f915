#include "backend/config/legacy/BaseVideoPlacementConfig.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise {

JSON_KEYS(BaseVideoPlacementConfig) {
    keys.Add("dC", &BaseVideoPlacementConfig::_dailyCap);
    keys.Add("c", &BaseVideoPlacementConfig::_cooldown);
    keys.Add("pUCa", &BaseVideoPlacementConfig::_paidUserCap);
    keys.Add("pUCo", &BaseVideoPlacementConfig::_paidUserCooldown);
}

} // namespace Korvalen::Enterprise
