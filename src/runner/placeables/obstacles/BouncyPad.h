#pragma once

#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

/// A trampoline: it throws the runner higher than a jump would.
class BouncyPad : public Obstacle {
public:
    float JumpMultiplier = 1.5f;

    void PlayBounceAnimation();
};

} // namespace Korvalen::Brisklane
