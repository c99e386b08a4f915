/*
 * Feeds run events such as crashes, near misses, jet packs, fights and subways into the current
 * character's animation, and ties the intro clip to the camera and the intro sequence. StartRun
 * must come first: it stores the character's animation controller, which later calls dereference,
 * and subscribes to the character's events. The intro then runs through those events: pre-start
 * passes the index, start raises IsInIntroAnimation, OnUpdate drives camera and sequence from the
 * clip's progress, and the end lowers the flag and tells GameController. SetAnimationAction is the
 * shared path that also mirrors an action to an active power-up controller.
 */
#include "runner/CharacterAnimationController.h"

#include "character/model/CharacterInstance.h"
#include "character/props/AirplaneController.h"
#include "character/props/CharacterPropsController.h"
#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "events/RunnerReskinManager.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/camera/CameraShakeController.h"
#include "runner/effects/CharacterHitStarsController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/sequences/IntroController.h"
#include "runner/world/WorldConfig.h"

namespace Korvalen::Brisklane {
namespace {

using FightAction = MainCharacterAnimationController::FightAction;
using BicycleAction = MainCharacterAnimationController::BicycleAction;

// A bit in a state's AttributeMask, not an index: a mask of 12 (8 + 4) passes the test, a mask of
// 4 does not.
constexpr int LaneChangeAttribute = 8;
/// The running speeds between which a lane change's clip speeds up.
constexpr float SlowRunning = 12, FastRunning = 36;

// Accepts null, so a layer without a previous state counts as not changing lanes.
bool IsLaneChange(const Animation::MachineState* state) {
    return state && (state->AttributeMask & LaneChangeAttribute) != 0;
}

// StartRun can be called again for a character whose handlers are still attached, since this class
// does not detach them. A second entry would run a handler twice per event, for example telling
// GameController twice that the intro has ended.
template <class... Args, class Method>
void SubscribeOnce(Event<Args...>& event, CharacterAnimationController* subscriber, Method method) {
    if (!event.Contains(subscriber, method)) event.Add(subscriber, method);
}

} // namespace

DESCRIBE(CharacterAnimationController, Engine::Component) {
    REQUIRED(CharacterHitStarsController);
    REQUIRED(CharacterPathKinematics);
    REQUIRED(IntroController);
    REQUIRED(GameController);
    FIELD(MinAnimationChangeLaneSpeed);
    FIELD(MaxAnimationChangeLaneSpeed);
}

// Binds this component to the run's character and only then resets it: Reset works through
// MainCharacterAnimationController, so the assignment has to precede it.
void CharacterAnimationController::StartRun(const Ref<CharacterInstance>& character, Brisklane::IntroType introType,
                                            int introIndex, TransportType usedTransport) {
    MainCharacterAnimationController = character->MainCharacterAnimationController;
    CharacterData = character->CharacterData;

    using Self = CharacterAnimationController;
    CharacterAnimationEvents& events = *character->CharacterAnimationEvents;
    // Subscribed before the Reset below, so that state changes or intro events it sets off can
    // already reach the handlers.
    SubscribeOnce(character->AnimationStateMachine->Callbacks.OnPostStateChangeEvent, this,
                  &Self::OnPostStateChangeEvent);
    SubscribeOnce(events.OnIntroPreStart, this, &Self::OnIntroPreStart);
    SubscribeOnce(events.OnIntroStart, this, &Self::OnIntroStart);
    SubscribeOnce(events.OnIntroEnd, this, &Self::OnIntroEnd);

    Reset(introType, introIndex, usedTransport);
}

// Without an intro the state machine is rewound and sent to Start, and usedTransport is ignored;
// with one, the transport is chosen and the Intro action set, with no rewind here. Type and index
// are stored because OnIntroPreStart reads them later, when the character raises its event.
void CharacterAnimationController::Reset(Brisklane::IntroType introType, int introIndex, TransportType usedTransport) {
    IntroType = introType;
    IntroIndex = introIndex;
    IsInIntroAnimation = false;

    Animation::AnimationStateMachineOld& machine = *MainCharacterAnimationController->AnimationStateMachine;
    machine.Speed = 1;
    if (introType == Brisklane::IntroType::None) {
        machine.Reset();
        SetAnimationAction(Action::Start);
    } else {
        // Set ahead of the action, so the transport parameters are in place when the Intro action
        // is handled.
        SetUsedTransport(usedTransport);
        SetAnimationAction(Action::Intro);
    }
    IntroController->Reset();
}

// Keeps flag and value in step: TransportType::None clears the flag, every other transport raises
// it.
void CharacterAnimationController::SetUsedTransport(TransportType transport) {
    MainCharacterAnimationController->SetHasSelectedTransport(transport != TransportType::None);
    MainCharacterAnimationController->SetSelectedTransport(transport);
}

// Continues on the same character with no intro. Reset comes first since it rewinds the state
// machine; the jet pack and cart parameters follow, so that they describe the continued run. The
// cart flag is read after the props have handled PayToContinue themselves, so it reflects their
// state from then on.
void CharacterAnimationController::PayToContinue(bool inJetPack) {
    Reset(Brisklane::IntroType::None, 0, TransportType::None);
    CharacterPropsController& props = *MainCharacterAnimationController->CharacterPropsController;
    props.PayToContinue();
    MainCharacterAnimationController->SetAnimationJetPack(inJetPack);
    MainCharacterAnimationController->SetAnimationCartEnabled(props.IsCartAttached);
}

void CharacterAnimationController::OnUpdate(const Ref<CameraFollowPlayer>& camera) {
    // Water counts as support: in a stream the character is not in the air, even when IsNearGround
    // is false.
    const bool isSupported = CharacterPathKinematics->IsNearGround || CharacterPathKinematics->IsInWaterStream;
    MainCharacterAnimationController->SetAnimationInAir(!isSupported);
    MainCharacterAnimationController->SetAnimationWorldLoaded(true);
    if (!IsInIntroAnimation) return;

    // Layer 0's normalized time is the one clock for camera and intro sequence, which keeps both
    // in step with the clip: at 0.25 the blend factor and the sequence are both set to 0.25.
    const float progress = MainCharacterAnimationController->AnimationStateMachine->GetLayerCurrentNormalizedTime(0);
    camera->BlendFromCameraFactor = progress;
    IntroController->SetNormalizedTime(progress);
    MainCharacterAnimationController->SetIntroAnimationTime(GameTime::DeltaTime());
}

void CharacterAnimationController::OnRunEnd() {
    MainCharacterAnimationController->CharacterPropsController->OnRunEnd();
}

void CharacterAnimationController::EndRun(TransportType transport) {
    HideAllProps(transport);
    MainCharacterAnimationController->ToggleShadow(true);
    MainCharacterAnimationController->ResetShadowScaleAndColor();
}

void CharacterAnimationController::HideAllProps(TransportType transport) {
    MainCharacterAnimationController->CharacterPropsController->Reset(transport);
}

// The power-up controller receives the action as a plain int, so its numbering has to agree with
// the Action enum. With no such controller set, only the character gets the action.
void CharacterAnimationController::SetAnimationAction(Action action) {
    MainCharacterAnimationController->SetAnimationAction(action);
    if (ActivePowerUpAnimationController)
        ActivePowerUpAnimationController->SetAnimationAction(static_cast<int>(action));
}

void CharacterAnimationController::SetActivePowerUpAnimationController(
    const Ref<AirplaneAnimationController>& controller) {
    ActivePowerUpAnimationController = controller;
}

void CharacterAnimationController::SetSearchingAnimation(bool isSearching) {
    MainCharacterAnimationController->SetAnimationMultiplayerSearch(isSearching);
}

void CharacterAnimationController::SetAnimationBucket(bool earsHidden) {
    MainCharacterAnimationController->SetAnimationBucket(earsHidden);
}

// A skateboard or a bicycle counts as riding. The request is then dropped silently, so callers
// need not check first.
void CharacterAnimationController::SetAnimationLookBack() {
    const CharacterAnimationEvents& character = *MainCharacterAnimationController->CharacterAnimationEvents;
    const bool isRiding = character.IsSkateBoarding() || character.IsBicycleAttached();
    if (!isRiding && GameController->CurrentWorld().SupportLookBackAnimation)
        MainCharacterAnimationController->SetAnimationLookBack();
}

void CharacterAnimationController::Hit(HitAction hitAction) {
    SetAnimationAction(Action::Hit);
    MainCharacterAnimationController->SetAnimationHitAction(hitAction);
}

void CharacterAnimationController::ShakeCamera() {
    CharacterPathKinematics->Camera->CameraShakeController->Shake();
}

// Works in three stages: lava may replace the crash mode, the props react, then the switch picks
// the animation. Over lava a Small crash becomes FallLava, so it plays a lava fall without a
// camera shake, while a Large one stays Large, plays its hit and shakes.
void CharacterAnimationController::OnCrash(RunnerMode mode, TransportType usedTransport) {
    CrashMode crashMode = CharacterPathKinematics->CurrentCrashMode;
    if (RunMode::Of(mode).IsOverLava() && crashMode != CrashMode::Large) crashMode = CrashMode::FallLava;
    // Tests the mode after the lava rule: a Fall over lava has become FallLava by now, so the
    // props get no OnCrash for it.
    if (crashMode == CrashMode::Fall || crashMode == CrashMode::Large)
        MainCharacterAnimationController->CharacterPropsController->OnCrash();

    const bool isRelicRush = RunnerReskinManager::GetCurrentActiveReskin() == RunnerReskins::RelicRush;
    // The cases that return leave without a camera shake; those that break, Small, Large and
    // Normal, go on to ShakeCamera.
    switch (crashMode) {
    case CrashMode::Side: return Hit(HitAction::CrashSide);
    case CrashMode::OutOfBreath: return Hit(HitAction::OutOfBreath);
    case CrashMode::FallLava: return SetAnimationAction(isRelicRush ? Action::FallRelic : Action::FallLava);
    case CrashMode::Fall: SetUsedTransport(usedTransport); return SetAnimationAction(Action::Fall);
    case CrashMode::Small: Hit(HitAction::CrashSmall); break;
    case CrashMode::Large: Hit(HitAction::CrashLarge); break;
    case CrashMode::Normal: Hit(HitAction::Crash); break;
    }
    ShakeCamera();
}

void CharacterAnimationController::OnNearMissStart(CollideType collideType) {
    // The character reels away from the side that was clipped.
    if (collideType == CollideType::ClipSideRight) return OnSideHitLeft();
    if (collideType == CollideType::ClipSideLeft) return OnSideHitRight();
    // Every collide type other than the two side clips ends up here.
    OnFeetHit();
}

// Wobble and stars both last until OnWobbleEnd. The stars need CharacterData, which StartRun
// stores.
void CharacterAnimationController::OnWobbleStart(bool shakeCamera) {
    MainCharacterAnimationController->SetAnimationWobble(true);
    CharacterHitStarsController->StartHitStarsAnimation(CharacterData, false);
    if (shakeCamera) ShakeCamera();
}

// Tolerates a call before any StartRun, when there is no character yet: the wobble parameter is
// skipped and the stars are still stopped.
void CharacterAnimationController::OnWobbleEnd() {
    if (MainCharacterAnimationController) MainCharacterAnimationController->SetAnimationWobble(false);
    CharacterHitStarsController->StopHitStarsAnimation();
}

void CharacterAnimationController::OnJetPackStart() {
    MainCharacterAnimationController->SetAnimationJetPack(true);
    SetAnimationAction(Action::Boost);
}

// Transports are tried again only if the run goes on; otherwise one could be activated on a run
// that is just closing.
void CharacterAnimationController::OnJetPackEnd(bool isRunEnding) {
    MainCharacterAnimationController->SetAnimationJetPack(false);
    if (!isRunEnding) GameController->TryActivateTransports(false);
}

void CharacterAnimationController::OnFightStart() {
    MainCharacterAnimationController->TrigerFightAction(FightAction::FightStart);
}

void CharacterAnimationController::OnFightHit(int fightIndex) {
    MainCharacterAnimationController->TrigerFightAction(FightAction::FightHit);
    MainCharacterAnimationController->SetFightIndex(fightIndex);
}

// Reuses the fight index, which holds the move during hits, for the outcome: 1 for a perfect end,
// 0 otherwise.
void CharacterAnimationController::OnFightEnd(bool perfectEnd) {
    MainCharacterAnimationController->TrigerFightAction(FightAction::FightEnd);
    MainCharacterAnimationController->SetFightIndex(perfectEnd ? 1 : 0);
    HideAllProps(TransportType::None);
}

// On a bicycle the subway begins with StopBicycle instead of the Subway action. The check has to
// come before HideAllProps, which resets the props with no transport and could take away the very
// bicycle being asked about.
void CharacterAnimationController::OnSubwayStart() {
    if (MainCharacterAnimationController->CharacterAnimationEvents->IsBicycleAttached()) {
        MainCharacterAnimationController->SetBicycleAction(BicycleAction::StopBicycle);
    } else {
        MainCharacterAnimationController->SetAnimationAction(Action::Subway);
    }
    HideAllProps(TransportType::None);
}

// Transports are tried first, because SetAnimationLookBack declines once the character rides a
// skateboard or a bicycle.
void CharacterAnimationController::OnSubwayAscendEnd() {
    GameController->TryActivateTransports(false);
    SetAnimationLookBack();
}

// Adjusts lane-change clips as they begin on layer 0; other layers and states are left untouched.
// If one change interrupts another at 0.3 of its clip, the new one starts at 1 - 0.3 = 0.7.
void CharacterAnimationController::OnPostStateChangeEvent(int layerIndex, int, int) {
    if (layerIndex != 0 || !MainCharacterAnimationController) return;
    Animation::MachineLayer& layer = MainCharacterAnimationController->AnimationStateMachine->Layers.at(0);
    if (!IsLaneChange(layer.CurrentState)) return;

    // With the default field values, a speed of 24 is halfway between 12 and 36, so pace is 0.5
    // and the clip plays at 0.8 + 0.5 * 0.3 = 0.95.
    const float pace = Math::InverseLerp(SlowRunning, FastRunning, CharacterPathKinematics->CurrentSpeed);
    layer.CurrentState->Speed = Math::Lerp(MinAnimationChangeLaneSpeed, MaxAnimationChangeLaneSpeed, pace);
    // A change that cuts another short starts at the mirror image of where that one had got to.
    if (IsLaneChange(layer.PreviousState)) layer.CurrentNormalizedTime = 1 - layer.PreviousNormalizedTime;
}

// Uses the type and index that Reset stored, so Reset has to run before the character raises this
// event.
void CharacterAnimationController::OnIntroPreStart() {
    if (IntroType == Brisklane::IntroType::Multiplayer)
        MainCharacterAnimationController->SetAnimationMultiplayerIntro(true);
    MainCharacterAnimationController->SetAnimationIntroAnimationIndex(IntroIndex);
    MainCharacterAnimationController->SetIntroAnimationTime(GameTime::DeltaTime());
}

void CharacterAnimationController::OnIntroEnd() {
    // Lowered before GameController is told, so that an OnUpdate from then on no longer drives the
    // camera.
    IsInIntroAnimation = false;
    GameController->OnIntroEnd();
}

} // namespace Korvalen::Brisklane
