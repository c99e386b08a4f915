#include "character/props/transports/RiderState.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/props/CharacterPropsController.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {

const Ref<GameController>& RiderState::Game() const {
    if (!_cachedGameController) _cachedGameController = GameController::Instance();
    return _cachedGameController;
}

const CharacterPathKinematics& RiderState::Player() const {
    return *Game()->CharacterPathKinematics;
}

const CharacterRigController& RiderState::Rig() const {
    return *Player().ActiveCharacterData->CharacterRigController;
}

bool RiderState::IsRunning() const {
    return Game() && Game()->RunnerStateData && Game()->RunnerStateData->IsRunning;
}

bool RiderState::IsOnGirder() const {
    return Player().IsOnGirder;
}

bool RiderState::InAirAnimation() const {
    return Rig().BucketRootJoint->LocalPosition().y > AirLimitPosition;
}

bool RiderState::IsInAir() const {
    return !Player().IsOnGround || InAirAnimation();
}

bool RiderState::Crashed() const {
    return Player().GameOver;
}

bool RiderState::IsSkateboarding() const {
    const auto& props = Player().MainCharacterAnimationController->CharacterPropsController;
    return props && props->IsSkateboarding;
}

} // namespace Korvalen::Brisklane
