#pragma once

#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

/// A pipe in which the runner loops the loop.
class FullPipe : public Obstacle {
public:
    /// The camera's field of view inside the pipe that was entered last.
    static float FOV();
};

} // namespace Korvalen::Brisklane
