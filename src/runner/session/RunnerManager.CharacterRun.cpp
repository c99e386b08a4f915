/*
 * Answers what character clips ask about the live run and carries out the few things they switch
 * in it. The queries look the game controller up again on each call and keep nothing, so an answer
 * holds only for the moment it is asked. Most go through a shared player lookup that yields null
 * out of a run, which turns into false or an empty optional. Effects go through the active effects
 * controller and are skipped when there is none. The rig lookup and the pipe loop switch have no
 * such fallback and need a live run.
 */
#include "runner/session/RunnerManager.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/props/CharacterPropsController.h"
#include "events/RunnerReskinManager.h"
#include "foundation/game/BqLogger.h"
#include "foundation/util/ActiveComponent.h"
#include "runner/CharacterAnimationController.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/effects/CharacterHitStarsController.h"
#include "runner/effects/SceneEffects.h"
#include "runner/effects/VfxController.h"
#include "runner/input/RunnerInputController.h"
#include "runner/kinematics/CharacterPathKinematics.h"

namespace Korvalen::Brisklane {
namespace {

/// The run's player, or nothing out of a run.
CharacterPathKinematics* Player() {
    const auto game = GameController::Instance();
    return game ? game->CharacterPathKinematics.Get() : nullptr;
}

Ref<VfxController> Effects() {
    return ActiveComponentFactory::GetActiveComponent<VfxController>();
}

} // namespace

bool RunnerManager::IsJumpingAfterTouchingLava() const {
    const auto* player = Player();
    return player && player->IsJumpingAfterTouchingLava;
}

// True only once the player has settled in lane 1 of the loop: a lane change still under way
// answers false, even if it started from or leads to that lane.
bool RunnerManager::IsAtBottomOfFullPipe() const {
    const auto* player = Player();
    return player && player->InFullPipeLoopCollider && player->IsOnGround && !player->ChangingLane &&
           player->CurrentLane == 1;
}

bool RunnerManager::IsOnJumpRamp() const {
    const auto* player = Player();
    return player && player->IsOnJumpRamp;
}

// Has three answers: empty when there is no player or no climb, true on the left side, false on
// the other. Test for a value first, because an engaged false still means a climb.
std::optional<bool> RunnerManager::AscendingHalfPipeOnLeft() const {
    const auto* player = Player();
    if (!player || !player->AscendingHalfPipe) return std::nullopt;
    return *player->AscendingHalfPipe == HalfPipeSide::Left;
}

bool RunnerManager::IsSlingShotting() const {
    const auto* player = Player();
    return player && HasFlag(player->CustomAction, CustomActions::SlingShot);
}

bool RunnerManager::HelmetOn() const {
    const auto* player = Player();
    return player && player->CharacterBoostController->HelmetOn;
}

bool RunnerManager::IsRunning() const {
    const auto game = GameController::Instance();
    return game && game->RunnerStateData && game->RunnerStateData->IsRunning;
}

bool RunnerManager::IsOnGirder() const {
    const auto* player = Player();
    return player && player->IsOnGirder;
}

bool RunnerManager::IsOnGround() const {
    const auto* player = Player();
    return player && player->IsOnGround;
}

bool RunnerManager::IsRunOver() const {
    const auto* player = Player();
    return player && player->GameOver;
}

bool RunnerManager::IsSkateboarding() const {
    const auto* player = Player();
    // The conditional yields a temporary handle, null out of a run, and binding it to the const
    // reference keeps it alive to the end of the function.
    const auto& props = player ? player->MainCharacterAnimationController->CharacterPropsController : nullptr;
    return props && props->IsSkateboarding;
}

// Callable only while a run has an active character: each link is dereferenced without a check, as
// a reference cannot express "no rig".
const CharacterRigController& RunnerManager::PlayerRig() const {
    return *GameController::Instance()->CharacterPathKinematics->ActiveCharacterData->CharacterRigController;
}

bool RunnerManager::SplashesOnFall() const {
    const auto game = GameController::Instance();
    return game && game->RunMode().SplashesOnFall();
}

bool RunnerManager::IsRelicRush() const {
    return RunnerReskinManager::GetCurrentActiveReskin() == RunnerReskins::RelicRush;
}

void RunnerManager::PlayEffect(CharacterRunEffect effect) {
    const auto effects = Effects();
    if (!effects) return;
    // There is no default branch, so a new effect needs its own case here or it plays nothing.
    switch (effect) {
    case CharacterRunEffect::WaterSplash: return effects->WaterSplashVfxController->PlayVfx();
    case CharacterRunEffect::WaterSplashZWrite: return effects->WaterSplashVfxControllerZWriteVariant->PlayVfx();
    case CharacterRunEffect::LavaFall: return effects->LavaFallVfxController->PlayVfx();
    case CharacterRunEffect::TouchLava: return effects->TouchLavaVfxController->PlayVfx();
    case CharacterRunEffect::TouchPoison: return effects->TouchPoisonVFxController->PlayVfx();
    case CharacterRunEffect::PoisonFall: return effects->PoisonFallVFxController->PlayVfx();
    }
}

void RunnerManager::StopEffect(CharacterRunEffect effect) {
    const auto effects = Effects();
    if (!effects) return;
    // Only the touches last: a splash or a fall plays out by itself.
    if (effect == CharacterRunEffect::TouchLava) effects->TouchLavaVfxController->StopVfx();
    if (effect == CharacterRunEffect::TouchPoison) effects->TouchPoisonVFxController->StopVfx();
}

void RunnerManager::EnableFightInput() {
    const auto game = GameController::Instance();
    // The two messages differ so that the log tells a missing game from a game without fight
    // input.
    if (!game) return BqLogger::LogError("Qv-13523 gameController is null");
    if (!game->FightInputController) return BqLogger::LogError("Qv-13523 gameController.FightInputController is null");
    game->FightInputController->Enable();
}

// Entering hides the hit stars and blocks moves, and leaving undoes both. It needs a live run.
void RunnerManager::SetInFullPipeLoopAnimation(bool inLoop) {
    CharacterPathKinematics& player = *GameController::Instance()->CharacterPathKinematics;
    player.IsInFullPipeLoopAnimation = inLoop;
    // Cleared on leaving only; entering leaves the flag as it was.
    if (!inLoop) player.IsOnCorkscrewRamp = false;
    player.CharacterAnimationController->CharacterHitStarsController->ToggleVisibility(!inLoop);
    if (inLoop) {
        // With no move in the allowed set, input cannot steer the player while the loop animation
        // plays.
        player.SetAllowedInputFilter(MoveActions::None);
    } else if (!player.GameOver) {
        // Skipped once the game is over, so that leaving the loop does not give control back to a
        // player whose run has ended.
        player.ClearAllowedInputFilter();
    }
}

} // namespace Korvalen::Brisklane
