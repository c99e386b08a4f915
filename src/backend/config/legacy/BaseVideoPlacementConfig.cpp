#include "backend/config/legacy/BaseVideoPlacementConfig.h"
#include "foundation/json/OutsideForms.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise {

JSON_KEYS(BaseVideoPlacementConfig) {
    keys.AddAs<Json::Whole>("dC", &BaseVideoPlacementConfig::_dailyCap);
    keys.AddAs<Json::Amount>("c", &BaseVideoPlacementConfig::_cooldown);
    keys.AddAs<Json::Whole>("pUCa", &BaseVideoPlacementConfig::_paidUserCap);
    keys.AddAs<Json::Amount>("pUCo", &BaseVideoPlacementConfig::_paidUserCooldown);
}

} // namespace Korvalen::Enterprise
