#pragma once

#include "engine/core/time/Countdown.h"
#include "engine/core/time/DateTime.h"

#include <cstdint>
#include <optional>

namespace Korvalen::Brisklane {

/// A time of an event on the device's clock, the one that `Clock::Now` reads and that every window, personal window,
/// deadline and countdown of an event is measured on. It is made only by naming the zone of what it is made from, so
/// that a moment of UTC never stands for a reading of the local clock; it reads as a local `DateTime`.
///
/// One made from a moment (`Now`, `FromUtc`, `FromUnixMilliseconds`) stays that moment wherever the device goes and
/// reads as the local clock shows it now; one made from a reading stays the reading. Two times compare as the moments
/// that they stand for on the game's one clock, a reading through the zone's offset at it (the first of a reading that
/// the clock shows twice), so that an hour shown twice neither closes an event that opened in its first showing nor
/// reopens one that ended there.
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

    /// As the local clock shows it now.
    DateTime Time() const;
    operator DateTime() const { return Time(); }
    /// The moment of UTC that it stands for.
    DateTime Moment() const;
    /// Whether it was made from a moment, rather than from a reading of the local clock.
    bool IsMoment() const { return _time.Kind() == DateTimeKind::Utc; }

    /// None where it leaves the calendar.
    std::optional<EventTime> After(TimeSpan span) const;
    EventTime operator+(TimeSpan span) const { return EventTime(_time + span); }
    EventTime operator-(TimeSpan span) const { return EventTime(_time - span); }

    friend bool operator==(const EventTime& a, const EventTime& b) { return Compare(a, b) == 0; }
    friend auto operator<=>(const EventTime& a, const EventTime& b) { return Compare(a, b) <=> 0; }
    // Against a `DateTime`, the zones are checked as between two of them, in the words of the comparison's place.
    friend bool operator==(const EventTime& a, Engine::MeasuredTime b) { return a.Time() == b; }
    friend auto operator<=>(const EventTime& a, Engine::MeasuredTime b) { return a.Time() <=> b; }

private:
    explicit constexpr EventTime(DateTime time) : _time(time) {}
    /// Below, at or above zero as `a` comes before, with or after `b`: by their moments, two readings of one moment
    /// by the readings.
    static int Compare(const EventTime& a, const EventTime& b);

    /// A moment of UTC, or a reading of the local clock (local or unspecified).
    DateTime _time;
};

} // namespace Korvalen::Brisklane

namespace Korvalen::Engine::Countdown {

/// The time left until an event's time, on the game's clock: until the moment that it stands for, which its reading
/// on the local clock cannot name in an hour that the clocks show twice. Chosen over the `DateTime` form wherever an
/// event's time is counted down.
TimeSpan Until(const Brisklane::EventTime& end);

} // namespace Korvalen::Engine::Countdown
