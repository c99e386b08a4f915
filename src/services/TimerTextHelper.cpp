/*
 * Turns time spans into display text at different levels of detail, from a day count down to
 * milliseconds. The reduced form handles spans from one hour to under a day itself and leaves the
 * rest to the full form.
 */
#include "services/TimerTextHelper.h"

#include "foundation/localization/L10n.h"

namespace Korvalen::Brisklane {

std::string TimerTextHelper::GetFormattedTimerText(TimeSpan span) {
    if (span < TimeSpan::Zero()) return "00:00";
    if (span.Days() >= 1) return GetDayText(span.Days());
    // 59 minutes and 5 seconds give "59:05"; the hours appear from one hour on.
    if (span.Hours() < 1) return Engine::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
    return Engine::Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string TimerTextHelper::GetReducedFormattedTimerText(TimeSpan span) {
    // The seconds are dropped here: 5 hours, 7 minutes and 30 seconds give "05:07".
    if (span.Days() < 1 && span.Hours() >= 1) return Engine::Format("{0:D2}:{1:D2}", span.Hours(), span.Minutes());
    return GetFormattedTimerText(span);
}

std::string TimerTextHelper::GetDayText(int days) {
    if (days < 1) return {};
    return L10n::GetText(days == 1 ? "common.timer.day-long-singular" : "common.timer.days-long-plural", days);
}

std::string TimerTextHelper::GetTimeText(TimeSpan span) {
    // Counts the total hours, as `Hours()` starts again at 0 after each day: a span of 26 hours
    // gives 26, not 2.
    const int64_t hours = span.Ticks() / TimeSpan::TicksPerHour;
    return Engine::Format("{0}:{1:D2}:{2:D2}", hours, span.Minutes(), span.Seconds());
}

std::string TimerTextHelper::GetTimeTextWithMiliseconds(TimeSpan span) {
    // The part of a second is a fraction, so it follows the language's decimal separator: "01:02.500", "01:02,500".
    return Engine::Format("{0:D2}:{1:D2}{2}{3:D3}", span.Minutes(), span.Seconds(),
                          Engine::Culture::Current().DecimalSeparator, span.Milliseconds());
}

} // namespace Korvalen::Brisklane
