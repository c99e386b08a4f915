#pragma once

#include "foundation/json/JsonRecord.h"

#include <optional>

namespace Korvalen::Enterprise {

/// One reward granted by the backend: part of a pack, a coupon or an adjustment.
struct BackendRewardPack {
    Json::Text Type;
    Json::Text Value; ///< A currency id for currency rewards.
    /// None where none was sent: a pack that gives a currency is refused without it, one that unlocks a character
    /// needs none.
    std::optional<int> Amount;
    bool IsConsumable = false;
    JSON_RECORD(BackendRewardPack);

    /// Whether the pack unlocks a character or an add-on, which needs no amount.
    bool Unlocks() const;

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
