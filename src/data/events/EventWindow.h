#pragma once

#include "data/events/EventTime.h"

#include <cstdint>
#include <optional>

namespace Korvalen::Brisklane {

/// The dates of a scheduled entry as the event managers reckon with them: its window on the device's clock, opened
/// `lead` early, and the personal length of the event added to its start. An entry for which any of these leaves the
/// calendar gives none, and is refused alone: the rest of its schedule still counts.
struct EventWindow {
    EventTime Start;
    EventTime End;
    /// `durationDays` as a span; none when none was given.
    std::optional<TimeSpan> Duration;

    /// The reason with which an entry refused for its dates is reported.
    static constexpr const char* OutsideCalendar = "dates-outside-calendar";

    /// A window between two moments, in Unix milliseconds, as the local clock shows them.
    static std::optional<EventWindow> Read(int64_t startMilliseconds, int64_t endMilliseconds, TimeSpan lead = {},
                                           std::optional<double> durationDays = {});
    /// The same configured times as readings of the local clock (`EventTime::OnLocalClock`), for an event that opens
    /// when the device's own clock shows the configured time of the UTC calendar, in every zone (the token and
    /// digging events, the roulettes): a start of 10:00 UTC opens it at 10:00 local.
    static std::optional<EventWindow> ReadOnLocalClock(int64_t startMilliseconds, int64_t endMilliseconds,
                                                       TimeSpan lead = {}, std::optional<double> durationDays = {});
    /// The end of a player's own window that starts at `start`: after `duration`, or with the window where that is
    /// sooner, leaves the calendar or `duration` is none.
    static EventTime PersonalEnd(EventTime start, std::optional<TimeSpan> duration, EventTime windowEnd);
    /// The configured time that a reading of the local clock stands for, the other way round.
    static int64_t LocalClockMilliseconds(EventTime local);
    /// Reports an entry of `feature` ("digging-event") refused for its dates, as the configuration's other faults.
    static void ReportRefused(const char* feature);
};

} // namespace Korvalen::Brisklane
