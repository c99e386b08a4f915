#pragma once

#include "engine/core/time/DateTime.h"

#include <string>
#include <string_view>

namespace Korvalen::Desktop {

/// Makes a configuration document's timed events current, so that the bundled schedule never runs out. Periods (a
/// rotation of eight cycles, a 28-day cycle, a 7-day week, a day) count from Monday 2027-01-04 00:00, with floor
/// division, on the calendar of the clock that each event's window is compared with, so a window's start is the same
/// at every launch within its period and one period's window ends where the next one's starts in every zone. NOW is
/// the moment of `Clock::UtcNow` (an unspecified time counts as UTC).
///
/// In a JSON text, a string that is only a relative date, such as "cycle+14d", "cycle+27d+12h", "week+2d" or
/// "day+20h" (or "rotation+35d", the themed week of the rotation's second cycle), becomes a number: that moment of the
/// UTC calendar in Unix milliseconds, the same wherever the device is. Followed by "@clock" ("cycle+7d@clock"), it
/// counts on the local calendar instead and becomes that calendar's time written as if it were UTC's, for an event
/// that opens when the device's clock shows its configured time (`EventWindow::ReadOnLocalClock`). Inside any other
/// string, "{cycle}", "{week}" and "{day}" become the period's number on the UTC calendar, for ids that must start
/// afresh each period, "{week+1}" the number of the period after it (the id that the next week's "{week}" gives), and
/// "{week+2d}" becomes the date as text ("yyyy-MM-ddTHH:mm:ss"). Everything else stays as it is. A relative date that
/// lies outside the years 1 to 9999 throws FormatError, as a document that cannot be read.
std::string ExpandRelativeDates(std::string_view json, DateTime now);

/// The day that NOW falls on, counted from the periods' first on NOW's own calendar: a document expands alike all
/// through a day that is one day on both the UTC and the local calendar.
int64_t DayOfPeriods(DateTime now);

/// The day of the periods that the local calendar is on at a UTC moment, as `DayOfPeriods` of its local time, asked of
/// the zone only when the moment leaves the day that it last found: a frame can ask it every time. It assumes, as every
/// zone does, that the offset from UTC changes at most once within a day, and a zone set anew is met by a new one.
class LocalDayOfPeriods {
public:
    int64_t At(DateTime utcNow);

private:
    int64_t _day = 0;
    /// The UTC ticks of the found day's first moment and of the next day's, where the offset is known to hold.
    int64_t _fromTicks = 0;
    int64_t _untilTicks = 0;
};

} // namespace Korvalen::Desktop
