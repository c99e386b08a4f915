#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The wall of other apps.
class GameWallState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;

    Event<> OnGameWallFullyOpened;
};

} // namespace Korvalen::Brisklane
