/*
 * Picks the plane's clip variant by writing an integer parameter of its state machine: 1 for a
 * plane whose name contains the key, otherwise 0. `Init` has to come first, since it supplies the
 * machine, the name and the parameter's index, which is looked up once and reused by each later
 * write.
 */
#include "character/animation/AirplaneAnimationEvents.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(AirplaneAnimationEvents, BaseAnimationEvents) {
    METHOD(SetAirplaneAnimationIndex);
    METHOD(SetAnimationIndex);
}

void AirplaneAnimationEvents::Init(const Ref<Animation::AnimationStateMachineOld>& animationStateMachine,
                                   std::string airplaneName) {
    _animationStateMachine = animationStateMachine;
    _parameterAirplaneAnimationIndex = animationStateMachine->FindParameterIndex(ParameterAirplaneAnimationIndexKey);
    _airplaneName = std::move(airplaneName);
}

void AirplaneAnimationEvents::SetAirplaneAnimationIndex() {
    SetAnimationIndex(_airplaneName.find(CyclistLumiKey) == std::string::npos ? 0 : 1);
}

void AirplaneAnimationEvents::SetAnimationIndex(int index) {
    _animationStateMachine->SetIntParameter(_parameterAirplaneAnimationIndex, index);
}

} // namespace Korvalen::Brisklane
