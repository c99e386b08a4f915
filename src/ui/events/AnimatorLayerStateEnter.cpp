/*
 * Raises `StateEntered` with the short name hash whenever an animator state is entered, unless
 * nobody has subscribed.
 */
#include "ui/events/AnimatorLayerStateEnter.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(AnimatorLayerStateEnter, Engine::StateBehaviour) {}

void AnimatorLayerStateEnter::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) {
    if (StateEntered.HasHandlers()) StateEntered.Raise(state.ShortNameHash);
}

} // namespace Korvalen::Brisklane
