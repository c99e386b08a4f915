/*
 * Does date arithmetic on raw 64-bit ticks, checking for overflow first and for the calendar's
 * range second, so that DateTime is built only from ticks it can hold. Lengths given as fractions
 * go through Milliseconds, which checks them before a TimeSpan is made.
 */
#include "engine/core/time/Calendar.h"

#include <cmath>

namespace Korvalen::Engine::Calendar {
namespace {

std::optional<DateTime> FromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) return std::nullopt;
    return DateTime::FromTicks(ticks, kind);
}

std::optional<TimeSpan> Milliseconds(double milliseconds) {
    const double rounded = std::round(milliseconds);
    // Written as a negated "less than" so that NaN, for which every comparison is false, is
    // refused along with infinities and lengths whose ticks would not fit 64 bits.
    if (!(std::abs(rounded) < 0x1p63 / TimeSpan::TicksPerMillisecond)) return std::nullopt;
    return TimeSpan::FromMilliseconds(rounded);
}

} // namespace

std::optional<DateTime> FromUnixMilliseconds(int64_t milliseconds) {
    int64_t ticks = 0;
    if (__builtin_mul_overflow(milliseconds, TimeSpan::TicksPerMillisecond, &ticks)) return std::nullopt;
    return Add(DateTime::UnixEpoch(), TimeSpan::FromTicks(ticks));
}

std::optional<DateTime> Add(DateTime time, TimeSpan span) {
    int64_t ticks = 0;
    if (__builtin_add_overflow(time.Ticks(), span.Ticks(), &ticks)) return std::nullopt;
    return FromTicks(ticks, time.Kind());
}

std::optional<DateTime> Subtract(DateTime time, TimeSpan span) {
    int64_t ticks = 0;
    // Subtracts directly instead of adding the negated span, since the lowest 64-bit value has no
    // negation.
    if (__builtin_sub_overflow(time.Ticks(), span.Ticks(), &ticks)) return std::nullopt;
    return FromTicks(ticks, time.Kind());
}

std::optional<TimeSpan> Days(double days) {
    return Milliseconds(days * 86'400'000);
}

std::optional<TimeSpan> Hours(double hours) {
    return Milliseconds(hours * 3'600'000);
}

std::optional<TimeSpan> Minutes(double minutes) {
    return Milliseconds(minutes * 60'000);
}

// A year from each end: what the game adds to now or takes from it stays well within that.
DateTime EarliestClock() {
    return DateTime(2, 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

TimeSpan MaxSavedLead() {
    return TimeSpan::FromTicks(400 * TimeSpan::TicksPerDay);
}

DateTime LatestClock() {
    // Leaves the last day of 9998 and all of 9999 free above the clock.
    return DateTime(9998, 12, 31, 0, 0, 0, DateTimeKind::Utc);
}

} // namespace Korvalen::Engine::Calendar
