#pragma once

#include <span>

namespace Korvalen {

/// A move of the device from one zone to another, as the sweeps of the events across the clocks make them.
struct ZoneMove {
    const char* Name;
    const char* From;
    const char* To;
};

/// Moves of 1, 8 and 25 hours east and west, the 8 between two zones a quarter of an hour off the hour, and one to a
/// zone of another name whose clocks read the same at every moment: no move at all.
inline std::span<const ZoneMove> ZoneMoves() {
    static constexpr ZoneMove Moves[] = {
        {"an_hour_west", "Europe/Berlin", "Europe/London"},
        {"an_hour_east", "Europe/London", "Europe/Berlin"},
        {"8_hours_west", "Pacific/Chatham", "Asia/Kathmandu"},
        {"8_hours_east", "Asia/Kathmandu", "Pacific/Chatham"},
        {"25_hours_west", "Pacific/Kiritimati", "Pacific/Pago_Pago"},
        {"25_hours_east", "Pacific/Pago_Pago", "Pacific/Kiritimati"},
        {"to_a_zone_that_reads_alike", "Europe/Berlin", "Europe/Paris"},
    };
    return Moves;
}

} // namespace Korvalen
