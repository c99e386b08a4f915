/*
 * Finds joined screens by walking the list in join order, by opening action or by kind of run, so
 * the first match wins when two entries claim the same one.
 */
#include "flow/GameStates.h"

#include "data/run/RunnerMode.h"
#include "engine/core/Enum.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Korvalen::Brisklane {

const JoinedState* GameStates::JoinedStateOpenedBy(GameAction action) const {
    // None is the default OpenedBy of a screen that no action opens, so without the second test a
    // lookup of None would return the first such screen.
    for (const JoinedState& joined : JoinedStates)
        if (joined.OpenedBy == action && action != GameAction::None) return &joined;
    return nullptr;
}

BaseGameState* GameStates::JoinedScreen(GameAction action) const {
    const JoinedState* joined = JoinedStateOpenedBy(action);
    if (!joined) throw std::logic_error("no joined screen opens on " + std::string(Engine::EnumName(action)));
    return joined->State;
}

bool GameStates::IsLobby(const BaseGameState* state) const {
    // Tests that LobbyOf is set, whatever kind it holds.
    return std::ranges::any_of(JoinedStates,
                               [state](const JoinedState& joined) { return joined.LobbyOf && joined.State == state; });
}

BaseGameState* GameStates::JoinedLobbyOf(RunnerMode kind) const {
    for (const JoinedState& joined : JoinedStates)
        if (joined.LobbyOf == kind) return joined.State;
    return nullptr;
}

BaseGameState* GameStates::JoinedScreenAfter(RunnerMode kind) const {
    for (const JoinedState& joined : JoinedStates)
        if (joined.Follows == kind) return joined.State;
    return nullptr;
}

} // namespace Korvalen::Brisklane
