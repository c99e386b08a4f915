/*
 * Runs a fight in two stages: bombs wear down a truck, which becomes a plane at 50 health or less
 * and is destroyed at 0 or less. StartTruckSequence fills the health and sets the stage;
 * DealDamageToTruckPlane then moves the fight on through SetHealth and OutcomeOfHit. Two timers,
 * advanced by OnUpdate, lift the runner into flight and later bring it down, and the landing
 * callback pays the rewards. The optional CurrentStage in the run's data is the shared state:
 * while it is empty, bombs do nothing.
 */
#include "runner/world/bossfight/BossFightController.h"

#include "data/rewards/CheckpointReward.h"
#include "data/run/AnalyticsEvent.h"
#include "data/run/IRunnerHud.h"
#include "data/run/RunnerConfiguration.h"
#include "data/run/RunnerStateData.h"
#include "engine/assets/Describe.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "runner/GameController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/pickups/PickupObjectType.h"
#include "runner/robber/RobberController.h"
#include "runner/tutorial/RunTutorials.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/bossfight/TruckPlane.h"
#include "runner/world/generation/RareEventSelector.h"

namespace Korvalen::Brisklane {

namespace {

/// The flight goes on with no landing in sight until the fight decides where it comes down.
constexpr float FarAwayLanding = 100000;

const char* StageName(BossFightStage stage) {
    return stage == BossFightStage::Truck ? "truck" : "plane";
}

} // namespace

DESCRIBE(BossFightHealthController, Engine::Component) {
    FIELD(HealthBarGreen);
    FIELD(HealthBarOrange);
    FIELD(HealthBarRed);
    FIELD(DamagedSparksAudio);
    FIELD(DamagedPS1);
    FIELD(DamagedPS2);
    FIELD(DamagedPS3);
    FIELD(MainEnginePS);
    FIELD(LeftEnginePS);
    FIELD(RightEnginePS);
    FIELD(HealthIntroFillCurve);
    FIELD(HealthIntroFillDuration);
    FIELD(DamageTreshold1);
    FIELD(DamageTreshold2);
}

DESCRIBE(BossFightController, Engine::Component) {
    FIELD(TruckInPositionOffsetZ);
    FIELD(PlaneInPositionOffsetZ);
    FIELD(PlaneFlyUpOffsetZ);
    FIELD(TruckPlaneHatchOpenOffsetZ);
    FIELD(DriveInDuration);
    FIELD(DriveOutDuration);
    FIELD(FlyUpDuration);
    FIELD(ClosingIn);
    FIELD(SpawnDistanceOffset);
    FIELD(StartJetpackDelay);
    FIELD(EndJetpackAfterWinDelay);
    FIELD(EndJetpackAfterLoseDelay);
    FIELD(StartBlinkingBeforeHatchOpenOffsetZ);
    FIELD(MoveOutAfterFailDelay);
    FIELD(MovingInCurve);
    FIELD(MovingOutCurve);
    FIELD(MovingUpCruve);
    REQUIRED(TruckPlane);
    REQUIRED(GameController);
    REQUIRED(UiController);
    REQUIRED(BossFightHealthController);
    REQUIRED(RobberController);
    FIELD(JetpackLandPosition);
}

// The health bar

void BossFightHealthController::OnUpdate(float deltaTime) {
    // The last step may pass the duration, such as 0.98 s plus 0.05 s of 1 s. The clamp then
    // evaluates the curve at exactly 1, so the fill stops at the curve's end value.
    if (HealthIntroFillTimer >= HealthIntroFillDuration) return;
    HealthIntroFillTimer += deltaTime;
    const float fill = HealthIntroFillCurve.Evaluate(Math::Clamp01(HealthIntroFillTimer / HealthIntroFillDuration));
    SetWidth(*HealthBarGreen, fill, *HealthBarGreen);
}

// With the default limits of 0.66 and 0.33, a progress of 0.7 stays green, 0.5 shows orange and
// 0.2 red. A value equal to a limit keeps the higher colour.
void BossFightHealthController::SetProgress(float progress) {
    progress = Math::Clamp01(progress);
    // Reset leaves -1 here, which no clamped value comes near, so the first call after it is sure
    // to draw.
    if (Math::Approximately(progress, PreviousProgress)) return;

    Engine::SceneObject* bar = HealthBarGreen.Get();
    if (progress < DamageTreshold2) {
        // The old flag is returned as the new one is set, so this step runs once until Reset
        // clears it.
        if (!std::exchange(DamageTreshold2Reached, true)) {
            DamagedPS2->Play();
            DamagedPS3->Play();
            HealthBarOrange->SetActive(false);
            HealthBarRed->SetActive(true);
        }
        bar = HealthBarRed.Get();
    } else if (progress < DamageTreshold1) {
        if (!std::exchange(DamageTreshold1Reached, true)) {
            DamagedPS1->Play();
            DamagedSparksAudio.Play();
            HealthBarGreen->SetActive(false);
            HealthBarOrange->SetActive(true);
        }
        bar = HealthBarOrange.Get();
    }
    SetWidth(*bar, progress, *HealthBarGreen);
    PreviousProgress = progress;
}

void BossFightHealthController::SetWidth(Engine::SceneObject& bar, float width, const Engine::SceneObject& reference) {
    const Vector3 scale = reference.GetTransform().LocalScale();
    bar.GetTransform().SetLocalScale({width, scale.y, scale.z});
}

void BossFightHealthController::Reset() {
    StopSmokeEmission();
    HealthBarGreen->SetActive(true);
    HealthBarGreen->GetTransform().SetLocalScale(Math::One);
    HealthBarOrange->SetActive(false);
    HealthBarRed->SetActive(false);
    DamageTreshold1Reached = DamageTreshold2Reached = false;
    PreviousProgress = -1;
}

void BossFightHealthController::StartEnginePS() {
    for (const auto& engine : {MainEnginePS, LeftEnginePS, RightEnginePS}) engine->Play();
}

void BossFightHealthController::StopSmokeEmission() {
    for (const auto& smoke : {DamagedPS1, DamagedPS2, DamagedPS3}) smoke->Stop();
}

// The fight

BossFightData& BossFightController::BossFightData() const {
    return GameController->RunnerStateData->BossFightData;
}

const BossFightConfiguration& BossFightController::BossFightConfiguration() const {
    return GameController->RunnerConfiguration->BossFight;
}

bool BossFightController::IsGameOver() const {
    return GameController->CharacterPathKinematics->GameOver;
}

int BossFightController::RunDurationMs() const {
    return GameController->RunnerStateData->RunDurationMs();
}

bool BossFightController::CanStartTruckSequence() const {
    const WorldConfig* bossWorld = GameController->UniverseConfig->BossFightWorld;
    // Worlds are compared by address, so it has to be the very config that UniverseConfig points
    // to. StartTruckSequence relies on this null test when it reads that world's name.
    return bossWorld && &GameController->CurrentWorld() == bossWorld &&
           !GameController->CharacterPathKinematics->IsInJetPack() &&
           !GameController->WorldStreamingController->AddTransitionToMainWorld;
}

// The start timer runs before the end timer: if one bomb started both with equal delays, the
// flight begins before its ending is asked for. Near the plane's end the landing point is set
// again each frame, so it keeps moving ahead of the runner.
void BossFightController::OnUpdate(float deltaTime) {
    StartJetpackTimer.OnUpdate(deltaTime);
    EndJetpackTimer.OnUpdate(deltaTime);
    TruckPlane->OnUpdate(deltaTime);
    BossFightHealthController->OnUpdate(deltaTime);
    // Two bombs from the end, the road below is cleared for the landing.
    if (BossFightData().CurrentStage == BossFightStage::Plane &&
        CurrentHealth - 2 * BossFightConfiguration().BombDamage < 0)
        ClearJetpackLandingArea(JetpackLandPosition);
}

void BossFightController::StartTruckSequence() {
    if (!CanStartTruckSequence()) return;

    RunnerStateData& run = *GameController->RunnerStateData;
    // EndRun does not refill the health, so each fight has to do it as it starts.
    CurrentHealth = MaxHealth;
    run.BossFightData.CurrentStage = BossFightStage::Truck;
    run.BossFightData.WasInBossFight = true;
    run.BossFightData.RunDurationUntilStageSpawn = RunDurationMs();

    TruckPlane->Spawn();
    RobberController->ClimbOnTruck();

    run.WasInRareWorld = true;
    BossFightHealthController->StartHealthIntroFill();
    RareEventSelector::SetLastRareEvent(GameController->UniverseConfig->BossFightWorld->WorldName);

    if (run.IsBossFightTutorialDone) return;
    CharacterPathKinematics& runner = *GameController->CharacterPathKinematics;
    runner.PositionCharacterOnMiddleLane();
    runner.ClearInputQueue();
    GameController->BossFightTutorialController->StartTutorial();
}

void BossFightController::DealDamageToTruckPlane() {
    // A bomb still in flight when the fight ended strikes nothing: the robber has jumped, or the truck has gone.
    if (!BossFightData().CurrentStage) return;
    SetHealth(CurrentHealth - BossFightConfiguration().BombDamage);
}

void BossFightController::SetHealth(float health) {
    CurrentHealth = health;
    BossFightHealthController->SetProgress(Math::Clamp01(health / MaxHealth));
    // Counted before the outcome is played out, since StartPlaneSequence and DestroyPlane report
    // the counters and then reset them. The bomb that ends a stage thus belongs to that stage's
    // report.
    ++BossFightData().BossFightBombsShot;

    const bool isTruck = BossFightData().CurrentStage == BossFightStage::Truck;
    if (isTruck) {
        TruckPlane->OnGroundBombHit();
    } else {
        TruckPlane->OnAirBombHit();
    }
    RobberController->TriggerTruckHitAnimation();

    // Both answers use the stage as the bomb found it. With a damage of 10, the hit from 60 to 50
    // starts the plane stage; a damage of 100 sets both flags. The plane stage must then start
    // first, or it would set the stage again after the win.
    const HitOutcome outcome = OutcomeOfHit(CurrentHealth);
    if (outcome.StartsPlaneStage) StartPlaneSequence();
    if (outcome.DestroysPlane) DestroyPlane();
}

BossFightController::HitOutcome BossFightController::OutcomeOfHit(float health) const {
    // The type needs its namespace, because inside the class the plain name finds the method. An
    // empty stage is unequal to Truck, so StartsPlaneStage is then false.
    const Brisklane::BossFightData& fight = BossFightData();
    return {.StartsPlaneStage = fight.CurrentStage == BossFightStage::Truck && health <= TransformToPlaneHealthTreshold,
            // A strong enough bomb ends both stages at once.
            .DestroysPlane = health <= 0 && !fight.DidWinPlaneStage};
}

void BossFightController::StartPlaneSequence() {
    GameController->WorldStreamingController->CancelTransitionToMainWorld();
    // Sent before the new stage time is stored below, since the report carries the time at which
    // the truck stage began.
    SendStageEvent(BossFightStage::Truck, false);

    BossFightData().CurrentStage = BossFightStage::Plane;
    BossFightData().DidWinTruckStage = true;
    BossFightData().RunDurationUntilStageSpawn = RunDurationMs();

    TruckPlane->TransformIntoPlane();
    StartJetpackTimer.Start(StartJetpackDelay);
    BossFightHealthController->StartEnginePS();
}

void BossFightController::StartJetpack() {
    if (IsGameOver()) return;
    CharacterBoostController& boosts = *GameController->CharacterBoostController;
    boosts.OnJetPackStart();
    ClearJetpackLandingArea(FarAwayLanding);
}

// The distance counts from where the runner is now. StartJetpack passes 100000 to hold the landing
// off; the other callers pass JetpackLandPosition, 115 by default.
void BossFightController::ClearJetpackLandingArea(float distance) {
    const Vector3 runner = GameController->CharacterPathKinematics->WorldSpacePosition;
    GameController->CharacterBoostController->UpdateJetpackLandPosition(runner + Math::Forward * distance);
}

void BossFightController::WillEndBossFightSequence() {
    if (BossFightData().CurrentStage == BossFightStage::Plane && !BossFightData().DidWinPlaneStage)
        ClearJetpackLandingArea(JetpackLandPosition);
}

// Once the stage is empty, OnUpdate no longer moves the landing point, so it is set here a last
// time. DidWinPlaneStage is set before ExitSideWorld, so that EndBossFightSequence finds a won
// fight when the world is left.
void BossFightController::DestroyPlane() {
    SendStageEvent(BossFightStage::Plane, true);
    BossFightData().CurrentStage.reset();
    BossFightData().DidWinPlaneStage = true;

    TruckPlane->DestroyPlane();
    BossFightHealthController->StopSmokeEmission();
    EndJetpackWithDelay(EndJetpackAfterWinDelay);
    ClearJetpackLandingArea(JetpackLandPosition);
    GameController->WorldStreamingController->ExitSideWorld();
}

void BossFightController::EndJetpackWithDelay(float delay) {
    // Raised at once, so the delay already counts as landing. It falls on touching down or in
    // EndRun.
    _isPlayerLandingWithJetpack = true;
    EndJetpackTimer.Start(delay);
}

void BossFightController::EndJetpack() {
    if (IsGameOver()) return;
    CharacterBoostController& boosts = *GameController->CharacterBoostController;
    // Set before the outro starts, so that it is in place when the runner touches down.
    boosts.OnReachingGroundAfterJetpackEnd = [this] { OnJetPackLanded(); };
    boosts.StartJetPackOutro(false);
}

void BossFightController::OnJetPackLanded() {
    _isPlayerLandingWithJetpack = false;
    GameController->EndJetPack();
    TriggerEndReward();
}

void BossFightController::TriggerEndReward() {
    // Removed so that the landing of a later, ordinary jetpack flight does not pay again.
    GameController->CharacterBoostController->OnReachingGroundAfterJetpackEnd = nullptr;
    const bool isWin = BossFightData().DidWinPlaneStage;
    for (const CheckpointReward& reward : EndRewards()) GiveReward(reward, isWin);
}

// Returns a view into the configuration, not a copy. The list is cut, not filtered: values of 5, 0
// and 3 pay only the 5.
std::span<const CheckpointReward> BossFightController::EndRewards() const {
    const auto& config = BossFightConfiguration();
    const std::span<const CheckpointReward> rewards =
        BossFightData().DidWinPlaneStage ? config.BossFightWinPlaneRewards : config.BossFightLosePlaneRewards;
    const auto empty = std::ranges::find_if(rewards, [](const CheckpointReward& reward) {
        return reward.Value <= 0 || reward.Reward == CurrencyType::None;
    });
    return rewards.first(empty - rewards.begin());
}

void BossFightController::GiveReward(const CheckpointReward& reward, bool isWin) {
    RunnerStateData& run = *GameController->RunnerStateData;
    const std::string currencyId = BrskCurrencyManager::GetCurrencyId(reward.Reward);
    const bool isGold = reward.Reward == CurrencyType::GoldBar;
    // Shown before it is paid, so that a vault's panel counts the vaults held before it.
    UiController->ShowCheckpointReward(reward);
    int balance = 0;
    // Either way the balance is read after the payment, so the report carries the new total.
    if (isGold) {
        PickupObjectGoldBar::Collect(reward.Value);
        balance = run.GoldBarsCollectedAndCredited();
    } else {
        CurrencyAccount& account = *Need(run.CurrencyState).GetAccount(currencyId);
        account.Credit(reward.Value);
        balance = account.Balance;
    }
    // This reward follows a flight, won or lost, so "truck" in P2 marks a plane that got away, not
    // a fight that ended on the ground.
    run.AnalyticsEvents.Add(AnalyticsEvent(isGold ? "gc-info" : "gc", "boss-fight", true)
                                .SetElapsedTime(RunDurationMs())
                                .SetP1(currencyId)
                                .SetP2(isWin ? "plane" : "truck")
                                .SetP3(reward.Value)
                                .SetP4(balance));
}

// Sends one report, or two for a win: the stage's name with the time it began, then "finish" with
// the present time. The counters are reset last, so both carry the same numbers.
void BossFightController::SendStageEvent(BossFightStage stage, bool won) {
    SendFightEvent(StageName(stage));
    if (!won) return BossFightData().ResetStageData();

    BossFightData().RunDurationUntilStageSpawn = RunDurationMs();
    SendFightEvent("finish");
    BossFightData().ResetStageData();
}

void BossFightController::SendFightEvent(const char* stage) {
    const Brisklane::BossFightData& fight = BossFightData();
    // The values are copied because the event stays in the run's list while the fight's own
    // counters are reset.
    auto counters = std::make_shared<AnalyticsBossFightData>();
    counters->ObstaclesSpawned = fight.BossFightObstaclesSpawned;
    counters->BombsSpawned = fight.BossFightBombsSpawned;
    counters->BombsShot = fight.BossFightBombsShot;
    GameController->RunnerStateData->AnalyticsEvents.Add(AnalyticsEvent("run-info", "boss-fight")
                                                             .SetElapsedTime(fight.RunDurationUntilStageSpawn)
                                                             .SetP2(stage)
                                                             .SetCustomData(counters));
}

// Ends a fight that was not won. In the plane stage the runner must be brought down, which also
// leads to the lose rewards; the truck stage has no landing and so no reward.
void BossFightController::EndBossFightSequence() {
    Brisklane::BossFightData& fight = BossFightData();
    // After a win the stage is empty, and without this test the else branch would report a truck
    // stage that is already over.
    if (fight.DidWinPlaneStage) return;

    if (fight.CurrentStage == BossFightStage::Plane) {
        SendStageEvent(BossFightStage::Plane, false);
        EndJetpackWithDelay(EndJetpackAfterLoseDelay);
    } else {
        SendStageEvent(BossFightStage::Truck, false);
    }
    fight.CurrentStage.reset();
    TruckPlane->CloseDoorAndStartMovingOut();
}

void BossFightController::OnCrash() {
    TruckPlane->OnCrash();
    StartJetpackTimer.Pause();
    EndJetpackTimer.Pause();
}

void BossFightController::PayToContinue() {
    TruckPlane->PayToContinue();
    StartJetpackTimer.Resume();
    EndJetpackTimer.Resume();
    // After a win the stage is empty, so the landing flag decides. After a lost flight neither
    // test holds and the robber is left as he is.
    if (_isPlayerLandingWithJetpack && BossFightData().DidWinPlaneStage) {
        RobberController->JumpOffTruckWithParachute();
    } else if (BossFightData().CurrentStage) {
        RobberController->StartTruckIdleAnimation();
    }
}

// Ends the fight at whatever point it has reached, without a report. If the landing callback were
// kept, a jetpack landing in the next run could pay this fight's reward.
void BossFightController::EndRun() {
    BossFightData().CurrentStage.reset();
    StartJetpackTimer.Reset();
    EndJetpackTimer.Reset();
    TruckPlane->ResetOnRunEnd();
    BossFightHealthController->Reset();
    GameController->CharacterBoostController->OnReachingGroundAfterJetpackEnd = nullptr;
    _isPlayerLandingWithJetpack = false;
}

} // namespace Korvalen::Brisklane
