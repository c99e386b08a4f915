#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The result of a time trial.
class TimeTrialGameOverState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;
};

} // namespace Korvalen::Brisklane
