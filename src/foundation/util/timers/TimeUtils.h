#pragma once

#include "engine/core/time/DateTime.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {

namespace TimeUtils {

/// Unix milliseconds, read fresh. Usable from any thread.
int64_t CurrentTimeMillis();

/// The same all through one frame. Main thread only.
DateTime UtcNow();
/// `UtcNow` on the local wall clock.
DateTime Now();
/// Makes the next `UtcNow` or `Now` read the clock again, even within this frame.
void ResetEngineFrameNumber();

/// A time that is not marked as local is taken for UTC.
int64_t ToTimeMillis(DateTime dateTime);
DateTime ToDateTime(int64_t timeMillis);
/// East of UTC is positive.
int CurrentTimeZoneOffsetSeconds();

} // namespace TimeUtils

namespace TimeSpanExtension {
/// Stops at the largest and smallest span instead of overflowing.
TimeSpan AddSafely(TimeSpan span, TimeSpan other);
} // namespace TimeSpanExtension

} // namespace Korvalen::Enterprise
