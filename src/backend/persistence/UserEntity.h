#pragma once

#include "foundation/json/JsonRecord.h"
#include "foundation/util/collections/OrderedMap.h"

#include <cstdint>

namespace Korvalen::Enterprise {

/// A currency account as the backend keeps it. The game carries these along unchanged.
struct StoredCurrencyAccount {
    int64_t Balance = 0;
    int64_t CumulativeCredit = 0;
    int64_t CumulativeDebit = 0;
    Json::Text Id;
    JSON_RECORD(StoredCurrencyAccount);

    std::string ToString() const;
};

/// The base of a game's player record. Timestamps are Unix milliseconds.
struct UserEntity {
    std::optional<OrderedMap<std::optional<StoredCurrencyAccount>>> CurrencyAccountsById =
        OrderedMap<std::optional<StoredCurrencyAccount>>();
    Json::Text RestoreId; ///< The player id by which the backend knows this record.
    int64_t FirstCreatedTimestamp = 0;
    int64_t LastSaveTimestamp = 0;
    int64_t MinutesSpentInApp = 0; ///< Only the minutes of the hour, 0 to 59.
    JSON_RECORD(UserEntity);

protected:
    /// A record can only be created, and so only be read, as the game's own type.
    UserEntity() = default;
};

} // namespace Korvalen::Enterprise
