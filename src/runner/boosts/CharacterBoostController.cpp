/*
 * Runs the power-ups from pick-up to end. PickupBoost records the pick-up and calls the matching
 * start method, which switches on a flag and fills a BoostTimer; OnUpdate then advances the
 * timers, and their ticks start the warnings and call the end methods. Those can also be called
 * with the power-up off, as EndRun does, so they test its flag before playing a sound. StartRun
 * has to come first, because nearly everything here reaches the character through ActiveCharacter,
 * which EndRun clears again.
 */
#include "runner/boosts/CharacterBoostController.h"

#include "character/model/CharacterInstance.h"
#include "character/model/HelmetAddOnController.h"
#include "character/props/AirplaneController.h"
#include "character/props/CharacterPropsController.h"
#include "character/props/LaserGunController.h"
#include "character/props/transports/BicycleController.h"
#include "character/props/transports/SkateboardController.h"
#include "data/run/GameTime.h"
#include "data/run/IRunnerHud.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/CharacterAnimationController.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/placeables/projectiles/ProjectileController.h"
#include "runner/world/UniverseConfig.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

namespace {

using Tick = BoostTimer::Tick;

/// The parameters of the multiplier's badge.
const Engine::AnimatorId MultiplierPickup = "Pickup";
const Engine::AnimatorId MultiplierFade = "Fade";
// Unlike the two triggers this is a bool: it stays set from the multiplier's end until a pick-up
// clears it.
const Engine::AnimatorId MultiplierReset = "Reset";
// Follows the game's time scaling, and 0 freezes the fade.
const Engine::AnimatorId MultiplierFadeSpeed = "FadeSpeed";

/// On a bicycle the magnet rides higher, clear of the saddle.
constexpr Vector3 MagnetOnBicycle{0, 0.25f, -0.12f};

// Both debug methods index this array, so its order has to match the one given in the header.
constexpr std::array DebugPowers{PickupBoostType::Magnet,      PickupBoostType::Helmet,     PickupBoostType::Plane,
                                 PickupBoostType::DoubleCoins, PickupBoostType::Multiplier, PickupBoostType::LaserGun};

// An override replaces the time left even when it is shorter: 4 s given with 9 s left leaves 4.
// Without one, the new time adds to the old within the limit set by BoostTimer::Grant.
void Grant(BoostTimer& timer, std::optional<float> overrideDuration, float base, float maximum, int powerLevel) {
    if (overrideDuration)
        timer.Set(*overrideDuration);
    else
        timer.Grant(base, BoostTimer::Bonus(base, maximum, powerLevel));
}

} // namespace

DESCRIBE(CharacterBoostController, Engine::Component) {
    REQUIRED(GameController);
    REQUIRED(CharacterPathKinematics);
    REQUIRED(CharacterAnimationController);
    REQUIRED(RunnerUiController);
    REQUIRED(PowerupsTransform);
    FIELD(MultiplierAnimator);
    REQUIRED(JetPackMinDuration);
    REQUIRED(JetPackMaxDuration);
    REQUIRED(VacuumPickupDuration);
    REQUIRED(MaxVacuumPickupDuration);
    REQUIRED(HelmetDuration);
    REQUIRED(MaxHelmetDuration);
    REQUIRED(DoubleGoldBarsDuration);
    REQUIRED(MaxDoubleGoldBarsDuration);
    REQUIRED(MultiplierDuration);
    REQUIRED(MaxLaserGunDuration);
    FIELD(JetPackFadeTime);
    FIELD(VacuumFadeTimer);
    FIELD(HelmetFadeTimer);
    FIELD(LaserGunFadeTimer);
    REQUIRED(JetPackHeight);
    REQUIRED(JetPackFlyUpTime);
    REQUIRED(JetPackFlyDownTime);
    REQUIRED(MaxVacuumPickupDistance);
    FIELD(AudioVacuumStart);
    FIELD(AudioVacuumEnd);
    FIELD(AudioHelmetStart);
    FIELD(AudioHelmetEnd);
    FIELD(AudioHelmetHitEnd);
    FIELD(AudioMultiplierStart);
    FIELD(AudioMultiplierEnd);
    FIELD(AudioDoubleCoinsStart);
    FIELD(AudioDoubleCoinsEnd);
    FIELD(AudioLaserGunStart);
}

// Valid only between StartRun and EndRun, while ActiveCharacter is set.
Character3DReference& CharacterBoostController::Model() const {
    return *ActiveCharacter->CharacterData;
}

// The result can be empty, so the helmet, magnet and flight code test it before use.
Ref<CharacterPropsController> CharacterBoostController::Props() const {
    return ActiveCharacter->CharacterPropsController();
}

// Local values survive the move, so whoever takes the power-up out again has to set its position,
// rotation and scale.
void CharacterBoostController::Park(Engine::Component& powerup) const {
    powerup.Owner().SetActive(false);
    powerup.GetTransform().SetParent(PowerupsTransform, Engine::Keep::Local);
}

void CharacterBoostController::StartRun(Brisklane::RunnerStateData& run) {
    RunnerStateData = &run;
    ActiveCharacter = run.ActiveCharacter;
    // Checked before the next line, where Model() dereferences it.
    if (!ActiveCharacter) throw Engine::InvalidOperationError("ActiveCharacter is null");
    _bucketFx.OnRunStart(Model().Helmet->Renderers);
}

// Switches everything off without asking what was on. RunnerStateData stays set afterwards, which
// is why PickupBoost also asks whether the run is still running.
void CharacterBoostController::EndRun() {
    OnMagnetEnd();
    // Passing true keeps the gear taken off by a flight from being attached again.
    OnJetPackEnd(true);
    OnHelmetEnd(false);
    OnLaserGunEnd();
    // They belong to the character, which may be replaced before the next run.
    Model().Magnet->GetTransform().SetParent(&Model().GetTransform(), Engine::Keep::Local);
    // Has to follow the end methods, whose Park would otherwise move it back under
    // PowerupsTransform.
    Model().AirplaneAnimationController->GetTransform().SetParent(&Model().GetTransform(), Engine::Keep::Local);

    // The multiplier and the double coins are dropped here directly, without their end sounds.
    JetPackTimer = MultiplierTimer = DoubleCoinsTimer = {};
    MultiplierOn = MultiplierUiOn = DoubleGoldBarsOn = IsInJetPackOutro = false;
    CharacterPathKinematics->AnimateFlyUp = false;
    // Cleared last, since every Model() call above depends on it.
    ActiveCharacter = nullptr;
}

void CharacterBoostController::Pause() {
    if (ActiveAirplaneController) ActiveAirplaneController->Pause();
}

void CharacterBoostController::Resume() {
    if (ActiveAirplaneController) ActiveAirplaneController->Resume();
}

void CharacterBoostController::PickupBoost(PickupBoostType boost, std::optional<float> overrideDuration) {
    if (!RunnerStateData || !RunnerStateData->IsRunning) return;
    // The count, the event and the missions come before the start method, so listeners still see
    // the state from before this pick-up: at a first helmet, HelmetOn is false for them.
    ++RunnerStateData->PowerupsPickupCount[boost];
    OnBoostPickedUpEvent.Raise(boost);
    GameController->ForEachMission([boost](BaseMissionController& mission) { mission.PickedUpBoost(boost); });

    switch (boost) {
    case PickupBoostType::Plane: OnJetPackStart(overrideDuration); break;
    case PickupBoostType::Helmet: OnHelmetStart(overrideDuration); break;
    case PickupBoostType::Magnet: OnMagnetStart(overrideDuration); break;
    case PickupBoostType::Multiplier: OnMultiplierStart(overrideDuration); break;
    case PickupBoostType::DoubleCoins: OnDoubleCoinsStart(overrideDuration); break;
    // Takes no override; the laser gun gets MaxLaserGunDuration each time.
    case PickupBoostType::LaserGun: OnLaserGunStart(); break;
    }
}

void CharacterBoostController::OnUpdate(float deltaTime) {
    // Stands before the GameOver check, so the airplane is still updated after a crash that ends
    // the run.
    if (ActiveAirplaneController) ActiveAirplaneController->OnUpdate();
    if (CharacterPathKinematics->GameOver) return;

    // Underground there is nothing to use these four on.
    const bool inSubway = CharacterPathKinematics->IsInSubway();
    // Their timers stand still meanwhile: a magnet with 6 s left on the way in still has 6 s on
    // the way out. The laser gun and the multiplier below keep counting.
    if (!inSubway) {
        EndHelmetIfExpired(deltaTime);
        StartJetPackDescendIfPossible(deltaTime);
        EndVacuumIfPossible(deltaTime);
        EndDoubleCoinIfPossible(deltaTime);
    }
    EndLaserGunIfExpired(deltaTime);
    EndMultiplierIfPossible(deltaTime);

    // Tested after the timers have advanced, so a helmet that ended in this update is no longer
    // blinked.
    if (HelmetOn) UpdateHelmetBlinking(inSubway);
    if (MagnetInProgress) Model().Magnet->OnUpdate(GameTime::DeltaTime(), inSubway);
    if (IsInJetPackOutro && ActiveAirplaneController) {
        // Cancels the runner's steering, since the airplane is attached to his rig: with the
        // airplane left at x 2 and the runner now at 3.5, the offset is -1.5.
        const float offset = _jetPackXPosition - CharacterPathKinematics->WorldSpacePosition.x;
        ActiveAirplaneController->GetTransform().SetLocalPosition({offset, 0, 0});
    }
}

void CharacterBoostController::OnCrash() {
    // OnUpdate returns early once the game is over and would leave the fade running at its last
    // speed.
    PauseMultiplierAnimation();
    if (HelmetOn) OnHelmetEnd(false);
    // Only the magnet's effects stop here. MagnetInProgress stays true until OnMagnetEnd, which
    // plays the end sound and parks the magnet.
    if (MagnetInProgress) {
        Model().Magnet->DisableEffect();
        Model().Magnet->DisableBlinking();
    }
    Model().StopSpeedPS();
}

bool CharacterBoostController::CanShowActivatedHelmet() const {
    return HelmetOn && RunnerStateData->RunMode->ShowsHelmet();
}

void CharacterBoostController::OnHelmetStart(std::optional<float> overrideDuration) {
    HelmetAddOnController& helmet = *Model().Helmet;
    // A helmet picked up while one is worn extends the time silently.
    if (!helmet.IsVisible()) AudioHelmetStart.Play();
    helmet.SetVisible(true);
    GameController->GameAudioEventManager->ActivateAudioListener(AudioListenerMode::PowerUpHelmet);

    HelmetOn = true;
    Grant(HelmetTimer, overrideDuration, HelmetDuration, MaxHelmetDuration, RunnerStateData->HelmetPowerLevel);
    // Grant has cleared the warning, so blinking left over from the previous one has to stop too.
    _bucketFx.DisableBlinking();
    CharacterAnimationController->SetAnimationBucket(
        Need(ActiveCharacter->CharacterCustomizationData).EarsHiddenOnHelmet);
    Model().OnHelmetShow();
    if (const auto props = Props()) props->OnHelmetShow();
}

// Flying holds the timer as well, so a helmet with 5 s left at take-off has 5 s after landing.
void CharacterBoostController::EndHelmetIfExpired(float deltaTime) {
    // In a race it lasts until it has taken a bump.
    if (!HelmetOn || IsInJetPack() || RunnerStateData->RunMode->RunsForFinishLine()) return;
    const Tick tick = HelmetTimer.Advance(deltaTime, HelmetFadeTimer);
    if (tick == Tick::WarningStarted) _bucketFx.EnableBlinking();
    if (tick == Tick::Expired) OnHelmetEnd(false);
}

// Suspends the blinking for the length of a flight. The previous state is kept so that effects are
// switched only on the update where flying begins or ends, not on each one in between.
void CharacterBoostController::UpdateHelmetBlinking(bool inSubwayTransition) {
    const bool wasPaused = std::exchange(_helmetBlinkingPaused, IsInJetPack());
    if (_helmetBlinkingPaused) {
        if (!wasPaused) _bucketFx.DisableBlinking();
        return;
    }
    // The warning tick comes only once per grant, so after landing the timer's flag has to tell
    // whether the helmet was already blinking.
    if (wasPaused && HelmetTimer.IsWarning) _bucketFx.EnableBlinking();
    _bucketFx.OnUpdate(GameTime::DeltaTime(), inSubwayTransition);
}

// One helmet absorbs one crash: OnHelmetEnd clears HelmetOn, so the next call returns false unless
// another was picked up.
bool CharacterBoostController::CheckHelmetCrash() {
    if (!HelmetOn) return false;
    GameController->ClearObstaclesWithHelmet();
    OnHelmetEnd(true);
    return true;
}

// Looks and audio are restored in any case; sounds and run data depend on HelmetOn, which is
// therefore cleared only after the branches. Pass true only for an absorbed crash, as that marks
// the segment as saved by the helmet.
void CharacterBoostController::OnHelmetEnd(bool hit) {
    CharacterAnimationController->SetAnimationBucket(Need(ActiveCharacter->CharacterCustomizationData).EarsHidden);
    Model().Helmet->SetVisible(false);
    _bucketFx.DisableBlinking();
    // The listener to go back to depends on the world the runner is in now, not on the one where
    // he picked the helmet up.
    const bool inSewer = &GameController->CurrentWorld() == GameController->UniverseConfig->RacoonChaseWorld;
    GameController->GameAudioEventManager->ActivateAudioListener(inSewer ? AudioListenerMode::Sewer
                                                                         : AudioListenerMode::Default);
    HelmetTimer = {};

    const auto props = Props();
    if (HelmetOn && hit) {
        AudioHelmetHitEnd.PlayOnPosition(&GetTransform());
        RunnerStateData->CurrentStatus = DetailedSegmentsData::SegmentStatus::SavedByHelmet;
        RunnerStateData->GroupRunSegmentData();
        if (props) {
            props->BicycleController->PlayVfx();
            props->SkateboardController->PlayVfx();
        }
    } else if (HelmetOn) {
        AudioHelmetEnd.Play();
    }
    HelmetOn = false;
    Model().OnHelmetHide(props && props->SuitHasGlasses());
    if (props) props->OnHelmetHide();
}

void CharacterBoostController::OnMagnetStart(std::optional<float> overrideDuration) {
    MagnetPowerupEffectsController& magnet = *Model().Magnet;
    Engine::Transform& place = magnet.GetTransform();
    const auto props = Props();
    place.SetParent(Model().CharacterRigController->BackJoint, Engine::Keep::Local);
    // Chosen at the pick-up only; this code doesn't move the magnet if the bicycle comes or goes
    // later.
    place.SetLocalPosition(props && props->IsBicycleAttached ? MagnetOnBicycle : Math::Zero);
    place.SetLocalRotation(Math::Identity);
    place.SetLocalScale(Math::One);
    magnet.Owner().SetActive(true);

    MagnetInProgress = true;
    Grant(MagnetTimer, overrideDuration, VacuumPickupDuration, MaxVacuumPickupDuration,
          RunnerStateData->MagnetPowerLevel);
    magnet.OnStart();
    AudioVacuumStart.PlayOnPosition(&GetTransform());
}

void CharacterBoostController::CoinCollected() {
    Model().Magnet->CoinCollected();
}

// Advance gives one tick per call, so even when a long frame uses up all the time, the warning
// comes first and the end in a later update.
void CharacterBoostController::EndVacuumIfPossible(float deltaTime) {
    if (!MagnetInProgress) return;
    const Tick tick = MagnetTimer.Advance(deltaTime, VacuumFadeTimer);
    if (tick == Tick::WarningStarted) Model().Magnet->EnableBlinking();
    if (tick == Tick::Expired) OnMagnetEnd();
}

void CharacterBoostController::OnMagnetEnd() {
    MagnetPowerupEffectsController& magnet = *Model().Magnet;
    magnet.DisableEffect();
    magnet.DisableBlinking();
    Park(magnet);
    // EndRun and the debug menu also call this without a magnet, and then no end sound may play.
    if (std::exchange(MagnetInProgress, false)) AudioVacuumEnd.Play();
    MagnetTimer = {};
}

void CharacterBoostController::OnMultiplierStart(std::optional<float> overrideDuration) {
    // Has to be read first: the next line sets the flag and Grant clears the warning. A badge that
    // is already fading counts as down and gets its pick-up animation again.
    const bool isBadgeUp = MultiplierOn && !MultiplierTimer.IsWarning;
    MultiplierOn = true;
    // Base and maximum are the same, so the bonus is 0 and a refresh only refills: with 10 s
    // granted and 4 left, 14 is cut back to 10.
    Grant(MultiplierTimer, overrideDuration, MultiplierDuration, MultiplierDuration, 0);
    AudioMultiplierStart.Play();
    RunnerUiController->SetScorePanelData();
    if (isBadgeUp) return;
    MultiplierAnimator->SetTrigger(MultiplierPickup);
    MultiplierAnimator->SetBool(MultiplierReset, false);
}

void CharacterBoostController::EndMultiplierIfPossible(float deltaTime) {
    if (!MultiplierOn) return;
    // Written on each update, so the fade keeps pace with changes in time scaling and recovers
    // from PauseMultiplierAnimation.
    MultiplierAnimator->SetFloat(MultiplierFadeSpeed, GameTime::TimeScaling());
    const Tick tick = MultiplierTimer.Advance(deltaTime, MultiplierFadeTimer);
    if (tick == Tick::WarningStarted) MultiplierAnimator->SetTrigger(MultiplierFade);
    if (tick == Tick::Expired) OnMultiplierEnd();
}

// The timer can stay as it is: Expired means that Left is below 0, and from there the next Grant
// starts afresh and clears the warning.
void CharacterBoostController::OnMultiplierEnd() {
    MultiplierAnimator->SetBool(MultiplierReset, true);
    if (std::exchange(MultiplierOn, false)) AudioMultiplierEnd.Play();
}

// Holds only until EndMultiplierIfPossible next runs with the multiplier on.
void CharacterBoostController::PauseMultiplierAnimation() {
    MultiplierAnimator->SetFloat(MultiplierFadeSpeed, 0);
}

void CharacterBoostController::OnDoubleCoinsStart(std::optional<float> overrideDuration) {
    DoubleGoldBarsOn = true;
    Grant(DoubleCoinsTimer, overrideDuration, DoubleGoldBarsDuration, MaxDoubleGoldBarsDuration,
          RunnerStateData->DoubleGoldbarsPowerLevel);
    // Reaches the placeables that are in the update list at this moment; ones added later are not
    // touched by this call.
    ShowDoubleCoins(true);
    AudioDoubleCoinsStart.Play();
}

void CharacterBoostController::EndDoubleCoinIfPossible(float deltaTime) {
    // With a warning time of 0, the update that takes Left below 0 yields WarningStarted, which is
    // ignored here, and the following one yields Expired.
    if (DoubleGoldBarsOn && DoubleCoinsTimer.Advance(deltaTime, 0) == Tick::Expired) OnDoubleCoinsEnd();
}

void CharacterBoostController::OnDoubleCoinsEnd() {
    ShowDoubleCoins(false);
    if (std::exchange(DoubleGoldBarsOn, false)) AudioDoubleCoinsEnd.Play();
    DoubleCoinsTimer = {};
}

void CharacterBoostController::ShowDoubleCoins(bool doubled) {
    const PlaceableList& placeables = GameController->PlaceablesForUpdate;
    // Runs backwards, so that an entry leaving the list during its own call doesn't shift the ones
    // still to be visited.
    for (int index = placeables.Count() - 1; index >= 0; --index) placeables[index]->OnDoubleCoins(doubled);
}

void CharacterBoostController::OnLaserGunStart() {
    // A second gun picked up while one is held isn't attached again; it only restarts the timer.
    if (!std::exchange(LaserGunOn, true))
        Props()->AttachSpaceLaserGun(HelmetOn, GameController->ProjectileController, CharacterPathKinematics);
    // Set instead of Grant, so time left over is not added: with 5 s left and a maximum of 12, the
    // result is 12.
    LaserGunTimer.Set(MaxLaserGunDuration);
    AudioLaserGunStart.Play();
}

void CharacterBoostController::EndLaserGunIfExpired(float deltaTime) {
    if (!LaserGunOn) return;
    const Tick tick = LaserGunTimer.Advance(deltaTime, LaserGunFadeTimer);
    if (tick == Tick::WarningStarted) Props()->LaserGunController->OnFadeStart();
    if (tick == Tick::Expired) OnLaserGunEnd();
}

void CharacterBoostController::OnLaserGunEnd() {
    // Detaches only a gun that was attached, since EndRun calls this in every case.
    if (std::exchange(LaserGunOn, false)) Props()->DetachSpaceLaserGun();
    LaserGunTimer = {};
}

void CharacterBoostController::TogglePowerDebug(int index) {
    // Goes through PickupBoost, so it does nothing outside a run and counts like a real pick-up.
    // It only starts or refreshes a power-up; EndPowerDebug ends it.
    if (index >= 0 && index < std::ssize(DebugPowers)) PickupBoost(DebugPowers[index]);
}

// Call it only between StartRun and EndRun, as the end methods need ActiveCharacter.
void CharacterBoostController::EndPowerDebug(int index) {
    if (index < 0 || index >= std::ssize(DebugPowers)) return;
    switch (DebugPowers[index]) {
    case PickupBoostType::Magnet: OnMagnetEnd(); break;
    case PickupBoostType::Helmet: OnHelmetEnd(false); break;
    // The plane isn't removed on the spot: the timer jumps to its fade, and the usual warning and
    // descent follow.
    case PickupBoostType::Plane: ForceJetPackFade(); break;
    case PickupBoostType::DoubleCoins: OnDoubleCoinsEnd(); break;
    case PickupBoostType::LaserGun: OnLaserGunEnd(); break;
    // The multiplier has no early end here and runs until its timer expires.
    case PickupBoostType::Multiplier: break;
    }
}

} // namespace Korvalen::Brisklane
