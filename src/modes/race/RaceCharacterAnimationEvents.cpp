/*
 * Exposes two race-result calls through DESCRIBE and passes each straight to the animation
 * controller, which is looked up afresh on every call.
 */
#include "modes/race/RaceCharacterAnimationEvents.h"

#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(RaceCharacterAnimationEvents, Engine::Component) {
    METHOD(SetRacePlace);
    METHOD(SetRandomRaceAction);
}

void RaceCharacterAnimationEvents::SetRacePlace(int place) {
    Animation().SetRacePlace(place);
}

void RaceCharacterAnimationEvents::SetRandomRaceAction() {
    Animation().SetRandomRaceAction();
}

// The owner must carry a CharacterAnimationEvents whose controller is set, since both are
// dereferenced directly.
MainCharacterAnimationController& RaceCharacterAnimationEvents::Animation() const {
    return *Owner().GetComponent<CharacterAnimationEvents>()->MainCharacterAnimationController;
}

} // namespace Korvalen::Brisklane
