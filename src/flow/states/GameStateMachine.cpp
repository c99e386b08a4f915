/*
 * Instantiates the state machine templates for game states, so that users of `BaseGameState.h`
 * need not instantiate `StateManager` themselves.
 */
#include "flow/machine/StateManager.Impl.h"
#include "flow/states/BaseGameState.h"

namespace Korvalen::Enterprise {

template class StateManager<Brisklane::BaseGameState, Brisklane::GameAction>;
template class GameStateManager<Brisklane::BaseGameState, Brisklane::GameAction>;

} // namespace Korvalen::Enterprise
