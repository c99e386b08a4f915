#pragma once

#include "unbuilt/states/UnbuiltState.h"

namespace Korvalen::Brisklane {

/// The collection of bicycles and skateboards.
class TransportMetaCollectionState : public UnbuiltState {
public:
    using UnbuiltState::UnbuiltState;
};

} // namespace Korvalen::Brisklane
