#include "flow/GameStates.h"

namespace Korvalen::Brisklane {

BaseGameState* GameStates::JoinedStateOpenedBy(GameAction action) const {
    for (const JoinedState& joined : JoinedStates)
        if (joined.OpenedBy == action && action != GameAction::None) return joined.State;
    return nullptr;
}

} // namespace Korvalen::Brisklane
