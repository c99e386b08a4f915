/*
 * Launches the runner from bouncy pads and decides which pads forbid a lane change. A pad first
 * becomes pending; once its trigger is reached, TryStartRunnerPathBouncyPadBounce checks the
 * vertical state, snaps the runner onto the trigger in deterministic mode, and calls Jump with a
 * scaled speed. The pad is then remembered so that it cannot fire twice, until
 * ClearRunnerPathBouncyPadLaunchMemory forgets it. Separately, the side-step checks sweep a lane
 * change across the listed pads and stop at the first one in its way. Path distances are signed,
 * positive ahead, so the same tests serve both running directions.
 */
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "runner/GameController.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

// Serves as the margin for vertical speeds below: a runner rising no faster than this counts as
// not rising.
constexpr float TimeTolerance = AbstractCharacterPathKinematics::DeterministicKinematicEventTimeTolerance;
// A trigger no farther ahead than this counts as reached.
constexpr float DistanceTolerance = AbstractCharacterPathKinematics::DeterministicPathDistanceTolerance;
// Widens both the pads and the swept area, so that near misses count as contact.
constexpr float Tolerance = AbstractCharacterPathKinematics::RunnerPathBouncyPadSideStepOverlapTolerance;
constexpr int PostLaunchSliceLogs = 2;

using Status = RunnerPathBouncyPadBounceStatus;

bool IsActive(const BouncyPad* pad) {
    return pad && pad->Owner().IsActiveInHierarchy();
}

/// Each pad of a list, and of the groups in it.
template <class Visit>
void ForEachPad(const PlaceableList& placeables, const Visit& visit) {
    // A visitor returns true to stop the whole walk, not just the current group. Groups are opened
    // one level deep: a group inside a group is not searched.
    for (const Ref<PlaceableObject>& placeable : placeables) {
        if (!placeable) continue;
        if (const auto* group = Engine::CastTo<const ObstacleGroup>(placeable.Get())) {
            for (const Ref<PlaceableObject>& member : group->CollidableObjects) {
                if (auto* pad = Engine::CastTo<BouncyPad>(member.Get()); pad && visit(*pad)) return;
            }
        } else if (auto* pad = Engine::CastTo<BouncyPad>(placeable.Get()); pad && visit(*pad)) {
            return;
        }
    }
}

} // namespace

DESCRIBE_ENUM(RunnerPathBouncyPadBounceStatus, Started, NullPad, RepeatedPad, Jetpack, TooHighAbovePad, RisingFromJump,
              WaitingForTrigger, InvalidCanonicalLaunchPose);

// There is one pending slot, so a new pad replaces the one waiting. Null is ignored here and does
// not empty the slot; clearing is a separate call.
void AbstractCharacterPathKinematics::SetPendingRunnerPathBouncyPadBounce(BouncyPad* pad) {
    if (pad) _pendingRunnerPathBouncyPad = pad;
}

// Null clears whatever is pending. A given pad is cleared only if it is the one waiting, so a late
// request for one pad cannot cancel another.
void AbstractCharacterPathKinematics::ClearPendingRunnerPathBouncyPadBounce(const BouncyPad* pad) {
    if (!pad || _pendingRunnerPathBouncyPad.Get() == pad) _pendingRunnerPathBouncyPad = nullptr;
}

float AbstractCharacterPathKinematics::GetRunnerPathBouncyPadTriggerZ(const BouncyPad& pad) {
    return pad.TriggerPosition.z;
}

// With the runner at z 100 and the trigger at 120, the distance is 20 when running towards higher
// z and -20 when running the other way. Without a valid lattice state the sign of CurrentSpeed
// decides, and standing still counts as running towards higher z. For null the distance is 0 and
// the result false.
bool AbstractCharacterPathKinematics::TryGetRunnerPathBouncyPadTriggerPathDistance(const BouncyPad* pad,
                                                                                   float& pathDistance) const {
    pathDistance = 0;
    if (!pad) return false;
    const float forwardSign = _deterministicBlockZMovementState.IsValid()
                                  ? _deterministicBlockZMovementState.ForwardSign()
                                  : (CurrentSpeed >= 0 ? 1.0f : -1.0f);
    pathDistance = (GetRunnerPathBouncyPadTriggerZ(*pad) - WorldSpacePosition.z) * forwardSign;
    return true;
}

std::optional<float> AbstractCharacterPathKinematics::TryGetPendingRunnerPathBouncyPadTriggerPathDistance() const {
    float distance = 0;
    // Written as a negated "greater than" so that a distance that is not a number is turned away
    // as well.
    if (!TryGetRunnerPathBouncyPadTriggerPathDistance(_pendingRunnerPathBouncyPad.Get(), distance) ||
        !(distance > DistanceTolerance))
        return std::nullopt;
    return distance;
}

// Also true for a trigger already passed, however far behind, so a long step that jumps over the
// trigger still fires the pad.
bool AbstractCharacterPathKinematics::HasReachedRunnerPathBouncyPadTrigger(const BouncyPad* pad) const {
    float distance = 0;
    return TryGetRunnerPathBouncyPadTriggerPathDistance(pad, distance) && distance <= DistanceTolerance;
}

bool AbstractCharacterPathKinematics::TryApplyPendingRunnerPathBouncyPadBounce(bool playPadAnimation, Status& status) {
    return TryApplyPendingRunnerPathBouncyPadBounce(_pendingRunnerPathBouncyPad.Get(), playPadAnimation, status);
}

// Can be called again each step until the pad fires. The pad is made pending before its distance
// is tested, so one that is still ahead is kept for a later call.
bool AbstractCharacterPathKinematics::TryApplyPendingRunnerPathBouncyPadBounce(BouncyPad* pad, bool playPadAnimation,
                                                                               Status& status) {
    if (!pad) {
        status = Status::NullPad;
        _pendingRunnerPathBouncyPad = nullptr;
        return false;
    }
    SetPendingRunnerPathBouncyPadBounce(pad);
    if (HasReachedRunnerPathBouncyPadTrigger(pad)) {
        const bool started = TryStartRunnerPathBouncyPadBounce(pad, playPadAnimation, status);
        // Refusals that time can cure keep the pad pending. After a launch or a final refusal it
        // is dropped, or it would be tried again on the next call.
        if (started || !IsRecoverableRunnerPathBouncyPadBounceStatus(status))
            ClearPendingRunnerPathBouncyPadBounce(pad);
        return started;
    }
    status = Status::WaitingForTrigger;
    LogRunnerPathBouncyPadApplyAttempt(status, pad);
    LogRunnerPathBouncyPadBounceSkipped(status, pad);
    return false;
}

// Does not test the distance to the trigger; that is up to the caller. Every refusal comes before
// the runner's position, speed or flags are changed, so a refused launch leaves the movement as it
// was.
bool AbstractCharacterPathKinematics::TryStartRunnerPathBouncyPadBounce(BouncyPad* pad, bool playPadAnimation,
                                                                        Status& status) {
    const auto refuse = [&](Status refusal) {
        status = refusal;
        LogRunnerPathBouncyPadApplyAttempt(status, pad);
        LogRunnerPathBouncyPadBounceSkipped(status, pad);
        return false;
    };
    if (!pad) return refuse(Status::NullPad);
    // Without this, a runner still past the trigger would be launched again by the same pad.
    // ResetJump lifts the block on landing.
    if (_lastRunnerPathBouncyPad.Get() == pad) return refuse(Status::RepeatedPad);
    if (IsInJetPack()) return refuse(Status::Jetpack);
    if (AnimateJump && JumpSpeed > TimeTolerance) return refuse(Status::RisingFromJump);
    // The counterpart of the check above for a runner moved by free-fall gravity, where
    // GravityAcceleration is the vertical speed. Upward motion is refused; falling is accepted.
    if (!AnimateJump && !IsOnGround && !IsNearGround && GravityAcceleration > TimeTolerance)
        return refuse(Status::TooHighAbovePad);

    // Has to be read now, because the ground flags and AnimateJump it depends on are changed
    // further down.
    const std::string launchKind = GetRunnerPathBouncyPadLaunchKind();
    const Vector3 worldBefore = WorldSpacePosition;
    bool canonical = false;
    std::string canonicalReason;
    Vector3 canonicalPosition = WorldSpacePosition;
    if (_isDeterministic) {
        float baseWorldY = 0;
        if (!TryGetRunnerPathBouncyPadCanonicalLaunchPose(pad, canonicalPosition, baseWorldY, canonicalReason)) {
            if (CanLogRunnerPathBouncyPadDiagnostics())
                LogRunnerPathBouncyPadDiagnostic(
                    fmt::format("bouncyPadCanonicalLaunchRejected reason='{}' worldBefore=({:.3f},{:.3f},{:.3f})",
                                canonicalReason, worldBefore.x, worldBefore.y, worldBefore.z),
                    pad);
            // Not a recoverable status, so the pending pad is given up. A lane change in progress
            // at the trigger therefore costs the bounce.
            return refuse(Status::InvalidCanonicalLaunchPose);
        }
        // Must come before Jump, so the launch starts at the trigger and not where the step
        // happened to end. With a trigger at z 50 and the runner at 50.3, the runner is put back
        // to 50, which makes the launch independent of the step size.
        ApplyRunnerPathCanonicalBouncyPadLaunchPose(canonicalPosition);
        _runnerPathCanonicalBouncyPadLaunchZ = canonicalPosition.z;
        _runnerPathCanonicalBouncyPadLaunchBaseWorldY = baseWorldY;
        _hasRunnerPathCanonicalBouncyPadLaunchPose = canonical = true;
    }

    status = Status::Started;
    // Copies for the trace below, since the launch overwrites these fields.
    const float jumpPositionBefore = JumpPosition, jumpSpeedBefore = JumpSpeed;
    const float gravityAccelerationBefore = GravityAcceleration;
    const RunnerPathJumpRegime regimeBefore = _runnerPathJumpRegime;
    _lastRunnerPathBouncyPad = pad;
    // Drops the speed gathered in free fall, so it cannot work against the launch.
    GravityAcceleration = 0;
    IsOnGround = IsFalling = false;
    IsNearGround = launchKind == "grounded";
    if (playPadAnimation) pad->PlayBounceAnimation();
    PreviousAcceptedAirSwipeMoveAction = MoveActions::None;
    // The height reached grows with the square of the multiplier: an InitialJumpSpeed of 8 under a
    // Gravity of -16 rises 2, while a multiplier of 1.5 gives a speed of 12 and a rise of 144 / 32
    // = 4.5. After the snap the runner stands at the pad's base, so the jump offset starts at 0;
    // otherwise Jump starts from the length of ObstacleHeightAdjustment.
    Jump(InitialJumpSpeed * pad->JumpMultiplier, true, canonical);
    _runnerPathBouncyPadPostLaunchSliceLogsRemaining = PostLaunchSliceLogs;

    if (CanLogRunnerPathBouncyPadDiagnostics())
        LogRunnerPathBouncyPadDiagnostic(
            fmt::format("bouncyPadBounceStarted multiplier={:.3f} launchKind='{}' launchZ={:.3f} "
                        "canonicalLaunchApplied={} canonicalLaunchReason='{}' canonicalLaunch=({:.3f},{:.3f},{:.3f}) "
                        "supportBaseBefore={:.6f} jumpPositionBefore={:.6f} jumpSpeedBefore={:.6f} "
                        "jumpRegimeBefore={} gravityAccelerationBefore={:.6f} isDuckingBefore={} canDuckBefore={} "
                        "resetJumpPosition={} worldBefore=({:.3f},{:.3f},{:.3f})",
                        pad->JumpMultiplier, launchKind, canonicalPosition.z, canonical ? "True" : "False",
                        canonicalReason, canonicalPosition.x, canonicalPosition.y, canonicalPosition.z,
                        worldBefore.y - JumpVector.y, jumpPositionBefore, jumpSpeedBefore,
                        Engine::EnumName(regimeBefore), gravityAccelerationBefore, IsDucking ? "True" : "False",
                        CanDuck() ? "True" : "False", canonical ? "True" : "False", worldBefore.x, worldBefore.y,
                        worldBefore.z),
            pad);
    return true;
}

// These three pass by themselves as the runner comes closer or stops rising. The others would give
// the same answer on the next step or need a new approach.
bool AbstractCharacterPathKinematics::IsRecoverableRunnerPathBouncyPadBounceStatus(Status status) {
    return status == Status::TooHighAbovePad || status == Status::RisingFromJump || status == Status::WaitingForTrigger;
}

// Asks the same vertical questions as TryStartRunnerPathBouncyPadBounce, without logging or
// launching. Both must be changed together, or this answer and the real launch will disagree. It
// does not look at the pad, so a repeated pad is still refused later.
bool AbstractCharacterPathKinematics::CanStartRunnerPathBouncyPadBounceFromCurrentVerticalState() const {
    if (IsInJetPack()) return false;
    if (AnimateJump) return JumpSpeed <= TimeTolerance;
    return IsOnGround || IsNearGround || GravityAcceleration <= TimeTolerance;
}

// A running jump wins over the ground flags: a runner near the ground in mid-jump is
// "airborneChain", not "grounded". Only "grounded" leaves IsNearGround set at launch.
std::string AbstractCharacterPathKinematics::GetRunnerPathBouncyPadLaunchKind() const {
    if (AnimateJump) return "airborneChain";
    return IsOnGround || IsNearGround ? "grounded" : "airborneFall";
}

// A pad without a width of its own is taken to fill a lane: with a LaneWidth of 3 the half width
// is 1.5 plus the tolerance.
float AbstractCharacterPathKinematics::GetRunnerPathBouncyPadHalfWidth(const BouncyPad& pad) const {
    const float width = pad.ObstacleSize.x > 0 ? pad.ObstacleSize.x : LaneWidth;
    return width / 2 + Tolerance;
}

// The outputs are first filled with the current pose, so they hold usable values even when the
// result is false. The reason is set in both cases.
bool AbstractCharacterPathKinematics::TryGetRunnerPathBouncyPadCanonicalLaunchPose(const BouncyPad* pad,
                                                                                   Vector3& canonicalPosition,
                                                                                   float& canonicalBaseWorldY,
                                                                                   std::string& reason) const {
    canonicalPosition = WorldSpacePosition;
    canonicalBaseWorldY = WorldSpacePosition.y - JumpVector.y;
    reason.clear();
    // The comma sets the reason and then returns false.
    if (!_isDeterministic) return reason = "nonDeterministic", false;
    if (!pad) return reason = "nullPad", false;
    if (ChangingLane) {
        reason = fmt::format("changingLane lane={} laneOffsetProgress={:.3f}", CurrentLane, LaneOffsetProgress);
        return false;
    }
    const float halfWidth = GetRunnerPathBouncyPadHalfWidth(*pad);
    const float padX = pad->Position().x;
    const float x = CurrentLanePosition.x;
    // Compares the centre of the lane, not the runner's exact x, with the pad's width. Standing
    // right on the edge still counts as on the pad.
    if (x < padX - halfWidth || x > padX + halfWidth) {
        reason = fmt::format("laneMismatch lane={} canonicalX={:.3f} padMinX={:.3f} padMaxX={:.3f}", CurrentLane, x,
                             padX - halfWidth, padX + halfWidth);
        return false;
    }
    reason = "canonicalTriggerPose";
    // Sideways the runner stays in the lane instead of moving to the pad's centre. Lane x 3, a pad
    // at (2.8, 0.2, 49) and a trigger at 50 give (3, 0.2, 50).
    canonicalPosition = {x, pad->Position().y, GetRunnerPathBouncyPadTriggerZ(*pad)};
    canonicalBaseWorldY = pad->Position().y;
    return true;
}

// The offsets are zeroed because the new height already is the base height; a leftover JumpVector
// would count on top of it. The previous position moves along, so the snap does not look like
// travel. TargetLanePosition keeps its x.
void AbstractCharacterPathKinematics::ApplyRunnerPathCanonicalBouncyPadLaunchPose(Vector3 canonicalPosition) {
    WorldSpacePosition = PreviousWorldSpacePosition = GroundWorldSpacePosition = CurrentLanePosition =
        canonicalPosition;
    TargetLanePosition.y = canonicalPosition.y;
    TargetLanePosition.z = canonicalPosition.z;
    JumpVector = ObstacleHeightAdjustment = Math::Zero;
}

// Null forgets any pad, a given pad only itself. The pending pad is untouched. The trace comes
// first, as it still needs the remembered pad.
void AbstractCharacterPathKinematics::ClearRunnerPathBouncyPadLaunchMemory(const BouncyPad* pad) {
    if (pad && _lastRunnerPathBouncyPad.Get() != pad) return;
    if (_lastRunnerPathBouncyPad && CanLogRunnerPathBouncyPadDiagnostics())
        LogRunnerPathBouncyPadDiagnostic(
            fmt::format("bouncyPadLastLaunchPadCleared clearRequestPad='{}' clearRequestPadId={} lastPadId={}",
                        FormatRunnerPathBouncyPadName(pad), FormatRunnerPathBouncyPadInstanceId(pad),
                        FormatRunnerPathBouncyPadInstanceId(_lastRunnerPathBouncyPad.Get())),
            _lastRunnerPathBouncyPad.Get());
    _lastRunnerPathBouncyPad = nullptr;
}

void AbstractCharacterPathKinematics::ClearRunnerPathBouncyPadBounce(const BouncyPad* pad) {
    ClearPendingRunnerPathBouncyPadBounce(pad);
    ClearRunnerPathBouncyPadLaunchMemory(pad);
    // Checked after both clears, so whatever is left belongs to other pads. If one pad is still
    // pending and another is remembered, the launch state is kept; a call with null clears it
    // regardless.
    if (pad && _pendingRunnerPathBouncyPad && _lastRunnerPathBouncyPad) return;
    ClearRunnerPathBouncyPadLaunchTransientState();
}

void AbstractCharacterPathKinematics::ClearRunnerPathBouncyPadLaunchTransientState() {
    _runnerPathBouncyPadPostLaunchSliceLogsRemaining = 0;
    _hasRunnerPathCanonicalBouncyPadLaunchPose = false;
    _runnerPathCanonicalBouncyPadLaunchBaseWorldY = _runnerPathCanonicalBouncyPadLaunchZ = 0;
    _predictedBouncyPadTriggerCandidate = nullptr;
}

// The pad alone is not enough: the active arc must also have begun at this trigger, so an arc
// launched elsewhere does not match even while the pad is remembered.
bool AbstractCharacterPathKinematics::IsCurrentRunnerPathBouncyPadLaunchPad(const BouncyPad* pad,
                                                                            float triggerZ) const {
    return _isDeterministic && AnimateJump && _jumpArc.Active && pad && _lastRunnerPathBouncyPad.Get() == pad &&
           std::abs(_jumpArc.LaunchZ - triggerZ) <= DistanceTolerance;
}

// Tells whether the current motion will carry the runner to the pad's trigger in a state fit for a
// bounce. It starts nothing. The diagnostics stay empty unless asked for.
bool AbstractCharacterPathKinematics::TryGetRunnerPathBouncyPadPassiveContinuation(const BouncyPad* pad,
                                                                                   std::string& diagnostics,
                                                                                   bool includeDiagnostics) {
    diagnostics.clear();
    const auto refuse = [&](std::string_view reason) {
        if (includeDiagnostics) diagnostics = fmt::format("deterministicJumpContinuation=False reason='{}'", reason);
        return false;
    };
    if (!IsActive(pad)) return refuse("bouncyPadUnavailable");
    if (_lastRunnerPathBouncyPad.Get() == pad) return refuse("repeatedBouncyPad");
    if (IsInJetPack()) return refuse("jetpack");
    float distance = 0;
    if (!TryGetRunnerPathBouncyPadTriggerPathDistance(pad, distance) || !(distance > DistanceTolerance))
        return refuse("bouncyPadTriggerNotAhead");
    RunnerPathLandingPrediction prediction;
    if (!TryGetRunnerPathLandingPrediction(distance, GetRunnerPathBouncyPadTriggerZ(*pad), prediction))
        return refuse("bouncyPadPredictionUnavailable");
    // A runner predicted to be still rising at the trigger would be refused by
    // TryStartRunnerPathBouncyPadBounce as well, so the pad cannot be counted on.
    if (prediction.PredictedVerticalSpeed > TimeTolerance) return refuse("bouncyPadRisingAtTrigger");
    if (prediction.GroundIsHole || prediction.GroundIsUnstableTimedSupport) return refuse("bouncyPadUnsupportedGround");
    if (includeDiagnostics) diagnostics = "deterministicJumpContinuation=True reason='bouncyPadTriggerAhead'";
    return true;
}

// Lane changes across a pad's trigger

bool AbstractCharacterPathKinematics::IsRunnerPathBouncyPadSideStepBlocked(MoveActions action) const {
    std::string reason;
    return TryGetRunnerPathBouncyPadSideStepBlockReason(action, reason);
}

// True means the lane change is forbidden. Actions other than left and right, and runs that are
// not deterministic, are never blocked here.
bool AbstractCharacterPathKinematics::TryGetRunnerPathBouncyPadSideStepBlockReason(MoveActions action,
                                                                                   std::string& reason) const {
    reason.clear();
    if (!_isDeterministic || !CanUseRunnerPathBouncyPadSideStepRestriction() ||
        (action != MoveActions::Left && action != MoveActions::Right) || !GameController)
        return false;
    const float perUnit = GetLaneChangeProgressPerPathUnit();
    // Guards the division below: a lane change that makes no progress along the path has no finite
    // length.
    if (perUnit <= DistanceTolerance || LaneWidth <= 0) return false;

    const bool left = action == MoveActions::Left;
    const int targetLane = CurrentLane + (left ? -1 : 1);
    const CollisionController* collision = GameController->CollisionController.Get();
    // Without a collision controller the runner is treated as a point, and only the tolerance
    // widens the sweep.
    const float halfWidth = collision ? collision->BoxExtents.x : 0;
    const float halfDepth = collision ? collision->BoxExtents.z : 0;
    const float fromX = WorldSpacePosition.x;
    const float toX = fromX + (left ? -LaneWidth : LaneWidth);
    // Covers all x the body touches on its way: going right from 0 with a LaneWidth of 3 and a
    // half width of 0.5, this is -0.5 to 3.5, plus the tolerance on both sides.
    const float sweepMinX = std::min(fromX, toX) - halfWidth - Tolerance;
    const float sweepMaxX = std::max(fromX, toX) + halfWidth + Tolerance;
    const float forwardSign = _deterministicBlockZMovementState.IsValid()
                                  ? _deterministicBlockZMovementState.ForwardSign()
                                  : (CurrentSpeed >= 0 ? 1.0f : -1.0f);
    const float backwardReach = halfDepth + Tolerance;
    // One divided by the progress per unit is the path length of a full lane change: a progress of
    // 0.1 per unit takes 10 units, to which half the runner's depth is added.
    const float forwardReach = 1 / perUnit + halfDepth + Tolerance;

    bool blocked = false;
    const auto test = [&](BouncyPad& pad) {
        std::string mode;
        if (!CanBlockRunnerPathBouncyPadSideStep(&pad, sweepMinX, sweepMaxX, forwardSign, backwardReach, forwardReach,
                                                 mode))
            return false;
        const float triggerZ = GetRunnerPathBouncyPadTriggerZ(pad);
        reason = fmt::format("bouncy pad side-step action={} lane={}->{} currentZ={:.3f} pad='{}' triggerZ={:.3f} "
                             "triggerPathDistance={:.3f} mode={}",
                             Engine::EnumName(action), CurrentLane, targetLane, WorldSpacePosition.z, pad.Name(),
                             triggerZ, (triggerZ - WorldSpacePosition.z) * forwardSign, mode);
        return blocked = true;
    };
    ForEachPad(GameController->NearObstacles, test);
    // Skipped once a pad has blocked, so the reason keeps naming that first pad.
    if (!blocked) ForEachPad(GameController->LowFarAwayObjects, test);
    return blocked;
}

// The pad must overlap the sweep sideways, and then either its trigger or its body must lie within
// reach along the path.
bool AbstractCharacterPathKinematics::CanBlockRunnerPathBouncyPadSideStep(const BouncyPad* pad, float sweepMinX,
                                                                          float sweepMaxX, float forwardSign,
                                                                          float backwardReach, float forwardReach,
                                                                          std::string& mode) const {
    if (!IsActive(pad)) return false;
    const float halfWidth = GetRunnerPathBouncyPadHalfWidth(*pad);
    const float padX = pad->Position().x;
    if (padX + halfWidth < sweepMinX || padX - halfWidth > sweepMaxX) return false;

    const float triggerZ = GetRunnerPathBouncyPadTriggerZ(*pad);
    const float t = (triggerZ - WorldSpacePosition.z) * forwardSign;
    if (t <= DistanceTolerance) {
        // The pad just launched from lies at or behind the runner but may still be within backward
        // reach. Without this exception a runner could not change lanes right after a bounce.
        // Other pads behind go on to the tests below.
        if (IsCurrentRunnerPathBouncyPadLaunchPad(pad, triggerZ)) {
            LogRunnerPathBouncyPadSideStepIgnored("currentLaunchPadBehind", triggerZ, t, pad);
            return false;
        }
        LogRunnerPathBouncyPadLaunchPadPredicateFailed(pad, triggerZ);
    }
    // With a half depth of 0.5 and a lane change of 10 units, triggers from 0.5 behind to 10.5
    // ahead block, plus the tolerance at each end.
    if (t >= -backwardReach && t <= forwardReach) {
        mode = "triggerCrossing";
        return true;
    }
    const float nearZ = (pad->Position().z - WorldSpacePosition.z) * forwardSign;
    const float farZ = (pad->Position().z + pad->ObstacleSize.z - WorldSpacePosition.z) * forwardSign;
    // Catches a pad whose trigger is out of reach behind while its body is not. Runner at z 100,
    // pad from 98 to 102 with its trigger at 98: the trigger is at -2, but the body reaches from
    // -2 to 2 and blocks. Running towards lower z swaps the two ends, hence the min and max.
    if (t < -backwardReach && std::max(nearZ, farZ) >= -backwardReach && std::min(nearZ, farZ) <= forwardReach) {
        mode = "lateTriggerVolumeEntry";
        return true;
    }
    return false;
}

// Naming pads in traces

std::string AbstractCharacterPathKinematics::FormatRunnerPathBouncyPadName(const BouncyPad* pad) {
    return pad ? pad->Name() : "<null>";
}

// The id belongs to the pad's owner object and tells apart pads that share a name in the traces.
std::string AbstractCharacterPathKinematics::FormatRunnerPathBouncyPadInstanceId(const BouncyPad* pad) {
    return pad ? std::to_string(pad->Owner().InstanceId()) : "<null>";
}

// Position is the bottom of the pad, so its full height is added, not half of it.
float AbstractCharacterPathKinematics::GetRunnerPathBouncyPadVisualTopY(const BouncyPad& pad) {
    return pad.Position().y + pad.ObstacleSize.y;
}

// Position is the end with the lowest z, whichever way the runner goes: a pad at 98 with a length
// of 4 has its centre at 100.
float AbstractCharacterPathKinematics::GetRunnerPathBouncyPadCenterZ(const BouncyPad& pad) {
    return pad.Position().z + pad.ObstacleSize.z / 2;
}

} // namespace Korvalen::Brisklane
