/*
 * Hands the character's moves to the prop's state machine as integers, the action as a trigger and
 * the animation index as a plain parameter.
 */
#include "character/props/CharacterPropWithSyncedAnimations.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(CharacterPropWithSyncedAnimations, SkinnableCharacterPropAnimationController) {}

void CharacterPropWithSyncedAnimations::SetAction(Action action) {
    // Goes straight to the machine, so unlike PlayIndex it does not show a prop that is put away.
    AnimationStateMachine->SetIntTriggerParameter(ParameterIndex(ParameterAction), static_cast<int>(action));
}

void CharacterPropWithSyncedAnimations::SetAnimationIndex(int index) {
    AnimationStateMachine->SetIntParameter(ParameterIndex(ParameterAnimationIndex), index);
}

} // namespace Korvalen::Brisklane
