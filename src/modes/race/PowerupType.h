#pragma once

namespace Korvalen::Brisklane {

/// The boosters that a race can be started with.
enum class PowerupType { Helmet, Overdrive };

} // namespace Korvalen::Brisklane
