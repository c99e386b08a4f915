#include "backend/config/legacy/BaseVideoPlacementConfig.h"
#include "foundation/json/OutsideForms.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise {

JSON_KEYS(BaseVideoPlacementConfig) {
    // Kept for the server's sake; the game reads none of it, so none sent is none.
    keys.AddAs<Json::Signed>("dC", &BaseVideoPlacementConfig::_dailyCap);
    keys.AddAs<Json::IfAbsent<0>::Amount>("c", &BaseVideoPlacementConfig::_cooldown);
    keys.AddAs<Json::Signed>("pUCa", &BaseVideoPlacementConfig::_paidUserCap);
    keys.AddAs<Json::IfAbsent<0>::Amount>("pUCo", &BaseVideoPlacementConfig::_paidUserCooldown);
}

} // namespace Korvalen::Enterprise
