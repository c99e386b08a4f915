#pragma once

#include "engine/core/time/DateTime.h"

#include <optional>
#include <string_view>

namespace Korvalen::Engine {

/// Whether `Clock::SetZone` takes this name: a zone with its daylight saving, such as "Europe/Oslo". Any thread.
bool IsTimeZone(std::string_view name);

/// How far the zone `name` (a name that `Clock::ZoneName` gives) stands ahead of UTC at the moment `utc`, whatever
/// zone the clock is set to; none for a name that names no zone. Any thread.
std::optional<TimeSpan> UtcOffsetOf(std::string_view name, DateTime utc);

} // namespace Korvalen::Engine
