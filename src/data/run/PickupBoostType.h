#pragma once

namespace Korvalen::Brisklane {

/// The power-ups that lie on the track. The pick-ups know it as `PickupObjectBoost::BoostType`.
enum class PickupBoostType { Plane = 1, Helmet, Magnet, Multiplier, DoubleCoins, LaserGun };

} // namespace Korvalen::Brisklane
