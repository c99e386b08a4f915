/*
 * Gives single worlds their own behaviour: boss fight stages by difficulty, a sound at random
 * intervals, swipe settings, and visual effects that start and stop with the world. The effects
 * belong to the shared VfxController. A world fetches its effect when it starts it and keeps the
 * reference in a member, which the later hooks test, so that they pass over an effect that was not
 * fetched.
 */
#include "runner/world/controllers/WorldControllers.h"

#include "data/run/RunnerConfiguration.h"
#include "engine/assets/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "foundation/util/StaticRandom.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/VfxController.h"
#include "runner/input/RunnerInputController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/bossfight/BossFightController.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "runner/world/environment/WorldEffects.h"

namespace Korvalen::Brisklane {

namespace {

GameController& Game() {
    return *GameController::Instance();
}

Ref<Engine::Transform> CameraTransform() {
    return &Game().CameraFollowPlayer->Camera->GetTransform();
}

// Scales fade times so that a fade covers about the same distance at any speed from 1 up: at twice
// the base speed the factor is 0.5 and the fade takes half as long. The floor of 1 keeps a
// standing runner from dividing by zero.
float UnderwaterFadeFactor() {
    return UnderwaterWorldController::BaseRunningSpeed / std::max(Game().CharacterPathKinematics->CurrentSpeed, 1.0f);
}

} // namespace

DESCRIBE(DefaultWorldController, Engine::Asset) {}

DESCRIBE(Nell1WorldController, DefaultWorldController) {
    FIELD(CharacterAddOnMaterial);
}

DESCRIBE(BossFightWorldController, DefaultWorldController) {
    REQUIRED(HardTruckStage);
    REQUIRED(HardPlaneStage);
    REQUIRED(EasyTruckStage);
    REQUIRED(EasyPlaneStage);
}

DESCRIBE(Pip2WorldController, DefaultWorldController) {
    FIELD(ChickenSfxMinInterval);
    FIELD(ChickenSfxMaxInterval);
    FIELD(ChickenAudioEvent);
}

DESCRIBE(PipWorldController, DefaultWorldController) {}
DESCRIBE(BodosIslandWorldController, DefaultWorldController) {}
DESCRIBE(SpaceWorldController, DefaultWorldController) {}
DESCRIBE(WindLanesWorldController, DefaultWorldController) {}

DESCRIBE(UnderwaterWorldController, DefaultWorldController) {
    FIELD(UnderwaterEffectFadeInTime);
    FIELD(UnderwaterEffectFadeOutTime);
    FIELD(UnderwaterEffectFadeCurve);
}

DESCRIBE(WinterWorldController, DefaultWorldController) {
    FIELD(UseVignette);
}

void Nell1WorldController::EnableNight(bool enable) {
    if (enable && !EnabledNight && CharacterAddOnMaterial) CharacterAddOnMaterial->Keywords.Enable("DEFAULT");
    EnabledNight = enable;
}

// Writes into the world's shared config, so the choice stays there until the next call. Both stage
// lists need at least one entry, and any difficulty other than Easy gets the hard stage.
void BossFightWorldController::SetStagesDifficulty() {
    constexpr auto Easy = BossFightSegmentDifficulty::Easy;
    const BossFightSpawnConfig& config = Game().RunnerConfiguration->BossFight.SpawnConfig();
    WorldConfig& world = Need(Game().UniverseConfig->BossFightWorld);
    world.Stages.at(0).SetLevelBlock(config.TruckDifficulty == Easy ? EasyTruckStage : HardTruckStage);
    world.JetPackStages.at(0).SetLevelBlock(config.PlaneDifficulty == Easy ? EasyPlaneStage : HardPlaneStage);
}

// Ends the fight as the blend out of this world begins, not once it is over.
void BossFightWorldController::OnSoftWorldUnloadStart() {
    Game().BossFightController->EndBossFightSequence();
}

void Pip2WorldController::OnUpdate(float deltaTime) {
    // Drawn once and kept until the sound plays; drawing in each frame would keep moving the
    // target that the timer has to reach.
    if (!_interval) _interval = StaticRandom::NextFloat(ChickenSfxMinInterval, ChickenSfxMaxInterval);
    _sfxTimer += deltaTime;
    if (_sfxTimer < *_interval) return;

    _sfxTimer = 0;
    // After a game over the timer has restarted but the interval is kept, so the same wait runs
    // again without a sound. With an interval of 4, the check comes back about every 4 seconds.
    if (Game().CharacterPathKinematics->GameOver) return;
    _interval.reset();
    ChickenAudioEvent.Play();
}

void PipWorldController::OnHardWorldLoad() {
    Game().RunnerInputController->SetSwipeSwipeSettings(true);
}

void PipWorldController::OnRunStart() {
    Game().RunnerInputController->SetSwipeSwipeSettings(true);
}

void PipWorldController::OnHeadStart() {
    Game().RunnerInputController->SetSwipeSwipeSettings(false);
}

void SpaceWorldController::OnHardWorldLoad() {
    _space = Game().VfxController->SpaceController;
    _space->Play();
}

// The member is emptied before the reset, so a second unload, or one without a load, does nothing.
void SpaceWorldController::Unload() {
    if (const auto space = std::exchange(_space, nullptr)) space->Reset();
}

void WindLanesWorldController::OnHardWorldLoad() {
    _windLanes = Game().VfxController->WindLanesController;
    _windLanes->Play();
}

void WindLanesWorldController::OnUpdate(float deltaTime) {
    if (_windLanes) _windLanes->OnUpdate();
}

void WindLanesWorldController::Unload() {
    if (const auto windLanes = std::exchange(_windLanes, nullptr)) windLanes->Stop();
}

void UnderwaterWorldController::Dive() {
    _lightRays = Game().VfxController->UnderwaterVfxController;
    _lightRays->Init(CameraTransform());
    _lightRays->Play();
    Game().EnvironmentShaderController->FadeInUnderwaterEffect(UnderwaterEffectFadeInTime * UnderwaterFadeFactor(),
                                                               UnderwaterEffectFadeCurve);
}

// The rays are stopped only if a dive fetched them, but the shader fades out either way. The
// reference is kept, so OnUpdate still reaches the rays after this.
void UnderwaterWorldController::Surface() {
    if (_lightRays) _lightRays->Stop();
    Game().EnvironmentShaderController->FadeOutUnderwaterEffect(UnderwaterEffectFadeOutTime * UnderwaterFadeFactor(),
                                                                UnderwaterEffectFadeCurve);
}

void UnderwaterWorldController::OnRunEnd() {
    if (_lightRays) _lightRays->Stop();
}

void UnderwaterWorldController::OnUpdate(float deltaTime) {
    if (_lightRays) _lightRays->OnUpdate();
}

// Does its work once per load: while the effect is held, another call returns early and does not
// enable it again. UseVignette is set first, so that it is in place when Enable runs.
void WinterWorldController::LoadFrozenWorldController() {
    if (_frozenWorld) return;
    _frozenWorld = Game().VfxController->FrozenWorldController;
    _frozenWorld->UseVignette = UseVignette;
    _frozenWorld->Enable(CameraTransform());
}

void WinterWorldController::LoadAndStart() {
    LoadFrozenWorldController();
    _frozenWorld->StartEffect();
}

void WinterWorldController::UnloadFrozenWorld() {
    if (const auto frozenWorld = std::exchange(_frozenWorld, nullptr)) frozenWorld->Disable();
}

void WinterWorldController::OnIntroEnd() {
    if (_frozenWorld) _frozenWorld->StartEffect();
}

void WinterWorldController::OnSoftWorldUnloadStart() {
    if (_frozenWorld) _frozenWorld->StartHiddingVignette();
}

// Ends the effect but keeps the reference, so updates go on reaching it until UnloadFrozenWorld
// lets go.
void WinterWorldController::OnHeadStart() {
    if (_frozenWorld) _frozenWorld->EndEffect(true);
}

void WinterWorldController::OnUpdate(float deltaTime) {
    if (_frozenWorld) _frozenWorld->OnUpdate(deltaTime);
}

} // namespace Korvalen::Brisklane
