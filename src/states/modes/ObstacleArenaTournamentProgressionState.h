#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The arena tournament's stages, between runs.
class ObstacleArenaTournamentProgressionState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;
};

} // namespace Korvalen::Brisklane
