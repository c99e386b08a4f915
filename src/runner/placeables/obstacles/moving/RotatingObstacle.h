#pragma once

#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

/// An obstacle that turns. All its faces count as walls.
class RotatingObstacle : public Obstacle {};

} // namespace Korvalen::Brisklane
