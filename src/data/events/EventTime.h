#pragma once

#include "engine/core/time/DateTime.h"

#include <cstdint>
#include <optional>

namespace Korvalen::Brisklane {

/// A time of an event on the device's clock, the one that `Clock::Now` reads and that every window, personal window,
/// deadline and countdown of an event is measured on. It is made only by naming the zone of what it is made from, so
/// that a moment of UTC never stands for a reading of the local clock; it reads as a local `DateTime`.
class EventTime {
public:
    /// The earliest time, which a window takes for none.
    constexpr EventTime() = default;

    static EventTime Now();
    /// A moment of UTC as the local clock shows it then; an unspecified time is taken for one. Throws ArgumentError
    /// for a local time.
    static EventTime FromUtc(DateTime moment);
    /// A moment in Unix milliseconds, as the local clock shows it then. Throws ArgumentError where it leaves the
    /// calendar.
    static EventTime FromUnixMilliseconds(int64_t milliseconds);
    /// A reading of the local clock; an unspecified time is taken for one. Throws ArgumentError for a moment of UTC.
    static EventTime FromLocal(DateTime reading);
    /// A configured time of the UTC calendar read as the local clock's reading, for an event that opens when the
    /// device's own clock shows it, in every zone: 10:00 UTC is 10:00 local. Throws ArgumentError where it leaves the
    /// calendar.
    static EventTime OnLocalClock(int64_t milliseconds);
    /// A time saved with its kind (`IPreferences::GetDateTime`): a moment of UTC comes onto the local clock, and any
    /// other is a reading of it, so that a stamp that an older build saved as UTC keeps its moment.
    static EventTime FromSaved(DateTime saved);

    DateTime Time() const { return _time; }
    operator DateTime() const { return _time; }

    /// None where it leaves the calendar.
    std::optional<EventTime> After(TimeSpan span) const;
    EventTime operator+(TimeSpan span) const { return EventTime(_time + span); }
    EventTime operator-(TimeSpan span) const { return EventTime(_time - span); }

    friend bool operator==(const EventTime& a, const EventTime& b) { return a._time.Ticks() == b._time.Ticks(); }
    friend auto operator<=>(const EventTime& a, const EventTime& b) { return a._time.Ticks() <=> b._time.Ticks(); }
    // Against a `DateTime`, the zones are checked as between two of them, in the words of the comparison's place.
    friend bool operator==(const EventTime& a, Engine::MeasuredTime b) { return a._time == b; }
    friend auto operator<=>(const EventTime& a, Engine::MeasuredTime b) { return a._time <=> b; }

private:
    explicit constexpr EventTime(DateTime time) : _time(time) {}

    DateTime _time;
};

} // namespace Korvalen::Brisklane
