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

void EventWindow::ReportRefused(const char* feature) {
    Enterprise::BigQueryEventBuilder::Create("cdn-config", "error").SetP1(feature).SetP2(OutsideCalendar).Add();
}

} // namespace Korvalen::Brisklane
