/*
 * Drives the robber by a single mode, which UpdateMode reads each frame to decide whether lanes, a
 * slide, the truck or the parachute set his place. Calls from the game and its animations switch
 * that mode, and Reset brings position, lanes, props and animation back to a common start. Where
 * something other than the lanes carries him, the probes are put on the road at his place, so that
 * running can go on from there. OnUpdate moves him first and then steps his animation and props.
 */
#include "runner/robber/RobberController.h"

#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "engine/assets/Describe.h"
#include "events/RunnerReskinManager.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/ExtrudeMeshData.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/bossfight/BossFightController.h"
#include "runner/world/bossfight/TruckPlane.h"
#include "services/audio/WorldMusicData.h"

namespace Korvalen::Brisklane {
namespace {

using Action = RobberAnimationController::Action;
using FightAction = RobberAnimationController::FightAction;
using StartAction = RobberAnimationController::StartAction;

constexpr const char* MoneyBagProp = "RobberBagRun";
constexpr float ParachuteLead = 9;

} // namespace

DESCRIBE(RobberController, Engine::Component) {
    FIELD(GameController);
    REQUIRED(RobberAnimationController);
    REQUIRED(CharacterPropsController);
    REQUIRED(RobberMesh);
    FIELD(Truck);
    FIELD(RaccoonFightMusic);
    FIELD(MinimalDistance);
    FIELD(JetPackDistance);
    FIELD(SpeedFactor);
    FIELD(SpeedBlendDistance);
    FIELD(LaneOffsets);
    FIELD(StartLaneIndex);
    FIELD(NormalBlendSpeed);
    FIELD(FightLaneBlendSpeed);
    FIELD(FrontCheckDistance);
    FIELD(GravityConstant);
    FIELD(SmallJumpVelocity);
    FIELD(TopJumpVelocity);
    FIELD(CheckpointBlendSpeed);
    FIELD(CheckpointSpeedDistanceFactor);
    FIELD(CheckpointPreBlendTime);
    FIELD(CoonChaseCheckpointPositionOffset);
    FIELD(RunAwayLength);
    FIELD(ChaseAtADistanceLength);
    FIELD(ChaseDownLength);
    FIELD(FightLength);
    FIELD(SwitchMusicDistance);
    FIELD(RunAwayCharacterDistance);
    FIELD(FightCharacterDistance);
    FIELD(FightFov);
    FIELD(FightFovBlendSpeed);
    METHOD(OnRun);
}

WorldConfig* RobberController::ActiveWorld() const {
    const auto& block = GameController->ActiveLevelBlockBehaviour;
    // While no level block is active, the game's current world stands in.
    return block ? block->WorldConfig : &GameController->CurrentWorld();
}

Vector3 RobberController::PlayerPosition() const {
    return GameController->CharacterPathKinematics->WorldSpacePosition;
}

float RobberController::PlayerSpeed() const {
    return GameController->CharacterPathKinematics->CurrentSpeed;
}

bool RobberController::IsInChaseWorld() const {
    return ActiveWorld() == GameController->UniverseConfig->RacoonChaseWorld;
}

bool RobberController::CanPlaySaveMeTauntAnimation() const {
    return IsInChaseWorld() || ActiveWorld() == GameController->UniverseConfig->BossFightWorld;
}

// Asked every frame. Which reskin is on reads the clock and the events' state, so it is asked only in a world where
// the answer can move the far plane.
bool RobberController::IsInsideCameraFrustrum() const {
    const WorldConfig& world = GameController->CurrentWorld();
    std::optional<float> farPlane = world.CameraFarClipPlaneOfEveryReskin();
    // When one far plane holds for all reskins, neither the stage nor the reskin is looked up.
    if (!farPlane) {
        const int stage = GameController->WorldStreamingController->CurrentStageIndex;
        farPlane = world.GetEnvironmentConfig(RunnerReskinManager::GetCurrentActiveReskin(), stage).CameraFarClipPlane;
    }
    // Measured as his lead over the player, not from the camera itself.
    return Z() - PlayerPosition().z < *farPlane;
}

void RobberController::StartRun(const Ref<CharacterInstance>& character, Vector3 startPosition, IntroType introType,
                                float zOffset) {
    Event<>& onIntroStart = character->CharacterAnimationEvents->OnIntroStart;
    // Removing the handler first keeps a second run with the same character from subscribing
    // twice.
    onIntroStart.Remove(this, &RobberController::OnIntroStart);
    onIntroStart.Add(this, &RobberController::OnIntroStart);
    // Reset may return early in a world without a robber, and then an old intro type must not set
    // off an animation.
    _introType = IntroType::None;
    Reset(startPosition, introType, zOffset);
}

void RobberController::Reset(Vector3 position, IntroType introType, float zOffset, bool resetScale, Mode mode) {
    // In a world without him nothing is touched, not even his mode or whether he is active.
    if (!GameController->CurrentWorld().RobberActive) return;

    const Vector3 start(0, position.y, position.z + zOffset);
    GetTransform().SetPositionAndRotation(start, Math::Identity);
    Owner().SetActive(true);
    CurrentMode = mode;
    CurrentSpeed = 0;
    _introType = introType;
    _musicSwitched = _isClimbingOnTruck = false;

    RobberStopTarget = nullptr;
    _checkpointFromPosition = _checkpointToPosition = Math::Zero;
    _coonChaseInstantBlendToCheckpoint = false;

    // The lanes come first, because ResetLook reads the lane count they set.
    ResetLanes(start);
    ResetLook(resetScale);
}

void RobberController::ResetLanes(Vector3 start) {
    const WorldConfig& world = *ActiveWorld();
    _laneCount = world.NumberOfLanes;
    _laneBlendSpeed = NormalBlendSpeed;
    ActiveLaneIndex = TargetLaneIndex = StartLaneIndex;
    // Each probe starts beside the middle by a share of the road mesh's width: an offset of 0.25
    // on a mesh 8 wide puts it 2 to the right.
    for (int lane = 0; lane < Lanes; ++lane)
        _lanePaths[lane].Initialize(start +
                                    Math::Right * (world.ExtrudeMeshData->ExtrudeMeshWidth * LaneOffsets.at(lane)));
}

void RobberController::ResetLook(bool resetScale) {
    CharacterPropsController->Reset(TransportType::None);
    // SetMoneyBagVisibility ignores a value it already has. The props were just reset, so the flag
    // must be cleared for the bag to be played again.
    _moneyBagVisible = false;
    SetMoneyBagVisibility(true);

    // What his machine was last told belongs to where he was before.
    RobberAnimationController->AnimationStateMachine->Reset();
    if (resetScale) RobberAnimationController->OnReset();
    RobberAnimationController->SetAnimationIntroIndex(_laneCount == 1 ? 1 : 0);
    RobberAnimationController->IsPlayingOpenHatchAnimation = false;
    // Without an intro he starts at once. A short intro starts from OnIntroStart instead.
    if (_introType == IntroType::None) RobberAnimationController->SetAnimationStartAction(StartAction::Direct);
}

void RobberController::OnIntroStart() {
    if (_introType == IntroType::Short) RobberAnimationController->SetAnimationStartAction(StartAction::Intro);
}

void RobberController::OnRun() {
    // In the chase world the chase sets his mode, and free running must not replace it.
    if (!IsInChaseWorld()) CurrentMode = Mode::Moving;
}

void RobberController::Stop() {
    // The list points at placeables that may not outlive this run.
    _nearCollidableObjects.Clear();
    CurrentMode = Mode::None;
    RobberStopTarget = nullptr;
    Owner().SetActive(false);
}

// Shifts him together with all the places he has stored. A point left behind would send him back
// to where the world used to be, or end a chase phase at the wrong time.
void RobberController::Offset(Vector3 offset) {
    for (LanePath& lane : _lanePaths) lane.Offset(offset);
    GetTransform().SetPosition(GetTransform().Position() + offset);
    for (Vector3* point : {&_checkpointFromPosition, &_checkpointToPosition, &_laneBlendPosition}) *point += offset;
    for (float* z : {&_runAwayEndPosition, &_chaseAtADistancePosition, &_catchUpPosition, &_fightEndPosition})
        *z += offset.z;
}

void RobberController::SwitchToSideWorld(const WorldConfig* sideWorld) {
    _coonChaseInstantBlendToCheckpoint = sideWorld && sideWorld == GameController->UniverseConfig->RacoonChaseWorld;
    // Stop points are picked up only while he runs freely, so the instant blend needs this mode.
    if (_coonChaseInstantBlendToCheckpoint) CurrentMode = Mode::Moving;
}

void RobberController::OnUpdate(float deltaTime) {
    if (!IsActiveAndEnabled()) return;

    UpdateMode(deltaTime);
    // Hiding touches only the mesh. He goes on moving and animating, so he is in the right place
    // when he shows again.
    RobberMesh->SetActive(!_isClimbingOnTruck && IsInsideCameraFrustrum());
    RobberAnimationController->OnUpdate(deltaTime);
    CharacterPropsController->OnUpdate(deltaTime);
}

void RobberController::UpdateMode(float deltaTime) {
    switch (CurrentMode) {
    case Mode::None:
    case Mode::Intro: break;
    case Mode::Moving:
        UpdateFreeSpeed();
        UpdateMovement(deltaTime);
        break;
    case Mode::BlendBackToTrigger: UpdateSlide(deltaTime); break;
    case Mode::Wait: UpdateWait(); break;
    case Mode::ChaseStart:
    case Mode::ChaseAtADistance:
    case Mode::CatchUp:
    case Mode::Fight:
        // The chase sets the speed that the movement step then uses, so it must come first.
        UpdateChase();
        UpdateMovement(deltaTime);
        UpdateChaseMusic();
        break;
    case Mode::OnTruck:
        // The truck carries him, so only the probes need a place on the road, and his own offset
        // from his parent is held at zero.
        PutLanesOnRoad(Truck->GetTransform().Position().z);
        GetTransform().SetLocalPosition(Math::Zero);
        GetTransform().SetLocalRotation(Math::Identity);
        break;
    case Mode::OnParachute: UpdateParachute(); break;
    }
}

void RobberController::UpdateFreeSpeed() {
    const float lead = GameController->CharacterPathKinematics->IsInJetPack() ? JetPackDistance : MinimalDistance;
    const float shortfall = PlayerPosition().z + lead - Z();
    // With a lead of 30, the player at 100 and him at 120, he is 10 short. At speed 10, a factor
    // of 1.5 and a blend distance of 20 he runs halfway between 10 and 15, at 12.5. When he is too
    // far ahead, the factor slows him instead.
    const float extreme = shortfall > 0 ? PlayerSpeed() * SpeedFactor : PlayerSpeed() / SpeedFactor;
    CurrentSpeed = Math::Lerp(PlayerSpeed(), extreme, std::abs(shortfall) / SpeedBlendDistance);
}

void RobberController::UpdateSlide(float deltaTime) {
    // The slide takes one second divided by the blend speed, however far away the stop is.
    _currentCheckpointBlend += CheckpointBlendSpeed * deltaTime;
    GetTransform().SetPosition(Math::Lerp(_checkpointFromPosition, _checkpointToPosition, _currentCheckpointBlend));
    if (_currentCheckpointBlend < 1) return;

    CurrentMode = Mode::Wait;
    RobberAnimationController->SetAnimationAction(Action::Wait);
}

void RobberController::UpdateWait() {
    // The faster the player comes, the earlier he leaves: at speed 10 and a factor of 2 he starts
    // once the lead falls below 20.
    if (Z() - PlayerPosition().z >= PlayerSpeed() * CheckpointSpeedDistanceFactor) return;

    // He stands still through the start animation until OnRun sets him moving.
    CurrentMode = Mode::None;
    RobberAnimationController->SetAnimationAction(Action::Start);
}

void RobberController::UpdateParachute() {
    const Vector3 player = PlayerPosition();
    const bool hasLanded = GameController->CharacterPathKinematics->IsNearGround;
    // Repeated each frame, so that on landing the probes are already level with him and he can run
    // on without a jump.
    PutLanesOnRoad(player.z + ParachuteLead);
    RobberAnimationController->SetAnimationInAir(!hasLanded);
    if (hasLanded) CurrentMode = Mode::Moving;

    // He shares the player's height and keeps a fixed lead, so both come down together.
    GetTransform().SetPosition({GetTransform().Position().x, player.y, player.z + ParachuteLead});
    GetTransform().SetLocalRotation(Math::Identity);
}

void RobberController::PutLanesOnRoad(float z) {
    for (LanePath& lane : _lanePaths) lane.PutOnRoad(z);
    // Setting both indices also drops a lane change under way.
    ActiveLaneIndex = TargetLaneIndex = CentreLane;
}

void RobberController::OnCrash() {
    if (!CanPlaySaveMeTauntAnimation()) return;
    // The interrupted mode is remembered, so that PayToContinue can resume the chase at the same
    // phase.
    _saveMeMode = std::exchange(CurrentMode, Mode::Wait);
    TriggerFightAction(FightAction::SaveMeTaunt);
}

void RobberController::PayToContinue() {
    // He restarts at his own z with his size unchanged. Reset leaves the chase limits alone, so
    // they still hold for the resumed mode.
    if (IsInChaseWorld()) Reset({0, 0, Z()}, IntroType::None, 0, false, _saveMeMode);
}

void RobberController::ClimbOnTruck() {
    CurrentMode = Mode::OnTruck;
    // Hides his mesh until StartTruckAnimation clears the flag.
    _isClimbingOnTruck = true;
    GameController->BossFightController->TruckPlane->AttachRobber();
}

void RobberController::StartTruckAnimation() {
    _isClimbingOnTruck = false;
    RobberAnimationController->SetAnimationAction(Action::TruckStart);
}

void RobberController::StartTruckIdleAnimation() {
    CurrentMode = Mode::OnTruck;
    RobberAnimationController->SetAnimationAction(Action::TruckIdle);
}

void RobberController::TriggerTruckHitAnimation() {
    RobberAnimationController->SetAnimationAction(Action::TruckHit);
}

void RobberController::TriggerTruckOpenHatchAnimation() {
    // Triggering again during the animation would start it over. The flag is set from an animation
    // event.
    if (!RobberAnimationController->IsPlayingOpenHatchAnimation)
        RobberAnimationController->SetAnimationAction(Action::TruckOpenHatch);
}

void RobberController::PositionOnGroundAndRunAway() {
    // He is detached first, so that the truck no longer carries him when he is put on the road.
    GameController->BossFightController->TruckPlane->DetachRobber();
    // A plane that flew off leaves him high in the air: he comes down on the road beneath it.
    Vector3 position = GetTransform().Position();
    position.y = 0;
    GetTransform().SetPosition(position);
    PutLanesOnRoad(position.z);
    CurrentMode = Mode::None;
    RobberAnimationController->SetAnimationStartAction(StartAction::Direct);
}

void RobberController::JumpOffTruckWithParachute() {
    // After a game over he stays on the truck.
    if (GameController->CharacterPathKinematics->GameOver) return;

    GameController->BossFightController->TruckPlane->DetachRobber();
    CurrentMode = Mode::OnParachute;
    RobberAnimationController->SetAnimationAction(Action::Parachute);
}

void RobberController::SetMoneyBagVisibility(bool visible) {
    // Acts only on a change, so repeated calls do not restart the prop.
    if (std::exchange(_moneyBagVisible, visible) == visible) return;
    if (visible) {
        CharacterPropsController->PlayProp(MoneyBagProp);
    } else {
        CharacterPropsController->StopProp(MoneyBagProp);
    }
}

} // namespace Korvalen::Brisklane
