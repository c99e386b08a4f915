/*
 * Finds the ground under a bot for each movement slice and sets its height, ground flags and
 * support from it. A ray is cast down through the candidate collidables; the hit, or the road at
 * height 0, then decides whether the bot lands, follows its jump arc or falls. The last stable
 * obstacle is remembered with a time limit, so that a lane change can still count as standing on
 * it. The last probe is kept for ramp landings when a lane change ends, and bouncy pads found on
 * the way are noted and applied after the slice. Probes for landing predictions go through a cache
 * that lasts one frame.
 */
#include "bots/arena/ObstacleArenaBotPathKinematics.h"

#include "bots/policy/ObstacleArenaCollisionStack.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/util/BuildConfig.h"
#include "foundation/util/collections/NonReallocatingList.h"
#include "runner/GameController.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/placeables/Obstacle.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/obstacles/Hole.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/placeables/obstacles/moving/DriveInObstacle.h"
#include "runner/placeables/obstacles/moving/MovingObstacle.h"
#include "runner/placeables/obstacles/moving/TargetObstacle.h"
#include "runner/placeables/obstacles/moving/TriggeredObstacle.h"
#include "runner/placeables/obstacles/rides/FullPipe.h"
#include "runner/placeables/obstacles/rides/HalfPipe.h"
#include "runner/placeables/obstacles/rides/JumpRamp.h"
#include "runner/placeables/obstacles/rides/Ramp.h"
#include "runner/placeables/obstacles/rides/SpeedBooster.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Korvalen::Brisklane {

// What a bot stands on: it tests no obstacle in its way, it only follows the ground under it.

namespace {

// An exact test is not meant: whatever CastTo accepts as Kind counts.
template <class Kind>
bool Is(const CollidableObject* collidable) {
    return Engine::CastTo<Kind>(collidable) != nullptr;
}

bool IsRamp(const CollidableObject* collidable) {
    return Is<Ramp>(collidable) || Is<JumpRamp>(collidable);
}

// Asks the scene hierarchy and not the collidable's own type, for parts that belong to a larger
// moving or triggered obstacle.
template <class Kind>
bool HasAbove(const CollidableObject& collidable) {
    return static_cast<bool>(collidable.GetComponentInParent<Kind>());
}

} // namespace

// Which collidables carry a bot

bool ObstacleArenaBotPathKinematics::CanUseObstacleArenaStableObstacleSupport(const CollidableObject* collidable) {
    // This test also has to turn away null, which callers may pass, because the parent tests at
    // the end dereference the collidable.
    if (!Is<Obstacle>(collidable)) return false;
    if (Is<DuckObstacle>(collidable) || Is<Hole>(collidable) || IsRamp(collidable) || Is<BouncyPad>(collidable) ||
        Is<WaterStream>(collidable) || Is<FullPipe>(collidable) || Is<HalfPipe>(collidable) ||
        Is<TargetObstacle>(collidable))
        return false;
    // A plain obstacle is still refused if it belongs to something that bounces, moves or is
    // triggered, as its remembered height could not be relied on.
    return !HasAbove<BouncyPad>(*collidable) && !HasAbove<TriggeredObstacle>(*collidable) &&
           !HasAbove<MovingObstacle>(*collidable) && !HasAbove<DriveInObstacle>(*collidable);
}

bool ObstacleArenaBotPathKinematics::CanUseObstacleArenaGroundSupport(const CollidableObject* collidable) {
    // Null stands for the road. Holes, ramps and pads are accepted as ground the ray may end on,
    // though they are no stable support; a hole in particular has to be found, so that the bot
    // falls into it and does not land on what lies below.
    if (!collidable || Is<Hole>(collidable) || IsRamp(collidable) || Is<BouncyPad>(collidable)) return true;
    // Asked before the unstable test, so a collidable that meets both conditions carries the bot.
    if (RunnerPathTimedObstacleSupport::IsVisibleTriggeredMoveSupport(collidable)) return true;
    if (RunnerPathTimedObstacleSupport::IsUnstableTimedSupport(collidable)) return false;
    return CanUseObstacleArenaStableObstacleSupport(collidable);
}

std::string
ObstacleArenaBotPathKinematics::GetObstacleArenaGroundSupportDecisionReason(const CollidableObject* collidable) {
    // Goes through the tests in the order of the support decision, so the name belongs to the rule
    // that settled it. The text alone does not say whether the support was accepted: a hole is
    // accepted, a duck obstacle is not.
    if (!collidable) return "road";
    if (Is<Hole>(collidable)) return "hole";
    if (Is<Ramp>(collidable)) return "ramp";
    if (Is<JumpRamp>(collidable)) return "jumpRamp";
    if (Is<BouncyPad>(collidable)) return "bouncyPad";
    if (RunnerPathTimedObstacleSupport::IsVisibleTriggeredMoveSupport(collidable)) return "visibleTriggeredMoveSupport";
    if (RunnerPathTimedObstacleSupport::IsUnstableTimedSupport(collidable)) return "unstableTimedSupport";
    if (Is<DuckObstacle>(collidable)) return "duckObstacle";
    if (Is<WaterStream>(collidable)) return "waterStream";
    if (Is<FullPipe>(collidable)) return "fullPipe";
    if (Is<HalfPipe>(collidable)) return "halfPipe";
    if (Is<TargetObstacle>(collidable)) return "targetObstacle";
    if (HasAbove<BouncyPad>(*collidable)) return "bouncyPadParent";
    // The timed parent is asked for before the general one, so an obstacle with both gets the more
    // precise name.
    if (HasAbove<TimedTriggeredObstacle>(*collidable)) return "timedTriggeredObstacleParent";
    if (HasAbove<TriggeredObstacle>(*collidable)) return "triggeredObstacleParent";
    if (HasAbove<MovingObstacle>(*collidable)) return "movingObstacleParent";
    if (HasAbove<DriveInObstacle>(*collidable)) return "driveInObstacleParent";
    return Is<Obstacle>(collidable) ? "stableObstacleSupport" : "notObstacle";
}

std::string ObstacleArenaBotPathKinematics::FormatRunnerPathCollidableSupportKind(const CollidableObject* collidable) {
    if (!collidable) return "road";
    if (Is<Hole>(collidable)) return "hole";
    if (IsRamp(collidable)) return "ramp";
    return Is<BouncyPad>(collidable) ? "bouncyPad" : "platformOrObstacle";
}

void ObstacleArenaBotPathKinematics::CheckCandidateCapacity(const std::vector<CollidableObject*>& list,
                                                            int capacity) const {
    // The lists are sized for the arena's blocks; content that outgrows them must be caught before it ships.
    if (BuildConfig::IsProdOrDevel && static_cast<int>(list.size()) > capacity)
        throw Enterprise::ReallocateException("Trying to reallocate list: {} candidates for {} places near z {}",
                                              list.size(), capacity, WorldSpacePosition.z);
}

// Rays

float ObstacleArenaBotPathKinematics::GetCurrentGroundProbeReferenceY() const {
    // In a jump the height comes from the arc, by preference the deterministic one, because
    // WorldSpacePosition.y is brought up to date only later in the slice.
    if (!AnimateJump) return WorldSpacePosition.y;
    if (const auto y = TryGetRunnerPathDeterministicJumpWorldY()) return *y;
    return _jumpBaseY + JumpVector.y;
}

Vector3 ObstacleArenaBotPathKinematics::BuildGroundRayOrigin(Vector3 origin, float referenceY) {
    // The ray starts above the bot, but never below GroundRayStartHeight. With a padding of 1 and
    // a start height of 3, a bot at height 0 would probe from 3 and one at height 5 from 6.
    return {origin.x, std::max(referenceY + GroundRayVerticalPadding, GroundRayStartHeight), origin.z};
}

float ObstacleArenaBotPathKinematics::GetGroundRayDistance(Vector3 rayOrigin) {
    // Long enough to reach GroundRayMinimumY from any start: the higher the origin, the longer the
    // ray, with GroundRayDistance as the least length.
    return std::max(rayOrigin.y - GroundRayMinimumY, GroundRayDistance);
}

bool ObstacleArenaBotPathKinematics::TryRaycastNoCrashSupport(Vector3 origin, float distance, Vector3& groundPosition,
                                                              Vector3& groundNormal,
                                                              CollidableObject*& groundCollidable) {
    // The outputs are set to a flat ground at zero without a collidable first, so they hold
    // defined values on each early return.
    groundPosition = Math::Zero;
    groundNormal = Math::Up;
    groundCollidable = nullptr;
    if (!_collisionStack || !GameController || !GameController->CollisionController) return false;
    // The list is a member that is reused between probes. UpdateNoCrashSupport reads it again
    // after its own probe to look for pads, so no other probe may run in between.
    _noCrashSupportCollidableObjects.clear();
    if (!_collisionStack->FillSupportCandidates(GameController.Get(), _currentLevelBlockBehaviour.Get(), origin.z,
                                                NoCrashSupportProbeZPadding, &_noCrashSupportCollidableObjects))
        return false;
    CheckCandidateCapacity(_noCrashSupportCollidableObjects, NoCrashSupportCollidableCapacity);
    if (_noCrashSupportCollidableObjects.empty()) return false;
    // Most of the window's candidates lie beside the ray: those are left out before it is carried into their boxes.
    _collisionStack->KeepThoseUnder(*GameController->CollisionController, origin.x, origin.z,
                                    _noCrashSupportCollidableObjects, &_underRayCollidableObjects);
    return TryRaycastSupport(_underRayCollidableObjects, origin, distance, groundPosition, groundNormal,
                             groundCollidable);
}

// Casts once at all the candidates and, if the nearest hit carries no bot, once more at only those
// that do. The outputs are written only on success; the callers have set them before. The
// candidates must not be _groundSupportCollidableObjects itself, which is cleared here, and the
// caller must have checked the collision controller.
bool ObstacleArenaBotPathKinematics::TryRaycastSupport(const std::vector<CollidableObject*>& candidates, Vector3 origin,
                                                       float distance, Vector3& groundPosition, Vector3& groundNormal,
                                                       CollidableObject*& groundCollidable) {
    const CollisionController& collision = *GameController->CollisionController;
    ++_groundProbeRayCount;
    auto hit = collision.RaycastCollidables(candidates, origin, -Math::Up, distance);
    if (!hit) return false;
    if (!CanUseObstacleArenaGroundSupport(hit->Object)) {
        // Something that carries no one is in the way: look again past it, at what can.
        _groundSupportCollidableObjects.clear();
        for (CollidableObject* candidate : candidates)
            if (CanUseObstacleArenaGroundSupport(candidate)) _groundSupportCollidableObjects.push_back(candidate);
        if (_groundSupportCollidableObjects.empty()) return false;
        // Counts rays and not probes, so a probe that was blocked by an unsuitable object adds
        // two.
        ++_groundProbeRayCount;
        hit = collision.RaycastCollidables(_groundSupportCollidableObjects, origin, -Math::Up, distance);
        if (!hit) return false;
    }
    groundPosition = hit->Position;
    groundNormal = hit->Normal;
    groundCollidable = hit->Object;
    return true;
}

bool ObstacleArenaBotPathKinematics::TryRaycastGroundSupport(Vector3 origin, float distance, Vector3& groundPosition,
                                                             Vector3& groundNormal,
                                                             CollidableObject*& groundCollidable) {
    groundPosition = Math::Zero;
    groundNormal = Math::Up;
    groundCollidable = nullptr;
    // Works on the near collidables that are already gathered, so an empty list means no ground
    // and no ray is cast.
    if (!GameController || !GameController->CollisionController || _nearCollidableObjects.empty()) return false;
    return TryRaycastSupport(_nearCollidableObjects, origin, distance, groundPosition, groundNormal, groundCollidable);
}

// A normal slice

void ObstacleArenaBotPathKinematics::Land(float groundY) {
    // The jump base moves along with the height, so that a later arc is measured from the ground
    // the bot stands on. IsNearGround, IsFalling and the support object are not set here; callers
    // have to do that.
    WorldSpacePosition.y = _jumpBaseY = groundY;
    ClearRunnerPathDeterministicFallArc("grounded");
    GravityAcceleration = 0;
    IsOnGround = true;
}

bool ObstacleArenaBotPathKinematics::CanUseRunnerPathJumpLandingSupport(float worldY, float verticalSpeed,
                                                                        float groundY) const {
    // There is no lower limit on the height: a bot well below the top still qualifies, as long as
    // it is not rising faster than the tolerance.
    return worldY <= groundY + NearGroundDistance && verticalSpeed <= RunnerPathJumpLandingSupportTolerance;
}

bool ObstacleArenaBotPathKinematics::CanUseRampLaneChangeSupport(bool laneChangeActive,
                                                                 const CollidableObject* groundObject,
                                                                 float groundY) const {
    // On a ramp during a lane change the vertical speed is left out of the test, so even a bot
    // that is still rising is taken onto it.
    return laneChangeActive && IsRamp(groundObject) && WorldSpacePosition.y <= groundY + NearGroundDistance;
}

// Runs one slice in a fixed order: age the grace, probe the ground, let the grace stand in for a
// missed support, note a pad, set the height, and then derive the ground state from the result.
void ObstacleArenaBotPathKinematics::UpdateNoCrashSupport(float sliceDeltaTime) {
    ClearRunnerPathNoCrashSupportProbeResult();
    // The grace is aged before the probe, so support that runs out in this slice can no longer be
    // used in it.
    UpdateRunnerPathStableSupportGrace(sliceDeltaTime);

    CollidableObject* previousSupport = _currentGroundSupportObject.Get();
    // Kept from before the height changes, because falling is judged by comparing the two heights.
    const Vector3 positionBefore = WorldSpacePosition;
    // Cleared at the start of the slice; only a landing further down sets it again.
    IsOnGround = false;
    _currentGroundSupportObject = nullptr;

    // The ray is cast where the slice will take the bot, not where it is now: at speed 10 and a
    // slice of 0.02 it lies 0.2 ahead.
    const float travel = CurrentSpeed * sliceDeltaTime;
    const Vector3 origin = BuildGroundRayOrigin({WorldSpacePosition.x, 0, WorldSpacePosition.z + travel},
                                                GetCurrentGroundProbeReferenceY());
    const float distance = GetGroundRayDistance(origin);
    Vector3 groundPosition, groundNormal;
    CollidableObject* ground = nullptr;
    bool hasHit = TryRaycastNoCrashSupport(origin, distance, groundPosition, groundNormal, ground);
    if (!hasHit) {
        // No hit means the road: height 0, normal up and no collidable. HasGroundHit stays false
        // all the same, so the record below can tell road from obstacle.
        groundPosition = {origin.x, 0, origin.z};
        groundNormal = Math::Up;
        ground = nullptr;
    }
    bool groundIsHole = Is<Hole>(ground);
    float groundY = groundPosition.y;
    // Has to come before the result is stored, so that the record, the pad test and the height
    // update all see the support that the grace puts in place of the road.
    TryUseRunnerPathLaneChangeStableSupportGrace(hasHit, groundPosition, groundNormal, ground, groundIsHole, groundY);

    // Kept beyond this method for TryPromoteObstacleArenaLaneChangeCompletionSupport, which reads
    // it when a lane change ends.
    _lastNoCrashSupportProbeResult = {
        .Valid = true,
        .DownOrigin = origin,
        .RayDistance = distance,
        .HasGroundHit = hasHit,
        .GroundPosition = groundPosition,
        .GroundNormal = groundNormal,
        .GroundCollidableObject = ground,
        .GroundIsHole = groundIsHole,
        .GroundY = groundY,
    };
    // Gets the whole window of candidates and not just those under the ray, since a pad may
    // overlap the bot's footprint beside its centre.
    TryTriggerBouncyPadBounce(ground, _noCrashSupportCollidableObjects);

    UpdateSliceHeight(sliceDeltaTime, ground, groundIsHole, groundY, false);
    ApplyObstacleArenaGroundProbeState(previousSupport, ground, groundIsHole, hasHit, positionBefore, groundPosition,
                                       groundNormal, groundY);
    if (CanUseObstacleArenaStableObstacleSupport(_currentGroundSupportObject.Get())) ++_moveCounts.SlicesOnObstacles;
}

void ObstacleArenaBotPathKinematics::UpdateSliceHeight(float sliceDeltaTime, const CollidableObject* ground,
                                                       bool groundIsHole, float groundY, bool landsOnlyNearGround) {
    // Three cases: a jump follows its arc until it can land, ground at or above the bot lifts it
    // up, and otherwise it falls. A hole never makes it land.
    if (AnimateJump) {
        ClearRunnerPathDeterministicFallArc("jump");
        const auto jumpY = TryGetRunnerPathDeterministicJumpWorldY();
        WorldSpacePosition.y = jumpY ? *jumpY : _jumpBaseY + JumpVector.y;
        GravityAcceleration = 0;
        // A bot that runs into things lands only on ground it reaches; one that follows its policy also on a top it
        // has sunk below.
        const bool reached = landsOnlyNearGround
                                 ? CanRunnerPathLandOnGround(WorldSpacePosition.y, JumpSpeed, groundY)
                                 : CanUseRunnerPathJumpLandingSupport(WorldSpacePosition.y, JumpSpeed, groundY);
        // The landing comes before ResetJump, so the height is already on the ground when the
        // jump's state is reset.
        if (!groundIsHole && (reached || CanUseRampLaneChangeSupport(ground, groundY))) {
            Land(groundY);
            ResetJump();
        }
    } else if (!groundIsHole && groundY >= WorldSpacePosition.y) {
        // Also covers a bot running up a slope, whose ground is a little higher in each slice.
        Land(groundY);
    } else {
        // The ground is compared again after the fall, so the bot does not end a slice below it:
        // with ground at 1.00, a fall from 1.02 to 0.97 ends on 1.00 in the same slice.
        ApplyRunnerPathFreeFallGravity(sliceDeltaTime);
        if (!groundIsHole && groundY >= WorldSpacePosition.y) Land(groundY);
    }
}

void ObstacleArenaBotPathKinematics::ApplyObstacleArenaGroundProbeState(
    CollidableObject*, CollidableObject* groundCollidable, bool groundIsHole, bool hasGroundHit,
    Vector3 positionBeforeSupport, Vector3 groundPosition, Vector3 groundNormal, float groundY) {
    // Needs the height update to have run, since IsOnGround and the bot's height come from there.
    // The order inside matters too: the memory update reads the ground position and support set
    // just above it.
    GroundWorldSpacePosition = {groundPosition.x, groundY, groundPosition.z};
    GroundNormal = groundNormal;
    // Ramps count as road here, as they do in the lane change promotion.
    GroundWorldSpaceIsRoad = !groundCollidable || IsRamp(groundCollidable);
    // A hit alone is no support; a bot that passes over an obstacle in a jump has ground below it
    // but stands on nothing.
    _currentGroundSupportObject = hasGroundHit && IsOnGround ? groundCollidable : nullptr;
    if (IsOnGround && CanUseObstacleArenaStableObstacleSupport(_currentGroundSupportObject.Get()))
        SetRunnerPathGroundContactKind(RunnerPathGroundContactKind::PromotedStableSupport);
    else
        ResetRunnerPathGroundContactKind();
    UpdateRunnerPathStableSupportMemory(groundPosition, groundNormal, groundIsHole);
    // Near ground may be just above or just below the surface, but a hole never counts as near.
    IsNearGround = IsOnGround || (!groundIsHole && std::abs(WorldSpacePosition.y - groundY) < NearGroundDistance);
    IsFalling = WorldSpacePosition.y - positionBeforeSupport.y <= 0 && !IsNearGround;
}

// Stable support: the box a bot stood on, remembered for a moment after a lane change takes it off the edge

void ObstacleArenaBotPathKinematics::UpdateRunnerPathStableSupportMemory(Vector3 groundPosition, Vector3 groundNormal,
                                                                         bool groundIsHole) {
    CollidableObject* support = _currentGroundSupportObject.Get();
    // Each slice on a stable obstacle refreshes the memory and sets the full grace time again, so
    // the time runs down only in slices where the bot does not stand on one.
    if (IsOnGround && !groundIsHole && CanUseObstacleArenaStableObstacleSupport(support)) {
        _lastStableGroundSupportObject = support;
        _lastStableGroundSupportPosition = groundPosition;
        _lastStableGroundSupportY = GroundWorldSpacePosition.y;
        _lastStableGroundSupportNormal = groundNormal;
        _stableGroundSupportGraceRemaining = RunnerPathLaneChangeSupportGraceDuration;
        return;
    }
    const bool landedOnUnstable = IsOnGround && support && !CanUseObstacleArenaStableObstacleSupport(support);
    // The remembered obstacle is tested again, because it may have changed since the bot stood on
    // it. Being in the air or on the road does not clear the memory; there the timer ends it.
    const bool rememberedGone = _lastStableGroundSupportObject &&
                                !CanUseObstacleArenaStableObstacleSupport(_lastStableGroundSupportObject.Get());
    if (groundIsHole || landedOnUnstable || rememberedGone) ClearRunnerPathStableSupportGrace();
}

void ObstacleArenaBotPathKinematics::UpdateRunnerPathStableSupportGrace(float deltaTime) {
    if (_stableGroundSupportGraceRemaining <= 0) return;
    // With 0.05 left and slices of 0.02 the rest is 0.03, then 0.01, then 0, where the remembered
    // support is cleared as well.
    _stableGroundSupportGraceRemaining = std::max(_stableGroundSupportGraceRemaining - deltaTime, 0.0f);
    if (_stableGroundSupportGraceRemaining <= 0) ClearRunnerPathStableSupportGrace();
}

void ObstacleArenaBotPathKinematics::ClearRunnerPathStableSupportGrace() {
    // All five values belong together: a remaining time without its support, or the reverse, would
    // let one of the grace checks work on old data.
    _lastStableGroundSupportObject = nullptr;
    _lastStableGroundSupportPosition = Math::Zero;
    _lastStableGroundSupportY = 0;
    _stableGroundSupportGraceRemaining = 0;
    _lastStableGroundSupportNormal = Math::Up;
}

bool ObstacleArenaBotPathKinematics::TryUseRunnerPathLaneChangeStableSupportGrace(
    bool& hasGroundHit, Vector3& groundPosition, Vector3& groundNormal, CollidableObject*& groundCollidable,
    bool& groundIsHole, float& groundY) const {
    // Steps in only if the probe found no collidable. A hole or another obstacle that was really
    // hit is never replaced, and a jump keeps its own arc.
    if (!ChangingLane || AnimateJump || groundCollidable || groundIsHole) return false;
    if (_stableGroundSupportGraceRemaining <= 0) return false;
    CollidableObject* support = _lastStableGroundSupportObject.Get();
    if (!CanUseObstacleArenaStableObstacleSupport(support)) return false;
    const float supportY = _lastStableGroundSupportY;
    // A bot that has sunk further than NearGroundDistance below the old top is not lifted back
    // onto it.
    if (WorldSpacePosition.y < supportY - NearGroundDistance) return false;
    if (hasGroundHit && groundY >= supportY - NearGroundDistance) return false;
    // From here the probe result is rewritten as if the ray had hit the remembered support right
    // under the bot, so the caller can treat it like any other hit.
    hasGroundHit = true;
    groundPosition = {WorldSpacePosition.x, supportY, WorldSpacePosition.z};
    groundNormal = _lastStableGroundSupportNormal;
    groundCollidable = support;
    groundIsHole = false;
    groundY = supportY;
    return true;
}

bool ObstacleArenaBotPathKinematics::TryPromoteObstacleArenaLaneChangeCompletionSupport() {
    // Uses the probe of the last support update and casts no new ray. It serves only ramps: at the
    // end of a lane change the bot is set onto the ramp if it could land there or is close enough
    // to it.
    const RunnerPathNoCrashSupportProbeResult& probe = _lastNoCrashSupportProbeResult;
    if (!probe.Valid || !probe.HasGroundHit || probe.GroundIsHole || !IsRamp(probe.GroundCollidableObject))
        return false;
    if (!CanRunnerPathLandOnGround(WorldSpacePosition.y, JumpSpeed, probe.GroundY) &&
        !CanUseRampLaneChangeSupport(probe.GroundCollidableObject, probe.GroundY))
        return false;
    WorldSpacePosition.y = probe.GroundY;
    // The previous position follows the correction, so the jump in height does not look like
    // movement in this slice.
    PreviousWorldSpacePosition = WorldSpacePosition;
    Land(probe.GroundY);
    IsNearGround = true;
    IsFalling = false;
    if (AnimateJump) ResetJump();
    // Land sets neither the ground data nor the support, so they are taken from the probe here,
    // after the jump has been reset.
    GroundWorldSpacePosition = probe.GroundPosition;
    GroundNormal = probe.GroundNormal;
    GroundWorldSpaceIsRoad = true;
    _currentGroundSupportObject = probe.GroundCollidableObject;
    return true;
}

void ObstacleArenaBotPathKinematics::OnDeterministicBlockZMovementLatticeSliceEnd(const MovementSliceRecord& record) {
    // Acts only in the slice in which the lane change ends, that is when it was active before and
    // is not after.
    if (record.ChangingLaneBefore && !record.ChangingLaneAfter) TryPromoteObstacleArenaLaneChangeCompletionSupport();
}

void ObstacleArenaBotPathKinematics::OnRunnerPathDeterministicMovementSliceFinished(
    float, const RunnerPathBlockZMovementSlice&) {
    // The pad was only noted during the support update; the bounce is applied here, when the
    // slice's movement is finished. The status is not used further.
    RunnerPathBouncyPadBounceStatus status{};
    TryApplyPendingRunnerPathBouncyPadBounce(true, status);
}

// The base's ground probe, which its landing predictions ask many times a frame

int ObstacleArenaBotPathKinematics::QuantizeRunnerPathGroundProbeValue(float value) {
    // Rounded to whole steps, so origins that differ by less than a step can share a cache entry.
    // With a precision of 1000, 1.2344 and 1.2341 would both become 1234.
    const double scaled = std::nearbyint(static_cast<double>(value) * RunnerPathGroundProbeCachePrecision);
    // Written as a negated range test so that NaN is caught too: each comparison with it is false.
    // Casting such a value to int would be undefined.
    if (!(scaled >= std::numeric_limits<int>::min() && scaled <= std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(scaled);
}

int ObstacleArenaBotPathKinematics::GetRunnerPathGroundProbeContextVersion() const {
    // Part of the cache key, so an answer found in one block is not used in another within the
    // same frame. Zero stands for no block.
    return _currentLevelBlockBehaviour ? _currentLevelBlockBehaviour->Owner().InstanceId() : 0;
}

bool ObstacleArenaBotPathKinematics::TryGetRunnerPathGroundProbeCache(Vector3 origin, float distance, bool& probeResult,
                                                                      float& groundY, bool& groundIsHole) const {
    // An entry matches only if frame, block, the three origin values and the distance all agree.
    // On a miss the outputs are left untouched, so the caller's defaults remain valid.
    const int frame = Engine::Time::Frame();
    const int block = GetRunnerPathGroundProbeContextVersion();
    const int x = QuantizeRunnerPathGroundProbeValue(origin.x), y = QuantizeRunnerPathGroundProbeValue(origin.y),
              z = QuantizeRunnerPathGroundProbeValue(origin.z), d = QuantizeRunnerPathGroundProbeValue(distance);
    // Only this frame's answers can match, and they lie at the front: an older one is not even read.
    const int stored = _groundProbeCacheFrame == frame ? _groundProbeCacheCount : 0;
    for (int i = 0; i < stored; ++i) {
        const RunnerPathGroundProbeCacheEntry& entry = _groundProbeCache[static_cast<size_t>(i)];
        if (!entry.Valid || entry.Frame != frame || entry.BlockId != block || entry.XKey != x || entry.YKey != y ||
            entry.ZKey != z || entry.DistanceKey != d)
            continue;
        probeResult = entry.ProbeResult;
        groundY = entry.GroundY;
        groundIsHole = entry.GroundIsHole;
        return true;
    }
    return false;
}

void ObstacleArenaBotPathKinematics::StoreRunnerPathGroundProbeCache(Vector3 origin, float distance, bool probeResult,
                                                                     float groundY, bool groundIsHole) {
    const int frame = Engine::Time::Frame();
    // The first store of a new frame starts again at the front. The old entries stay in the array,
    // but the count of 0 keeps them from being read.
    if (_groundProbeCacheFrame != frame) {
        _groundProbeCacheFrame = frame;
        _groundProbeCacheCursor = _groundProbeCacheCount = 0;
    }
    _groundProbeCache[static_cast<size_t>(_groundProbeCacheCursor)] = {
        .Valid = true,
        .Frame = frame,
        .BlockId = GetRunnerPathGroundProbeContextVersion(),
        .XKey = QuantizeRunnerPathGroundProbeValue(origin.x),
        .YKey = QuantizeRunnerPathGroundProbeValue(origin.y),
        .ZKey = QuantizeRunnerPathGroundProbeValue(origin.z),
        .DistanceKey = QuantizeRunnerPathGroundProbeValue(distance),
        .ProbeResult = probeResult,
        .GroundY = groundY,
        .GroundIsHole = groundIsHole,
    };
    // Once the cache is full the cursor wraps round and the oldest entry of the frame is
    // overwritten. With 4 places, the fifth store would go into place 0 while the count stays at
    // 4.
    _groundProbeCacheCursor = (_groundProbeCacheCursor + 1) % RunnerPathGroundProbeCacheSize;
    _groundProbeCacheCount = std::min(_groundProbeCacheCount + 1, RunnerPathGroundProbeCacheSize);
}

void ObstacleArenaBotPathKinematics::ClearRunnerPathGroundProbeCache() {
    _groundProbeCache.fill({});
    _groundProbeCacheCursor = _groundProbeCacheCount = 0;
    // Set to -1 so that the next store takes the frame for a new one.
    _groundProbeCacheFrame = -1;
}

bool ObstacleArenaBotPathKinematics::TryGetRunnerPathGroundProbe(float worldZ, float& groundY, bool& groundIsHole) {
    // Probes from the bot's present height; landing predictions can name another height through
    // the overload below.
    return TryGetRunnerPathGroundProbe(worldZ, WorldSpacePosition.y, groundY, groundIsHole);
}

// Answers what ground lies at a given z in the bot's present x. False means only that the
// collision controller is missing; if the ray hits nothing the answer is true with height 0 and no
// hole, which is the road.
bool ObstacleArenaBotPathKinematics::TryGetRunnerPathGroundProbe(float worldZ, float referenceWorldY, float& groundY,
                                                                 bool& groundIsHole) {
    groundY = 0;
    groundIsHole = false;
    if (!GameController || !GameController->CollisionController) return false;
    const Vector3 origin = BuildGroundRayOrigin({WorldSpacePosition.x, 0, worldZ}, referenceWorldY);
    const float distance = GetGroundRayDistance(origin);
    bool cached = false;
    if (TryGetRunnerPathGroundProbeCache(origin, distance, cached, groundY, groundIsHole)) return cached;

    Vector3 position, normal;
    CollidableObject* ground = nullptr;
    if (TryRaycastNoCrashSupport(origin, distance, position, normal, ground)) {
        groundY = position.y;
        groundIsHole = Is<Hole>(ground);
    }
    // Misses are stored like hits, so asking again over open road in the same frame costs no
    // second ray.
    StoreRunnerPathGroundProbeCache(origin, distance, true, groundY, groundIsHole);
    return true;
}

bool ObstacleArenaBotPathKinematics::CanUseRunnerPathPromotedStableSupportForJump(std::string& reason) const {
    // The support is judged again at the time of the jump and not taken from the contact kind. The
    // reason is written only on failure.
    CollidableObject* support = _currentGroundSupportObject.Get();
    if (CanUseObstacleArenaStableObstacleSupport(support)) return true;
    reason = fmt::format("promotedStableSupportMissingOrInvalid support='{}'/{}",
                         FormatRunnerPathCollidableName(support), FormatRunnerPathCollidableType(support));
    return false;
}

bool ObstacleArenaBotPathKinematics::TryGetRunnerPathRestrictedRampSupport(std::string& reason) const {
    const CollidableObject* support = _currentGroundSupportObject.Get();
    // Only a bot that stands on an ordinary ramp is restricted; a jump ramp leaves its actions
    // free. The reason is filled only when true is returned.
    if (!IsOnGround || !Is<Ramp>(support) || Is<JumpRamp>(support)) return false;
    reason = fmt::format("ramp support restricts policy actions supportObject='{}' supportType='{}' groundY={:.6f} "
                         "groundNormal=({:.3f},{:.3f},{:.3f}) world=({:.3f},{:.3f},{:.3f})",
                         FormatRunnerPathCollidableName(support), FormatRunnerPathCollidableType(support),
                         GroundWorldSpacePosition.y, GroundNormal.x, GroundNormal.y, GroundNormal.z,
                         WorldSpacePosition.x, WorldSpacePosition.y, WorldSpacePosition.z);
    return true;
}

// Bouncy pads

void ObstacleArenaBotPathKinematics::TryTriggerBouncyPadBounce(CollidableObject* groundCollidable,
                                                               const std::vector<CollidableObject*>& candidates) {
    // The pad under the ray goes first, and only without one is the footprint tried. If neither
    // finds a pad, a bounce noted earlier is cleared, so it cannot go off after the bot has left
    // the pad.
    if (auto* pad = Engine::CastTo<BouncyPad>(groundCollidable)) return SetPendingRunnerPathBouncyPadBounce(pad);
    BouncyPad* overlapping = nullptr;
    if (TryGetOverlappingBouncyPad(candidates, overlapping)) return SetPendingRunnerPathBouncyPadBounce(overlapping);
    ClearRunnerPathBouncyPadBounce(nullptr);
}

bool ObstacleArenaBotPathKinematics::TryGetOverlappingBouncyPad(const std::vector<CollidableObject*>& candidates,
                                                                BouncyPad*& pad) const {
    pad = nullptr;
    // A rising bot does not set off a pad by overlap, which also keeps a bounce that has just
    // begun from starting another one.
    if (candidates.empty() || !GameController || !GameController->CollisionController || JumpSpeed > 0) return false;
    const Vector3 extents = GameController->CollisionController->BoxExtents;
    // The box spans the previous and the present position, widened by the bot's extents and the
    // tolerance, so a pad crossed between the two is found as well. Moving from z 10 to 10.5 with
    // an extent of 0.3 gives 9.7 to 10.8 before the tolerance.
    const float minX =
        std::min(PreviousWorldSpacePosition.x, WorldSpacePosition.x) - extents.x - BouncyPadFootprintOverlapTolerance;
    const float maxX =
        std::max(PreviousWorldSpacePosition.x, WorldSpacePosition.x) + extents.x + BouncyPadFootprintOverlapTolerance;
    const float minZ =
        std::min(PreviousWorldSpacePosition.z, WorldSpacePosition.z) - extents.z - BouncyPadFootprintOverlapTolerance;
    const float maxZ =
        std::max(PreviousWorldSpacePosition.z, WorldSpacePosition.z) + extents.z + BouncyPadFootprintOverlapTolerance;
    for (CollidableObject* candidate : candidates) {
        auto* found = Engine::CastTo<BouncyPad>(candidate);
        if (!found || !CanTriggerBouncyPadByFootprint(*found, minX, maxX, minZ, maxZ)) continue;
        // The vertical state belongs to the bot and not to the pad, so if it forbids a bounce,
        // looking at further pads would change nothing.
        if (!CanStartRunnerPathBouncyPadBounceFromCurrentVerticalState()) return false;
        pad = found;
        return true;
    }
    return false;
}

bool ObstacleArenaBotPathKinematics::CanTriggerBouncyPadByFootprint(const BouncyPad& pad, float minX, float maxX,
                                                                    float minZ, float maxZ) const {
    // A pad is centred on its x but begins at its z: at x 2 and z 10, with width 1 and length 2,
    // it covers x 1.5 to 2.5 and z 10 to 12, plus the tolerance. Height plays no part here, and
    // edges that just touch count as overlap.
    const Vector3 position = pad.Position();
    const float halfWidth = pad.ObstacleSize.x / 2;
    const float padMinX = position.x - halfWidth - BouncyPadFootprintOverlapTolerance;
    const float padMaxX = position.x + halfWidth + BouncyPadFootprintOverlapTolerance;
    const float padMinZ = position.z - BouncyPadFootprintOverlapTolerance;
    const float padMaxZ = position.z + pad.ObstacleSize.z + BouncyPadFootprintOverlapTolerance;
    return padMaxX >= minX && padMinX <= maxX && padMaxZ >= minZ && padMinZ <= maxZ;
}

} // namespace Korvalen::Brisklane
