#pragma once

#include "engine/core/time/DateTime.h"

#include <span>

namespace Korvalen {

/// A player who meets an event at `MetAt` on the clock of the zone `Met`, and launches the game again at
/// `RelaunchedAt` in the zone `Relaunched`: the trips where the local clock's reading of the meeting stands for
/// another moment at the relaunch than the one met.
struct MeetingTrip {
    const char* Name;
    const char* Met;
    const char* Relaunched;
    DateTime MetAt;
    DateTime RelaunchedAt;
};

/// Met in the hour that the clocks show twice, in its second showing; met before a zone's clocks go back, and
/// relaunched after it, elsewhere and there.
inline std::span<const MeetingTrip> MeetingTrips() {
    const auto utc = [](int month, int day, int hour, int minute) {
        return DateTime(2027, month, day, hour, minute, 0, DateTimeKind::Utc);
    };
    static const MeetingTrip Trips[] = {
        // 02:30 of Sydney's second showing, once summer time has ended, relaunched ten minutes later.
        {"met in the repeated hour", "Australia/Sydney", "Australia/Sydney", utc(4, 3, 16, 30), utc(4, 3, 16, 40)},
        // Ten in the morning of Berlin's summer time, relaunched in Tokyo after Berlin's clocks have gone back.
        {"moved after the clocks went back", "Europe/Berlin", "Asia/Tokyo", utc(10, 29, 8, 0), utc(11, 1, 0, 0)},
        {"stayed while the clocks went back", "Europe/Berlin", "Europe/Berlin", utc(10, 29, 8, 0), utc(11, 1, 0, 0)},
    };
    return Trips;
}

} // namespace Korvalen
