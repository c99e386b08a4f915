/*
 * Puts the runner on a board or a bicycle, or into the gear that a world calls for. The player's
 * selected transport is tried when a world loads and at several points of the run, and it is
 * refused after a crash, in flight, in the subway or where the mode forbids it. If gear from the
 * last world is still on, a timer is started and the attempt given up. A world's own gear comes
 * through AttachGearOf and skips these checks.
 */
#include "runner/GameController.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "runner/CharacterAnimationController.h"
#include "runner/RunMode.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"

namespace Korvalen::Brisklane {

// With true the transports ask whether the new world allows them, with false whether the current
// level block does. Both may be tried in turn, as each requires its own selected type and at most
// one can match.
void GameController::TryActivateTransports(bool onWorldLoad) {
    TryActivateSkatingOnTransition(onWorldLoad);
    TryActivateBicyclingOnTransition(onWorldLoad);
}

void GameController::TryActivateSkatingOnTransition(bool onWorldLoad) {
    const auto props = CharacterProps();
    const bool wantsSkate = RunnerStateData->SelectedTransportType == TransportType::Skate &&
                            (onWorldLoad ? CanUseSelectedTransportInWorld() : CanUseSelectedTransportInLevelBlock());
    if (!props || props->IsSkateboarding || CharacterBoostController->Flying) {
        // The runner is still on a board or in the air after a skate world, whose end trigger is
        // yet to come. The flag makes OnRunnerTriggerEnter ignore that one trigger, so the skating
        // goes on.
        if (onWorldLoad && wantsSkate && WasJustInSkateWorld()) _continueSkatingInMainWorld = true;
        return;
    }
    if (!wantsSkate || _hasCrashed || CharacterPathKinematics->IsInSubway()) return;
    // The order counts, since MustWaitForGear starts the retry timer as a side effect. Right after
    // a boss fight it isn't asked, so no retry is scheduled.
    if (onWorldLoad && (WasJustInBossFight() || MustWaitForGear(*props))) return;
    // True and false here ask for the skateboard and not the surfboard.
    if (!AreTransportsForbidden()) CharacterAnimation().StartBoarding(true, false);
}

void GameController::TryActivateBicyclingOnTransition(bool onWorldLoad) {
    const auto props = CharacterProps();
    // Unlike skating, a bicycle that is already attached leaves no flag behind for a later
    // trigger.
    if (!props || props->IsBicycleAttached || CharacterBoostController->Flying) return;
    const bool wantsBicycle = RunnerStateData->SelectedTransportType == TransportType::Bicycle &&
                              (onWorldLoad ? CanUseSelectedTransportInWorld() : CanUseSelectedTransportInLevelBlock());
    if (!wantsBicycle || _hasCrashed || CharacterPathKinematics->IsInSubway()) return;
    if (onWorldLoad && (WasJustInBossFight() || MustWaitForGear(*props))) return;
    if (!AreTransportsForbidden()) CharacterAnimation().AttachBicycle();
}

// The gear of the world that was left is still on, so both transports are tried again a little later.
bool GameController::MustWaitForGear(const CharacterPropsController& props) {
    constexpr float RetrySeconds = 1;
    // The test for skateboarding matters to the bicycle, since the skating path has returned by
    // then if the runner is on a board.
    if (!props.IsBoardAttached && !props.IsSwimGearAttached && !props.IsSkateboarding) return false;
    _delayedStartSkatingTimer.Start(RetrySeconds);
    return true;
}

bool GameController::AreTransportsForbidden() const {
    return RunMode().ForbidsTransports(*this);
}

void GameController::StartBoarding() {
    // The flags say which boarding worlds the game has; with both, the board is the one of the world being run.
    const WorldConfig* world = WorldStreamingController->CurrentWorldConfig;
    // No current world counts as none, and StartBoarding then gets false for both boards.
    const BoardingWorldType boarding = world ? world->BoardingWorldType : BoardingWorldType::None;
    // With both boards active in the game, a surf world gives false and true. An inactive board
    // stays false even in its own world.
    CharacterAnimation().StartBoarding(UniverseConfig->IsSkateWorldActive && boarding == BoardingWorldType::Skate,
                                       UniverseConfig->IsSurfWorldActive && boarding == BoardingWorldType::Surf);
}

void GameController::TryAttachStartWorldTransport() {
    AttachGearOf(*StartWorld);
}

void GameController::AttachGearOf(const WorldConfig& world) {
    MainCharacterAnimationController& character = CharacterAnimation();
    const bool helmetOn = CharacterBoostController->HelmetOn;
    // Names the prop that the world preloads, which is also the gear the runner wears there.
    switch (world.PreloadAnimationsForSpecifiedPropType) {
    case PropType::None: return;
    case PropType::Bicycle: return character.AttachBicycle();
    case PropType::Skate:
    case PropType::Snowboard:
    // All three go by the boarding type of the world being streamed and not by the world passed
    // in, so the two have to be the same world. At the start they are, as streaming has begun with
    // StartWorld.
    case PropType::Surfboard: return StartBoarding();
    case PropType::Cart: return character.StartCart();
    case PropType::Spacesuit: return character.StartSpacesuit(helmetOn);
    case PropType::Swimgear: return character.StartSwim(helmetOn);
    case PropType::Wingsuit: return character.StartWingsuit(helmetOn);
    }
    throw Engine::NotSupportedError("Unhandled transport type");
}

} // namespace Korvalen::Brisklane
