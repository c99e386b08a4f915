/*
 * Decides what the runner's footing and the jump in progress permit: starting a jump, ignoring an
 * upward clip just after launch, and moving sideways in mid-air. Both public jump tests go through
 * one helper, which weighs the mode, the ground flags, the ramp test and the contact kind;
 * subclasses change its answer through the virtual support tests. The clip test compares the
 * active jump arc with a landing prediction, then looks at the kind of object that was hit. The
 * air swipe rules rest on a single recorded move, so an accepted move has to be registered before
 * they can block the next one.
 */
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "engine/core/Cast.h"
#include "engine/core/ClassName.h"
#include "engine/core/Enum.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/placeables/obstacles/Hole.h"
#include "runner/placeables/obstacles/Subway.h"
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

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

// Serves here as the epsilon for a collision offset and a vertical speed, not for times alone.
constexpr float TimeTolerance = AbstractCharacterPathKinematics::DeterministicKinematicEventTimeTolerance;
/// A clip-up this soon after launch is the collision catching the ground that the jump leaves.
constexpr float ClipUpSuppressionArcDistance = 0.2501f;

bool IsSideways(MoveActions move) {
    return move == MoveActions::Left || move == MoveActions::Right;
}

template <class Kind>
bool Is(const CollidableObject* collidable) {
    return Engine::CastTo<const Kind>(collidable) != nullptr;
}

// Dereferences the pointer, so null must be ruled out before the call.
template <class Kind>
bool HasParent(const CollidableObject* collidable) {
    return static_cast<bool>(collidable->GetComponentInParent<Kind>());
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

/// Whether the runner may jump from what he stands on, and why not where `reason` is given. The decisions ask at
/// every progress boundary and read no reason, so that one is written only where it is asked for.
bool CanJumpFromCurrentGround(const AbstractCharacterPathKinematics& runner, std::string* reason) {
    // Takes a callable because a finished string would be formatted even when `reason` is null.
    const auto refuse = [reason](const auto& why) {
        if (reason) *reason = why();
        return false;
    };
    // Free mode asks only for ground and no jump in progress; ramps and the contact kind are not
    // looked at.
    if (!runner.IsRunnerPathDeterministicKinematicsEnabled()) {
        if (!runner.AnimateJump && runner.IsOnGround) return true;
        return refuse([&runner] {
            return fmt::format("deterministicDisabled animateJump={} isOnGround={}", Bool(runner.AnimateJump),
                               Bool(runner.IsOnGround));
        });
    }
    if (runner.AnimateJump) return refuse([] { return std::string("animateJump=True"); });
    if (!runner.IsOnGround) return refuse([] { return std::string("isOnGround=False"); });
    // The ramp test comes before the contact kind, so a restricted ramp refuses the jump even with
    // true contact.
    std::string blocked;
    if (runner.TryGetRunnerPathRestrictedRampSupport(blocked))
        return refuse([&blocked] { return "blockedSupport=" + blocked; });
    const RunnerPathGroundContactKind contact = runner.GetRunnerPathGroundContactKind();
    switch (contact) {
    case RunnerPathGroundContactKind::TrueContact: return true;
    case RunnerPathGroundContactKind::PromotedStableSupport: {
        // The virtual test needs a string to write to even when the caller wants no reason.
        std::string unread;
        return runner.CanUseRunnerPathPromotedStableSupportForJump(reason ? *reason : unread);
    }
    }
    // Only a value that neither case names gets here, so it is reported as a number.
    return refuse([contact] { return fmt::format("groundContactKind={}", static_cast<int>(contact)); });
}

} // namespace

DESCRIBE_ENUM(RunnerPathGroundContactKind, TrueContact, PromotedStableSupport);
DESCRIBE_ENUM(RunnerPathJumpRegime, None, Normal, Boosted);
DESCRIBE_ENUM(RunnerPathDeterministicVerticalArcType, None, Jump, FreeFall);
DESCRIBE_ENUM(RunnerPathDeterministicVerticalArcOutcomeKind, Unsupported, ValidSupportLanding, UnsafeContact,
              BouncyPadTrigger, BlockEndAirborne);

void AbstractCharacterPathKinematics::SetRunnerPathGroundContactKind(RunnerPathGroundContactKind contactKind) {
    _runnerPathGroundContactKind = contactKind;
}

void AbstractCharacterPathKinematics::ResetRunnerPathGroundContactKind() {
    _runnerPathGroundContactKind = RunnerPathGroundContactKind::TrueContact;
}

// Free mode ignores the stored kind, so a promoted support left over from deterministic movement
// does not count there.
bool AbstractCharacterPathKinematics::HasTrueRunnerPathGroundContact() const {
    return !_isDeterministic || _runnerPathGroundContactKind == RunnerPathGroundContactKind::TrueContact;
}

bool AbstractCharacterPathKinematics::CanStartRunnerPathDeterministicJumpFromCurrentGround() const {
    return CanJumpFromCurrentGround(*this, nullptr);
}

// The string is cleared first because an allowed jump from true contact writes nothing, and old
// text would look like a refusal.
bool AbstractCharacterPathKinematics::CanStartRunnerPathDeterministicJumpFromCurrentGround(std::string& reason) const {
    reason.clear();
    return CanJumpFromCurrentGround(*this, &reason);
}

// Covers the ramp restriction alone, so false does not mean that a jump may start.
bool AbstractCharacterPathKinematics::TryGetRunnerPathManualJumpBlockedSupport(std::string& reason) const {
    return TryGetRunnerPathRestrictedRampSupport(reason);
}

// In the base, a promoted support refuses the jump. An override that refuses should fill `reason`,
// since the shared helper hands that text on unchanged.
bool AbstractCharacterPathKinematics::CanUseRunnerPathPromotedStableSupportForJump(std::string& reason) const {
    reason = "promotedStableSupportJumpNotEnabled";
    return false;
}

std::string AbstractCharacterPathKinematics::FormatRunnerPathCollidableName(const CollidableObject* collidable) {
    return collidable ? collidable->Name() : std::string(RunnerPathGroundContactNone);
}

// `typeid` is applied to the object and not to the pointer, so a polymorphic collidable is
// reported by its actual class.
std::string AbstractCharacterPathKinematics::FormatRunnerPathCollidableType(const CollidableObject* collidable) {
    return collidable ? Engine::ClassName(typeid(*collidable)) : std::string(RunnerPathGroundContactNone);
}

// The checks run from cheap flags to the prediction and end with the contact.
// `deterministicWorldY` is filled in before the later checks, so it may be non-zero after a
// refusal and counts only when the result is true. `diagnostics` stays empty unless the contact
// itself refused or the clip was suppressed.
bool AbstractCharacterPathKinematics::TrySuppressRunnerPathDeterministicTransitionClipUp(
    CollideType collideType, const CollidableObject* collidableObject, Vector3 collisionOffset,
    float& deterministicWorldY, std::string& diagnostics) {
    deterministicWorldY = 0;
    diagnostics.clear();
    // The offset must point down by more than the tolerance. Writing the test as a negated
    // comparison also turns away NaN.
    if (collideType != CollideType::ClipUp || !_isDeterministic || !AnimateJump ||
        IsInRunnerPathUnsupportedVerticalMode() || GameOver || !(collisionOffset.y < -TimeTolerance) ||
        !_jumpArc.Active)
        return false;
    // Built from the arc's own base, so `WorldSpacePosition` has no part in it: a base of 1 and a
    // jump offset of 0.1 give 1.1.
    deterministicWorldY = _jumpArc.BaseWorldY + JumpVector.y;

    if (GetRunnerPathDeterministicJumpArcPathDistance() > ClipUpSuppressionArcDistance) return false;
    RunnerPathLandingPrediction prediction;
    if (!TryGetRunnerPathLandingPrediction(0, CurrentLanePosition.z, prediction) ||
        !(prediction.PredictedVerticalSpeed > TimeTolerance) || !prediction.HasGround || prediction.GroundIsHole ||
        prediction.GroundIsUnstableTimedSupport)
        return false;
    // The arc must still be close to the last known ground, on either side. With ground at 1 and a
    // limit of 0.25, a height of 1.2 passes and 1.3 does not.
    const float heightAboveGround = deterministicWorldY - GroundWorldSpacePosition.y;
    if (heightAboveGround < -NearGroundDistance || heightAboveGround > NearGroundDistance) return false;

    std::string rejection;
    // Asked last, so a logged rejection means that everything except the object spoke for
    // suppression.
    if (!CanSuppressRunnerPathDeterministicTransitionClipUpContact(collidableObject, rejection)) {
        diagnostics = fmt::format("deterministicTransitionClipNotSuppressed reason='{}' object='{}' objectType='{}'",
                                  rejection, FormatRunnerPathCollidableName(collidableObject),
                                  FormatRunnerPathCollidableType(collidableObject));
        return false;
    }
    diagnostics = "deterministicTransitionClipSuppressed";
    // The long text replaces the short one only while diagnostics are on, which spares the
    // formatting otherwise.
    if (ShouldLogRunnerPathBouncyPadDiagnostics()) {
        diagnostics = fmt::format(
            "deterministicTransitionClipSuppressed originalCollideType={} object='{}' objectType='{}' "
            "collisionOffset=({:.3f},{:.3f},{:.3f}) restoredWorldY={:.6f} arcDistance={:.6f} predictedWorldY={:.6f} "
            "predictedVerticalSpeed={:.6f} predictionGroundY={:.6f} predictionGroundObject='{}' "
            "predictionGroundObjectType='{}' knownGroundY={:.6f} heightAboveKnownGround={:.6f} {}",
            Engine::EnumName(collideType), FormatRunnerPathCollidableName(collidableObject),
            FormatRunnerPathCollidableType(collidableObject), collisionOffset.x, collisionOffset.y, collisionOffset.z,
            deterministicWorldY, GetRunnerPathDeterministicJumpArcPathDistance(), prediction.PredictedWorldY,
            prediction.PredictedVerticalSpeed, prediction.GroundY,
            FormatRunnerPathCollidableName(prediction.GroundCollidableObject),
            FormatRunnerPathCollidableType(prediction.GroundCollidableObject), GroundWorldSpacePosition.y,
            heightAboveGround, FormatRunnerPathDeterministicVerticalDiagnostics());
    }
    return true;
}

// An exclusion list for obstacles: anything not an `Obstacle` is refused, then the kinds named
// below, and what remains is accepted. A new obstacle type is therefore accepted until it is added
// here.
bool AbstractCharacterPathKinematics::CanSuppressRunnerPathDeterministicTransitionClipUpContact(
    const CollidableObject* collidable, std::string& rejectionReason) {
    rejectionReason.clear();
    // The comma operator stores the reason first and then returns false; the other refusals use
    // the same form.
    if (!collidable) return rejectionReason = "missingCollisionObject", false;
    if (!Is<Obstacle>(collidable)) return rejectionReason = "notObstacleSupport", false;
    if (Is<Hole>(collidable)) return rejectionReason = "hole", false;
    // These share one branch and give their class name as the reason.
    if (Is<Ramp>(collidable) || Is<JumpRamp>(collidable) || Is<BouncyPad>(collidable) || Is<WaterStream>(collidable) ||
        Is<FullPipe>(collidable) || Is<HalfPipe>(collidable) || Is<Tunnel>(collidable) ||
        Is<TargetObstacle>(collidable))
        return rejectionReason = FormatRunnerPathCollidableType(collidable), false;
    if (RunnerPathTimedObstacleSupport::IsUnstableTimedSupport(collidable))
        return rejectionReason = "unstableTimedSupport", false;
    // The object that was hit can be a part of a larger obstacle and fail the casts above, so its
    // parents are searched too.
    if (HasParent<BouncyPad>(collidable)) return rejectionReason = "bouncyPadChild", false;
    if (HasParent<TriggeredObstacle>(collidable)) return rejectionReason = "triggeredObstacle", false;
    if (HasParent<TimedTriggeredObstacle>(collidable)) return rejectionReason = "timedTriggeredObstacle", false;
    if (HasParent<MovingObstacle>(collidable)) return rejectionReason = "movingObstacle", false;
    if (HasParent<DriveInObstacle>(collidable)) return rejectionReason = "driveInObstacle", false;
    return true;
}

// Air swipes

void AbstractCharacterPathKinematics::RegisterAcceptedAirSwipeMove(MoveActions moveAction) {
    // Moves on the ground and moves that are not sideways leave the record alone. A later sideways
    // move in the air overwrites it.
    if (AnimateJump && IsSideways(moveAction)) PreviousAcceptedAirSwipeMoveAction = moveAction;
}

bool AbstractCharacterPathKinematics::HasAcceptedRunnerPathAirSwipe() const {
    return IsSideways(PreviousAcceptedAirSwipeMoveAction);
}

// One recorded move blocks both directions: after Left, neither Left nor Right is allowed. Free
// mode is not bound by this.
bool AbstractCharacterPathKinematics::IsRunnerPathAirSwipeBlocked(MoveActions action) const {
    return _isDeterministic && IsSideways(action) && AnimateJump && HasAcceptedRunnerPathAirSwipe();
}

// After an accepted Left, for example, the reason reads "previousAcceptedAirSwipe=Left".
bool AbstractCharacterPathKinematics::TryGetRunnerPathAirSwipeBlockReason(MoveActions action,
                                                                          std::string& reason) const {
    reason.clear();
    if (!IsRunnerPathAirSwipeBlocked(action)) return false;
    reason = fmt::format("previousAcceptedAirSwipe={}", Engine::EnumName(PreviousAcceptedAirSwipeMoveAction));
    return true;
}

// Reads the record without asking whether a jump is in progress, so it reports a move for as long
// as the record is kept.
RunnerPathAirSwipeBucket AbstractCharacterPathKinematics::GetRunnerPathAirSwipeBucket() const {
    switch (PreviousAcceptedAirSwipeMoveAction) {
    case MoveActions::Left: return RunnerPathAirSwipeBucket::AfterLeft;
    case MoveActions::Right: return RunnerPathAirSwipeBucket::AfterRight;
    default: return RunnerPathAirSwipeBucket::None;
    }
}

} // namespace Korvalen::Brisklane
