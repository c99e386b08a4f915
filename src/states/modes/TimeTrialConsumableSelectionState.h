#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The choice of power-ups before a time trial.
class TimeTrialConsumableSelectionState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;

    void Init() {}
};

} // namespace Korvalen::Brisklane
