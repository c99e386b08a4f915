#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The town map that promotes other apps.
class HubMapState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;

    /// Makes the map's objects, ahead of entering the state.
    void LoadTemplatedScene() {}
};

} // namespace Korvalen::Brisklane
