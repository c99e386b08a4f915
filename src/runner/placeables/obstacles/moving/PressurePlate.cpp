/*
 * Links plates on the road to the doors and rockets they set off, and animates both. A plate
 * records itself as the last one spawned, and a target that spawns later takes it from there, so
 * spawn order alone decides the pairing. When the runner enters a plate, it starts its own
 * animation and then triggers its target. Each side holds a reference to the other, and both
 * `OnDeSpawn` methods undo the link. A rocket also pays out its reward, shows it on the HUD and
 * hides its shadows after a delay.
 */
#include "runner/placeables/obstacles/moving/PressurePlate.h"

#include "data/run/IRunnerHud.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "runner/GameController.h"
#include "runner/placeables/pickups/PickupObjectType.h"
#include "runner/session/RunnerManager.h"

namespace Korvalen::Brisklane {

namespace {

// One slot shared by all plates; `TriggerObstacle::LastSpawned` hands out a reference to it, so
// callers can replace its content.
struct Plates {
    Ref<TriggerObstacle> LastSpawned;
};

} // namespace

DESCRIBE(TriggerObstacle, Obstacle) {
    FIELD(AudioEventOnTrigger);
    FIELD(AnimationDurationSeconds);
    FIELD(AnimationTransform);
}

DESCRIBE(PressurePlate, TriggerObstacle) {
    FIELD(AnimationStartPosition);
    FIELD(AnimationEndPosition);
}

DESCRIBE(TriggerTargetObstacleProxyReference, ObstacleProxyReference) {}

DESCRIBE(TriggerTargetObstacle, Obstacle) {}

DESCRIBE(PressurePlateDoor, TriggerTargetObstacle) {
    FIELD(AnimationDurationSeconds);
    // `OnUpdate` writes through this transform without testing it.
    REQUIRED(AnimationTransform);
    FIELD(AnimationStartPosition);
    FIELD(AnimationEndPosition);
    FIELD(AnimationCurve);
}

DESCRIBE(PressurePlateRocket, TriggerTargetObstacle) {
    REQUIRED(Animation);
    FIELD(TriggerVfx);
    FIELD(HideShadowDelay);
    FIELD(Reward);
    REQUIRED(AnimationIdleName);
    REQUIRED(AnimationTriggerName);
    // Later code skips a clip it cannot find, so a misspelt name would otherwise just leave the
    // rocket still.
    type.Check([](PressurePlateRocket& rocket) {
        for (const std::string& name : {rocket.AnimationIdleName, rocket.AnimationTriggerName}) {
            if (!rocket.Animation->State(name)) throw Engine::ContentError("The rocket has no clip {}", name);
        }
    });
}

Ref<TriggerObstacle>& TriggerObstacle::LastSpawned() {
    return Engine::Static<Plates>().LastSpawned;
}

void TriggerObstacle::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    // A virtual call: for a `PressurePlate` it also lifts the moving part back to its start
    // position.
    OnReset();
    LastSpawned() = this;
    StartUpdating();
}

void TriggerObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    Obstacle::OnDeSpawn(pools);
    // A later plate may have taken the slot already, and clearing it then would leave that plate's
    // target without a link.
    if (LastSpawned().Get() == this) LastSpawned() = nullptr;
    if (TargetObstacleRef) TargetObstacleRef->SetTrigger(nullptr);
    TargetObstacleRef = nullptr;
}

void TriggerObstacle::OnCustomTriggerEnter(CollidableObject& collidable) {
    Obstacle::OnCustomTriggerEnter(collidable);
    OnTrigger();
    // Runs on every entry, so a target has to cope with repeated triggers itself. The rocket
    // ignores them, and the door merely sets a flag that is already set.
    if (TargetObstacleRef) TargetObstacleRef->OnTrigger();
}

void TriggerObstacle::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    OnUpdateAnimation(deltaTime);
}

void TriggerObstacle::OnReset() {
    Animate = false;
    AnimationTime = 0;
}

void TriggerObstacle::OnTrigger() {
    AudioEventOnTrigger.PlayOnPosition(&GetTransform());
    Animate = true;
}

void TriggerObstacle::OnUpdateAnimation(float deltaTime) {
    // The time is tested before the step is added, so it ends just past the duration. With 0.5
    // seconds and steps of 0.2 it stops at 0.6, which is why progress is clamped to 1.
    if (Animate && AnimationTime <= AnimationDurationSeconds) AnimationTime += deltaTime;
}

void PressurePlate::OnReset() {
    TriggerObstacle::OnReset();
    if (AnimationTransform) AnimationTransform->SetLocalPosition(AnimationStartPosition);
}

void PressurePlate::OnUpdateAnimation(float deltaTime) {
    TriggerObstacle::OnUpdateAnimation(deltaTime);
    if (!AnimationTransform) return;
    const float progress = AnimationDurationSeconds > 0 ? Math::Clamp01(AnimationTime / AnimationDurationSeconds) : 1;
    AnimationTransform->SetLocalPosition(AnimationStartPosition +
                                         progress * (AnimationEndPosition - AnimationStartPosition));
}

void TriggerTargetObstacle::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    // Calls the derived class's reset before the plate and `_gameController` are set below, so an
    // `OnReset` must not rely on either.
    OnReset();
    // A second target takes the plate over from the first.
    if (const Ref<TriggerObstacle>& plate = TriggerObstacle::LastSpawned()) {
        TriggerObstacleRef = plate;
        plate->SetTarget(this);
    }
    _gameController = GameController::Instance();
    StartUpdating();
}

void TriggerTargetObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    Obstacle::OnDeSpawn(pools);
    // If a second target has taken the plate over, the link is no longer this one's to clear.
    if (TriggerObstacleRef && TriggerObstacleRef->TargetObstacleRef.Get() == this)
        TriggerObstacleRef->SetTarget(nullptr);
    TriggerObstacleRef = nullptr;
}

void PressurePlateDoor::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    TriggerTargetObstacle::OnUpdate(deltaTime, runner);
    // Once its time has passed the duration, the door is no longer written; the last write is the open pose.
    if (!Animate || AnimationTime > AnimationDurationSeconds) return;
    AnimationTime += deltaTime;
    // A duration of 0 opens the door in one update: a time of 0 still passes the test above, and
    // progress is then 1 without a division.
    const float progress = AnimationDurationSeconds > 0 ? Math::Clamp01(AnimationTime / AnimationDurationSeconds) : 1;
    // Clamped so that a curve that overshoots cannot push the door beyond its two end positions.
    const float eased = Math::Clamp01(AnimationCurve.Evaluate(progress));
    AnimationTransform->SetLocalPosition(AnimationStartPosition +
                                         eased * (AnimationEndPosition - AnimationStartPosition));
}

void PressurePlateDoor::OnTrigger() {
    Animate = true;
}

void PressurePlateDoor::OnReset() {
    Animate = false;
    AnimationTime = 0;
    if (AnimationTransform) AnimationTransform->SetLocalPosition(AnimationStartPosition);
}

void PressurePlateRocket::OnSpawn(TemplatePoolManager& pools) {
    TriggerTargetObstacle::OnSpawn(pools);
    // Only after the base call, which fetches `_gameController`.
    _uiController = _gameController ? _gameController->UiController : nullptr;
}

void PressurePlateRocket::OnDeSpawn(TemplatePoolManager& pools) {
    _uiController = nullptr;
    TriggerTargetObstacle::OnDeSpawn(pools);
}

void PressurePlateRocket::OnReset() {
    _triggered = false;
    // Raised on each reset, not on each take-off. If a launch began at 3 and the rocket is reset
    // before the delay is over, the count is 4 and the old wait leaves the shadows alone.
    ++_launches;
    ResetAnimations();
    ShowRenderers(Shadows, true);
    if (TriggerVfx) TriggerVfx->Stop();
}

void PressurePlateRocket::ResetAnimations() {
    Animation->Play(Engine::ClipPlayer::PlayMode::StopAll);
    for (const std::string& name : {AnimationIdleName, AnimationTriggerName}) {
        // Speed 0 leaves the advance of the clip to `OnUpdate`, and time 0 rewinds it. Sampling at
        // once puts the pose back before the idle clip is chosen below.
        if (const auto state = Animation->State(name)) state->Speed = state->Time = 0;
        Animation->Sample();
    }
    if (const auto idle = Animation->State(AnimationIdleName)) {
        Animation->Clip = idle->Clip;
        Animation->Play(AnimationIdleName, Engine::ClipPlayer::PlayMode::StopAll);
        Animation->Sample();
    }
}

void PressurePlateRocket::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    TriggerTargetObstacle::OnUpdate(deltaTime, runner);
    // Only one clip's time moves on: after the launch the idle clip stays at the frame it had
    // reached while it fades out.
    if (const auto state = Animation->State(_triggered ? AnimationTriggerName : AnimationIdleName)) {
        state->Time += deltaTime;
        // The states do not move by themselves; this carries the cross-fade on.
        Animation->Advance(deltaTime);
        Animation->Sample();
    }
}

void PressurePlateRocket::OnTrigger() {
    // Stepping on its plate again would pay the reward twice.
    if (_triggered) return;
    // Set before the reward and the event, so that a trigger raised from within either of them
    // returns at once. Listeners to `Launched` run after the payment.
    _triggered = true;
    AddRewardOnGoal();
    Launched.Raise();
    Animation->CrossFade(AnimationTriggerName, TriggerCrossFadeSeconds);
    if (const auto launch = Animation->State(AnimationTriggerName)) Animation->Clip = launch->Clip;
    HideShadowsWithDelay(_launches);
    if (TriggerVfx) TriggerVfx->Play();
}

Engine::Task<> PressurePlateRocket::HideShadowsWithDelay(int launch) {
    co_await Engine::Seconds(HideShadowDelay);
    if (launch == _launches && _triggered) ShowRenderers(Shadows, false);
}

void PressurePlateRocket::AddRewardOnGoal() {
    // Without a reward or a game the rocket still flies; it just pays and shows nothing.
    if (!Reward || !_gameController) return;
    CurrencyAccount& account = *Need(_gameController->RunnerStateData->CurrencyState)
                                    .GetAccount(BrskCurrencyManager::GetCurrencyId(Reward->Reward));
    // Gold bars of the run are credited when it ends.
    if (Reward->Reward == CurrencyType::GoldBar) PickupObjectGoldBar::Collect(Reward->Value);
    if (_uiController) _uiController->ShowCheckpointReward(*Reward);
    // `Collect` has already taken the gold bars, and crediting them here as well would count them
    // twice.
    if (Reward->Reward == CurrencyType::GoldBar) return;
    // Anything else is the player's from the moment the HUD shows it, however the run ends.
    account.Credit(Reward->Value);
    _gameController->RunnerManager->CurrencyManager->WriteChanges(true);
}

} // namespace Korvalen::Brisklane
