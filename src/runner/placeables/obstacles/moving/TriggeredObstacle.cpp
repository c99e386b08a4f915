/*
 * Fires a group of obstacles when the runner crosses a trigger point and, for the timed kind,
 * reveals the members and glides the group from a start to an end point. Proxies turn the layout's
 * points into world space, spawning registers the group for physics updates, and those updates
 * test the trigger and advance the glide. A pose forced through RunnerPathTrainingTimingContext
 * takes precedence and puts the group straight into its waiting or finished state. The trigger
 * flag, clock, end-sound flag, position and member activity have to stay in step.
 */
#include "runner/placeables/obstacles/moving/TriggeredObstacle.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/scene/SceneObject.h"
#include "runner/GamePhysicsController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"

namespace Korvalen::Brisklane {

namespace {

// At or below this speed the time since the crossing is taken as zero instead of being divided by
// almost nothing.
constexpr float MinimumTriggerSpeed = 1e-5f;
/// Squared: 0.01 units.
constexpr float PoseTolerance = 1e-4f;

} // namespace

DESCRIBE(TriggeredObstacleProxyReference, ObstacleGroupProxyReference) {
    FIELD(TriggerPosition);
}

DESCRIBE(TimedTriggeredObstacleProxyReference, TriggeredObstacleProxyReference) {
    FIELD(Time);
    FIELD(ToPosition);
    FIELD(StartPosition);
}

DESCRIBE(TriggeredObstacle, ObstacleGroup) {
    FIELD(TriggerPosition);
}

DESCRIBE(TimedTriggeredObstacle, TriggeredObstacle) {
    FIELD(Time);
    FIELD(ToPosition);
    FIELD(StartPosition);
    FIELD(AudioEventTrigger);
    FIELD(AudioEventEnd);
}

void TriggeredObstacleProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                              Vector3 characterPosition) const {
    ObstacleGroupProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    if (auto* triggered = Engine::CastTo<TriggeredObstacle>(&placeable)) {
        triggered->Triggered = false;
        triggered->TriggerPosition = offset + TriggerPosition;
    }
}

void TimedTriggeredObstacleProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                                   Vector3 characterPosition) const {
    TriggeredObstacleProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    if (auto* timed = Engine::CastTo<TimedTriggeredObstacle>(&placeable)) {
        timed->Time = Time;
        timed->ToPosition = offset + ToPosition;
        timed->StartPosition = offset + StartPosition;
    }
}

void TriggeredObstacle::OnSpawn(TemplatePoolManager& pools) {
    ObstacleGroup::OnSpawn(pools);
    Triggered = false;
    Runner().GamePhysicsController->TrackPhysicsUpdate(this);
}

void TriggeredObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    // Undoes the tracking from OnSpawn before the group's own teardown runs.
    Runner().GamePhysicsController->UnTrackPhysicsUpdate(this);
    Triggered = false;
    ObstacleGroup::OnDeSpawn(pools);
}

void TriggeredObstacle::OffsetWorld(Vector3 offset) {
    ObstacleGroup::OffsetWorld(offset);
    // The trigger test compares this point with world positions, so left behind it would put the
    // crossing in the wrong place.
    TriggerPosition += offset;
}

// With the trigger at z = 10 and the group at z = 30 in the same line, a runner at z = 9 gives 20
// * -1 and waits, while one at z = 11 gives 20 * 1 and fires. Exactly on the point the product is
// 0, which still waits.
void TriggeredObstacle::OnPhysicsUpdate(Vector3 playerPosition, float playerSpeed, float deltaTime) {
    if (RunnerPathTrainingTimingContext::TryGetForcedTriggerObstaclePose() || Triggered) return;
    // Past the point, on the group's side of it.
    if (glm::dot(Position() - TriggerPosition, playerPosition - TriggerPosition) > 0) {
        Triggered = true;
        Trigger(playerPosition, playerSpeed, deltaTime);
    }
}

void TimedTriggeredObstacle::OnPlaced(PlaceableLocation location) {
    TriggeredObstacle::OnPlaced(location);
    SetCollidableObjectsActive(false);
    // Comes after the hiding, because a forced triggered pose shows the members again.
    ApplyRunnerPathForcedTriggerPoseIfActive();
}

void TimedTriggeredObstacle::OffsetWorld(Vector3 offset) {
    TriggeredObstacle::OffsetWorld(offset);
    // The glide is recomputed from both ends on each update, so unshifted ends would pull the
    // group back to its old place.
    ToPosition += offset;
    StartPosition += offset;
}

void TimedTriggeredObstacle::Trigger(Vector3 playerPosition, float playerSpeed, float deltaTime) {
    SetCollidableObjectsActive(true);
    // A runner 0.5 past the point at speed 10 crossed it 0.05 s ago. With a 0.02 s frame the clock
    // starts at 0.03, and OnPhysicsUpdate brings it to 0.05 within the same call.
    TimeAdjustment =
        playerSpeed > MinimumTriggerSpeed ? std::abs(playerPosition.z - TriggerPosition.z) / playerSpeed : 0;
    // This frame's glide adds the frame back.
    ElapsedTime = TimeAdjustment - deltaTime;
    AudioEventTrigger.PlayOnPosition(&GetTransform());
    PlayedSoundEnd = false;
}

void TimedTriggeredObstacle::OnPhysicsUpdate(Vector3 playerPosition, float playerSpeed, float deltaTime) {
    if (TryHandleRunnerPathForcedTriggerPose()) return;
    // Once triggered, the base returns at once, so this can start the glide but not restart it.
    TriggeredObstacle::OnPhysicsUpdate(playerPosition, playerSpeed, deltaTime);
    if (!Triggered) return;
    ElapsedTime += deltaTime;
    // A duration of zero or less goes straight to the end, which also avoids dividing by zero.
    const float progress = Time > 0 ? Math::Clamp01(ElapsedTime / Time) : 1;
    GetTransform().SetPosition(StartPosition + progress * (ToPosition - StartPosition));
    // The position goes on being set after the end is reached, so the flag is what limits the end
    // sound to one play per trigger.
    if (progress >= 1 && !PlayedSoundEnd) {
        AudioEventEnd.PlayOnPosition(&GetTransform());
        PlayedSoundEnd = true;
    }
}

void TimedTriggeredObstacle::SetCollidableObjectsActive(bool active) {
    for (const auto& member : CollidableObjects) {
        if (member) member->Owner().SetActive(active);
    }
}

bool TimedTriggeredObstacle::AreCollidableObjectsActive(bool active) const {
    return std::ranges::all_of(CollidableObjects, [active](const Ref<PlaceableObject>& member) {
        return !member || member->Owner().IsActiveSelf() == active;
    });
}

void TimedTriggeredObstacle::ApplyRunnerPathForcedTriggerPoseIfActive() {
    if (const auto forced = RunnerPathTrainingTimingContext::TryGetForcedTriggerObstaclePose())
        ApplyRunnerPathCanonicalTriggerPose(*forced);
}

bool TimedTriggeredObstacle::TryHandleRunnerPathForcedTriggerPose() {
    const auto forced = RunnerPathTrainingTimingContext::TryGetForcedTriggerObstaclePose();
    if (!forced) return false;
    if (ShouldApplyRunnerPathCanonicalTriggerPose(*forced)) ApplyRunnerPathCanonicalTriggerPose(*forced);
    return true;
}

// For the triggered pose the end sound counts as played, so when the forcing stops, the normal
// update finds the glide complete and stays silent. The other pose sets the clock back to 0 and
// leaves the trigger ready to fire.
void TimedTriggeredObstacle::ApplyRunnerPathCanonicalTriggerPose(bool triggered) {
    Triggered = triggered;
    TimeAdjustment = 0;
    PlayedSoundEnd = triggered;
    ElapsedTime = triggered ? Time : 0;
    GetTransform().SetPosition(triggered ? ToPosition : StartPosition);
    SetCollidableObjectsActive(triggered);
}

// One mismatch is enough: a glide caught at 0.4 of 1 second is forced to its end although the
// trigger flag already agrees.
bool TimedTriggeredObstacle::ShouldApplyRunnerPathCanonicalTriggerPose(bool triggered) const {
    if (triggered != Triggered) return true;
    if (triggered && (ElapsedTime < Time || !PlayedSoundEnd || !AreCollidableObjectsActive(true))) return true;
    if (!triggered && (ElapsedTime > 0 || PlayedSoundEnd || !AreCollidableObjectsActive(false))) return true;
    const Vector3 pose = triggered ? ToPosition : StartPosition;
    // Being 0.02 off gives 0.0004 and is corrected; 0.005 off gives 0.000025 and is left alone.
    return Math::SquaredLength(Position() - pose) > PoseTolerance;
}

} // namespace Korvalen::Brisklane
