#pragma once

#include "engine/core/time/DateTime.h"

#include <cstdint>
#include <optional>

namespace Korvalen::Brisklane {

/// The dates of a scheduled entry as the event managers reckon with them: its window, in Unix milliseconds on the UTC
/// calendar, opened `lead` early, and the personal length of the event added to its start. An entry for which any of
/// these leaves the calendar gives none, and is refused alone: the rest of its schedule still counts.
struct EventWindow {
    DateTime Start;
    DateTime End;
    /// `durationDays` as a span; none when none was given.
    std::optional<TimeSpan> Duration;

    /// The reason with which an entry refused for its dates is reported.
    static constexpr const char* OutsideCalendar = "dates-outside-calendar";

    static std::optional<EventWindow> Read(int64_t startMilliseconds, int64_t endMilliseconds, TimeSpan lead = {},
                                           std::optional<double> durationDays = {});
    /// The same window as readings of the local clock, for an event that opens when the device's own clock shows the
    /// configured time of the UTC calendar, in every zone (the token and digging events, the roulettes): measured
    /// against `Clock::Now`, a start of 10:00 UTC opens it at 10:00 local. Its times name no zone.
    static std::optional<EventWindow> ReadOnLocalClock(int64_t startMilliseconds, int64_t endMilliseconds,
                                                       TimeSpan lead = {}, std::optional<double> durationDays = {});
    /// One configured time read so. Throws ArgumentError where it leaves the calendar.
    static DateTime OnLocalClock(int64_t milliseconds);
    /// The configured time that a reading of the local clock stands for, the other way round.
    static int64_t LocalClockMilliseconds(DateTime local);
    /// Reports an entry of `feature` ("digging-event") refused for its dates, as the configuration's other faults.
    static void ReportRefused(const char* feature);
};

} // namespace Korvalen::Brisklane
