#pragma once

#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise {

/// One reward of a purchase.
struct RewardPack {
    Json::Text Type;
    Json::Text Id;
    int Amount = 0;

    bool IsConsumable() const { return false; }

    JSON_RECORD(RewardPack);
};

} // namespace Korvalen::Enterprise
