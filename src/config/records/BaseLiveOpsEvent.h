#pragma once

#include "foundation/json/JsonRecord.h"

#include <cstdint>

namespace Korvalen::Brisklane::Config {

/// The most days that a scheduled event may last for a player ("dID"): a year, where the game's own last four weeks.
/// A length is a whole count of days from 1 to this; a record's key reads it as `Json::Within<1, LongestEventDays>`.
inline constexpr int LongestEventDays = 365;

/// The window of a scheduled event, in Unix milliseconds; 0 means not set.
struct BaseLiveOpsEvent {
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;

    JSON_RECORD(BaseLiveOpsEvent);
};

} // namespace Korvalen::Brisklane::Config
