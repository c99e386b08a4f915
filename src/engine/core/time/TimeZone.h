#pragma once

#include <string_view>

namespace Korvalen::Engine {

/// Whether `Clock::SetZone` takes this name: a zone with its daylight saving, such as "Europe/Oslo". Any thread.
bool IsTimeZone(std::string_view name);

} // namespace Korvalen::Engine
