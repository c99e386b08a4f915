#pragma once

#include "engine/core/math/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/util/timers/CountdownTimer.h"
#include "media/audio/AudioEventObject.h"

#include <span>

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Brisklane {

class BossFightConfiguration;
class GameController;
class IRunnerHud;
class RobberController;
class TruckPlane;
enum class BossFightStage;
struct BossFightData;
struct CheckpointReward;

/// The vehicle's health bar: green, then orange, then red, with smoke as it falls and engine flames in the air.
class BossFightHealthController : public Engine::Component {
public:
    Ref<Engine::SceneObject> HealthBarGreen, HealthBarOrange, HealthBarRed;
    Audio::AudioEventObject DamagedSparksAudio;
    Ref<Engine::ParticleSystem> DamagedPS1, DamagedPS2, DamagedPS3;
    Ref<Engine::ParticleSystem> MainEnginePS, LeftEnginePS, RightEnginePS;
    Engine::Curve HealthIntroFillCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float HealthIntroFillDuration = 1;
    /// Shares of full health below which the bar turns orange, then red.
    float DamageTreshold1 = 0.66f;
    float DamageTreshold2 = 0.33f;

    bool DamageTreshold1Reached = false;
    bool DamageTreshold2Reached = false;
    float PreviousProgress = -1;
    /// At or past the duration the bar is not filling.
    float HealthIntroFillTimer = 2;

    void OnUpdate(float deltaTime);
    /// Health from 0 to 1.
    void SetProgress(float progress);
    void Reset();
    void StartHealthIntroFill() { HealthIntroFillTimer = 0; }
    void StartEnginePS();
    void StopSmokeEmission();

private:
    static void SetWidth(Engine::SceneObject& bar, float width, const Engine::SceneObject& reference);
};

/// Runs the fight against the robber's truck, which turns into a plane at half health: the stages, the health, the
/// flight that the runner is lifted into, the rewards and the reports. The run calls it every frame with the run's
/// clock, so a pause stops it.
class BossFightController : public Engine::Component {
public:
    static constexpr float MaxHealth = 100;
    static constexpr float TransformToPlaneHealthTreshold = 50;

    /// What a bomb that leaves the vehicle at some health does to the fight. One bomb can do both.
    struct HitOutcome {
        bool StartsPlaneStage = false;
        bool DestroysPlane = false;

        bool operator==(const HitOutcome&) const = default;
    };

    Enterprise::CountdownTimer StartJetpackTimer{[this] { StartJetpack(); }};
    Enterprise::CountdownTimer EndJetpackTimer{[this] { EndJetpack(); }};
    float CurrentHealth = MaxHealth;
    /// Distances ahead of the runner.
    float TruckInPositionOffsetZ = 15;
    float PlaneInPositionOffsetZ = 30;
    float PlaneFlyUpOffsetZ = 2;
    /// Where, ahead of the vehicle, its hatches open over what they drop.
    float TruckPlaneHatchOpenOffsetZ = 0;
    /// Seconds; driving in is timed at a running speed of 12.
    float DriveInDuration = 5;
    float DriveOutDuration = 5;
    float FlyUpDuration = 3;
    float ClosingIn = 1;
    /// Where the truck appears, and where it drives off to.
    float SpawnDistanceOffset = 150;
    float StartJetpackDelay = 1;
    float EndJetpackAfterWinDelay = 1;
    float EndJetpackAfterLoseDelay = 1;
    float StartBlinkingBeforeHatchOpenOffsetZ = 5;
    float MoveOutAfterFailDelay = 2;
    /// Falls from 1 to 0.
    Engine::Curve MovingInCurve = Engine::Curve::Linear(0, 1, 1, 0);
    /// Both rise from 0 to 1.
    Engine::Curve MovingOutCurve = Engine::Curve::Linear(0, 0, 1, 1);
    Engine::Curve MovingUpCruve = Engine::Curve::Linear(0, 0, 1, 1);
    Ref<Brisklane::TruckPlane> TruckPlane;
    Ref<Brisklane::GameController> GameController;
    Ref<IRunnerHud> UiController;
    Ref<Brisklane::BossFightHealthController> BossFightHealthController;
    Ref<Brisklane::RobberController> RobberController;
    /// How far ahead of the runner the flight comes down.
    float JetpackLandPosition = 115;

    BossFightData& BossFightData() const;
    const BossFightConfiguration& BossFightConfiguration() const;
    /// The flight after the fight is coming down.
    bool IsPlayerLandingWithJetpack() const { return _isPlayerLandingWithJetpack; }
    bool CanStartTruckSequence() const;
    /// What a bomb that leaves the vehicle at `health` does, in the stage that the fight is in now.
    HitOutcome OutcomeOfHit(float health) const;
    /// What the landing after the fight pays: the win rewards once the plane is destroyed, else the lose rewards,
    /// up to the first empty entry.
    std::span<const CheckpointReward> EndRewards() const;

    void OnUpdate(float deltaTime);
    /// When the runner passes the entrance. Ignored unless `CanStartTruckSequence`.
    void StartTruckSequence();
    /// A bomb has struck the vehicle.
    void DealDamageToTruckPlane();
    /// The world is being left.
    void EndBossFightSequence();
    /// The way back to the main world has been decided on.
    void WillEndBossFightSequence();
    void OnCrash();
    void PayToContinue();
    void EndRun();

private:
    void SetHealth(float health);
    void StartPlaneSequence();
    void DestroyPlane();
    void StartJetpack();
    void ClearJetpackLandingArea(float distance);
    void EndJetpackWithDelay(float delay);
    void EndJetpack();
    void OnJetPackLanded();
    void TriggerEndReward();
    void GiveReward(const CheckpointReward& reward, bool isWin);
    void SendStageEvent(BossFightStage stage, bool won);
    /// A stage's name, or "finish".
    void SendFightEvent(const char* stage);
    bool IsGameOver() const;
    int RunDurationMs() const;

    bool _isPlayerLandingWithJetpack = false;
};

} // namespace Korvalen::Brisklane
