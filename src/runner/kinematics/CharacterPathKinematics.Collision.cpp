/*
 * Resolves one update of the runner's movement against obstacles, holes and ground.
 * UpdateMoveCollision drives it: it applies jump height and gravity, lets Sweep find what the step
 * touches, turns that into a wobble, a fall or a crash, and then looks for the ground again. A
 * CollisionStep carries the outcome from stage to stage, and a stage may rewrite its type or mark
 * it crashed, so the order matters. The callbacks run during the sweep and leave hole, duck and
 * contact normal state in members for the later stages. A fall may also store a target inside the
 * hole, which UpdateHoleFixPosition approaches over later updates.
 */
#include "runner/kinematics/CharacterPathKinematics.h"

#include "character/model/Character3DReference.h"
#include "character/props/CharacterPropsController.h"
#include "data/run/GameTime.h"
#include "engine/core/Cast.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/CharacterAnimationController.h"
#include "runner/GameController.h"
#include "runner/GamePhysicsController.h"
#include "runner/RunMode.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/boosts/HealthController.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/obstacles/Subway.h"
#include "runner/placeables/obstacles/moving/DriveInObstacle.h"
#include "runner/placeables/obstacles/moving/TargetObstacle.h"
#include "runner/placeables/obstacles/rides/Ramp.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

namespace Korvalen::Brisklane {

namespace {

/// Clips that displace the runner by less than these go unnoticed.
constexpr float MinCollisionClipLength = 0.1f;
// Compared with the vertical part of the offset alone, while the limit above is compared with its
// whole length.
constexpr float MinSideCollisionClipLength = 0.2f;
/// The route trainer learns only moves that clear those by this much: the game's frames and poses can put the same
/// move a few millimetres deeper into an obstacle, and a move that slips under them in training wobbles there.
constexpr float TrainingCollisionClipMargin = 0.05f;
constexpr float CrashPushBack = 0.1f;
/// A surface whose normal points up or down by less than this is a wall.
constexpr float WallNormalHeight = 0.1f;
constexpr float GroundProbeLength = 100;

/// A runner who touches a hole falls only if it still gapes this far ahead.
constexpr float HoleFrontCheckDistance = 1;
constexpr float HoleProbeLength = 5;
constexpr float MinHoleClipTimeout = 0.5f;
constexpr float HoleFixSpeed = 5;
constexpr float FloorIsLavaWobbleJumpVelocity = 7;

// Null is a valid argument: FindGround passes it when its ray hits nothing.
template <class Kind>
bool Is(const PlaceableObject* placeable) {
    return Engine::CastTo<const Kind>(placeable) != nullptr;
}

// Looks at the direct parent only, and gives null for a part without a parent or whose parent is
// no DriveInObstacle.
Ref<DriveInObstacle> VehicleOf(const CollidableObject& part) {
    const auto parent = part.GetTransform().Parent();
    return parent ? parent->GetComponent<DriveInObstacle>() : nullptr;
}

} // namespace

// The second test relies on the order of the enumerators, as it covers ClipUp and those after it.
// A side step of height 0.17 is ignored in play, where the limit is 0.2, but noticed in training,
// where the limit drops to 0.15.
bool CharacterPathKinematics::IsClipTooSlightToNotice(CollideType type, Vector3 clipOffset, bool whileTraining) {
    const float margin = whileTraining ? TrainingCollisionClipMargin : 0;
    if (type == CollideType::ClipSideStep && std::abs(clipOffset.y) < MinSideCollisionClipLength - margin) return true;
    return type >= CollideType::ClipUp && glm::length(clipOffset) <= MinCollisionClipLength - margin;
}

void CharacterPathKinematics::UpdateMoveCollision(float deltaTime) {
    AddJumpMovement();
    if (IsInJetPack() || AnimateJump || IsInWaterStream) {
        ClearRunnerPathDeterministicFallArc("gravityDisabled");
        // While a jump is animated, AddJumpMovement assigns the height outright, so no fall speed
        // may build up beside it.
        GravityAcceleration = 0;
    } else {
        ApplyRunnerPathFreeFallGravity(deltaTime);
    }

    CollisionStep step = Sweep(deltaTime);
    SuppressRunnerPathTransitionClipUp(step);
    SetRunnerPathCollisionContactDiagnostics(step.Type, IsOnGround);
    // Runs before RespondToHit because it can change the type to ClipHole, which RespondToHit then
    // judges.
    if (IsInHole && !GodMode && !FallenDown && !GameOver) RespondToHole(step);
    if (!DescendIntoSubway && !GameOver) RespondToHit(step);
    // Comes after the hit response so that this crash mode replaces one chosen there.
    if (HealthController->RanOutOfBreath) {
        CurrentCrashMode = CrashMode::OutOfBreath;
        step.Crashed = true;
    }

    // Nothing stops a runner who is still being taught.
    const bool isLearning = !Run().IsGameTutorialDone;
    if (step.Crashed && !isLearning && !GameOver) {
        // Both offsets are cleared, since the step's offset is added to the member further down.
        step.ClipOffset = CollisionClipOffset = Math::Zero;
        // Without a contact, as when breath runs out in the open, the normal is zero and the
        // runner stays exactly at the last safe position.
        WorldSpacePosition = step.LastSafe + _hitNormal * CrashPushBack;
        OnCrashStart();
    }

    // The lane is the lowest floor. Being lifted onto it counts as standing, so this must precede
    // FindGround, which branches on IsOnGround.
    if (WorldSpacePosition.y < CurrentLanePosition.y) {
        WorldSpacePosition.y = CurrentLanePosition.y;
        IsOnGround = true;
    }
    FindGround(step);
    // Uses the IsNearGround that FindGround has just written. The wanted height is compared, not
    // the resolved one, and a level step counts as falling.
    IsFalling = step.Wanted.y <= step.Previous.y && !IsNearGround;
    if (IsOnGround && !step.TouchedLavaFloor && !IsOnJumpRamp) Land(step);

    // Restores the forward travel that an obstacle took away, so the runner passes through instead
    // of getting stuck.
    if (GodMode || isLearning) WorldSpacePosition.z = step.Wanted.z;
    CollisionClipOffset += step.ClipOffset;
    if (IsNearGround) ObstacleHeightAdjustment.y = GroundWorldSpacePosition.y - CurrentLanePosition.y;
}

void CharacterPathKinematics::AddJumpMovement() {
    if (!AnimateJump) return;
    const float height = TryGetRunnerPathDeterministicJumpWorldY().value_or(JumpVector.y);
    // A flight that starts in a jump or on a roof waits there until its own climb has caught up.
    const bool isTakingOff = AnimateFlyUp && JumpPosition < 1;
    // With the runner on a roof at 4 and a climb that has reached 1.5, the height stays 4 until
    // the climb exceeds it.
    WorldSpacePosition.y = isTakingOff ? std::max(height, WorldSpacePosition.y) : height;
}

// Previous is captured before the sideways alignment below and LastSafe after it, so Previous
// keeps the real x of the last update.
CharacterPathKinematics::CollisionStep CharacterPathKinematics::Sweep(float deltaTime) {
    CollisionStep step{.Wanted = WorldSpacePosition,
                       .Previous = PreviousWorldSpacePosition,
                       .Up = CurrentRotation * Math::Up,
                       .WasOnGround = IsOnGround};
    // The callbacks set these but do not reset them, so a stale hole or normal would otherwise
    // leak into this update.
    IsInHole = false;
    _hitNormal = Math::Zero;
    // Outside a lane change the sweep gets no sideways part.
    if (!ChangingLane) PreviousWorldSpacePosition.x = step.Wanted.x;
    step.LastSafe = PreviousWorldSpacePosition;

    const Vector3 target(TargetLanePosition.x, step.Wanted.y, TargetLanePosition.z);
    Vector3 triggerPosition = PreviousWorldSpacePosition;
    if (IsInFullPipeLoopAnimation) triggerPosition += ActiveCharacterData->RootJoint->LocalPosition();

    if (ShouldLogRunnerPathLaneChangeCollisionDiagnostics())
        LogRunnerPathTrainingCollisionCandidateTrace(BuildRunnerPathLaneChangeCollisionCandidateTrace(
            WorldSpacePosition, PreviousWorldSpacePosition, target, triggerPosition));

    // The sweep works on a copy, so an update with no elapsed time leaves IsOnGround as it was.
    bool onGround = IsOnGround;
    step.Type = CollisionController->Collide(
        GetRunnerPathCollisionActiveObjects(), target, WorldSpacePosition, step.LastSafe, PreviousWorldSpacePosition,
        triggerPosition, onGround, step.ClipOffset,
        [this](CollidableObject& object, Vector3 hitPosition, Vector3, Vector3& previous, Vector3& position) {
            return OnPreCollideCheck(object, hitPosition, previous, position);
        },
        [this](CollidableObject& object, KvBoxCollider*, KvHitInfo& hit, Vector3, Vector3,
               CollideDelegateType contact) { return OnCollideCallback(object, hit, contact); });

    // The sweep has already run at this point, so its results are undone: the runner gets the
    // wanted position back and no hole or hit is answered.
    if (!IsCollisionEnabled()) {
        step.Type = CollideType::None;
        step.ClipOffset = Math::Zero;
        IsOnGround = IsInHole = false;
        WorldSpacePosition = step.Wanted;
    } else if (deltaTime > 0) {
        IsOnGround = onGround;
    }
    if (ShouldLogRunnerPathCollisionDiagnostics()) {
        if (step.Type == CollideType::None)
            LogRunnerPathTrainingCollisionNoHitTrace(step);
        else
            LogRunnerPathTrainingCollisionTrace(step);
    }
    return step;
}

// Returns false for a duckable obstacle ducked under near the ground, for a hole and for a subway
// being descended into, and true otherwise. IsNearGround still dates from before this sweep,
// because FindGround runs after it.
bool CharacterPathKinematics::OnCollideCallback(CollidableObject& object, const KvHitInfo& hit,
                                                CollideDelegateType contact) {
    if (contact == CollideDelegateType::ClosestContact) {
        _hitNormal = hit.Normal;
        if (std::abs(hit.Normal.y) < WallNormalHeight) GamePhysicsController->RemovePostUpdatePlacable(object);
    }
    const auto* obstacle = Engine::CastTo<const Obstacle>(&object);
    if (contact != CollideDelegateType::AnyContact || !obstacle) return true;

    if (IsDucking && IsNearGround && obstacle->IsDuckable()) {
        CollisionInDuck = _duckedThroughDuckableObstacle = true;
        return false;
    }
    // Subway is tested before Hole so that a subway can't set IsInHole.
    if (Is<Subway>(obstacle)) {
        if (!DescendIntoSubway) return true;
    } else if (Is<Hole>(obstacle)) {
        IsInHole = true;
        CollisionController->LastCollidableObjectHit = &object;
    } else {
        return true;
    }
    CollisionInDuck = false;
    return false;
}

bool CharacterPathKinematics::OnPreCollideCheck(const CollidableObject& object, Vector3 hitPosition, Vector3& previous,
                                                Vector3& position) {
    // A ramp that drives towards the runner can slide under its feet between two frames.
    if (!Is<Ramp>(&object) || !VehicleOf(object) || hitPosition.y < std::min(previous.y, position.y)) return true;
    previous.y = position.y = hitPosition.y;
    // Keeps some forward travel in the sweep. With BoxExtents.z at 0.5 and the position at z 10,
    // the previous z becomes at most 9.45; one already further back is kept.
    previous.z = std::min(previous.z, position.z - 1.1f * CollisionController->BoxExtents.z);
    return true;
}

void CharacterPathKinematics::RespondToHole(CollisionStep& step) {
    const CollidableObject* hole = CollisionController->LastCollidableObjectHit.Get();
    if (Run().RunMode->IsOverLava() && Is<LavaFloor>(hole)) {
        // Keeps UpdateMoveCollision from calling Land in this update, which would clear the flags
        // that OnTouchLava sets.
        step.TouchedLavaFloor = true;
        OnTouchLava();
        return;
    }

    // For a hole from z 10 to 14, a runner at 13.4 probes at 14.4, past the far edge, and doesn't
    // fall; one at 12 probes at 13 and does.
    const Vector3 ahead =
        step.Wanted + step.Up * CollisionController->BoxExtents.y + Math::Forward * HoleFrontCheckDistance;
    if (CollisionController->RaycastAllHolesObstacles(GetRunnerPathCollisionActiveObjects(), ahead, -step.Up,
                                                      HoleProbeLength)) {
        if (TryAbsorbWithHelmet()) return;
        DetermineHoleFixPosition(hole);
        // Only a runner who was airborne clips the edge, and at most once per timeout: after a
        // clip at 10.0 seconds, one at 10.4 is ignored and one at 10.6 counts.
        OnFallStart();
    } else if (!step.WasOnGround && GameTime::Time() - _lastHoleClipTime > MinHoleClipTimeout) {
        _lastHoleClipTime = GameTime::Time();
        step.Type = CollideType::ClipHole;
    }
}

// The first touch costs a wobble and throws the runner up again; touching lava while still
// wobbling is a fall. Contacts during an animated jump are ignored.
void CharacterPathKinematics::OnTouchLava() {
    if (AnimateJump || TryAbsorbWithHelmet()) return;
    if (IsInWobble) {
        DetermineHoleFixPosition(CollisionController->LastCollidableObjectHit.Get());
        OnFallStart();
        return;
    }
    IsJumpingAfterTouchingLava = DidTouchLava = true;
    StartOrExtendWobbleAnimation(true);
    Jump(FloorIsLavaWobbleJumpVelocity, true, false);
}

void CharacterPathKinematics::RespondToHit(CollisionStep& step) {
    if (IsClipTooSlightToNotice(step.Type, step.ClipOffset, _isRunnerPathTrainingUpdate)) {
        step.Type = CollideType::None;
        step.ClipOffset = Math::Zero;
    }

    switch (step.Type) {
    case CollideType::None: break;
    case CollideType::SlideSide: SetLaneOffset(1); break;
    case CollideType::Front:
        CurrentCrashMode = GetCrashMode(*CollisionController->LastCollidableObjectHit, false);
        step.Crashed = true;
        break;
    case CollideType::Side:
        if (!TryAbsorbWithHelmet()) BounceOffSide(step);
        break;
    // Takes the remaining clip types, including the ClipHole that RespondToHole assigns.
    default:
        if (!TryAbsorbWithHelmet()) Clip(step);
    }
}

void CharacterPathKinematics::BounceOffSide(CollisionStep& step) {
    // One lane change answers a single side hit: the stored index makes further contacts in the
    // same change return here.
    if (!ChangingLane || _changeLaneHitIndex == _changeLaneIndex) return;
    _changeLaneHitIndex = _changeLaneIndex;
    ReverseChangeLane();
    step.Crashed = DetermineWobble(true);
    if (step.Crashed || IsInJetPack()) return;

    if (step.Wanted.x > step.Previous.x)
        CharacterAnimationController->OnSideHitRight();
    else
        CharacterAnimationController->OnSideHitLeft();
}

// Corners and side steps count as side hits, which decides the wobble and, if the runner already
// wobbles, the crash mode.
void CharacterPathKinematics::Clip(CollisionStep& step) {
    const bool isCorner = step.Type == CollideType::ClipSideLeft || step.Type == CollideType::ClipSideRight;
    step.Crashed = DetermineWobble(isCorner || step.Type == CollideType::ClipSideStep);
    if (step.Crashed) return;
    if (!IsInJetPack()) CharacterAnimationController->OnNearMissStart(step.Type);
    if (isCorner && ChangingLane) SetLaneOffset(1);
}

// The object is recorded only when a helmet is on, and before the helmet check runs.
bool CharacterPathKinematics::TryAbsorbWithHelmet() {
    if (!CharacterBoostController->HelmetOn) return false;
    GameController->LastCollidedObject = CollisionController->LastCollidableObjectHit;
    return CharacterBoostController->CheckHelmetCrash();
}

// The first clip starts a wobble and returns false; another during that wobble returns true, which
// callers store as a crash. Missions hear only of the first.
bool CharacterPathKinematics::DetermineWobble(bool sideHit) {
    if (!IsInWobble) {
        StartOrExtendWobbleAnimation(sideHit);
        GameController->ForEachMission(
            [sideHit](BaseMissionController& mission) { mission.ClippedSomething(sideHit); });
        return false;
    }
    // Set before GetCrashMode, whose hole case reads this object through FallCrashMode.
    GameController->LastCollidedObject = CollisionController->LastCollidableObjectHit;
    Run().FinishType = "clip";
    CurrentCrashMode = GetCrashMode(*GameController->LastCollidedObject, sideHit);
    return true;
}

// The checks go by priority: flight gear beats everything, holes come before side hits, and a side
// hit never reaches the large crash. The hole case also has a side effect, as it may store a hole
// fix position.
CrashMode CharacterPathKinematics::GetCrashMode(const CollidableObject& object, bool sideHit) {
    const auto& props = MainCharacterAnimationController->CharacterPropsController;
    if (IsInJetPack() || (props && props->IsWingsuitAttached)) return CrashMode::Large;
    // On water every crash ends with a splash.
    const bool isSurfing = props && props->IsInSurfWorld;

    if (Is<Hole>(&object) && !Is<Subway>(&object)) {
        // For a hole at z 10 with length 4, a runner at 14.2 has reached the far rim and trips,
        // while one at 12 falls in.
        const bool isAcross = WorldSpacePosition.z >= object.Position().z + object.ObstacleSize.z;
        if (isAcross) return isSurfing ? CrashMode::Fall : CrashMode::Small;
        DetermineHoleFixPosition(&object);
        return FallCrashMode();
    }
    if (sideHit) return isSurfing ? CrashMode::Fall : CrashMode::Side;
    if (CanUseLargeCrashMode(object)) return CrashMode::Large;
    if (isSurfing) return CrashMode::Fall;
    return object.ObstacleSize.y > SmallObstacleHeight ? CrashMode::Normal : CrashMode::Small;
}

CrashMode CharacterPathKinematics::FallCrashMode() const {
    const CollidableObject* hole = GameController->LastCollidedObject.Get();
    return Is<LavaHole>(hole) || Is<LavaFloor>(hole) ? CrashMode::FallLava : CrashMode::Fall;
}

bool CharacterPathKinematics::CanUseLargeCrashMode(const CollidableObject& object) const {
    if (!Need(GameController->ActiveLevelBlockBehaviour->WorldConfig).CanUseCrashCameraAnimations) return false;
    const auto vehicle = VehicleOf(object);
    return (vehicle && !vehicle->MoveFromSide) || Is<TargetObstacle>(&object);
}

// A grounded runner's own position serves as the ground; otherwise a ray looks for it, and the
// lane stands in when the ray misses.
void CharacterPathKinematics::FindGround(const CollisionStep& step) {
    ResetRunnerPathGroundContactKind();
    ClearRunnerPathPromotedStableJumpSupport();
    if (IsOnGround) {
        GroundWorldSpacePosition = WorldSpacePosition;
        // A wall touched while standing must not tilt the ground, so its normal is replaced by
        // straight up.
        GroundNormal = _hitNormal.y > WallNormalHeight ? _hitNormal : Math::Up;
        IsNearGround = GroundWorldSpaceIsRoad = true;
        SetRunnerPathGroundProbeDiagnostics("onGround", CollisionController->LastGroundCollidableObjectHit.Get());
        return;
    }

    // Starts above the feet so that a surface level with them is still hit, and follows the
    // runner's own up direction, which may be tilted.
    const auto hit =
        CollisionController->RaycastCollidableObjects(WorldSpacePosition + step.Up, -step.Up, GroundProbeLength);
    const CollidableObject* ground = hit ? hit->Object : nullptr;
    GroundWorldSpacePosition = hit ? hit->Position : CurrentLanePosition;
    GroundNormal = hit ? hit->Normal : Math::Up;
    GroundWorldSpaceIsRoad = !hit;
    // A hole never counts as near ground, however close its surface is.
    IsNearGround =
        !Is<Hole>(ground) && std::abs(WorldSpacePosition.y - GroundWorldSpacePosition.y) < NearGroundDistance;
    SetRunnerPathGroundProbeDiagnostics(hit ? "raycastHit" : "raycastMiss", ground);
    TryPromoteRunnerPathDeterministicStableGround(ground, Is<Hole>(ground), step.WasOnGround);
}

// The landing events fire only on the change from air to ground; the resets below repeat on every
// grounded update that gets here.
void CharacterPathKinematics::Land(const CollisionStep& step) {
    ClearRunnerPathDeterministicFallArc("grounded");
    if (!step.WasOnGround && !IsInJetPack()) {
        EvaluateActiveObjectsOnLand(JumpFromLaneIndex, true);
        ResetJump();
    }
    GravityAcceleration = 0;
    IsJumpingAfterTouchingLava = DidTouchLava = false;
}

void CharacterPathKinematics::DetermineHoleFixPosition(const CollidableObject* object) {
    const auto* hole = Engine::CastTo<const Hole>(object);
    if (!hole || !hole->FixPlayerPositionOnCrash()) return;
    const float margin = CollisionController->BoxExtents.z;
    HoleFixPosition = hole->Position();
    // Keeps the runner's box between the hole's edges. With a hole at z 10, length 4 and margin
    // 0.5, a runner at 13.9 is moved to 13.5, and one at 12 keeps that z. The hole must be at
    // least twice the margin long.
    HoleFixPosition.z += Math::Clamp(WorldSpacePosition.z - HoleFixPosition.z, margin, hole->ObstacleSize.z - margin);
    _isHoleMoveFix = true;
}

void CharacterPathKinematics::UpdateHoleFixPosition(float deltaTime) {
    if (!_isHoleMoveFix) return;
    _holeFixBlend = std::min(_holeFixBlend + deltaTime * HoleFixSpeed, 1.0f);
    // Blends from the current position, not from where the fall began, so it closes in faster than
    // linearly. With steps of 0.05 seconds the factor is 0.25, 0.5, 0.75 and 1, and a distance of
    // 4 shrinks to 3, 1.5, 0.375 and 0.
    WorldSpacePosition = Math::Lerp(WorldSpacePosition, HoleFixPosition, _holeFixBlend);
    _isHoleMoveFix = _holeFixBlend < 1;
}

} // namespace Korvalen::Brisklane
