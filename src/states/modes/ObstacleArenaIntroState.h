#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The first look at the obstacle arena.
class ObstacleArenaIntroState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;

    /// Whether the player has seen it.
    bool WasAlreadyShown() const { return false; }
};

} // namespace Korvalen::Brisklane
