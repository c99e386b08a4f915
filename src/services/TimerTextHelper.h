#pragma once

#include "engine/core/time/DateTime.h"

#include <string>

namespace Korvalen::Brisklane {

/// The look of every count-down.
struct TimerTextHelper {
    /// The whole days left from one day on, else "01:00:05", or "59:59" below an hour: never more time than is left,
    /// so that "2 days" means at least two. Never less than "00:00".
    static std::string GetFormattedTimerText(TimeSpan span);
    /// The same, but hours and minutes only while an hour is left.
    static std::string GetReducedFormattedTimerText(TimeSpan span);
    /// Whole days: 1 gives "1 day", and none gives nothing.
    static std::string GetDayText(int days);
    /// "3:00:05", or "27:00:05" where a day has passed: every hour counted, for a report rather than the player.
    static std::string GetTimeText(TimeSpan span);
    /// "01:02.500", without the hours; the fraction takes the language's decimal separator.
    static std::string GetTimeTextWithMiliseconds(TimeSpan span);
};

} // namespace Korvalen::Brisklane
