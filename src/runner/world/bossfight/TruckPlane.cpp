/*
 * Moves and animates the fight's vehicle as a state machine. Spawn starts the drive to InPosition;
 * from there the truck can fly up and settle again as a plane, or the vehicle closes its door and
 * drives away, while a destroyed plane stays until its crash event. UpdatePosition works out z
 * from the runner's z plus an offset, so the vehicle travels with the runner. Animation events
 * come back through callbacks that TruckPlane sets and Despawn clears. The moves along z share
 * MovingTimerZ, which has to be zero when a move begins.
 */
#include "runner/world/bossfight/TruckPlane.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "engine/assets/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "runner/GameController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/robber/RobberController.h"
#include "runner/world/bossfight/BossFightController.h"

namespace Korvalen::Brisklane {

namespace {

/// The running speed at which the drive-in takes its stated time.
constexpr float DriveInReferenceSpeed = 12;

// A name that the machine lacks raises an error at creation, instead of leaving a negative index
// to be fired later.
int Find(const Animation::AnimationStateMachineOld& machine, std::string_view name) {
    const int index = machine.FindParameterIndex(name);
    if (index < 0) throw Engine::ContentError("The machine has no parameter {}", name);
    return index;
}

} // namespace

DESCRIBE_ENUM(TruckPlaneState, Unactive, TruckMovingIn, InPosition, ClosingDoor, MovingOut, FlyingUp, PlaneMovingIn,
              FlyAwayAndCrash);

DESCRIBE(TruckPlaneAnimationController, BaseAnimationEvents) {
    REQUIRED(TruckPlaneASM);
    METHOD(TruckDoorOpened);
    METHOD(PlaneCrashed);
    METHOD(EjectRaccoon);
}

DESCRIBE(TruckPlaneHatch, BaseAnimationEvents) {
    REQUIRED(HatchASM);
}

DESCRIBE(TruckPlaneObstacleAnimationController, BaseAnimationEvents) {
    REQUIRED(ObstacleASM);
}

DESCRIBE(TruckPlaneLight, Engine::Component) {
    REQUIRED(LightRenderer);
    FIELD(BossFightController);
}

DESCRIBE(TruckPlane, Engine::Component) {
    FIELD(AudioEventTruckEngineLoop);
    FIELD(AudioEventPlaneEngineLoop);
    FIELD(BombHitPositions);
    REQUIRED(LeftHatch);
    REQUIRED(MiddleHatch);
    REQUIRED(RightHatch);
    REQUIRED(LeftLight);
    REQUIRED(MiddleLight);
    REQUIRED(RightLight);
    REQUIRED(TruckPlaneMeshNode);
    REQUIRED(TruckPlaneAnimationController);
    REQUIRED(RobberJoint);
    REQUIRED(RobberController);
}

// The body

void TruckPlaneAnimationController::OnCreated() {
    BaseAnimationEvents::OnCreated();
    const auto& machine = *TruckPlaneASM;
    _intro = Find(machine, "Intro");
    _groundStart = Find(machine, "GroundStart");
    _win = Find(machine, "Win");
    _fail = Find(machine, "Fail");
    _groundHit = Find(machine, "GroundHit");
    _airHit = Find(machine, "AirHit");
}

void TruckPlaneAnimationController::Fire(int parameter) {
    TruckPlaneASM->SetBoolTriggerParameter(parameter);
}

// A trigger that was fired but not yet taken up could otherwise carry over into the next run.
void TruckPlaneAnimationController::ResetTriggers() {
    for (const int parameter : {_intro, _groundStart, _win, _fail, _groundHit, _airHit})
        TruckPlaneASM->ResetTriggerParameter(parameter);
}

void TruckPlaneAnimationController::OnUpdate(float deltaTime) {
    BaseAnimationEvents::OnUpdate();
    TruckPlaneASM->CustomUpdate(deltaTime);
}

void TruckPlaneAnimationController::TruckDoorOpened() {
    // Despawn empties the callbacks, so an animation event that comes after it is dropped.
    if (OnTruckDoorOpened) OnTruckDoorOpened();
}

void TruckPlaneAnimationController::PlaneCrashed() {
    if (OnPlaneCrashed) OnPlaneCrashed();
}

void TruckPlaneAnimationController::EjectRaccoon() {
    if (OnRaccoonEject) OnRaccoonEject();
}

// The hatches

void TruckPlaneHatch::OnCreated() {
    BaseAnimationEvents::OnCreated();
    _intro = Find(*HatchASM, "Intro");
    _start = Find(*HatchASM, "Start");
    _open = Find(*HatchASM, "Open");
    _hide = Find(*HatchASM, "Hide");
}

void TruckPlaneHatch::HatchIntro() {
    HatchASM->SetBoolTriggerParameter(_intro);
}

void TruckPlaneHatch::HatchStart() {
    HatchASM->SetBoolTriggerParameter(_start);
}

void TruckPlaneHatch::OpenHatch() {
    if (!HatchDisabled) HatchASM->SetBoolTriggerParameter(_open);
}

void TruckPlaneHatch::HideHatch() {
    // Holds until ResetTriggers, so an OpenHatch that comes after the door has closed does
    // nothing.
    HatchDisabled = true;
    HatchASM->SetBoolTriggerParameter(_hide);
}

void TruckPlaneHatch::ResetTriggers() {
    HatchDisabled = false;
    // A hatch that was never shown has nothing to reset.
    if (_intro < 0) return;
    for (const int parameter : {_intro, _start, _open, _hide}) HatchASM->ResetTriggerParameter(parameter);
}

void TruckPlaneHatch::OnUpdate(float deltaTime) {
    BaseAnimationEvents::OnUpdate();
    HatchASM->CustomUpdate(deltaTime);
}

// What drops out of them

void TruckPlaneObstacleAnimationController::OnCreated() {
    BaseAnimationEvents::OnCreated();
    _start = Find(*ObstacleASM, "Start");
    _airStart = Find(*ObstacleASM, "AirStart");
    _obstacleIndex = Find(*ObstacleASM, "ObstacleIndex");
}

void TruckPlaneObstacleAnimationController::Init(const Ref<Engine::ClipPlayer>& targetAnimation) {
    ObstacleASM->SetTargetAnimation(targetAnimation);
}

void TruckPlaneObstacleAnimationController::TriggerObstacleStart() {
    ObstacleASM->SetBoolTriggerParameter(_start);
}

void TruckPlaneObstacleAnimationController::TriggerObstacleAirStart() {
    ObstacleASM->SetBoolTriggerParameter(_airStart);
}

void TruckPlaneObstacleAnimationController::SetObstacleIndex(int index) {
    ObstacleASM->SetIntParameter(_obstacleIndex, index);
}

void TruckPlaneObstacleAnimationController::ResetTriggers() {
    ObstacleASM->ResetTriggerParameter(_start);
}

void TruckPlaneObstacleAnimationController::OnUpdate(float deltaTime) {
    BaseAnimationEvents::OnUpdate();
    ObstacleASM->CustomUpdate(deltaTime);
}

// The lights

void TruckPlaneLight::ToggleLight(bool visible) {
    // Counts the requests, since several may overlap on one light. On, on, off leaves a count of 1
    // and the light lit; the next off puts it out. An off that arrives after ResetLight would give
    // -1, so the count is set back to 0 and the next on starts from 1.
    if (visible) {
        ++LightBlinking;
        LightRenderer->SetEnabled(true);
        return;
    }
    if (--LightBlinking > 0) return;
    LightBlinking = 0;
    LightRenderer->SetEnabled(false);
}

void TruckPlaneLight::ResetLight() {
    LightRenderer->SetEnabled(false);
    LightBlinking = 0;
}

// The vehicle

void TruckPlane::OnCreated() {
    AudioEventTruckEngineLoop.IsPersistent = AudioEventPlaneEngineLoop.IsPersistent = true;
    SetVisibility(false);
    CurrentState = TruckPlaneState::Unactive;
}

void TruckPlane::OnFirstFrame() {
    GameController = GameController::Instance();
    BossFightController = GameController->BossFightController;
    // Kept before AttachRobber moves him to the joint, so that DetachRobber can put him back.
    OriginalRobberParent = RobberController->GetTransform().Parent();
}

void TruckPlane::OnDestroyed() {
    for (Audio::AudioEventObject* loop : {&AudioEventTruckEngineLoop, &AudioEventPlaneEngineLoop}) {
        if (loop->IsPlaying()) loop->Stop(true);
    }
}

float TruckPlane::PlayerZ() const {
    return GameController->CharacterPathKinematics->WorldSpacePosition.z;
}

std::array<TruckPlaneHatch*, 3> TruckPlane::Hatches() const {
    return {LeftHatch.Get(), MiddleHatch.Get(), RightHatch.Get()};
}

std::array<TruckPlaneLight*, 3> TruckPlane::Lights() const {
    return {LeftLight.Get(), MiddleLight.Get(), RightLight.Get()};
}

float TruckPlane::FinalOffsetZ() const {
    // The distance ahead of the runner at which the vehicle settles: by default 15 for the truck,
    // and 30 once the climb is over.
    return FlyingUpEnded ? BossFightController->PlaneInPositionOffsetZ : BossFightController->TruckInPositionOffsetZ;
}

TruckPlaneHatch& TruckPlane::HatchAt(float x) const {
    // A point exactly on the border belongs to the middle. LightAt uses the same borders, so a
    // lane's light and hatch agree.
    if (x < -MiddleLaneHalfWidth) return *LeftHatch;
    return x > MiddleLaneHalfWidth ? *RightHatch : *MiddleHatch;
}

TruckPlaneLight& TruckPlane::LightAt(float x) const {
    if (x < -MiddleLaneHalfWidth) return *LeftLight;
    return x > MiddleLaneHalfWidth ? *RightLight : *MiddleLight;
}

void TruckPlane::Spawn() {
    // By default 150 ahead, which is where the drive-in curve starts: 15 + |15 - 150| * 1.
    GetTransform().SetPosition({0, 0, PlayerZ() + BossFightController->SpawnDistanceOffset});
    // Comes before HatchIntro, because a hatch that was never shown has not looked up its
    // parameters yet.
    SetVisibility(true);
    for (TruckPlaneLight* light : Lights()) light->ResetLight();
    TruckPlaneAnimationController->TriggerIntro();
    for (TruckPlaneHatch* hatch : Hatches()) hatch->HatchIntro();
    ResetOnSpawn();
    AudioEventTruckEngineLoop.Play();
}

void TruckPlane::ResetOnSpawn() {
    MovingTimerZ = MovingTimerY = 0;
    IsBackDoorOpened = FlyingUpEnded = false;
    CurrentState = TruckPlaneState::TruckMovingIn;
}

void TruckPlane::SetVisibility(bool visible) {
    TruckPlaneMeshNode->SetActive(visible);
    for (TruckPlaneHatch* hatch : Hatches()) hatch->Owner().SetActive(visible);
}

void TruckPlane::OnUpdate(float deltaTime) {
    if (CurrentState == TruckPlaneState::Unactive) return;
    TruckPlaneAnimationController->OnUpdate(deltaTime);
    for (TruckPlaneHatch* hatch : Hatches()) hatch->OnUpdate(deltaTime);
    UpdatePosition(deltaTime);
    StartMovingOutTimer.OnUpdate(deltaTime);
}

void TruckPlane::UpdatePosition(float deltaTime) {
    using enum TruckPlaneState;
    const Brisklane::BossFightController& fight = *BossFightController;
    switch (CurrentState) {
    case TruckMovingIn: {
        // At the reference speed of 12 the drive-in takes its 5 seconds, at 24 it takes 2.5. The
        // floor of 1 avoids a division by zero when the runner stands still and limits the time to
        // 60 seconds.
        const float speed = std::max(GameController->CharacterPathKinematics->RunningSpeed, 1.0f);
        return MoveTruckPlaneByZ(deltaTime, fight.DriveInDuration * DriveInReferenceSpeed / speed, fight.MovingInCurve,
                                 fight.SpawnDistanceOffset, [this] { SetTruckInPosition(); });
    }
    case InPosition:
    case ClosingDoor:
    case FlyAwayAndCrash: {
        // Only z follows the runner; y is kept, so a plane stays at the height it climbed to.
        Engine::Transform& transform = GetTransform();
        const Vector3 position = transform.Position();
        return transform.SetPosition({position.x, position.y, PlayerZ() + FinalOffsetZ()});
    }
    case MovingOut:
        return MoveTruckPlaneByZ(deltaTime, fight.DriveOutDuration, fight.MovingOutCurve, fight.SpawnDistanceOffset,
                                 [this] { FinishMovingOut(); });
    case FlyingUp:
        // By default the climb goes from 15 to 32 ahead: 15 + |15 - 32| * 1. SetPlaneMovingIn then
        // makes 30 the final offset, and the next move starts at 30 + |30 - 32| * 1 = 32, so there
        // is no jump. There is no return here because the height still needs its step in the frame
        // that ends the climb.
        MoveTruckPlaneByZ(deltaTime, fight.FlyUpDuration, fight.MovingOutCurve,
                          fight.PlaneInPositionOffsetZ + fight.PlaneFlyUpOffsetZ, [this] { SetPlaneMovingIn(); });
        return MoveTruckPlaneByY(deltaTime, fight.FlyUpDuration, fight.MovingUpCruve);
    case PlaneMovingIn:
        return MoveTruckPlaneByZ(deltaTime, fight.ClosingIn, fight.MovingInCurve,
                                 fight.PlaneInPositionOffsetZ + fight.PlaneFlyUpOffsetZ,
                                 [this] { CurrentState = InPosition; });
    case Unactive: return;
    }
    throw Engine::NotSupportedError("{}: no move for state {}", Tag, static_cast<int>(CurrentState));
}

void TruckPlane::MoveTruckPlaneByZ(float deltaTime, float totalDuration, const Engine::Curve& curve, float offset,
                                   const std::function<void()>& onFinish) {
    // The curve gives the share of the way between the final offset and `offset`: 1 is at
    // `offset`, 0 at the final place. Halfway through the default drive-out of a truck, z is 15 +
    // 135 * 0.5 = 82.5 ahead of the runner.
    MovingTimerZ += deltaTime;
    const float t = Math::Clamp01(MovingTimerZ / totalDuration);
    Engine::Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const float z = PlayerZ() + FinalOffsetZ() + std::abs(FinalOffsetZ() - offset) * curve.Evaluate(t);
    transform.SetPosition({position.x, position.y, z});
    // Comes last, because the callback may change the state, the timer and the final offset that
    // this step used.
    if (t >= 1) onFinish();
}

void TruckPlane::MoveTruckPlaneByY(float deltaTime, float duration, const Engine::Curve& curve) {
    MovingTimerY += deltaTime;
    // The height is absolute and ends at the jetpack's height when the curve reaches 1.
    const float y = curve.Evaluate(Math::Clamp01(MovingTimerY / duration)) *
                    GameController->CharacterBoostController->JetPackHeight;
    Engine::Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    transform.SetPosition({position.x, y, position.z});
}

void TruckPlane::SetTruckInPosition() {
    // Set before the trigger, so that the door's event finds its handler.
    TruckPlaneAnimationController->OnTruckDoorOpened = [this] { OnTruckDoorOpened(); };
    TruckPlaneAnimationController->TriggerGroundStart();
    for (TruckPlaneHatch* hatch : Hatches()) hatch->HatchStart();
    CurrentState = TruckPlaneState::InPosition;
}

void TruckPlane::OnTruckDoorOpened() {
    RobberController->StartTruckAnimation();
    IsBackDoorOpened = true;
}

void TruckPlane::TransformIntoPlane() {
    TransformIntoPlaneAnimation();
    // Both timers start together and run for the same duration, so distance and height finish in
    // the same frame.
    MovingTimerZ = MovingTimerY = 0;
    for (TruckPlaneLight* light : Lights()) light->ResetLight();
    CurrentState = TruckPlaneState::FlyingUp;
    AudioEventTruckEngineLoop.Stop();
    AudioEventPlaneEngineLoop.Play();
}

void TruckPlane::SetPlaneMovingIn() {
    MovingTimerZ = 0;
    FlyingUpEnded = true;
    CurrentState = TruckPlaneState::PlaneMovingIn;
}

void TruckPlane::DestroyPlane() {
    // In this state the plane keeps its distance to the runner while the animation plays. The
    // handlers are set before the trigger: one lets the robber jump, the other despawns the
    // vehicle at the crash.
    CurrentState = TruckPlaneState::FlyAwayAndCrash;
    TruckPlaneAnimationController->OnRaccoonEject = [this] { RobberController->JumpOffTruckWithParachute(); };
    TruckPlaneAnimationController->OnPlaneCrashed = [this] { Despawn(); };
    TransformIntoPlaneAnimation();
    AudioEventPlaneEngineLoop.Stop();
}

void TruckPlane::CloseDoorAndStartMovingOut() {
    // Works for a truck or a plane that has settled. A second call finds ClosingDoor and does
    // nothing, so the delay is not started again.
    if (CurrentState != TruckPlaneState::InPosition) return;
    TruckPlaneAnimationController->TriggerFail();
    for (TruckPlaneHatch* hatch : Hatches()) hatch->HideHatch();
    CurrentState = TruckPlaneState::ClosingDoor;
    StartMovingOutTimer.Start(BossFightController->MoveOutAfterFailDelay);
    AudioEventTruckEngineLoop.Stop();
}

void TruckPlane::StartMovingOut() {
    // The timer still holds the time of the last move. With 5 seconds left over from the drive-in
    // and a drive-out of 5, the vehicle would otherwise be at its end in the first frame.
    MovingTimerZ = 0;
    CurrentState = TruckPlaneState::MovingOut;
}

void TruckPlane::FinishMovingOut() {
    RobberController->PositionOnGroundAndRunAway();
    Despawn();
}

void TruckPlane::PayToContinue() {
    // The delay starts over in full, so after a continue the vehicle waits the whole
    // MoveOutAfterFailDelay again.
    if (CurrentState == TruckPlaneState::ClosingDoor)
        StartMovingOutTimer.Start(BossFightController->MoveOutAfterFailDelay);
}

// The common end of driving off, crashing and ending the run. It can be called again on a hidden
// vehicle, which happens when the run ends after the fight.
void TruckPlane::Despawn() {
    for (Audio::AudioEventObject* loop : {&AudioEventTruckEngineLoop, &AudioEventPlaneEngineLoop}) {
        if (loop->IsPlaying()) loop->Stop();
    }
    SetVisibility(false);
    CurrentState = TruckPlaneState::Unactive;
    TruckPlaneAnimationController->OnTruckDoorOpened = nullptr;
    TruckPlaneAnimationController->OnPlaneCrashed = nullptr;
    TruckPlaneAnimationController->OnRaccoonEject = nullptr;
}

void TruckPlane::ResetOnRunEnd() {
    // Done at the end of a run even if the robber never rode along; he is then just moved to the
    // vehicle's position with his bag shown.
    DetachRobber();
    Despawn();
    TruckPlaneAnimationController->ResetTriggers();
    for (TruckPlaneHatch* hatch : Hatches()) hatch->ResetTriggers();
    StartMovingOutTimer.Reset();
}

void TruckPlane::OnGroundBombHit() {
    TruckPlaneAnimationController->TriggerGroundHit();
}

void TruckPlane::OnAirBombHit() {
    TruckPlaneAnimationController->TriggerAirHit();
}

void TruckPlane::TransformIntoPlaneAnimation() {
    // The same trigger serves twice: when the truck becomes a plane and when the plane is
    // destroyed.
    TruckPlaneAnimationController->TriggerWin();
}

void TruckPlane::AttachRobber() {
    Engine::Transform& robber = RobberController->GetTransform();
    // Position and rotation are cleared relative to the joint, so the robber sits exactly on it
    // and follows its animation.
    robber.SetParent(RobberJoint, Engine::Keep::Local);
    robber.SetLocalPosition(Math::Zero);
    robber.SetLocalRotation(Math::Identity);
    RobberController->SetMoneyBagVisibility(false);
}

void TruckPlane::DetachRobber() {
    Engine::Transform& robber = RobberController->GetTransform();
    // The old parent is restored before the position is set, so that the change of parent cannot
    // affect where he ends up: at the vehicle's own origin, not at the joint.
    robber.SetParent(OriginalRobberParent, Engine::Keep::World);
    RobberController->SetMoneyBagVisibility(true);
    robber.SetPosition(GetTransform().Position());
}

} // namespace Korvalen::Brisklane
