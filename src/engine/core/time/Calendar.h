#pragma once

#include "engine/core/time/DateTime.h"

#include <optional>

namespace Korvalen::Engine {

/// Reckoning with dates and lengths of time that come from outside (a document, a server, a save), where leaving the
/// years 1 to 9999 is a fact about the data rather than a fault of the program: each gives none where `DateTime` and
/// `TimeSpan` would throw, so that a reader can refuse that one value and go on.
namespace Calendar {

/// That many milliseconds after 1970 on the UTC calendar.
std::optional<DateTime> FromUnixMilliseconds(int64_t milliseconds);
/// `time + span`, of the kind of `time`.
std::optional<DateTime> Add(DateTime time, TimeSpan span);
std::optional<DateTime> Subtract(DateTime time, TimeSpan span);
/// Rounded to the millisecond; none for a length that no `TimeSpan` holds, and for NaN.
std::optional<TimeSpan> Days(double days);
std::optional<TimeSpan> Hours(double hours);
std::optional<TimeSpan> Minutes(double minutes);

/// The device's clock is read within these, so that what the game reckons from now (a cooldown, an expiry, a
/// day ahead) stays on the calendar: a clock that stands within a year of either end of the calendar, or beyond
/// it, reads as the nearer of the two.
DateTime EarliestClock();
DateTime LatestClock();
/// How far the device's clock may jump ahead of the game's before the jump is remembered (`SavedClock`): a clock set
/// a year ahead by mistake and put right within these 400 days holds the game's time until the device catches up, as
/// any clock turned back does; past them that would hold every timer for longer than any player waits, and a return
/// to where the jump began puts the clock right instead.
TimeSpan MaxSavedLead();
/// Whether the device's clock stands outside `EarliestClock` and `LatestClock`, and is being read as one of them.
bool IsClockHeld();

} // namespace Calendar
} // namespace Korvalen::Engine
