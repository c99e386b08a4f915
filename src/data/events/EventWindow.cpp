#include "data/events/EventWindow.h"

#include "engine/core/time/Calendar.h"
#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Brisklane {

std::optional<EventWindow> EventWindow::Read(int64_t startMilliseconds, int64_t endMilliseconds, TimeSpan lead,
                                             std::optional<double> durationDays) {
    namespace Calendar = Engine::Calendar;
    const std::optional<DateTime> start = Calendar::FromUnixMilliseconds(startMilliseconds);
    const std::optional<DateTime> end = Calendar::FromUnixMilliseconds(endMilliseconds);
    if (!start || !end || !Calendar::Subtract(*start, lead)) return std::nullopt;
    EventWindow window{.Start = *start, .End = *end};
    if (!durationDays) return window;
    window.Duration = Calendar::Days(*durationDays);
    if (!window.Duration || !Calendar::Add(*start, *window.Duration)) return std::nullopt;
    return window;
}

std::optional<EventWindow> EventWindow::ReadOnLocalClock(int64_t startMilliseconds, int64_t endMilliseconds,
                                                         TimeSpan lead, std::optional<double> durationDays) {
    auto window = Read(startMilliseconds, endMilliseconds, lead, durationDays);
    if (!window) return window;
    window->Start = window->Start.WithKind(DateTimeKind::Unspecified);
    window->End = window->End.WithKind(DateTimeKind::Unspecified);
    return window;
}

DateTime EventWindow::OnLocalClock(int64_t milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds).WithKind(DateTimeKind::Unspecified);
}

int64_t EventWindow::LocalClockMilliseconds(DateTime local) {
    return local.ToLocalTime().WithKind(DateTimeKind::Utc).ToUnixMilliseconds();
}

void EventWindow::ReportRefused(const char* feature) {
    Enterprise::BigQueryEventBuilder::Create("cdn-config", "error").SetP1(feature).SetP2(OutsideCalendar).Add();
}

} // namespace Korvalen::Brisklane
