#include "flow/GameStates.h"

#include "engine/core/Enum.h"

#include <stdexcept>
#include <string>

namespace Korvalen::Brisklane {

const JoinedState* GameStates::JoinedStateOpenedBy(GameAction action) const {
    for (const JoinedState& joined : JoinedStates)
        if (joined.OpenedBy == action && action != GameAction::None) return &joined;
    return nullptr;
}

BaseGameState* GameStates::JoinedScreen(GameAction action) const {
    const JoinedState* joined = JoinedStateOpenedBy(action);
    if (!joined) throw std::logic_error("no joined screen opens on " + std::string(Engine::EnumName(action)));
    return joined->State;
}

} // namespace Korvalen::Brisklane
