#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The choice of power-ups before a survival run.
class SurvivalConsumableSelectionState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;

    void Init() {}
};

} // namespace Korvalen::Brisklane
