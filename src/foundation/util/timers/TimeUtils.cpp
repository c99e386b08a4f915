/*
 * Serves clock times and conversions. `UtcNow` and `Now` share one record that is refreshed when
 * the frame number changes, while `CurrentTimeMillis` goes past it to the clock.
 */
#include "foundation/util/timers/TimeUtils.h"

#include "engine/core/Static.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Enterprise {
namespace {

struct FrameTimes {
    int Frame = -1;
    DateTime Utc;
    DateTime Local;
};

const FrameTimes& UpdateCachedTimes() {
    auto& times = Engine::Static<FrameTimes>();
    if (times.Frame != Engine::Time::Frame()) {
        const DateTime utc = Engine::Clock::UtcNow();
        // Both times come from a single reading, so they name the same instant.
        times = {Engine::Time::Frame(), utc, utc.ToLocalTime()};
    }
    return times;
}

} // namespace

int64_t TimeUtils::CurrentTimeMillis() {
    return Engine::Clock::UnixMilliseconds();
}

DateTime TimeUtils::UtcNow() {
    return UpdateCachedTimes().Utc;
}

DateTime TimeUtils::Now() {
    return UpdateCachedTimes().Local;
}

void TimeUtils::ResetEngineFrameNumber() {
    // The default frame of -1 no longer matches the current frame, which forces a new reading.
    Engine::Static<FrameTimes>() = {};
}

int64_t TimeUtils::ToTimeMillis(DateTime dateTime) {
    return dateTime.ToUnixMilliseconds();
}

DateTime TimeUtils::ToDateTime(int64_t timeMillis) {
    return DateTime::FromUnixMilliseconds(timeMillis);
}

int TimeUtils::CurrentTimeZoneOffsetSeconds() {
    return static_cast<int>(Engine::Clock::UtcOffset().TotalSeconds());
}

TimeSpan TimeSpanExtension::AddSafely(TimeSpan span, TimeSpan other) {
    // Compares by subtraction, since the sum itself could overflow: with `span` 5 below the
    // maximum and `other` 10, the bound is 10 below it, so the maximum is returned.
    if (other > TimeSpan::Zero() && span >= TimeSpan::MaxValue() - other) return TimeSpan::MaxValue();
    if (other < TimeSpan::Zero() && span <= TimeSpan::MinValue() - other) return TimeSpan::MinValue();
    return span + other;
}

} // namespace Korvalen::Enterprise
