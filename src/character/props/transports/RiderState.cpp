/*
 * Answers each question afresh from the run that Bind took from the character, and keeps no
 * answers of its own.
 */
#include "character/props/transports/RiderState.h"

#include "character/animation/CharacterRun.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterRigController.h"

namespace Korvalen::Brisklane {

void RiderState::Bind(const Character3DReference& character) {
    _run = character.Run;
}

const CharacterRigController& RiderState::Rig() const {
    return _run->PlayerRig();
}

bool RiderState::IsRunning() const {
    // This alone may be asked before Bind, and then says false, so callers can use it as a guard
    // for the others.
    return _run && _run->IsRunning();
}

bool RiderState::IsOnGirder() const {
    return _run->IsOnGirder();
}

bool RiderState::InAirAnimation() const {
    // A bucket joint at 0.75 counts as in the air, one at exactly 0.7 does not.
    return Rig().BucketRootJoint->LocalPosition().y > AirLimitPosition;
}

bool RiderState::IsInAir() const {
    return !_run->IsOnGround() || InAirAnimation();
}

bool RiderState::Crashed() const {
    return _run->IsRunOver();
}

bool RiderState::IsSkateboarding() const {
    return _run->IsSkateboarding();
}

} // namespace Korvalen::Brisklane
