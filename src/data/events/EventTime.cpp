#include "data/events/EventTime.h"

#include "engine/core/Error.h"
#include "engine/core/time/Calendar.h"

namespace Korvalen::Brisklane {

EventTime EventTime::Now() {
    return EventTime(Engine::Clock::Now());
}

EventTime EventTime::FromUtc(DateTime moment) {
    if (moment.Kind() == DateTimeKind::Local)
        throw Engine::ArgumentError("The local time {} is no moment of UTC", moment.ToString("o"));
    return EventTime(moment.ToLocalTime());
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
    return EventTime(DateTime::FromUnixMilliseconds(milliseconds).WithKind(DateTimeKind::Unspecified));
}

EventTime EventTime::FromSaved(DateTime saved) {
    return saved.Kind() == DateTimeKind::Utc ? FromUtc(saved) : FromLocal(saved);
}

std::optional<EventTime> EventTime::After(TimeSpan span) const {
    const auto later = Engine::Calendar::Add(_time, span);
    return later ? std::optional(EventTime(*later)) : std::nullopt;
}

} // namespace Korvalen::Brisklane
