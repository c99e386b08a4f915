#pragma once

#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise {

/// One reward granted by the backend: part of a pack, a coupon or an adjustment.
struct BackendRewardPack {
    Json::Text Type;
    Json::Text Value; ///< A currency id for currency rewards.
    int Amount = 0;
    bool IsConsumable = false;
    JSON_RECORD(BackendRewardPack);

    std::string ToString() const;
};

/// A store product and what it contains, as the configuration lists it.
struct BackendIapPack {
    Json::Text Id;
    Json::List<BackendRewardPack> Items;
    Json::Text Type;
    Json::Text BackendId;
    JSON_RECORD(BackendIapPack);
};

} // namespace Korvalen::Enterprise
