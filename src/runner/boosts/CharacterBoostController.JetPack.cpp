/*
 * Takes the runner through a flight and back. OnJetPackStart swaps his gear for the airplane and
 * StartJetPackFlight sets the timer and the landing point; StartJetPackDescendIfPossible then
 * counts down on each update, warns, and hands over to StartJetPackOutro for the descent.
 * OnJetPackEnd undoes it all and may put the gear back on. JetPackTimer is counted here directly
 * instead of through BoostTimer::Advance, because the climb is added to Left but not to Total.
 */
#include "runner/boosts/CharacterBoostController.h"

#include "character/model/Character3DReference.h"
#include "character/props/AirplaneController.h"
#include "character/props/CharacterPropsController.h"
#include "data/collection/AirplaneCustomizationData.h"
#include "runner/CharacterAnimationController.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/CharacterHitStarsController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

namespace Korvalen::Brisklane {

namespace {

/// Whether the runner is in the block that leads out of his world, where its gear comes off.
bool IsOnWayBack(const GameController& game) {
    const LevelBlockBehaviour* block = game.ActiveLevelBlockBehaviour.Get();
    // Stages are matched by address, so the block has to point into this world's own list. Without
    // an active block nothing matches and the answer is false.
    const auto isBlocksStage = [block](const WorldStage& stage) { return block && block->WorldStage == &stage; };
    return std::ranges::any_of(game.CurrentWorld().BigTransitionStages, isBlocksStage);
}

} // namespace

bool CharacterBoostController::IsInJetPack() const {
    return CharacterPathKinematics->IsInJetPack();
}

// With durations of 5 and 20 s and power level 3 this is 15 / 15 * 3 = 3 s, for a flight of 8 s.
float CharacterBoostController::JetPackBonusDuration() const {
    return BoostTimer::Bonus(JetPackMinDuration, JetPackMaxDuration, RunnerStateData->AirplanePowerLevel);
}

void CharacterBoostController::OnJetPackStart(std::optional<float> overrideDuration) {
    Character3DReference& model = Model();
    CharacterAnimationController->CharacterHitStarsController->StopHitStarsAnimation();
    if (const auto props = Props()) {
        const WorldConfig& world = GameController->CurrentWorld();
        // Has to be read before Reset below takes the gear off.
        const bool wearsGear = props->IsBoardAttached || props->IsCartAttached || props->IsWingsuitAttached ||
                               props->IsSwimGearAttached || props->IsSpacesuitAttached;
        // A plane picked up in mid-flight must not replace the world remembered when the flight
        // began, hence the test of Flying.
        if (!Flying && wearsGear && world.PreloadAnimationsForSpecifiedPropType != PropType::None)
            _gearWorldBeforeFlight = &world;
        props->Reset(TransportType::None);
    }
    ActiveAirplaneController = model.AirplaneAnimationController;
    ActiveAirplaneController->Owner().SetActive(true);
    CharacterAnimationController->SetActivePowerUpAnimationController(ActiveAirplaneController);
    CharacterAnimationController->OnJetPackStart();
    model.OnJetPackStart();

    const auto& fit = model.AirplaneCustomization;
    Engine::Transform& airplane = ActiveAirplaneController->GetTransform();
    // Park keeps local values when it moves the airplane away, so position, rotation and scale are
    // all set afresh under the new parent.
    airplane.SetParent(&model.CharacterRigController->GetTransform(), Engine::Keep::Local);
    airplane.SetLocalPosition(fit ? fit->GameplayPositionOffset : Math::Zero);
    airplane.SetLocalRotation(Math::Identity);
    // The customization holds a difference from normal size: an offset of 0.1 gives a scale of
    // 1.1.
    airplane.SetLocalScale(fit ? Math::One + fit->GameplayScaleOffset : Math::One);

    Flying = true;
    // A plane picked up during the descent turns it back into a flight, and OnUpdate must stop
    // holding the airplane at its old x.
    IsInJetPackOutro = false;
    RunnerStateData->CurrentStatus = DetailedSegmentsData::SegmentStatus::Fly;
    CharacterPathKinematics->ClearInputQueue();
    StartJetPackFlight(overrideDuration);
    GameController->StartJetPack();
    ActiveAirplaneController->StartAirplaneVfxAnimation();
}

void CharacterBoostController::StartJetPackFlight(std::optional<float> overrideDuration) {
    auto& runner = *CharacterPathKinematics;
    // Read before Set overwrites Left. During a descent Left is already 0, so a new plane then
    // climbs again from the current height.
    const bool isAirborne = JetPackTimer.Left > 0;
    JetPackTimer.Set(overrideDuration.value_or(JetPackMinDuration + JetPackBonusDuration()));

    float secondsToLanding = JetPackTimer.Total;
    if (!isAirborne) {
        runner.AnimateFlyUp = true;
        // The climb starts at the fraction of the height already reached: at y 2 with a height of
        // 8 that is 0.25.
        runner.JumpPosition = runner.WorldSpacePosition.y / JetPackHeight;
        runner.CurrentJumpMode = JumpMode::Jetpack;
        GameController->CameraFollowPlayer->SetCameraTransition(CameraFollowMode::FlyUp, JetPackFlyUpTime);
        // The climb doesn't use up flight time. With 10 s granted, 1 s up and 2 s down, Left
        // becomes 11 and the landing lies 13 s ahead; at speed 20 that is 260 units, with the
        // descent starting at 220, just where Left runs out.
        JetPackTimer.Left += JetPackFlyUpTime;
        secondsToLanding += JetPackFlyUpTime + JetPackFlyDownTime;
    }
    UpdateJetpackLandPosition(runner.WorldSpacePosition + Math::Forward * (runner.JetPackSpeed * secondsToLanding));
}

void CharacterBoostController::UpdateJetpackLandPosition(Vector3 position) {
    auto& runner = *CharacterPathKinematics;
    runner.JetPackLandPosition = position;
    runner.JetPackFlyEndPosition = position - Math::Forward * (JetPackFlyDownTime * runner.JetPackSpeed);
}

void CharacterBoostController::StartJetPackDescendIfPossible(float deltaTime) {
    // In this stage the timer stands still, so the flight neither warns nor ends from here.
    if (RunnerStateData->BossFightData.CurrentStage == BossFightStage::Plane) return;
    if (JetPackTimer.Left > 0) JetPackTimer.Left -= deltaTime;
    // StartJetPackOutro clears AnimateFlyUp, which keeps a descent already under way from being
    // started again on each update.
    if (!CharacterPathKinematics->AnimateFlyUp || !ActiveAirplaneController) return;

    // The exchange lets the warning through once per grant; Set clears the flag, so a refreshed
    // flight warns again.
    if (JetPackTimer.Left <= JetPackFadeTime && !std::exchange(JetPackTimer.IsWarning, true)) {
        CharacterAnimationController->OnJetPackFadeStart();
        ActiveAirplaneController->StartPlayingOutOfFuelAnimation();
    }
    if (JetPackTimer.Left <= 0) StartJetPackOutro(true);
}

void CharacterBoostController::ForceJetPackFade() {
    // Passes the surplus as elapsed time: with 8 s left and a fade of 3 s it passes 5, which
    // leaves 3 and sets off the warning at once.
    StartJetPackDescendIfPossible(JetPackTimer.Left - JetPackFadeTime);
}

void CharacterBoostController::StartJetPackOutro(bool endJetPack) {
    GameController->CameraFollowPlayer->SetCameraTransition(CameraFollowMode::FlyDown, JetPackFlyDownTime);
    if (endJetPack) {
        RunnerStateData->ResetCurrentStatus();
        GameController->EndJetPack();
    }
    CharacterAnimationController->OnJetPackOutroStart();
    // OnUpdate measures the airplane's sideways offset from this x for as long as the descent
    // lasts.
    _jetPackXPosition = Model().AirplaneAnimationController->GetTransform().Position().x;
    IsInJetPackOutro = true;
    // The descent may be started with time still on the timer, and StartJetPackFlight would take
    // any remainder for a flight in progress.
    JetPackTimer.Left = 0;
    CharacterPathKinematics->AnimateFlyUp = false;
}

// EndRun calls this whether or not there was a flight, so each step has to work without one.
void CharacterBoostController::OnJetPackEnd(bool isRunEnding) {
    CharacterAnimationController->SetActivePowerUpAnimationController(nullptr);
    ActiveAirplaneController = nullptr;
    Flying = IsInJetPackOutro = false;
    // A subway ends a flight without a descent.
    JetPackTimer.Left = 0;
    CharacterPathKinematics->AnimateFlyUp = false;

    Model().OnJetPackEnd();
    CharacterAnimationController->OnJetPackEnd(isRunEnding);
    // Emptied whatever the outcome, so that a later flight can't bring back gear from an earlier
    // one.
    const WorldConfig* gearWorld = std::exchange(_gearWorldBeforeFlight, nullptr);
    if (!isRunEnding && gearWorld && gearWorld == &GameController->CurrentWorld() && !IsOnWayBack(*GameController))
        GameController->AttachGearOf(*gearWorld);
    Model().AirplaneAnimationController->Reset();
    Park(*Model().AirplaneAnimationController);
    // Comes last, so the listener finds the flight undone and the airplane parked.
    if (OnReachingGroundAfterJetpackEnd) OnReachingGroundAfterJetpackEnd();
}

} // namespace Korvalen::Brisklane
