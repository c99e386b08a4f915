#pragma once

#include "engine/core/time/DateTime.h"

namespace Korvalen::Engine {

/// The one way from a countdown's end to the time left: both ends become moments of UTC first, a local or unspecified
/// reading through the zone's offset at that reading, so that an hour that the clock skips or shows twice between them
/// is counted as it passes. Every countdown and time left that a player sees is measured here, never as the difference
/// of two readings of the local clock.
namespace Countdown {

/// The time from `from` to `to`, each a local reading unless its kind is UTC.
TimeSpan Between(DateTime from, DateTime to);
/// The time left until `end` on the game's clock (`Clock::UtcNow`); negative once it has passed.
inline TimeSpan Until(DateTime end) {
    return Between(Clock::UtcNow(), end);
}

} // namespace Countdown

} // namespace Korvalen::Engine
