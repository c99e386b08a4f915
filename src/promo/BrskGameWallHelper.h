#pragma once

#include "engine/core/Ref.h"

namespace Korvalen::Brisklane {

/// Fills the home screen's game-wall button.
class BrskGameWallHelper : public Engine::Trackable {
public:
    void Init();
};

} // namespace Korvalen::Brisklane
