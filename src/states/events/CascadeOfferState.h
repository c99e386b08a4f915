#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The cascade offer's screen.
class CascadeOfferState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;
};

} // namespace Korvalen::Brisklane
