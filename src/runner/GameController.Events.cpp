/*
 * Turns what the runner meets and what the run goes through into calls on the controllers that
 * carry it out. Trigger volumes come in through one switch, which answers directly or hands over
 * to a handler further down; checkpoints and the finish line go on to the run's mode. The intro,
 * jetpack and overdrive methods work as start and end pairs that share flags and pointers on the
 * controller, so what one sets the other has to put back.
 */
#include "runner/GameController.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "data/run/AnalyticsEvent.h"
#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "engine/assets/Describe.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/CharacterAnimationController.h"
#include "runner/RunMode.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/VfxController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/robber/RobberController.h"
#include "runner/sequences/FinishSequences.h"
#include "runner/sequences/IntroController.h"
#include "runner/tutorial/RunTutorials.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/controllers/DefaultWorldController.h"
#include "services/ads/GoogleAdsManager.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

// Each case returns, so the throw at the end is reached just by a trigger type that has no case
// here. A new type therefore fails loudly until it gets one.
void GameController::OnRunnerTriggerEnter(RunnerTriggerType type, CollidableObject*) {
    using enum RunnerTriggerType;
    MainCharacterAnimationController& character = CharacterAnimation();
    const bool helmetOn = CharacterBoostController->HelmetOn;
    switch (type) {
    case Tutorial: return OnTutorialTrigger();
    case EndOfVanSequence: return EndVanSequence();
    case LookBackTrigger: return CharacterAnimationController->SetAnimationLookBack();
    case RobberStopPoint: return RobberController->ChaseDownStart();
    // These two triggers need nothing done, but without their labels they would fall through to
    // the throw.
    case CoonFightLevelStart:
    case SurvivalCheckpoint: return;
    case Checkpoint: return OnCheckpointTriggerEnter();
    case CoonTunnelEntrance: return UiController->PlayChaseEntranceSting();
    case RaceFinish: return OnRaceFinish();
    case AudioOutro:
        GameAudioEventManager->SetMusicState(MusicState::Outro);
        return GameAudioEventManager->SetCrowdState(CrowdState::Loud);
    case TimeTrialCheckpoint: return UiController->DisplayIntermediateTime();
    // Inside this function the using enum makes the bare name StartBoarding mean the trigger, so
    // the method has to be called through this.
    case RunnerTriggerType::StartBoarding: return this->StartBoarding();
    case EndBoarding:
        // TryActivateSkatingOnTransition sets the flag when a world loads in which the runner may
        // skate on. The exchange reads and clears it at once: the first end trigger after that is
        // swallowed, and the next one takes the runner off the board.
        if (!std::exchange(_continueSkatingInMainWorld, false)) character.EndBoarding();
        return;
    case StartWingsuit: return character.StartWingsuit(helmetOn);
    case EndWingsuit: return character.EndWingsuit();
    case StartCart: return character.StartCart();
    case EndCart: return character.EndCart();
    case StartSwim: return character.StartSwim(helmetOn);
    case EndSwim: return character.EndSwim();
    case StartSpacesuit: return character.StartSpacesuit(helmetOn);
    case EndSpacesuit: return character.EndSpacesuit();
    case StartBicycle: return character.AttachBicycle();
    case EndBicycle: return character.DetachBicycle();
    }
    throw Engine::NotSupportedError("Unimplemented trigger action");
}

void GameController::OnTutorialTrigger() {
    const Brisklane::RunnerStateData& run = *RunnerStateData;
    // One tutorial at most gets the trigger: the game tutorial until it is done, then the mode's
    // own, and the boss fight's when the mode declines.
    if (!run.IsGameTutorialDone) return RunnerTutorialController->TryToPauseTutorialStepOnCollision();
    if (RunMode().TryPauseTutorialOnTrigger(*this)) return;
    if (!run.IsBossFightTutorialDone) BossFightTutorialController->TryToPauseTutorialStepOnCollision();
}

void GameController::OnCheckpointTriggerEnter() {
    RunMode().OnCheckpoint(*this);
}

void GameController::OnRaceFinish() {
    // Stored before the mode hears of the finish, so its handler can already read the finish time.
    RunnerStateData->RaceData.GameTimeAtFinish = GameTime::Time();
    RunMode().OnFinishLine(*this);
    UiController->HideUi();
}

void GameController::EndVanSequence() {
    // A trigger, a paid continue and a head start can all end the sequence. The exchange lets the
    // first of them through and sets the flag before the hooks run, so they can't come in here a
    // second time; StartRun clears it.
    if (std::exchange(VanSequenceEnded, true)) return;
    if (const auto hooks = StartWorld->DefaultWorldController) hooks->OnEndOfVanSequence();
    IntroController->OnIntroVanEnd();
    OnVanSequenceEnd.Raise();
}

void GameController::OnIntroStart() {
    GoogleAdsManager::Instance()->SetImmersiveAdSpawning(true);
    // StartIntro has shown just the first frame; passing false now plays the sequence itself.
    PlayIntro(false);
    RunnerStateData->RaceData.ResetGameTimeAtStart();
}

void GameController::OnIntroEnd() {
    if (const auto hooks = StartWorld->DefaultWorldController) hooks->OnIntroEnd();
    // False makes the transports ask whether the level block under the runner allows them, not
    // whether the world does.
    if (RunMode().StartsTransportsAfterIntro()) TryActivateTransports(false);
    VfxController->VanSmokeController->Reset();
}

void GameController::StartJetPack() {
    InJetpack = true;
    ActiveFarAwayObjects = &HighFarAwayObjects;
    DidDespawnJetPackLevels = FirstJetpackCoinsGenerated = RampOnProlongued = false;
    // The lowest and the highest float mark both distances as not yet set. Here lowest() matters,
    // because min() of a float is a tiny positive number.
    EndOfJetpackSegment = std::numeric_limits<float>::lowest();
    ClearObstacleZBlockDistance = std::numeric_limits<float>::max();
    ClearPlaceablesForUpdateExceptCheckpointsAndSubway();
    GoogleAdsManager::Instance()->SetImmersiveAdSpawning(false);
}

void GameController::EndJetPack() {
    InJetpack = false;
    ActiveFarAwayObjects = &LowFarAwayObjects;
    // Both pointers belong to the flight that has ended and must not be followed by the next one.
    LastJetPackGenerated = CurrentJetPackSpawning = nullptr;
    GoogleAdsManager::Instance()->SetImmersiveAdSpawning(true);
}

void GameController::ActivateOverdrive() {
    ++RunnerStateData->RaceData.SprintBoosterHitData.Activated;
    CharacterPathKinematics->OverdriveController->ActivateOverdrive();
    CharacterPathKinematics->SaveOverdriveStart();

    IOverdriveHud& panel = UiController->OverdriveHud();
    panel.HideTutorialHand();
    panel.PlayOverdriveCameraPS();
    panel.PlayOverdriveActivatedSfx();
    CameraFollowPlayer->CurrentFollowMode = CameraFollowMode::Overdrive;
}

// Takes back the HUD effects and the camera mode that ActivateOverdrive switched on. It makes no
// call to the overdrive controller itself.
void GameController::DeactivateOverdrive() {
    IOverdriveHud& panel = UiController->OverdriveHud();
    panel.StopOverdriveCameraPS();
    panel.StopOverdriveActivatedSfx();
    panel.PlayOverdriveFinishedSfx();
    CameraFollowPlayer->SetCameraToNormal();
}

void GameController::SendBqEventCompleteMission(MissionDifficulty difficulty) {
    for (const auto& mission : RunnerStateData->CurrentMissions) {
        // The completion event carries a difficulty and no mission, so the mission is looked up
        // here. Empty slots are skipped, the first match is reported and the return keeps it to
        // one event; without a match nothing is sent.
        if (!mission || mission->MissionDifficulty != difficulty) continue;
        AnalyticsEvent event("mission", "complete");
        event.SetP5(mission->MissionLongName())
            .SetCustomData(std::make_shared<AnalyticsMissionData>(mission->AnalyticsData()));
        RunnerStateData->AnalyticsEvents.Add(event);
        return;
    }
}

} // namespace Korvalen::Brisklane
