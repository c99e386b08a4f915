#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The lobby before a race.
class RaceConsumableSelectionState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;

    void Init() {}
};

} // namespace Korvalen::Brisklane
