/*
 * Takes an arena bot through the end of its run: being marked for elimination, running straight
 * ahead, hitting something, and the crash with its animation. The elimination state moves from not
 * marked to pending to resolved, and every crash passes through one method that resolves it. A
 * pending bot whose deadline has passed is crashed by force once it is far enough behind the
 * player. For each movement slice the collision update gathers nearby objects, then tests the
 * side, the front and the ground in that order. A blocking side hit first causes a wobble, and a
 * second one during that wobble goes to the crash path.
 */
#include "bots/arena/ObstacleArenaBotPathKinematics.h"

#include "bots/policy/ObstacleArenaCollisionStack.h"
#include "bots/race/BotAnimationController.h"
#include "character/props/CharacterPropsController.h"
#include "engine/core/Cast.h"
#include "runner/GameController.h"
#include "runner/placeables/Obstacle.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/obstacles/Hole.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/placeables/obstacles/rides/JumpRamp.h"
#include "runner/placeables/obstacles/rides/Ramp.h"

namespace Korvalen::Brisklane {

// A bot leaves a stage only when the arena has chosen it: it then runs straight into whatever comes next.

namespace {

template <class Kind>
bool Is(const CollidableObject* collidable) {
    return Engine::CastTo<const Kind>(collidable) != nullptr;
}

/// A hit face, as opposed to a top, has a normal lower than this.
constexpr float BlockingNormalY = 0.5f;

} // namespace

bool ObstacleArenaBotPathKinematics::CanBeMarkedForScheduledElimination() const {
    // Only an unmarked bot qualifies, while forcing, below, also accepts one that is already
    // pending.
    return IsEnabled() && !GameOver && _scheduledEliminationState == ScheduledEliminationState::NotMarked;
}

bool ObstacleArenaBotPathKinematics::CanBeForcedForScheduledElimination() const {
    return IsEnabled() && !GameOver && _scheduledEliminationState != ScheduledEliminationState::Resolved;
}

void ObstacleArenaBotPathKinematics::ResolveScheduledElimination() {
    _scheduledEliminationState = ScheduledEliminationState::Resolved;
    // An infinite deadline can never be reached by the time comparison, so no timeout stays armed.
    _scheduledEliminationTimeoutDeadline = std::numeric_limits<float>::infinity();
}

void ObstacleArenaBotPathKinematics::ResetScheduledElimination() {
    _scheduledEliminationState = ScheduledEliminationState::NotMarked;
    _scheduledEliminationTimeoutDeadline = std::numeric_limits<float>::infinity();
}

bool ObstacleArenaBotPathKinematics::TryMarkForScheduledElimination(float currentTime, float playerWorldZ) {
    if (_scheduledEliminationState == ScheduledEliminationState::Resolved || GameOver || !IsEnabled()) return false;
    // Marking a pending bot again keeps its first deadline, so repeated calls can't postpone the
    // elimination.
    if (_scheduledEliminationState == ScheduledEliminationState::NotMarked) {
        _scheduledEliminationState = ScheduledEliminationState::PendingElimination;
        // With a time of 30 and a timeout of 5 the deadline is 35. A negative timeout counts as 0,
        // which makes the deadline the current time, so the update below may force the crash in
        // this same call.
        _scheduledEliminationTimeoutDeadline = currentTime + std::max(_eliminationCrashTimeoutSeconds, 0.0f);
    }
    if (!_crashForwardActive) TryStartCrashForward();
    TryUpdateScheduledElimination(currentTime, playerWorldZ);
    return true;
}

void ObstacleArenaBotPathKinematics::TryUpdateScheduledElimination(float currentTime, float playerWorldZ) {
    if (_scheduledEliminationState != ScheduledEliminationState::PendingElimination) return;
    // Covers a game over that was set without passing through the crash method, so the state
    // doesn't stay pending for a finished bot.
    if (GameOver) return ResolveScheduledElimination();
    // During the air drop the bot could not start running into things yet.
    if (!_crashForwardActive) TryStartCrashForward();
    if (currentTime >= _scheduledEliminationTimeoutDeadline)
        TryForceCrashForScheduledElimination("timeout", playerWorldZ);
}

// When the bot is too close, nothing changes: the state stays pending and the deadline stays
// passed, so each later update tries again. False therefore means "not crashed by this call", not
// that the elimination was given up.
bool ObstacleArenaBotPathKinematics::TryForceCrashForScheduledElimination(const std::string&, float playerWorldZ) {
    if (GameOver) {
        ResolveScheduledElimination();
        return false;
    }
    // A bot still in the player's view ahead would vanish for no reason: it must first fall behind.
    if (!IsFarEnoughBehindPlayer(playerWorldZ, _forcedEliminationMinBehindPlayerDistance)) return false;
    // Goes to the crash method directly, so the GodMode check in HandleCrash does not apply to a
    // forced elimination.
    Crash(CrashMode::Normal, false, "forceCrashForScheduledElimination");
    return true;
}

bool ObstacleArenaBotPathKinematics::TryStartCrashForward() {
    if (!IsEnabled() || GameOver || _crashForwardActive || !CanMove) return false;
    ClearExpectedPolicyStateCursor();
    _crashForwardActive = true;
    // Queued moves are dropped so that none of them steers the bot away once it runs straight
    // ahead.
    MoveQueue.Clear();
    return true;
}

// Crashing

void ObstacleArenaBotPathKinematics::HandleCrash(CollidableObject* collidable, bool isSideHit, bool didFallDown) {
    // The game-over test keeps one run from crashing twice, which would raise the event and play
    // the animation again.
    if (GodMode || GameOver) return;
    Crash(GetCrashMode(collidable, isSideHit, didFallDown), didFallDown, "crash");
}

CrashMode ObstacleArenaBotPathKinematics::GetCrashMode(const CollidableObject* collidable, bool isSideHit,
                                                       bool didFallDown) const {
    // Lava must be tested first: a fall into a lava hole also arrives with didFallDown set and
    // would otherwise be reported as a plain fall.
    if (Is<LavaHole>(collidable) || Is<LavaFloor>(collidable)) return CrashMode::FallLava;
    if (didFallDown || Is<Hole>(collidable)) return CrashMode::Fall;
    if (isSideHit) return CrashMode::Side;
    // Only an obstacle strictly higher than the limit gives a normal crash. One exactly at the
    // limit, or no object at all, gives the small one.
    return collidable && collidable->ObstacleSize.y > LowObstacleHeight ? CrashMode::Normal : CrashMode::Small;
}

void ObstacleArenaBotPathKinematics::Crash(CrashMode crashMode, bool didFallDown, std::string_view fallArcResetReason) {
    ClearRunnerPathDeterministicFallArc(fallArcResetReason);
    // Has to run before the elimination is resolved below, since that overwrites the not-marked
    // state and the crash would no longer be counted.
    if (_scheduledEliminationState == ScheduledEliminationState::NotMarked) ++_moveCounts.UnmarkedCrashes;
    GameOver = true;
    FallenDown = didFallDown;
    // The animation step takes no argument and reads this field, so it must be set before that
    // step runs.
    CurrentCrashMode = crashMode;
    ResolveScheduledElimination();
    HandleCrashInput();
    // Runs before the crash animation because its wobble reset may force-stop a wobble animation,
    // which should not happen after the hit has started.
    HandleCrashMovement();
    PlayCrashAnimation();
    // Raised last, so that listeners find the flags, the crash mode and the elimination state
    // already final.
    Crashed.Raise();
}

void ObstacleArenaBotPathKinematics::HandleCrashInput() {
    ClearExpectedPolicyStateCursor();
    MoveQueue.Clear();
}

void ObstacleArenaBotPathKinematics::HandleCrashMovement() {
    _crashForwardActive = false;
    ResetJump();
    ResetWobble();
}

void ObstacleArenaBotPathKinematics::PlayCrashAnimation() const {
    using Action = BotAnimationController::Action;
    using HitAction = MainCharacterAnimationController::HitAction;
    CharacterAnimationController->SetAnimationAction(Action::Hit);
    const auto hit = [this](HitAction action) {
        // The main character controller is optional: without it the bot still gets the general hit
        // action set above, just no specific one.
        if (MainCharacterAnimationController) MainCharacterAnimationController->SetAnimationHitAction(action);
    };
    switch (CurrentCrashMode) {
    case CrashMode::Small: hit(HitAction::CrashSmall); break;
    case CrashMode::Side: hit(HitAction::CrashSide); break;
    case CrashMode::Fall:
        if (MainCharacterAnimationController && MainCharacterAnimationController->CharacterPropsController)
            MainCharacterAnimationController->CharacterPropsController->OnCrash();
        // Replaces the hit action set at the top; the lava case does the same with its own action.
        CharacterAnimationController->SetAnimationAction(Action::Fall);
        break;
    case CrashMode::OutOfBreath: hit(HitAction::OutOfBreath); break;
    case CrashMode::FallLava: CharacterAnimationController->SetAnimationAction(Action::FallLava); break;
    default: hit(HitAction::Crash); break;
    }
}

// Wobbles

bool ObstacleArenaBotPathKinematics::TryStartWobbleOrCrash(CollidableObject* collidable, bool isSideHit) {
    // True means the bot was already wobbling and the hit was handed on as a crash; false means a
    // wobble has just begun. The collision update uses this to choose whether to play the side-hit
    // animation.
    if (IsInWobble) {
        HandleCrash(collidable, isSideHit, false);
        return true;
    }
    StartOrExtendWobbleAnimation(isSideHit);
    return false;
}

void ObstacleArenaBotPathKinematics::StartOrExtendWobbleAnimation(bool isSideHit) {
    if (!IsInWobble) {
        IsInWobble = true;
        PlayWobbleStartAnimation(isSideHit);
    }
    // Reset for a running wobble too, which extends it without playing the start animation again.
    WobbleTime = 0;
}

void ObstacleArenaBotPathKinematics::OnDeterministicWobbleEnd() {
    // A wobble that runs its course plays its end animation, whereas the reset below cuts the
    // animation off. Both test the flag before the base reset runs.
    if (IsInWobble) PlayWobbleEndAnimation();
    AbstractCharacterPathKinematics::ResetWobble();
}

void ObstacleArenaBotPathKinematics::ResetWobble() {
    if (IsInWobble) ForceStopWobbleAnimation();
    AbstractCharacterPathKinematics::ResetWobble();
}

void ObstacleArenaBotPathKinematics::PlayWobbleStartAnimation(bool isSideHit) const {
    CharacterAnimationController->OnWobbleStart(isSideHit);
}

void ObstacleArenaBotPathKinematics::PlayWobbleEndAnimation() const {
    CharacterAnimationController->OnWobbleEnd();
}

void ObstacleArenaBotPathKinematics::ForceStopWobbleAnimation() const {
    if (CharacterAnimationController) CharacterAnimationController->ForceStopWobble();
}

void ObstacleArenaBotPathKinematics::PlaySideHitAnimation(bool movingRight) const {
    if (movingRight)
        CharacterAnimationController->OnSideHitRight();
    else
        CharacterAnimationController->OnSideHitLeft();
}

// Collisions of a crash-forward slice

bool ObstacleArenaBotPathKinematics::IsBlockingFrontCollision(const CollidableObject* collidable,
                                                              Vector3 hitNormal) const {
    // These kinds never block, whatever the normal: they are left to the ground handling later in
    // the slice.
    if (!collidable || Is<Hole>(collidable) || Is<Ramp>(collidable) || Is<JumpRamp>(collidable) ||
        Is<BouncyPad>(collidable))
        return false;
    const auto* obstacle = Engine::CastTo<const Obstacle>(collidable);
    // All three conditions must hold, so a bot that ducks while high above the ground is still
    // blocked by a duckable obstacle.
    if (obstacle && obstacle->IsDuckable() && IsDucking && IsNearGround) return false;
    // An upright wall has a normal with y 0 and blocks, while a flat top has y 1 and does not.
    // Exactly 0.5 counts as a top.
    return hitNormal.y < BlockingNormalY;
}

bool ObstacleArenaBotPathKinematics::IsBlockingSideCollision(const CollidableObject* collidable,
                                                             Vector3 hitNormal) const {
    return IsBlockingFrontCollision(collidable, hitNormal);
}

// Fills the candidate list that the side ray, the front ray and the bouncy pad check of this slice
// all read, so it has to run before them.
void ObstacleArenaBotPathKinematics::AnalyzeNearObjects(Vector3 position, float frontDistance) {
    _nearCollidableObjects.clear();
    if (!_collisionStack) return;
    // A failed fill empties the list again, so that no partial set of candidates is used.
    if (!_collisionStack->FillCollisionCandidates(GameController.Get(), _currentLevelBlockBehaviour.Get(), position.z,
                                                  frontDistance, NearObjectPadding, &_nearCollidableObjects))
        _nearCollidableObjects.clear();
    CheckCandidateCapacity(_nearCollidableObjects, NearCollidableCapacity);
}

bool ObstacleArenaBotPathKinematics::TryGetBlockingSideCollision(CollidableObject*& collidable, bool& movingRight) {
    collidable = nullptr;
    movingRight = false;
    if (!ChangingLane || !GameController || !GameController->CollisionController) return false;
    const float dx = WorldSpacePosition.x - PreviousWorldSpacePosition.x;
    // The relative part is always far below dx itself, so in effect only a sideways move of
    // practically zero is turned away. Without a move there is no direction to cast in.
    if (std::abs(dx) < std::max(1e-6f * std::abs(dx), 8 * std::numeric_limits<float>::denorm_min())) return false;
    movingRight = dx > 0;
    const CollisionController& collision = *GameController->CollisionController;
    // The ray starts at the old x, so it sweeps the whole sideways move and a thin obstacle can't
    // be skipped. It uses the higher of the two heights, together with the current z.
    const Vector3 origin{PreviousWorldSpacePosition.x,
                         std::max(WorldSpacePosition.y, PreviousWorldSpacePosition.y) + FrontRayHeight,
                         WorldSpacePosition.z};
    // The reach is the sideways move plus the box extent and a padding, because the body's side
    // touches an obstacle before its centre does.
    const auto hit =
        collision.RaycastCollidables(_nearCollidableObjects, origin, movingRight ? Math::Right : -Math::Right,
                                     std::abs(dx) + collision.BoxExtents.x + SideRayPadding);
    if (!hit || !IsBlockingSideCollision(hit->Object, hit->Normal)) return false;
    collidable = hit->Object;
    return true;
}

void ObstacleArenaBotPathKinematics::UpdateMoveCollision(float sliceDeltaTime) {
    // The old support and position are saved before the fields are cleared, as the ground step at
    // the end compares against the state before this slice.
    CollidableObject* previousSupport = _currentGroundSupportObject.Get();
    const Vector3 positionBefore = PreviousWorldSpacePosition;
    IsOnGround = false;
    _currentGroundSupportObject = nullptr;
    ClearRunnerPathNoCrashSupportProbeResult();

    const Vector3 position = WorldSpacePosition;
    // The distance covered in this slice: a speed of 10 over 0.02 seconds gives 0.2. Front ray and
    // ground probe both look this far ahead.
    const float travel = CurrentSpeed * sliceDeltaTime;
    AnalyzeNearObjects(position, travel + FrontRayPadding);

    CollidableObject* side = nullptr;
    bool movingRight = false;
    if (TryGetBlockingSideCollision(side, movingRight)) {
        ReverseChangeLane();
        // The side-hit animation belongs to the wobble case alone; after a crash it would play
        // over the crash animation.
        if (!TryStartWobbleOrCrash(side, true)) PlaySideHitAnimation(movingRight);
        // A side hit ends the slice here: the front and ground tests are skipped and the bot stays
        // marked as not on the ground.
        return;
    }

    const CollisionController& collision = *GameController->CollisionController;
    const auto front =
        collision.RaycastCollidables(_nearCollidableObjects, {position.x, position.y + FrontRayHeight, position.z},
                                     Math::Forward, travel + FrontRayPadding);
    // A blocking front hit crashes at once, without the wobble that a side hit is granted.
    if (front && IsBlockingFrontCollision(front->Object, front->Normal))
        return HandleCrash(front->Object, false, false);

    // The ground is probed where the bot will be at the end of the slice, not where it is now.
    const Vector3 origin =
        BuildGroundRayOrigin({position.x, 0, position.z + travel}, GetCurrentGroundProbeReferenceY());
    Vector3 groundPosition, groundNormal;
    CollidableObject* ground = nullptr;
    const bool hasHit =
        TryRaycastGroundSupport(origin, GetGroundRayDistance(origin), groundPosition, groundNormal, ground);
    // With no support found, a flat floor at height 0 is assumed, so the height step has usable
    // input. The miss itself is still passed on through hasHit.
    if (!hasHit) {
        groundPosition = {origin.x, 0, origin.z};
        groundNormal = Math::Up;
        ground = nullptr;
    }
    const bool groundIsHole = Is<Hole>(ground);
    float groundY = groundPosition.y;
    // A front object that gets this far did not block. If it can carry the bot and is low enough,
    // its top becomes the ground height: a base at 1 and a height of 0.25 give 1.25.
    if (front && front->Object && CanUseObstacleArenaGroundSupport(front->Object) &&
        front->Object->ObstacleSize.y < LowObstacleHeight)
        groundY = front->Object->Position().y + front->Object->ObstacleSize.y;

    TryTriggerBouncyPadBounce(ground, _nearCollidableObjects);

    // Must follow the choice of ground height above and precede the hole test below, which reads
    // the updated height.
    UpdateSliceHeight(sliceDeltaTime, ground, groundIsHole, groundY, true);

    ApplyObstacleArenaGroundProbeState(previousSupport, ground, groundIsHole, hasHit, positionBefore, groundPosition,
                                       groundNormal, groundY);
    // Being above a hole is not enough: the bot crashes only once its height has dropped to 0 or
    // less, so it can jump across.
    if (groundIsHole && WorldSpacePosition.y <= 0) HandleCrash(ground, false, true);
}

} // namespace Korvalen::Brisklane
