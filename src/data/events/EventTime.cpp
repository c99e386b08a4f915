/*
 * Keeps moments of UTC and readings of the local clock in one type and makes them comparable. The
 * kind of the stored time carries the difference: Utc marks a moment, and any other kind a
 * reading. Comparison and countdown both go through Moment.
 */
#include "data/events/EventTime.h"

#include "engine/core/Error.h"
#include "engine/core/time/Calendar.h"

namespace Korvalen::Brisklane {

EventTime EventTime::Now() {
    return EventTime(Engine::Clock::UtcNow());
}

EventTime EventTime::FromUtc(DateTime moment) {
    if (moment.Kind() == DateTimeKind::Local)
        throw Engine::ArgumentError("The local time {} is no moment of UTC", moment.ToString("o"));
    // An unspecified time gets the Utc mark with its digits unchanged; without the mark IsMoment
    // would take it for a reading.
    return EventTime(moment.Kind() == DateTimeKind::Utc ? moment : moment.WithKind(DateTimeKind::Utc));
}

EventTime EventTime::FromUnixMilliseconds(int64_t milliseconds) {
    return FromUtc(DateTime::FromUnixMilliseconds(milliseconds));
}

EventTime EventTime::FromLocal(DateTime reading) {
    if (reading.Kind() == DateTimeKind::Utc)
        throw Engine::ArgumentError("The UTC time {} is no reading of the local clock", reading.ToString("o"));
    return EventTime(reading);
}

EventTime EventTime::OnLocalClock(int64_t milliseconds) {
    // Dropping the kind shifts no hours: 36000000 is 10:00 UTC and becomes a reading of 10:00 in
    // every zone.
    return EventTime(DateTime::FromUnixMilliseconds(milliseconds).WithKind(DateTimeKind::Unspecified));
}

EventTime EventTime::FromSaved(DateTime saved) {
    return saved.Kind() == DateTimeKind::Utc ? FromUtc(saved) : FromLocal(saved);
}

DateTime EventTime::Time() const {
    return IsMoment() ? _time.ToLocalTime() : _time;
}

DateTime EventTime::Moment() const {
    return _time.ToUniversalTime();
}

int EventTime::Compare(const EventTime& a, const EventTime& b) {
    const int64_t first = a.Moment().Ticks();
    const int64_t second = b.Moment().Ticks();
    if (first != second) return first < second ? -1 : 1;
    // Only two readings go on to be told apart by their digits; a moment equals whatever stands
    // for the same moment.
    if (a.IsMoment() || b.IsMoment()) return 0;
    return a._time.Ticks() < b._time.Ticks() ? -1 : a._time.Ticks() > b._time.Ticks() ? 1 : 0;
}

std::optional<EventTime> EventTime::After(TimeSpan span) const {
    // Adds to the stored value, so a reading moves by clock time: 10:00 plus 24 hours reads 10:00
    // the next day, even across a clock change.
    const auto later = Engine::Calendar::Add(_time, span);
    return later ? std::optional(EventTime(*later)) : std::nullopt;
}

} // namespace Korvalen::Brisklane

namespace Korvalen::Engine::Countdown {

TimeSpan Until(const Brisklane::EventTime& end) {
    return Until(end.Moment());
}

} // namespace Korvalen::Engine::Countdown
