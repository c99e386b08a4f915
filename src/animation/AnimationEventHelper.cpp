/*
 * Joins a flag shared by the state managers with the current state, testing the flag first.
 */
#include "animation/AnimationEventHelper.h"

#include "flow/BrskGameStateManager.h"

namespace Korvalen::Brisklane {

bool AnimationEventHelper::IsCorrectState(const BaseGameState* gameState) {
    return !Enterprise::StateManagerBase::Flags().StateChanging &&
           BrskGameStateManager::Instance()->CurrentState() == gameState;
}

} // namespace Korvalen::Brisklane
