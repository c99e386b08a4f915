/*
 * Lists the seasonal looks for the enum helpers; a new look belongs here too.
 */
#include "events/RunnerReskins.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(RunnerReskins, SummerSports, MiniWorld, Carnival, RelicRush, None);

} // namespace Korvalen::Brisklane
