/*
 * Lists the power-ups for the engine's enum description, in declaration order.
 */
#include "data/run/PickupBoostType.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(PickupBoostType, Plane, Helmet, Magnet, Multiplier, DoubleCoins, LaserGun);

} // namespace Korvalen::Brisklane
