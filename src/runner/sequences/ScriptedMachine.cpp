/*
 * Takes over a state machine's clock: once bound, the machine advances when its owner calls
 * CustomUpdate.
 */
#include "runner/sequences/ScriptedMachine.h"

#include "character/animation/PreloadedClips.h"

namespace Korvalen::Brisklane {

void ScriptedMachine::Bind(const Ref<Animation::AnimationStateMachineOld>& machine) {
    _machine = machine;
    _machine->UpdateTime = false;
    PreloadedClips::Install(*machine);
}

} // namespace Korvalen::Brisklane
