/*
 * Takes a run through its interruptions and its end. A crash sets a flag that blocks transports
 * until the player pays to continue, while pausing and resuming switch time, input, tutorials and
 * the mode's state off and on together. EndRun stops the controllers in a fixed order and drops
 * the listeners that the start added. CleanupScene then frees blocks, pools and a character loaded
 * just for this run, so it belongs after EndRun, which still uses the character.
 */
#include "runner/GameController.h"

#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRigController.h"
#include "data/collection/CharacterData.h"
#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "data/run/SaveMeConfig.h"
#include "events/RunEvents.h"
#include "flow/BrskGameStateManager.h"
#include "flow/GameAction.h"
#include "meta/collection/Character3DManager.h"
#include "meta/shop/SaveMeManager.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/CharacterAnimationController.h"
#include "runner/RunMode.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/ScreenDips.h"
#include "runner/effects/VfxController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/robber/RobberController.h"
#include "runner/tutorial/RunTutorials.h"
#include "runner/world/AnimationPreloadConfig.h"
#include "runner/world/MeshInstancing.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/bossfight/BossFightController.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "runner/world/environment/HorizonController.h"
#include "runner/world/generation/SpecialModeGeneratorController.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include "services/ads/GoogleAdsManager.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

void GameController::OnCrash() {
    BossFightController->OnCrash();
    CharacterBoostController->OnCrash();
    CharacterAnimationController->OnCrash(Mode(), RunnerStateData->SelectedTransportType);
    ForEachMission([](BaseMissionController& mission) { mission.OnCrash(); });
    RobberController->OnCrash();
    UiController->OnCrash();
    RunMode().OnCrash(*this);
    // Set after the handlers, which therefore still see the value from before this crash. From
    // here on TryActivateTransports does nothing until PayToContinue clears the flag.
    _hasCrashed = true;
}

void GameController::Pause(bool saveMe) {
    // During a head start the whole call is dropped, the saveMe mark included.
    if (_modeState->InHeadStart()) return;
    // Comes before the early return, so an offer to continue is noted even when the game is paused
    // already. Pause(false) followed by Pause(true) leaves InSaveMe true, yet pauses the
    // controllers once.
    InSaveMe = InSaveMe || saveMe;
    if (std::exchange(Paused, true)) return;

    GameTime::Pause();
    CharacterPathKinematics->Pause();
    CharacterPathKinematics->PauseInput();
    RunnerTutorialController->Pause();
    BossFightTutorialController->Pause();
    _modeState->Pause();
}

void GameController::Resume(float timeScaling) {
    // Paused is a flag and no counter, so a single Resume undoes several calls of Pause, and one
    // without a pause before it leaves the time scale alone.
    if (!Paused) return;
    Paused = InSaveMe = false;
    _modeState->EndCrashFreeze();

    GameTime::Resume(timeScaling);
    CharacterPathKinematics->Resume();
    CharacterPathKinematics->ResumeInput();
    RunnerTutorialController->Resume();
    BossFightTutorialController->Resume();
    _modeState->Resume();
}

void GameController::OnFocusChanged(bool focus) {
    // Regaining focus never resumes the game. The run is tested before its mode is asked, as there
    // may be no run yet; the pause is then still sent.
    if (focus || Paused || (RunnerStateData && RunMode().IsUnattended())) return;
    if (const auto states = BrskGameStateManager::Instance()) states->FireAction(GameAction::Pause);
}

void GameController::PayToContinue(const Ref<CharacterInstance>& character) {
    if (_specialModeWorldGenerator) _specialModeWorldGenerator->OnPreGameExtend();
    // The runner may have crashed before the van sequence was over. If it has ended already, this
    // call does nothing.
    EndVanSequence();
    ClearObstaclesOnSaveMe();
    UiController->PayToContinue();

    Brisklane::CharacterPathKinematics& runner = *CharacterPathKinematics;
    const bool isLava = RunMode().ContinuesOnNewBlock();
    // Read once up front, so that the animation, the position and the transports below all go by
    // the same answer.
    const bool isFlying = runner.IsInJetPack();
    runner.GameOver = false;
    CharacterAnimationController->PayToContinue(isFlying);
    // Over lava, the block that was put in has lifted the runner already.
    if (!isLava) runner.PayToContinue({0, isFlying ? runner.WorldSpacePosition.y : 0, runner.WorldSpacePosition.z});

    CameraFollowPlayer->PayToContinue(isLava);
    RobberController->PayToContinue();
    BossFightController->PayToContinue();
    VfxController->Stop();
    // Has to be cleared before the transports are tried, since they refuse while it is set.
    _hasCrashed = false;
    if (RunMode().StartsTransportsOnContinue() && !isFlying) TryActivateTransports(false);
    CharacterAnimationController->SetAnimationBucket(character->CharacterCustomizationData->EarsHidden);
}

void GameController::ClearObstaclesOnSaveMe() {
    RunMode().ClearObstaclesOnSaveMe(*this);
    // PayToContinue calls this before it moves the runner to the middle, so the missions' logic is
    // reset from the position before that move.
    CharacterPathKinematics->ResetMissionLogicFromCurrentPosition();
}

void GameController::TryGiveBoosters(const SaveMeBoostersData* boosters) {
    if (!boosters || !boosters->AreBoostersEnabled) return;
    // Without permission for several boosters the single one is given, and the time for the next
    // multiple offer stays as it was.
    if (!boosters->CanUseMultipleBoosters) return CharacterBoostController->PickupBoost(boosters->SingleBooster);
    SaveMeManager->SetNextMultipleBoostersTime();
    for (const PickupBoostType boost : boosters->MultipleBoosters) CharacterBoostController->PickupBoost(boost);
}

void GameController::EndRace() {
    if (RunnerStateData) RunnerStateData->RaceEnded = true;
}

void GameController::EndRun() {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    // The run may end before its intro has begun, and the event must not start an intro after
    // that.
    Character().CharacterAnimationEvents->OnIntroStart.RemoveAll(this);

    CharacterAnimationController->OnRunEnd();
    HorizonController->OnRunEnd();
    if (run.WasInRareWorld) run.SetRareWorldEntered();
    // An endless run finishes a warp that is still under way here, so this has to come before
    // streaming, boosts and kinematics are ended. The state's own EndRun follows once they are.
    _modeState->StopRun();

    // Read before the kinematics end their run, so that it is still the speed of this run.
    run.LastSpeedReached = CharacterPathKinematics->RunningSpeed;
    WorldStreamingController->EndRun();
    VfxController->Reset();
    CharacterBoostController->EndRun();
    CharacterPathKinematics->EndRun();
    CharacterPathKinematics->ResetWobble();
    _modeState->EndRun();
    RunnerTutorialController->EndRun();
    BossFightTutorialController->EndRun();

    CharacterRigController& rig = *Character().CharacterData->CharacterRigController;
    rig.SetDefaultScales(true);
    rig.SetRunningMode(false);
    CharacterAnimationController->EndRun(run.SelectedTransportType);
    RunMode().EndRun(*this);

    ForEachMission([](BaseMissionController& mission) { mission.EndRun(); });
    BossFightController->EndRun();
    RobberController->EndRun();
    MeshInstancing::Instance()->TargetCamera = nullptr;
    EnvironmentShaderController->EndRun();
    GameAudioEventManager->ActivateAudioListener(0);

    // The listeners go after the missions have ended, so a mission that completes during its own
    // EndRun is still reported.
    ForEachMission([this](BaseMissionController& mission) { mission.OnMissionComplete.RemoveAll(this); });
    RunEvents->OnRunEnded();
    // MustWaitForGear may have left a retry pending, which must not put the runner on a board
    // after the run.
    _delayedStartSkatingTimer.Stop();
}

void GameController::OnRunEnd() {
    GoogleAdsManager::Instance()->SetImmersiveAdSpawning(true);
}

void GameController::CleanupScene() {
    CollisionController->ClearTriggers();
    RemoveAllLevelBlocks();
    _modeState->CleanupScene();

    if (_lastVisitedSideWorldConfig) TemplatePoolManager->UnloadWorldTemplatePools(*_lastVisitedSideWorldConfig);
    AnimationPreloadConfig::Instance().ForceUnloadAllPreloadedPropAnimations();
    // Mirrors PrepareStartWorld, which loads the start world's pools under the same condition.
    if (StartWorld && StartWorld->ShouldLoadTemplatePoolsOnDemand())
        TemplatePoolManager->UnloadWorldTemplatePools(*StartWorld);
    TemplatePoolManager->ResetTemplatePools();
    // The field is emptied and filled again once the pools are gone, so it keeps no colliders from
    // them.
    CollisionController->CleanStaticColliderField();
    CollisionController->AddToStaticColliderField();

    // BindRun sets the flag when the character was not loaded beforehand. One that was loaded
    // already is left alone, and the exchange prevents a second destruction.
    if (std::exchange(_destroyTempSelectedCharacter, false))
        Character3DManager->DestroyCharacter(RunnerStateData->ActiveCharacter);
}

} // namespace Korvalen::Brisklane
