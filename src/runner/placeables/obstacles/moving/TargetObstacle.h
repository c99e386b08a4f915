#pragma once

#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

/// An obstacle that heads for a place on the track.
class TargetObstacle : public Obstacle {};

} // namespace Korvalen::Brisklane
