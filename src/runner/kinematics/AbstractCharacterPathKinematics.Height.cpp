/*
 * Moves the runner vertically: jumps, slams, free fall, jetpack flight, subway slopes and a
 * parachute drop at constant speed. CalculateHeightOffsets picks one mode per call; jumps and
 * flight write JumpVector, the subway writes ObstacleHeightAdjustment. Jump starts a jump, later
 * steps advance JumpPosition by a deterministic arc or by integration, and LandIfDue ends it
 * through ResetJump. JumpPosition is shared by two modes: a height during a jump, a progress from
 * 0 to 1 during jetpack flight. The air drop and the run end bypass this and write the positions
 * directly.
 */
#include "runner/kinematics/AbstractCharacterPathKinematics.h"

#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "runner/GameController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/camera/CameraFollowPlayer.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float TinyTime = 0.000001f;
constexpr float MinAirDropSpeed = 0.01f;
/// A runner nearer than this to a subway's mouth needs no blending onto it.
constexpr float SubwaySnapDistance = 0.01f;
/// The gold in the sky goes when the descent has come down to this share of the flying height.
constexpr float SkyDespawnHeight = 0.5f;
/// In no lane, so that nothing counts as jumped over.
constexpr int FlownLaneIndex = -1000;

} // namespace

// JumpTime is the time to the top, not the whole flight, and must not be zero. With JumpHeight 2
// and JumpTime 0.5 the speed is 8 and Gravity is -16, so after 0.5 s the speed is 0 and the height
// is 8 * 0.5 - 16 * 0.25 / 2 = 2.
void AbstractCharacterPathKinematics::ApplyJumpHeightAndTimeToGravityAndInitialVelocity() {
    InitialJumpSpeed = 2 * JumpHeight / JumpTime;
    Gravity = -InitialJumpSpeed / JumpTime;
}

void AbstractCharacterPathKinematics::ClearArcs(std::string_view reason) {
    ClearDeterministicJumpArc(reason);
    ClearRunnerPathDeterministicFallArc(reason);
}

// JumpSpeed and JumpPosition have to be set before StartDeterministicJumpArc, which is handed
// nothing but a label. During jetpack flight no jump starts, as it would overwrite the flight
// progress held in JumpPosition.
void AbstractCharacterPathKinematics::Jump(float jumpSpeed, bool triggerAnimation, bool resetJumpPosition) {
    if (IsInJetPack()) return ClearArcs("jetpackJump");

    ClearRunnerPathDeterministicFallArc("jump");
    AnimateJump = true;
    JumpedOfAnObstacle = IsOnAnObstacle();
    JumpFromLaneIndex = CurrentLane;
    JumpSpeed = jumpSpeed;
    JumpPosition = resetJumpPosition ? 0 : glm::length(ObstacleHeightAdjustment);
    LastJumpHeight = 0;

    SetRunnerPathJumpRegime(_isDeterministic ? std::optional(jumpSpeed) : std::nullopt);
    if (_isDeterministic)
        StartDeterministicJumpArc("jump");
    else
        ClearDeterministicJumpArc("nonDeterministicJump");
    if (triggerAnimation)
        MainCharacterAnimationController->SetAnimationAction(MainCharacterAnimationController::Action::Jump);
}

// Passing null forgets whichever pad launched last, so after a landing the same pad can launch
// again. LastJumpHeight is left alone and stays readable until the next Jump.
void AbstractCharacterPathKinematics::ResetJump() {
    ClearArcs("resetJump");
    ClearRunnerPathBouncyPadLaunchMemory(nullptr);
    SetRunnerPathJumpRegime(std::nullopt);
    JumpPosition = JumpSpeed = 0;
    AnimateJump = JumpedOfAnObstacle = FollowCameraDuringJump = false;
    PreviousAcceptedAirSwipeMoveAction = MoveActions::None;
}

void AbstractCharacterPathKinematics::SlamDown() {
    ClearRunnerPathDeterministicFallArc("slamDown");
    // Takes the faster way down: with SlamDownSpeed 20, a speed of 5 becomes -20 while -30 stays
    // -30. The sign of SlamDownSpeed does not matter.
    JumpSpeed = std::min(JumpSpeed, -std::abs(SlamDownSpeed));
    if (_isDeterministic) StartDeterministicJumpArc("slamDown");
}

// GravityAcceleration holds the current vertical speed, and the position must use it before it is
// raised. Adding half the step's gain makes the result independent of the step size: with a
// constant of -10, one step of 0.1 s from rest and two of 0.05 s both fall 0.05.
void AbstractCharacterPathKinematics::ApplyRegularFreeFallGravity(float deltaTime) {
    WorldSpacePosition.y += (GravityAcceleration + GravityConstant * deltaTime / 2) * deltaTime;
    GravityAcceleration += GravityConstant * deltaTime;
}

// Solves JumpPosition + JumpSpeed * t + Gravity * t² / 2 = 0 for the earliest time still ahead.
// Without noticeable gravity this is a straight line, handled first to avoid dividing by zero.
std::optional<float> AbstractCharacterPathKinematics::TryGetJumpOffsetLandingTime() const {
    if (JumpPosition <= 0 && JumpSpeed <= 0) return std::nullopt;
    const auto ifAhead = [](float time) { return time > TinyTime ? std::optional(time) : std::nullopt; };
    if (std::abs(Gravity / 2) <= TinyTime)
        return std::abs(JumpSpeed) > TinyTime ? ifAhead(-JumpPosition / JumpSpeed) : std::nullopt;

    const float discriminant = JumpSpeed * JumpSpeed - 2 * Gravity * JumpPosition;
    if (discriminant < 0) return std::nullopt;
    const float apex = -JumpSpeed / Gravity;
    const float spread = std::sqrt(discriminant) / std::abs(Gravity);
    // The earlier root is often the take-off itself. At position 0, speed 8 and gravity -16, apex
    // and spread are both 0.5, so the roots are 0 and 1 and the answer is 1.
    return ifAhead(apex - spread > TinyTime ? apex - spread : apex + spread);
}

// The order of the tests is the priority: subway, water, jetpack, jump. The first three drop any
// stored arc, so it cannot resume with outdated values afterwards. The subway advances by
// distance, flight and jump by time.
void AbstractCharacterPathKinematics::CalculateHeightOffsets(float step, float deltaTime) {
    if (IsInSubway()) {
        ClearArcs("subway");
        CalculateSubwayPosition(step);
    } else if (IsInWaterStream) {
        ClearArcs("waterStream");
    } else if (IsInJetPack()) {
        ClearArcs("jetpack");
        CalculateJetPackPosition(deltaTime, LaneUpVector);
    } else {
        CalculateJumpPosition(deltaTime, LaneUpVector);
    }
}

void AbstractCharacterPathKinematics::CalculateJumpPosition(float deltaTime, Vector3 upVector) {
    if (AnimateJump) {
        if (!TryUpdateDeterministicJumpArcPosition()) {
            JumpPosition += (JumpSpeed + Gravity * deltaTime / 2) * deltaTime;
            JumpSpeed += Gravity * deltaTime;
        }
        // A step of no length must not land: a jump just started at position 0 would end before it
        // rose. After a landing JumpPosition is 0, so JumpVector below becomes zero too.
        if (deltaTime > 0) LandIfDue();
        LastJumpHeight = std::max(LastJumpHeight, JumpPosition);
    }
    JumpVector = upVector * JumpPosition;
}

void AbstractCharacterPathKinematics::LandIfDue() {
    const auto groundY = _isDeterministic    ? TryGetRunnerPathDeterministicCurrentJumpSupportLanding()
                         : JumpPosition <= 0 ? std::optional(0.0f)
                                             : std::nullopt;
    if (!groundY) return;

    // The jump has covered this step's way down, so the runner must not be left hanging above the ground.
    WorldSpacePosition.y = *groundY;
    if (_isDeterministic) {
        GroundWorldSpacePosition = {WorldSpacePosition.x, *groundY, CurrentLanePosition.z};
        IsOnGround = IsNearGround = true;
        IsFalling = false;
        GravityAcceleration = 0;
    }
    // Runs before ResetJump, while the state of the jump, such as JumpedOfAnObstacle and the last
    // launch pad, is still in place.
    EvaluateActiveObjectsOnLand(JumpFromLaneIndex, false);
    ResetJump();
}

// JumpPosition is a share of the flight here, not a height: with a JetPackFlyUpTime of 2, a step
// of 0.5 s adds 0.25. SmoothStep turns that share into a height.
void AbstractCharacterPathKinematics::CalculateJetPackPosition(float deltaTime, Vector3 upVector) {
    const auto& boosts = *CharacterBoostController;
    if (AnimateFlyUp && JumpPosition < 1) {
        AnimateJump = true;
        JumpPosition = std::min(JumpPosition + deltaTime / boosts.JetPackFlyUpTime, 1.0f);
    } else if (!AnimateFlyUp && JumpPosition > 0) {
        JumpPosition -= deltaTime / boosts.JetPackFlyDownTime;
        if (JumpPosition < SkyDespawnHeight) GameController->DespawnJetPackLevels();
        if (JumpPosition <= 0 || IsNearGround) EndJetPackFlight();
    }
    JumpVector = upVector * Math::SmoothStep(0, boosts.JetPackHeight, JumpPosition);
}

void AbstractCharacterPathKinematics::EndJetPackFlight() {
    // Needed although the descent already despawns below SkyDespawnHeight: ground coming near at a
    // progress of 0.7 ends the flight before that threshold is reached.
    GameController->DespawnJetPackLevels();
    CurrentJumpMode = JumpMode::Normal;
    ResetMissionLogicFromCurrentPosition();
    JumpFromLaneIndex = FlownLaneIndex;
    CharacterBoostController->OnJetPackEnd(false);
    ResetJump();
}

// The length must not be zero, since CalculateSubwayPosition divides by it. PrepareForSubwayAscend
// keeps it and only restarts the distance.
void AbstractCharacterPathKinematics::PrepareForSubwayDescend(float length, Vector3 subwayPosition) {
    DescendIntoSubway = true;
    AscendFromSubway = false;
    _tunnelLength = length;
    _tunnelDistanceDone = 0;
    Camera->SetCameraTransition(CameraFollowMode::TransitionDown, 1);
    if (IsInJetPack()) {
        CurrentJumpMode = JumpMode::Normal;
        CharacterBoostController->OnJetPackEnd(false);
        GameController->EndJetPack();
    }
    if (ChangingLane) SetLaneOffset(1);

    CurrentLanePosition = subwayPosition;
    BlendIntoSubway = glm::distance(WorldSpacePosition, subwayPosition) > SubwaySnapDistance;
    SubwayBlend = 0;
    GameController->ClearPlaceablesForUpdateExceptCheckpointsAndSubway();
    OnSubwayStart();
}

void AbstractCharacterPathKinematics::PrepareForSubwayAscend() {
    DescendIntoSubway = false;
    AscendFromSubway = true;
    _tunnelDistanceDone = 0;
    Camera->SetCameraTransition(CameraFollowMode::TransitionUp, 1);
    OnFxSubwayAscendStartEvent.Raise();
}

// The ascent curve is read backwards: 10 units into a tunnel of 40, the descent is evaluated at
// 0.25 and the ascent at 0.75. Only the ascent ends at a share of 1; a descent goes on until
// PrepareForSubwayAscend is called.
void AbstractCharacterPathKinematics::CalculateSubwayPosition(float step) {
    _tunnelDistanceDone += step;
    const float done = _tunnelDistanceDone / _tunnelLength;
    const float depth =
        DescendIntoSubway ? ACSubwayMovementDescend.Evaluate(done) : ACSubwayMovementAscend.Evaluate(1 - done);
    ObstacleHeightAdjustment = {0, -depth * TunnelTransitionDepth, 0};
    if (!AscendFromSubway || done < 1) return;

    AscendFromSubway = false;
    OnSubwayEnd();
    ResetJump();
}

void AbstractCharacterPathKinematics::EnterTunnel(float maxCameraHeight) {
    if (InATunnel || IsInJetPack()) return;
    InATunnel = true;
    Camera->SetMaxCameraHeight(maxCameraHeight);
}

void AbstractCharacterPathKinematics::ExitTunnel() {
    // Touches the camera only if EnterTunnel was accepted, so an exit after an entry ignored in
    // flight does nothing.
    if (std::exchange(InATunnel, false)) Camera->SetMaxCameraHeight(-1);
}

// The height at the time of the call becomes the landing height, so it is stored before
// HoldAtHeight lifts the runner.
void AbstractCharacterPathKinematics::BeginAirDrop(float heightOffset, float fallSpeed,
                                                   const std::string& parachuteOutroTrigger) {
    CanMove = IsOnGround = IsNearGround = false;
    IsAirDropActive = IsFalling = true;
    SetRunnerPathJumpRegime(std::nullopt);
    ResetDeterministicBlockZMovementLattice();
    _airDropGroundY = WorldSpacePosition.y;
    // A zero or negative speed would never bring the runner down, and UpdateAirDrop would go on
    // returning true.
    _airDropFallSpeed = std::max(fallSpeed, MinAirDropSpeed);
    PlayProp(parachuteOutroTrigger);
    HoldAtHeight(_airDropGroundY + heightOffset, _airDropGroundY);
    PlaceGraphics(WorldSpacePosition);
}

// Returns true while the drop goes on, and false both on the landing step and when no drop is
// active.
bool AbstractCharacterPathKinematics::UpdateAirDrop(float deltaTime) {
    if (!IsAirDropActive) return false;
    const float height = Math::MoveTowards(WorldSpacePosition.y, _airDropGroundY, _airDropFallSpeed * deltaTime);
    HoldAtHeight(height, _airDropGroundY);
    PlaceGraphics(WorldSpacePosition);
    if (!Math::Approximately(height, _airDropGroundY)) return true;

    IsAirDropActive = IsFalling = false;
    IsOnGround = IsNearGround = true;
    PlayProp("ParachuteLand");
    return false;
}

void AbstractCharacterPathKinematics::ForceGroundedForRunEnd(float groundY) {
    ResetJump();
    CurrentJumpMode = JumpMode::Normal;
    AnimateFlyUp = IsAirDropActive = IsFalling = false;
    DescendIntoSubway = AscendFromSubway = BlendIntoSubway = false;
    IsOnGround = IsNearGround = GroundWorldSpaceIsRoad = true;
    JumpVector = ObstacleHeightAdjustment = Math::Zero;
    GravityAcceleration = 0;
    GroundNormal = Math::Up;
    HoldAtHeight(groundY, groundY);
}

// Setting the previous position equal to the current one leaves no movement between them, so the
// jump in height is not seen as travel.
void AbstractCharacterPathKinematics::HoldAtHeight(float height, float groundY) {
    WorldSpacePosition.y = CurrentLanePosition.y = TargetLanePosition.y = height;
    PreviousWorldSpacePosition = WorldSpacePosition;
    GroundWorldSpacePosition = {WorldSpacePosition.x, groundY, WorldSpacePosition.z};
    CollisionClipOffset = Math::Zero;
}

void AbstractCharacterPathKinematics::PlayProp(const std::string& trigger) const {
    if (const auto& props = MainCharacterAnimationController->CharacterPropsController) props->PlayProp(trigger);
}

} // namespace Korvalen::Brisklane
