/*
 * Reads and writes a reward through short JSON keys, its amount in the `Json::Amount` form.
 */
#include "backend/config/legacy/RewardPack.h"
#include "foundation/json/OutsideForms.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise {

JSON_KEYS(RewardPack) {
    keys.Add("t", &RewardPack::Type);
    keys.Add("v", &RewardPack::Id);
    keys.AddAs<Json::Amount>("a", &RewardPack::Amount);
}

} // namespace Korvalen::Enterprise
