/*
 * Moves a part from its start marker to a target once the runner passes a trigger point, easing it
 * over a set duration. In play, OnUpdate waits in TryTrigger, TriggerMove fixes both ends of the
 * path, and TryMove advances along it. The same pose can also be set outright, from a sample of
 * the runner's path or from a pose that the training context forces, and these routes write the
 * same trigger, moving and elapsed fields as normal play. The double kind replaces the single part
 * with a pair that moves about its midpoint.
 */
#include "runner/placeables/obstacles/moving/TriggeredMoveObstacle.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"

namespace Korvalen::Brisklane {

namespace {

std::string Describe(Vector3 point) {
    return fmt::format("({:.3f},{:.3f},{:.3f})", point.x, point.y, point.z);
}

// The double kind can do without a MovingRoot, and the collider is optional, so an unset transform
// gets a word of its own in the diagnostics.
std::string Describe(const Ref<Engine::Transform>& transform) {
    return transform ? Describe(transform->Position()) : std::string("<none>");
}

} // namespace

DESCRIBE(TriggeredMoveObstacleProxyReference, ObstacleProxyReference) {
    FIELD(TriggerPosition);
    FIELD(TargetPosition);
    FIELD(MoveDuration);
}

DESCRIBE(TriggeredMoveObstacle, Obstacle) {
    FIELD(TriggerPosition);
    FIELD(TargetPosition);
    FIELD(FollowObstacleMoveX);
    FIELD(FollowObstacleMoveY);
    FIELD(MovingRoot);
    FIELD(MoveDuration);
    FIELD(MoveCurve);
    FIELD(OnTriggerAudio);
    FIELD(OnTriggerVFX);
    FIELD(Collider);
    FIELD(StartWorldPosition);
    FIELD(TargetPositionFollow);
}

DESCRIBE(TriggeredMoveObstacleWithDoubleObject, TriggeredMoveObstacle) {
    FIELD(Root1);
    FIELD(Root2);
    FIELD(StartWorldPosition1);
    FIELD(StartWorldPosition2);
}

void TriggeredMoveObstacleProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                                  Vector3 characterPosition) const {
    ObstacleProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    auto& obstacle = Engine::Need(Engine::CastTo<TriggeredMoveObstacle>(&placeable));
    obstacle.TriggerPosition = offset + TriggerPosition;
    obstacle.TargetPosition = offset + TargetPosition;
    // TryMove divides by the duration, so a proxy's zero or negative value is raised to the
    // minimum.
    obstacle.MoveDuration = std::max(MoveDuration, TriggeredMoveObstacle::MinMoveDuration);
}

void TriggeredMoveObstacle::OffsetWorld(Vector3 offset) {
    Obstacle::OffsetWorld(offset);
    TriggerPosition += offset;
    TargetPosition += offset;
    // TryMove works between these two stored ends, so a move in progress would swerve off its path
    // if they stayed behind in a shift.
    startWorldPosition += offset;
    targetWorldPosition += offset;
    SyncTargetPositionFollow();
}

void TriggeredMoveObstacle::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    ResetObstacleState();
    // Has to follow the reset, which would otherwise clear the forced pose again.
    ApplyRunnerPathForcedTriggerPoseIfActive();
}

void TriggeredMoveObstacle::OnPlaced(PlaceableLocation location) {
    Obstacle::OnPlaced(location);
    StartUpdating();
    ResetObstacleState();
    ApplyRunnerPathForcedTriggerPoseIfActive();
}

void TriggeredMoveObstacle::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    // While a forced pose is in charge, neither the trigger nor the timed move runs. Without one,
    // the frame that sets off the move doesn't advance it yet: the first step comes with the next
    // update.
    if (TryHandleRunnerPathForcedTriggerPose()) return;
    if (isMoving && HasMovingRoot())
        TryMove(deltaTime);
    else
        TryTrigger(runner);
}

// Fires once: isTriggered stays set after the move has ended, until a reset or a new pose clears
// it. A forced pose holds the trigger off whether it asks for the triggered state or not, since
// only its presence is tested. With the trigger at z 70 and the obstacle at z 100, a runner at 69
// gives -1 * 30 and one at 71 gives 1 * 30.
void TriggeredMoveObstacle::TryTrigger(CharacterPathKinematics& runner) {
    if (isTriggered || RunnerPathTrainingTimingContext::TryGetForcedTriggerObstaclePose()) return;
    // Past the point, on the obstacle's side of it.
    if (glm::dot(runner.WorldSpacePosition - TriggerPosition, Position() - TriggerPosition) > 0) TriggerMove();
}

void TriggeredMoveObstacle::TriggerMove() {
    if (!HasMovingRoot()) return LogMissingMovingRoot();
    isTriggered = isMoving = true;
    moveElapsed = 0;
    // Must be set before the part is moved: the double kind places its pair by the distance from
    // startWorldPosition, and its GetStartWorldPosition also notes where the two begin.
    startWorldPosition = GetStartWorldPosition();
    SetMovingRootToStartPosition();
    targetWorldPosition = TargetPosition;
    SyncTargetPositionFollow();
    OnTriggerAudio.PlayOnPosition(&GetTransform());
    if (OnTriggerVFX) OnTriggerVFX->Play();
}

// With a duration of 2 seconds and 0.5 elapsed, progress is 0.25, and the eased value of that
// gives the share of the path covered. The clamp keeps a long last frame from running beyond 1.
void TriggeredMoveObstacle::TryMove(float deltaTime) {
    moveElapsed += deltaTime;
    const float progress = Math::Clamp(moveElapsed / Duration(), 0, 1);
    // An overshooting curve overshoots the target.
    SetMovingRootPosition(startWorldPosition + Eased(progress) * (targetWorldPosition - startWorldPosition));
    if (progress < 1) return;
    // Ends exactly on the target, even where the eased value at 1 isn't 1.
    SetMovingRootPosition(targetWorldPosition);
    isMoving = false;
}

void TriggeredMoveObstacle::ResetObstacleState() {
    if (HasMovingRoot()) {
        MovingRoot->SetLocalPosition(Math::Zero);
        startWorldPosition = StartWorldPosition->Position();
        SetMovingRootPosition(startWorldPosition);
        SyncTargetPositionFollow();
    } else {
        LogMissingMovingRoot();
    }
    // Cleared with or without a moving part, so a reused obstacle can trigger again.
    isTriggered = isMoving = false;
    moveElapsed = 0;
}

void TriggeredMoveObstacle::SyncTargetPositionFollow() {
    if (TargetPositionFollow) TargetPositionFollow->SetPosition(TargetPosition);
}

bool TriggeredMoveObstacle::HasMovingRoot() const {
    return MovingRoot && StartWorldPosition;
}

void TriggeredMoveObstacle::SetMovingRootToStartPosition() {
    if (!HasMovingRoot()) return LogMissingMovingRoot();
    SetMovingRootPosition(GetStartWorldPosition());
}

// Doesn't test MovingRoot, so callers check HasMovingRoot first. The collider is placed separately
// to keep it with the part.
void TriggeredMoveObstacle::SetMovingRootPosition(Vector3 position) {
    MovingRoot->SetPosition(position);
    if (Collider) Collider->SetPosition(MovingRoot->Position());
}

Vector3 TriggeredMoveObstacle::GetStartWorldPosition() {
    return StartWorldPosition->Position();
}

Vector3 TriggeredMoveObstacle::GetGizmoMovingRootPosition() const {
    return MovingRoot ? MovingRoot->Position() : Position();
}

void TriggeredMoveObstacle::LogMissingMovingRoot() const {
    // The exchange sets the flag and returns its old value, so an obstacle that fails this check
    // in frame after frame warns once.
    if (std::exchange(_hasReportedMissingRoot, true)) return;
    Engine::Log::Warning(fmt::format("{} has no moving part or no start marker", Name()));
}

void TriggeredMoveObstacle::ApplyRunnerPathForcedTriggerPoseIfActive() {
    if (!CanApplyRunnerPathForcedTriggerPose()) return;
    if (const auto forced = RunnerPathTrainingTimingContext::TryGetForcedTriggerObstaclePose())
        ApplyRunnerPathCanonicalTriggerPose(*forced);
}

// Returns true whenever a forced pose governs this obstacle, even if it needn't be applied again,
// so that OnUpdate leaves the part alone.
bool TriggeredMoveObstacle::TryHandleRunnerPathForcedTriggerPose() {
    if (!CanApplyRunnerPathForcedTriggerPose()) return false;
    const auto forced = RunnerPathTrainingTimingContext::TryGetForcedTriggerObstaclePose();
    if (!forced) return false;
    if (ShouldApplyRunnerPathForcedTriggerPose(*forced)) ApplyRunnerPathCanonicalTriggerPose(*forced);
    return true;
}

// Knows only the two ends: triggered puts the part on the target with the full duration elapsed,
// otherwise it rests at the start with none. Neither counts as moving, and neither plays the sound
// or the effect.
bool TriggeredMoveObstacle::ApplyRunnerPathCanonicalTriggerPose(bool triggered) {
    if (!HasMovingRoot()) {
        LogMissingMovingRoot();
        return false;
    }
    isTriggered = triggered;
    isMoving = false;
    moveElapsed = triggered ? Duration() : 0;
    PoseMove(triggered ? 1 : 0);
    return true;
}

// Takes 0 for the start and 1 for the target, without a clamp. Both ends are read afresh, so the
// result doesn't hang on an earlier pose or a half-finished move.
void TriggeredMoveObstacle::PoseMove(float eased) {
    startWorldPosition = GetStartWorldPosition();
    targetWorldPosition = TargetPosition;
    SetMovingRootPosition(startWorldPosition + eased * (targetWorldPosition - startWorldPosition));
    SyncTargetPositionFollow();
}

// Works with z alone, unlike TryTrigger, which compares positions in all three axes.
RunnerPathTimedObstacleTimeline TriggeredMoveObstacle::Timeline(const RunnerPathObstacleSampleContext& context) const {
    return RunnerPathTimedObstacleTimeline::FromReachAndTrigger(context, Position().z, TriggerPosition.z);
}

// Sets the pose for a given moment of the path without stepping through the time before it. A
// training sample takes one of the two end poses from its flag; any other mode goes by the time
// since the trigger. False means that there is no part to pose.
bool TriggeredMoveObstacle::TryApplyRunnerPathPose(const RunnerPathObstacleSampleContext& context) {
    if (!HasMovingRoot()) return false;
    if (context.Mode == RunnerPathObstaclePoseMode::TrainingPolicySample)
        return ApplyRunnerPathCanonicalTriggerPose(context.TriggerObstaclesEnabled);

    const RunnerPathTimedObstacleTimeline timeline = Timeline(context);
    // Without a reliable speed the time since the trigger can't be used, so the part rests at its
    // start, and that still counts as a pose applied.
    if (!timeline.HasReliableSpeed || !timeline.HasTriggered()) {
        isTriggered = isMoving = false;
        moveElapsed = 0;
        PoseMove(0);
        return true;
    }
    const float sinceTrigger = std::max(0.0f, timeline.TimeSinceTrigger);
    const float progress = Math::Clamp(sinceTrigger / Duration(), 0, 1);
    isTriggered = true;
    isMoving = progress < 1;
    // With a duration of 2 seconds, 0.5 since the trigger gives progress 0.25 and still moving,
    // while 3 gives progress 1, stopped, with the elapsed time held at 2. TryMove can carry on
    // from these values.
    moveElapsed = std::min(sinceTrigger, Duration());
    PoseMove(Eased(progress));
    return true;
}

// The timeline is worked out from the context, but the move's values are those the obstacle holds
// now, so they match the context only after its pose has been applied.
std::string TriggeredMoveObstacle::FormatRunnerPathPoseDiagnostics(const RunnerPathObstacleSampleContext& context) {
    const RunnerPathTimedObstacleTimeline timeline = Timeline(context);
    return fmt::format("timeline={{reliableSpeed={} reachZ={:.3f} triggerZ={:.3f} hasTriggered={} "
                       "timeSinceReach={:.3f} timeSinceTrigger={:.3f} signedDistanceSinceReach={:.3f} "
                       "signedDistanceSinceTrigger={:.3f}}} triggeredMove={{triggered={} moving={} moveElapsed={:.3f} "
                       "moveDuration={:.3f} start={} target={} root={} collider={}}}",
                       timeline.HasReliableSpeed, timeline.ReachZ, timeline.TriggerZ, timeline.HasTriggered(),
                       timeline.TimeSinceReach, timeline.TimeSinceTrigger, timeline.SignedDistanceSinceReach,
                       timeline.SignedDistanceSinceTrigger, isTriggered, isMoving, moveElapsed, Duration(),
                       Describe(startWorldPosition), Describe(targetWorldPosition), Describe(MovingRoot),
                       Describe(Collider));
}

void TriggeredMoveObstacleWithDoubleObject::OffsetWorld(Vector3 offset) {
    TriggeredMoveObstacle::OffsetWorld(offset);
    // The pair stays on its path through a shift in the middle of a move.
    _root1StartWorldPosition += offset;
    _root2StartWorldPosition += offset;
}

// Reads both markers without a test, so HasMovingRoot must hold first.
void TriggeredMoveObstacleWithDoubleObject::CaptureStartPositions() {
    _root1StartWorldPosition = StartWorldPosition1->Position();
    _root2StartWorldPosition = StartWorldPosition2->Position();
}

bool TriggeredMoveObstacleWithDoubleObject::HasMovingRoot() const {
    return Root1 && Root2 && StartWorldPosition1 && StartWorldPosition2;
}

// More than a getter: it also refreshes the two stored starts that SetMovingRootPosition builds
// on, so the midpoint and the pair stay in step.
Vector3 TriggeredMoveObstacleWithDoubleObject::GetStartWorldPosition() {
    CaptureStartPositions();
    return (_root1StartWorldPosition + _root2StartWorldPosition) / 2.0f;
}

// The position is the pair's midpoint, and both parts shift by its distance from
// startWorldPosition. Starts at x -2 and 4 have their midpoint at 1, so a position of 6 moves them
// by 5, to 3 and 9, with the gap of 6 unchanged. The collider sits at the midpoint.
void TriggeredMoveObstacleWithDoubleObject::SetMovingRootPosition(Vector3 position) {
    const Vector3 moved = position - startWorldPosition;
    Root1->SetPosition(_root1StartWorldPosition + moved);
    Root2->SetPosition(_root2StartWorldPosition + moved);
    if (Collider) Collider->SetPosition(position);
}

// Relies on startWorldPosition being current, which TriggerMove sees to just before. The shift is
// then zero and both parts land on their own starts.
void TriggeredMoveObstacleWithDoubleObject::SetMovingRootToStartPosition() {
    SetMovingRootPosition(startWorldPosition);
}

void TriggeredMoveObstacleWithDoubleObject::ResetObstacleState() {
    if (HasMovingRoot()) {
        CaptureStartPositions();
        targetWorldPosition = TargetPosition;
        // Set before the pair is placed, since a midpoint from an earlier placing would shift both
        // parts away from their markers.
        startWorldPosition = (_root1StartWorldPosition + _root2StartWorldPosition) / 2.0f;
        SetMovingRootPosition(startWorldPosition);
    }
    isTriggered = isMoving = false;
    moveElapsed = 0;
}

// Falls back to whichever part is set, and then to the obstacle's own position, so it gives a
// point even for a half-assembled pair.
Vector3 TriggeredMoveObstacleWithDoubleObject::GetGizmoMovingRootPosition() const {
    if (Root1 && Root2) return (Root1->Position() + Root2->Position()) / 2.0f;
    if (Root1) return Root1->Position();
    if (Root2) return Root2->Position();
    return Position();
}

} // namespace Korvalen::Brisklane
