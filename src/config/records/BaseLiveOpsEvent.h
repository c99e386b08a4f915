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

/// What an event that is held to its window needs of it, stated beside its key table with `Json::Before("sT", "eT")`:
/// where both ends are set, the end comes after the start, as an event that ends before it starts could never run.
inline constexpr const char* AnEndAfterItsStart = "an end after its start";
inline bool EndsAfterItStarts(const BaseLiveOpsEvent& event) {
    return event.StartTime == 0 || event.EndTime == 0 || event.StartTime < event.EndTime;
}

} // namespace Korvalen::Brisklane::Config
