#pragma once

#include "character/props/PowerupBlinking.h"
#include "data/run/PickupBoostType.h"
#include "engine/core/Dep.h"
#include "engine/scene/Component.h"
#include "media/audio/AudioEventObject.h"
#include "runner/boosts/BoostTimer.h"

#include <functional>

namespace Korvalen::Engine {
class Animator;
}

namespace Korvalen::Brisklane {

class AirplaneAnimationController;
class Character3DReference;
class CharacterAnimationController;
class CharacterInstance;
class CharacterPathKinematics;
class CharacterPropsController;
class GameController;
class IRunnerHud;
class RunnerStateData;
class WorldConfig;

/// The player's six power-ups. Each lasts a while, warns before it ends and restores the character afterwards. It also
/// decides whether a crash is absorbed, by the helmet or as a bump in a race.
class CharacterBoostController : public Engine::Component {
public:
    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::CharacterPathKinematics> CharacterPathKinematics;
    Ref<Brisklane::CharacterAnimationController> CharacterAnimationController;
    Ref<IRunnerHud> RunnerUiController;
    /// Where the magnet and the airplane rest while they are not in use.
    Ref<Engine::Transform> PowerupsTransform;
    /// Of the multiplier's badge.
    Ref<Engine::Animator> MultiplierAnimator;

    // Seconds; where there are two, at the lowest and the highest power level
    float JetPackMinDuration = 0, JetPackMaxDuration = 0;
    float VacuumPickupDuration = 0, MaxVacuumPickupDuration = 0;
    float HelmetDuration = 0, MaxHelmetDuration = 0;
    float DoubleGoldBarsDuration = 0, MaxDoubleGoldBarsDuration = 0;
    float MultiplierDuration = 0;
    float MaxLaserGunDuration = 0;
    // How long before its end each one warns
    float JetPackFadeTime = 3, VacuumFadeTimer = 3, HelmetFadeTimer = 3, LaserGunFadeTimer = 3;
    static constexpr float MultiplierFadeTimer = 3;

    float JetPackHeight = 0;
    float JetPackFlyUpTime = 0, JetPackFlyDownTime = 0;
    /// The magnet's reach.
    float MaxVacuumPickupDistance = 0;

    Audio::AudioEventObject AudioVacuumStart, AudioVacuumEnd;
    Audio::AudioEventObject AudioHelmetStart, AudioHelmetEnd, AudioHelmetHitEnd;
    Audio::AudioEventObject AudioMultiplierStart, AudioMultiplierEnd;
    Audio::AudioEventObject AudioDoubleCoinsStart, AudioDoubleCoinsEnd;
    Audio::AudioEventObject AudioLaserGunStart;

    Event<PickupBoostType> OnBoostPickedUpEvent;
    std::function<void()> OnReachingGroundAfterJetpackEnd;

    // Set by `StartRun`
    Dep<Brisklane::RunnerStateData> RunnerStateData;
    Ref<CharacterInstance> ActiveCharacter;

    bool Flying = false;
    bool IsInJetPackOutro = false;
    bool MagnetInProgress = false;
    bool HelmetOn = false;
    bool MultiplierOn = false;
    /// The HUD shows the doubled multiplier; the badge's animation switches it.
    bool MultiplierUiOn = false;
    bool DoubleGoldBarsOn = false;
    bool LaserGunOn = false;
    BoostTimer JetPackTimer, MagnetTimer, HelmetTimer, MultiplierTimer, DoubleCoinsTimer, LaserGunTimer;
    /// Only while flying.
    Ref<AirplaneAnimationController> ActiveAirplaneController;

    void StartRun(Brisklane::RunnerStateData& run);
    void OnUpdate(float deltaTime);
    void EndRun();
    void Pause();
    void Resume();

    /// Ignored outside a run. `overrideDuration` replaces the time that the power-up would get.
    void PickupBoost(PickupBoostType boost, std::optional<float> overrideDuration = {});
    bool IsInJetPack() const;
    bool CanShowActivatedHelmet() const;
    /// What the airplane's power level adds to a flight.
    float JetPackBonusDuration() const;
    /// The magnet has pulled something in.
    void CoinCollected();
    void SetMultiplierUi(bool visible) { MultiplierUiOn = visible; }
    void PauseMultiplierAnimation();

    /// Whether the run goes on, having cleared the way when it does.
    bool CheckHelmetCrash();
    void OnHelmetEnd(bool hit);
    void OnCrash();

    void OnJetPackStart(std::optional<float> overrideDuration = {});
    void UpdateJetpackLandPosition(Vector3 position);
    /// Starts the descent. Without `endJetPack` the run goes on tracking what is in the sky.
    void StartJetPackOutro(bool endJetPack);
    void OnJetPackEnd(bool isRunEnding);

    // For the developer menu. The indices are magnet, helmet, plane, double gold bars, multiplier, laser gun.
    void TogglePowerDebug(int index);
    void EndPowerDebug(int index);
    void ForceJetPackFade();

private:
    Character3DReference& Model() const;
    Ref<CharacterPropsController> Props() const;
    void Park(Engine::Component& powerup) const;

    void StartJetPackFlight(std::optional<float> overrideDuration);
    void StartJetPackDescendIfPossible(float deltaTime);
    void OnHelmetStart(std::optional<float> overrideDuration);
    void EndHelmetIfExpired(float deltaTime);
    void UpdateHelmetBlinking(bool inSubwayTransition);
    void OnMagnetStart(std::optional<float> overrideDuration);
    void EndVacuumIfPossible(float deltaTime);
    void OnMagnetEnd();
    void OnMultiplierStart(std::optional<float> overrideDuration);
    void EndMultiplierIfPossible(float deltaTime);
    void OnMultiplierEnd();
    void OnDoubleCoinsStart(std::optional<float> overrideDuration);
    void EndDoubleCoinIfPossible(float deltaTime);
    void OnDoubleCoinsEnd();
    void ShowDoubleCoins(bool doubled);
    void OnLaserGunStart();
    void EndLaserGunIfExpired(float deltaTime);
    void OnLaserGunEnd();

    BucketBeamsController _bucketFx;
    bool _helmetBlinkingPaused = false;
    /// Where the airplane was when the descent began; it stays there while the runner steers on.
    float _jetPackXPosition = 0;
    /// The world whose gear the runner wore when the flight took it off; he puts it on again if he lands there.
    const WorldConfig* _gearWorldBeforeFlight = nullptr;
};

} // namespace Korvalen::Brisklane
