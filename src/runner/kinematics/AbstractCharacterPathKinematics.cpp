/*
 * Carries the runner along his lane and keeps the state that each movement step builds on. A step
 * turns speed into path distance, updates the sideways offset, advances along the path at that
 * offset, and then works out heights. Lane changes are a progress from 0 to 1 that grows with
 * distance, so a runner who stands still does not finish one. Move requests are filtered before
 * they enter the queue, with stricter rules in deterministic mode. `Reset` prepares the state for
 * a run, and `StartRun` binds the character whose model is moved.
 */
#include "runner/kinematics/AbstractCharacterPathKinematics.h"

#include "character/model/CharacterInstance.h"
#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/GameController.h"
#include "runner/GamePhysicsController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/placeables/projectiles/ProjectileController.h"
#include "runner/world/bossfight/BossFightController.h"

namespace Korvalen::Brisklane {

namespace {

// Segments no longer than this count as points, which keeps `AdvanceAlong` from dividing by zero.
constexpr float TinyLength = 0.00001f;
/// In units a second.
constexpr float ClipOffsetDecay = 10;

bool IsSideways(MoveActions move) {
    return move == MoveActions::Left || move == MoveActions::Right;
}

} // namespace

DESCRIBE_ENUM(MoveActions, None, Left, Right, Jump, Down, SpeedChange, Crash, Overdrive);
DESCRIBE_ENUM(CrashMode, Normal, Small, Side, Fall, Large, OutOfBreath, FallLava);

// Lists tuning values and scene references, not run state. `GameController` is the one marked
// required, and the methods here use it without a null check.
DESCRIBE(AbstractCharacterPathKinematics, Engine::Component) {
    FIELD(JumpTime);
    FIELD(JumpHeight);
    FIELD(SlamDownSpeed);
    FIELD(DuckTimeout);
    FIELD(WobbleTimeout);
    FIELD(LaneJumpSpeed);
    FIELD(JetPackLaneJumpSpeed);
    FIELD(SlippingLaneJumpSpeed);
    FIELD(CorkscrewJumpSpeed);
    FIELD(SmoothFactorBase);
    FIELD(TunnelTransitionDepth);
    FIELD(SubwayBlendSpeed);
    FIELD(ACSubwayMovementDescend);
    FIELD(ACSubwayMovementAscend);
    REQUIRED(GameController);
    FIELD(GamePhysicsController);
    FIELD(CharacterBoostController);
    FIELD(ProjectileController);
    FIELD(Camera);
}

void AbstractCharacterPathKinematics::TellMissionsOfLane() const {
    GameController->ForEachMission([this](BaseMissionController& mission) { mission.ChangedLane(CurrentLane); });
}

void AbstractCharacterPathKinematics::StartRun(const Ref<CharacterInstance>& characterInstance, Vector3, IntroType) {
    // The missions are told lane 1 outright; `CurrentLane` is not consulted.
    GameController->ForEachMission([](BaseMissionController& mission) { mission.ChangedLane(1); });
    MainCharacterAnimationController = characterInstance->MainCharacterAnimationController;
    ActiveCharacterData = characterInstance->CharacterData;

    Event<>& introEnd = characterInstance->CharacterAnimationEvents->OnIntroEnd;
    // Removing first keeps `OnIntroEnd` from running twice when the same character starts another
    // run.
    introEnd.RemoveAll(this);
    introEnd.Add(this, &AbstractCharacterPathKinematics::OnIntroEnd);
}

// With an intro, `CanMove` stays false until `OnIntroEnd` sets it.
void AbstractCharacterPathKinematics::Reset(Vector3 position, IntroType introType, JumpMode jumpMode) {
    CurrentJumpMode = jumpMode;
    IsOnGround = jumpMode == JumpMode::Normal;
    CanMove = introType == IntroType::None;
    GameOver = FallenDown = IsNearGround = IsFalling = IsAirDropActive = false;
    DescendIntoSubway = AscendFromSubway = BlendIntoSubway = false;

    InitialZOffset = position.z;
    // Previous and current positions start equal, so the first step sees no jump from where the
    // last run ended.
    WorldSpacePosition = PreviousWorldSpacePosition = GroundWorldSpacePosition = position;
    CurrentLanePosition = TargetLanePosition = position;
    WorldspaceRotation = Math::Identity;
    ObstacleHeightAdjustment = CollisionClipOffset = Math::Zero;
    GroundNormal = Math::Up;
    // A progress of 1 means that no lane change is left to finish.
    PreviousLaneOffsetProgress = LaneOffsetProgress = 1;
    GravityAcceleration = 0;

    ResetRunnerPathGroundContactKind();
    ResetDeterministicBlockZMovementLattice();
    ResetWobble();
    ResetJump();
    // Set after `ResetJump`, so that a run begun in the jetpack starts in flight at full height
    // whatever the reset leaves behind.
    if (IsInJetPack()) {
        AnimateJump = true;
        JumpPosition = 1;
    }
    ApplyJumpHeightAndTimeToGravityAndInitialVelocity();
    ResetDuck();
    PlaceGraphics(position);
}

// No character is bound before `StartRun`, so there may be no model to place yet.
void AbstractCharacterPathKinematics::PlaceGraphics(Vector3 position) const {
    if (ActiveCharacterData) ActiveCharacterData->PlayerGraphics->SetPosition(position);
}

// Jetpack flight keeps `AnimateJump` set and is left out here, or it would count as one endless
// animation. The time in which no new duck may start counts as animation too.
bool AbstractCharacterPathKinematics::IsInMoveAnimation() const {
    return (AnimateJump && !IsInJetPack()) || ChangingLane || !CanDuck();
}

bool AbstractCharacterPathKinematics::IsOnAnObstacle() const {
    return !Math::Approximately(ObstacleHeightAdjustment, Math::Zero);
}

// A boss fight overrides the exemptions, so even a runner in the jetpack collides during one.
bool AbstractCharacterPathKinematics::IsCollisionEnabled() const {
    const bool inBossFight = GameController->RunnerStateData->BossFightData.CurrentStage ||
                             GameController->BossFightController->IsPlayerLandingWithJetpack();
    return inBossFight || !(GameController->ModeState().InHeadStart() || IsInJetPack() || IsInFullPipeLoopAnimation ||
                            IsInWaterStream);
}

// `NeverDucked` lies far in the past, so the first duck is free: at time 0 the difference is 1000,
// well over a timeout of 0.3.
bool AbstractCharacterPathKinematics::CanDuck() const {
    return _isDeterministic ? HasDeterministicDuckCooledDown() : GameTime::Time() - DuckStartTime > DuckTimeout;
}

void AbstractCharacterPathKinematics::QueueMoveAction(MoveActions moveAction, bool canQueue) {
    if (CanAcceptMoveAction(moveAction, canQueue)) MoveQueue.Add(moveAction);
}

bool AbstractCharacterPathKinematics::CanAcceptMoveAction(MoveActions moveAction, bool canQueue) const {
    if (!CanQueueMoveAction()) return false;
    const bool isAirSwipe = AnimateJump && IsSideways(moveAction);
    // These refusals come before `canQueue` is looked at, so queueing cannot get around them.
    if (_isDeterministic) {
        if (IsRunnerPathAirSwipeBlocked(moveAction)) return false;
        if (moveAction == MoveActions::Jump && !CanStartRunnerPathDeterministicJumpFromCurrentGround()) return false;
        if (IsRunnerPathBouncyPadSideStepBlocked(moveAction)) return false;
    }
    // Without queueing, a jump in free mode still takes a slam, or a sideways move that differs
    // from the last one: after Left, Right passes and another Left has to wait.
    const bool isSlam = AnimateJump && moveAction == MoveActions::Down;
    return canQueue || isSlam || (isAirSwipe && moveAction != PreviousAcceptedAirSwipeMoveAction) ||
           !IsInMoveAnimation();
}

// The lane offset has to be updated first, because the advance along the path places the runner at
// that offset. Only x and z are then copied; taking y too would replace the runner's height with
// the lane's.
void AbstractCharacterPathKinematics::Move(float deltaTime) {
    const float distance = CurrentSpeed * deltaTime;
    // At speed 2.5, a step of 0.1 s covers 0.25 units, which at a rate of 1 per unit is a quarter
    // of a lane change.
    SetLaneOffset(distance * GetLaneChangeProgressPerPathUnit(), NumberOfChangingLanes);
    MoveToNextIndexOnLane(distance);
    CurrentRotation = CurrentPathRotation;
    CalculateHeightOffsets(distance, deltaTime);

    WorldSpacePosition.x = CurrentLanePosition.x;
    WorldSpacePosition.z = CurrentLanePosition.z;
    WorldspaceRotation = Math::Slerp(WorldspaceRotation, CurrentRotation, SmoothFactorBase * distance / 2);
}

// An infinite limit switches the stretch restriction off, so the anchor does not matter.
void AbstractCharacterPathKinematics::MoveToNextIndexOnLane(float stepDistance) {
    MoveToNextIndexOnLane(stepDistance, Math::Zero, Math::Infinity);
}

// `stepDistance` is both input and output. On true it holds what is left for the next segment; on
// false the whole step was used up here.
bool AbstractCharacterPathKinematics::AdvanceAlong(const LaneSegment& segment, float& stepDistance) {
    const Vector3 acrossStart = Math::Normalized(segment.StartFarEdge - segment.Start);
    const Vector3 acrossEnd = Math::Normalized(segment.EndFarEdge - segment.End);
    const auto pointAt = [&](float offset, float along) {
        return Math::Lerp(segment.Start + acrossStart * offset, segment.End + acrossEnd * offset, along);
    };

    const Vector3 end = pointAt(LaneOffset, 1);
    const Vector3 direction = end - pointAt(LaneOffset, 0);
    const float length = glm::length(direction);
    // Deterministic travel is the way ahead only. Measured to the end point at the new lane offset, a lane change
    // that starts where a segment ends would spend its sideways step out of the travel, so that a runner standing on
    // a segment's end would go less far than one standing on the next one's start, where he equally is.
    const float remaining = _isDeterministic && length > TinyLength
                                ? std::max(0.0f, 1 - AdjacentVertexRelativePosition) * length
                                : glm::distance(end, CurrentLanePosition);
    // In deterministic mode, with length 4 and position 0.5, 2 units remain. A step of 1 moves to
    // 0.75, and a step of 3 stops at 1 with 1 unit left over. A segment without length keeps the
    // previous rotation and up vector.
    if (length > TinyLength) {
        AdjacentVertexRelativePosition += std::min(stepDistance, remaining) / length;
        CurrentPathRotation = Math::FromToRotation(Math::Forward, direction);
        LaneUpVector = Math::Normalized(glm::cross(segment.End - segment.Start, acrossStart));
    }
    const float along = length > TinyLength ? AdjacentVertexRelativePosition : 1;
    CurrentLanePosition = pointAt(LaneOffset, along);
    TargetLanePosition = pointAt(GetLaneOffset(1), along);

    // A step that ends exactly on the segment's end counts as reaching it, and the position starts
    // again at 0.
    if (stepDistance < remaining) return false;
    stepDistance -= remaining;
    AdjacentVertexRelativePosition = 0;
    return true;
}

// Lane centres lie half a width from the edge. With a width of 2 that gives 1 when no change is
// running, 3 for one lane to the right and -1 for one to the left.
float AbstractCharacterPathKinematics::GetLaneOffset(int numOfLanes) const {
    const int lanesToTheRight = !ChangingLane ? 0 : JumpingLeft ? -numOfLanes : numOfLanes;
    return LaneWidth * (0.5f + static_cast<float>(lanesToTheRight));
}

// The order matters when several states hold at once: the jetpack wins over slipping, and slipping
// over the corkscrew.
float AbstractCharacterPathKinematics::GetLaneChangeProgressPerPathUnit() const {
    if (IsInJetPack()) return JetPackLaneJumpSpeed;
    if (IsSlipping) return SlippingLaneJumpSpeed;
    return IsOnCorkscrewRamp ? CorkscrewJumpSpeed : LaneJumpSpeed;
}

// With progress 0.25 and a rate of 0.5 per unit, 0.75 / 0.5 = 1.5 units remain. A rate near zero
// or a finished change gives no value.
std::optional<float> AbstractCharacterPathKinematics::TryGetLaneChangeCompletionPathDistance() const {
    const float rate = GetLaneChangeProgressPerPathUnit();
    const float remaining = 1 - LaneOffsetProgress;
    if (rate <= 0.0001f || remaining < 0.000001f) return std::nullopt;
    return remaining / rate;
}

// `stepDistance` is a share of the lane change, not a length; `Move` has already multiplied by the
// rate.
void AbstractCharacterPathKinematics::SetLaneOffset(float stepDistance, int numOfLanes) {
    PreviousLaneOffsetProgress = LaneOffsetProgress;
    LaneOffsetProgress = Math::Clamp01(LaneOffsetProgress + stepDistance);
    LaneOffset = Math::Lerp(PreviousLaneOffset, GetLaneOffset(numOfLanes), LaneOffsetProgress);
    if (LaneOffsetProgress < 1) return;

    // Runs while `ChangingLane` is still set, so an override can see which change has just ended.
    UpdateChangeLaneMesh();
    // The flag is cleared before the event, so the end is raised once per change and a listener
    // may start the next change without having it undone.
    if (!std::exchange(ChangingLane, false)) return;
    NumberOfChangingLanes = 1;
    OnLaneChangeEnd.Raise();
}

void AbstractCharacterPathKinematics::UpdateChangeLaneMesh() {
    LaneOffset = PreviousLaneOffset = LaneWidth / 2;
}

// `CurrentLane` moves at once and without a range check, so the caller must know that the target
// lane exists.
void AbstractCharacterPathKinematics::StartLaneChange(bool left, int lanes) {
    ChangingLane = true;
    JumpingLeft = left;
    NumberOfChangingLanes = lanes;
    CurrentLane += left ? -lanes : lanes;
    PreviousLaneOffsetProgress = LaneOffsetProgress = 0;
}

// At progress 0.3 the way back is already 0.7 done. With width 2 and a change to the left, the
// offset was 0.4 from the old lane's edge; from the target lane's edge it is 2.4, which is the
// same spot.
void AbstractCharacterPathKinematics::ReverseChangeLane() {
    if (!ChangingLane) return;
    // It becomes a change from the target lane back to the one it came from, already partly done.
    const float progress = 1 - PreviousLaneOffsetProgress;
    // The progress is saved above because `StartLaneChange` sets it to 0.
    UpdateChangeLaneMesh();
    StartLaneChange(!JumpingLeft, 1);
    PreviousLaneOffsetProgress = LaneOffsetProgress = progress;
    SetLaneOffset(CurrentMovementSliceDeltaTime() * CurrentSpeed * AdjacentVertexRelativePosition);
}

// An offset of 0.5 is gone after 0.05 s.
void AbstractCharacterPathKinematics::UpdateCollisionClipOffset(float deltaTime) {
    CollisionClipOffset = Math::MoveTowards(CollisionClipOffset, Math::Zero, ClipOffsetDecay * deltaTime);
}

// Clears the start time that free mode reads and the timers of deterministic mode, so a duck is
// forgotten in both.
void AbstractCharacterPathKinematics::ResetDuck() {
    IsDucking = false;
    DuckStartTime = NeverDucked;
    ResetDeterministicKinematicTimers();
}

void AbstractCharacterPathKinematics::ResetWobble() {
    WobbleTime = 0;
    IsInWobble = false;
}

// True only in the call that ends the wobble: with a timeout of 5, going from 4.9 by 0.2 is capped
// at 5 and returns true, and the next call returns false.
bool AbstractCharacterPathKinematics::AdvanceWobble(float deltaTime, float timeout) {
    if (!IsInWobble) return false;
    WobbleTime = std::min(WobbleTime + deltaTime, timeout);
    IsInWobble = WobbleTime < timeout;
    return !IsInWobble;
}

} // namespace Korvalen::Brisklane
