/*
 * Builds and combines time spans as a signed 64-bit count of ticks, throwing an `ArgumentError`
 * where the count would overflow.
 */
#include "engine/core/time/DateTime.h"

#include "engine/core/Error.h"

#include <cmath>

namespace Korvalen::Engine {
namespace {

[[noreturn]] void ThrowTooLong() {
    throw ArgumentError("The time span is too long.");
}

// The comparison is negated so that NaN, which is not less than anything, throws too.
int64_t CheckedRound(double value, double limit) {
    const double rounded = std::round(value);
    if (!(std::abs(rounded) < limit)) ThrowTooLong();
    return static_cast<int64_t>(rounded);
}

// One past the largest `int64_t` and exact as a double, hence the strict comparison.
constexpr double TickLimit = 0x1p63;

} // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Widening `days` first keeps the sum in 64 bits; 30,000 days in seconds would overflow an
    // `int`.
    const int64_t totalSeconds = ((int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds;
    if (__builtin_mul_overflow(totalSeconds * 1000 + milliseconds, TicksPerMillisecond, &_ticks)) ThrowTooLong();
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromTicks(CheckedRound(milliseconds, TickLimit / TicksPerMillisecond) * TicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) ThrowTooLong();
    return FromTicks(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) ThrowTooLong();
    return FromTicks(difference);
}

TimeSpan TimeSpan::operator*(double factor) const {
    return FromTicks(CheckedRound(static_cast<double>(_ticks) * factor, TickLimit));
}

} // namespace Korvalen::Engine
