/*
 * Describes OnRopeAnimationFinished to the engine, the method that raises RopeAnimationFinished.
 */
#include "modes/arena/ObstacleArenaYardAnimationEvents.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(ObstacleArenaYardAnimationEvents, BaseAnimationEvents) {
    METHOD(OnRopeAnimationFinished);
}

} // namespace Korvalen::Brisklane
