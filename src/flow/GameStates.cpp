#include "flow/GameStates.h"

namespace Korvalen::Brisklane {

const JoinedState* GameStates::JoinedStateOpenedBy(GameAction action) const {
    for (const JoinedState& joined : JoinedStates)
        if (joined.OpenedBy == action && action != GameAction::None) return &joined;
    return nullptr;
}

} // namespace Korvalen::Brisklane
