#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The token event's screen of deals and milestones.
class TokenEventState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;
};

} // namespace Korvalen::Brisklane
