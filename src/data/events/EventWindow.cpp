/*
 * Turns the configured milliseconds of an entry into a window, or into none where a date leaves
 * the calendar. Both readers share WindowOf and differ only in the EventTime factory that they
 * pass, which settles whether the times are moments or local readings.
 */
#include "data/events/EventWindow.h"

#include "engine/core/time/Calendar.h"
#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Brisklane {

namespace {

/// The window whose ends `reading` reads on the local clock, once its dates are known to stay on the calendar.
std::optional<EventWindow> WindowOf(int64_t startMilliseconds, int64_t endMilliseconds, TimeSpan lead,
                                    std::optional<double> durationDays, EventTime (*reading)(int64_t)) {
    namespace Calendar = Engine::Calendar;
    const std::optional<DateTime> start = Calendar::FromUnixMilliseconds(startMilliseconds);
    const std::optional<DateTime> end = Calendar::FromUnixMilliseconds(endMilliseconds);
    // Tested before `reading` is called, because the EventTime factories throw where a date leaves
    // the calendar. The difference itself is not kept.
    if (!start || !end || !Calendar::Subtract(*start, lead)) return std::nullopt;
    EventWindow window{.Start = reading(startMilliseconds), .End = reading(endMilliseconds)};
    // After only adds, so the lead is negated.
    if (!window.Start.After(-lead)) return std::nullopt;
    if (!durationDays) return window;
    window.Duration = Calendar::Days(*durationDays);
    // The first test guards the two dereferences, since a number of days too large for a span
    // gives none.
    if (!window.Duration || !Calendar::Add(*start, *window.Duration) || !window.Start.After(*window.Duration))
        return std::nullopt;
    return window;
}

} // namespace

std::optional<EventWindow> EventWindow::Read(int64_t startMilliseconds, int64_t endMilliseconds, TimeSpan lead,
                                             std::optional<double> durationDays) {
    return WindowOf(startMilliseconds, endMilliseconds, lead, durationDays, &EventTime::FromUnixMilliseconds);
}

std::optional<EventWindow> EventWindow::ReadOnLocalClock(int64_t startMilliseconds, int64_t endMilliseconds,
                                                         TimeSpan lead, std::optional<double> durationDays) {
    return WindowOf(startMilliseconds, endMilliseconds, lead, durationDays, &EventTime::OnLocalClock);
}

EventTime EventWindow::PersonalEnd(EventTime start, std::optional<TimeSpan> duration, EventTime windowEnd) {
    // With a start on Monday and three days, a window that ends on Friday gives Thursday, and one
    // that ends on Wednesday gives Wednesday.
    const auto personalEnd = duration ? start.After(*duration) : std::nullopt;
    return personalEnd && *personalEnd < windowEnd ? *personalEnd : windowEnd;
}

// Undoes OnLocalClock: a reading of 10:00 on 1 January 1970 gives 36000000. A part below a
// millisecond is dropped.
int64_t EventWindow::LocalClockMilliseconds(EventTime local) {
    // The reading's own date and time, counted from 1970 as if it were one of the UTC calendar.
    return (local.Time().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

// The readers report nothing themselves, so this is left to the caller that got none.
void EventWindow::ReportRefused(const char* feature) {
    Enterprise::BigQueryEventBuilder::Create("cdn-config", "error").SetP1(feature).SetP2(OutsideCalendar).Add();
}

} // namespace Korvalen::Brisklane
