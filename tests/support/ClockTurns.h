#pragma once

#include "engine/core/time/DateTime.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Korvalen {

/// One of the moves of the device's clock and zone that the clock's playtests make, for a timer's unit case: where the
/// game stands before it, the move, and what is left after it of a countdown that had `ClockTurn::Left` to go when it
/// began. A countdown to a moment (a time of UTC) and one to a reading of the local clock (an event's end on the
/// device's clock) part ways where the zone moves: the moment stays, the reading comes with the zone.
struct ClockTurn {
    /// What every countdown has left when the move begins, with half a second to spare for the frames that it takes.
    static TimeSpan Left() { return TimeSpan::FromHours(24.5) + TimeSpan::FromSeconds(0.5); }

    std::string Name;
    /// The zone that the game starts in, as `Clock::SetZone` takes it, and the moment it starts at.
    std::string Zone;
    DateTime Start;
    std::function<void()> Make;
    /// What is left after the move of a countdown to a moment, and of one to a reading of the local clock; none where
    /// less than a second is left.
    std::optional<TimeSpan> MomentLeft;
    std::optional<TimeSpan> ReadingLeft;
    /// What a countdown to a reading has left when the move begins: less than `Left` where the local clock skips an
    /// hour on the way, more where it shows one twice.
    TimeSpan ReadingLeftAtStart = Left();

    /// Sets the clock where the move begins.
    void Begin() const;
    /// The end `Left` from now, as a moment of UTC and as a reading of the local clock.
    static DateTime MomentEnd();
    static DateTime ReadingEnd();

    /// What an English countdown shows of `left`: the whole days from one day on, never more than is left, else hours,
    /// minutes and seconds (hours and minutes alone, `reduced`, from an hour on), or minutes and seconds; "00:00" for
    /// none.
    static std::string Shown(std::optional<TimeSpan> left, bool reduced = false);

    /// Every move, each once.
    static const std::vector<ClockTurn>& All();
};

inline void PrintTo(const ClockTurn& turn, std::ostream* out) {
    *out << turn.Name;
}

} // namespace Korvalen
