/*
 * Finds what the runner stands on, chooses the objects his box is tested against, and keeps the
 * evidence for both. A downward ray over a freshly built candidate list gives the ground height
 * and leaves its outcome in the _groundProbe members; the result of a collision step goes into the
 * _collisionContact members. The ramp and timed-support checks and the trace formatters read that
 * shared state, so a probe or contact must be recorded before they are asked. Deterministic mode
 * changes the ray and the collision set, and promotion onto stable ground happens only there.
 */
#include "runner/kinematics/CharacterPathKinematics.h"

#include "engine/core/Cast.h"
#include "engine/core/ClassName.h"
#include "engine/core/Enum.h"
#include "runner/GameController.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/placeables/ObstacleGroup.h"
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

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

/// The placeables near the probe's z; a wider one still counts when it is a group.
constexpr float GroundProbeObjectWindow = 4;
// Outside deterministic mode the ray starts this far above the runner, so a surface somewhat
// higher than he is can still be met from above. With the length below, a runner at y 3 casts from
// 13 down to -87.
constexpr float FreeGroundProbeRise = 10;
constexpr float FreeGroundProbeLength = 100;

template <class Kind>
bool Is(const PlaceableObject* placeable) {
    return Engine::CastTo<const Kind>(placeable) != nullptr;
}

bool IsBouncyPad(const PlaceableObject* placeable) {
    return Is<BouncyPad>(placeable);
}

// Rounds each part to three decimals, so a height difference of 0.0004 vanishes here. Values where
// that matters, such as yDelta, are printed on their own with six.
std::string FormatVector(Vector3 vector) {
    return fmt::format("({:.3f},{:.3f},{:.3f})", vector.x, vector.y, vector.z);
}

// fmt alone would print a bool as true or false; the trace lines use the capitalised form.
const char* Bool(bool value) {
    return value ? "True" : "False";
}

} // namespace

// The ground probe

bool CharacterPathKinematics::TryGetRunnerPathGroundProbe(float worldZ, float& groundY, bool& groundIsHole) {
    // The full overload writes the object through a reference, so it needs a place to put it even
    // though this caller does not hand it on.
    CollidableObject* ground = nullptr;
    return TryGetRunnerPathGroundProbe(worldZ, WorldSpacePosition.y, groundY, groundIsHole, ground);
}

bool CharacterPathKinematics::TryGetRunnerPathGroundProbe(float worldZ, float referenceWorldY, float& groundY,
                                                          bool& groundIsHole) {
    CollidableObject* ground = nullptr;
    return TryGetRunnerPathGroundProbe(worldZ, referenceWorldY, groundY, groundIsHole, ground);
}

// Returns true whenever the probe could run, not only when it hit something: a miss and an ignored
// hit both report the lane's height, no hole and no object. False means that one of the two
// controllers is absent, and the outputs are then 0, false and null. A caller who must know
// whether a real surface was found has to look at groundCollidableObject.
bool CharacterPathKinematics::TryGetRunnerPathGroundProbe(float worldZ, float referenceWorldY, float& groundY,
                                                          bool& groundIsHole,
                                                          CollidableObject*& groundCollidableObject) {
    groundY = 0;
    groundIsHole = false;
    groundCollidableObject = nullptr;
    if (!CollisionController || !GameController) return false;

    // The list is a member that is reused between probes; without the clear, objects gathered for
    // an earlier z would still be hit.
    _groundProbeObjects.clear();
    AddRunnerPathGroundProbeObjects(GameController->LowFarAwayObjects, worldZ);
    AddRunnerPathGroundProbeObjects(GameController->NearObstacles, worldZ);

    // The ray uses the lane position's x, not the runner's own. The inputs are kept in members
    // because the landing trace prints them later.
    _groundProbeX = CurrentLanePosition.x;
    _groundProbeReferenceY = referenceWorldY;
    _groundProbeIgnoredAboveReference = false;
    const bool deterministic = IsRunnerPathDeterministicKinematicsEnabled();
    if (deterministic) {
        // The origin follows the height that was asked about, so the ray does not depend on the
        // runner's own height at the time of the call.
        _groundProbeOriginY = referenceWorldY + RunnerPathDeterministicGroundProbeUpPadding;
        // Long enough to end the minimum distance below the lane, and no shorter than that minimum
        // when the origin itself lies under the lane. With a padding of 2 and a minimum of 5, say,
        // a reference of 10 over a lane at 0 gives an origin of 12 and a length of max(5, 17) =
        // 17, which ends at -5.
        _groundProbeDistance =
            std::max(RunnerPathDeterministicGroundProbeMinDistance,
                     _groundProbeOriginY - CurrentLanePosition.y + RunnerPathDeterministicGroundProbeMinDistance);
    } else {
        _groundProbeOriginY = WorldSpacePosition.y + FreeGroundProbeRise;
        _groundProbeDistance = FreeGroundProbeLength;
    }

    const auto hit = CollisionController->RaycastCollidables(
        _groundProbeObjects, {_groundProbeX, _groundProbeOriginY, worldZ}, -Math::Up, _groundProbeDistance);
    if (!hit) {
        // With no object under the ray the lane itself is the ground, so this is a success and not
        // a failure.
        groundY = CurrentLanePosition.y;
        SetRunnerPathGroundProbeDiagnostics("raycastMiss", nullptr);
        return true;
    }
    // With a NearGroundDistance of 0.5, say, and a reference of 1, a top at 1.4 is accepted as
    // ground and one at 1.6 is ignored. Outside deterministic mode there is no such limit.
    if (deterministic && hit->Position.y - referenceWorldY > NearGroundDistance) {
        // A top above the runner is something he would run into, not stand on.
        groundY = CurrentLanePosition.y;
        _groundProbeIgnoredAboveReference = true;
        // The object is recorded for the traces but not returned. The source text differs from
        // raycastHit, so the support checks further down do not take the object for something he
        // stands on.
        SetRunnerPathGroundProbeDiagnostics("raycastHitAboveReferenceIgnored", hit->Object);
        return true;
    }
    groundY = hit->Position.y;
    // For a hole, groundY is the height at which the ray met the hole object, so the flag has to
    // be read before that height is used as footing.
    groundIsHole = Is<Hole>(hit->Object);
    groundCollidableObject = hit->Object;
    SetRunnerPathGroundProbeDiagnostics("raycastHit", hit->Object);
    return true;
}

void CharacterPathKinematics::AddRunnerPathGroundProbeObjects(const PlaceableList& placeables, float worldZ) {
    for (const Ref<PlaceableObject>& placeable : placeables) AddRunnerPathGroundProbeObject(placeable.Get(), worldZ);
}

// A group is replaced by its members, which skip the z window and leave it to the ray to miss the
// distant ones. Any other placeable is taken to reach from its position forward by its z size. At
// a probe z of 50, one at 30 with size 15 ends at 45, short of 46, and is left out; with size 16
// it reaches 46 and stays.
void CharacterPathKinematics::AddRunnerPathGroundProbeObject(PlaceableObject* placeable, float worldZ) {
    if (!placeable) return;
    if (auto* group = Engine::CastTo<ObstacleGroup>(placeable)) {
        for (const Ref<PlaceableObject>& member : group->CollidableObjects)
            AddRunnerPathGroundProbeCollidable(Engine::CastTo<CollidableObject>(member.Get()));
        return;
    }
    const float minZ = placeable->Position().z;
    const float maxZ = minZ + placeable->ObstacleSize.z;
    if (maxZ < worldZ - GroundProbeObjectWindow || minZ > worldZ + GroundProbeObjectWindow) return;
    AddRunnerPathGroundProbeCollidable(Engine::CastTo<CollidableObject>(placeable));
}

void CharacterPathKinematics::AddRunnerPathGroundProbeCollidable(CollidableObject* collidable) {
    if (!collidable) return;
    // A bouncy pad is offered to the ray even when its configuration lacks the Collision flag; any
    // other object without the flag is passed over.
    if (!HasFlag(collidable->CollisionConfig(), ObstacleCollisionConfig::Collision) && !IsBouncyPad(collidable)) return;
    // The same object may be met in both lists, or alone and again as a group member, and should
    // be tested once.
    if (std::ranges::find(_groundProbeObjects, collidable) == _groundProbeObjects.end())
        _groundProbeObjects.push_back(collidable);
}

// The three outcomes of the ray and the reset all go through here, so that source, object and
// names belong together. The name and type are formatted now, which lets a trace print them later
// without going back to the object.
void CharacterPathKinematics::SetRunnerPathGroundProbeDiagnostics(std::string_view source,
                                                                  const CollidableObject* hitCollidableObject) {
    _groundProbeSource = source;
    _groundProbeObject = const_cast<CollidableObject*>(hitCollidableObject);
    _groundProbeObjectName = FormatRunnerPathCollidableName(hitCollidableObject);
    _groundProbeObjectType = FormatRunnerPathCollidableType(hitCollidableObject);
}

// Clears both kinds of evidence. The source is then not raycastHit and the contact is off the
// ground, so the ramp and timed-support checks find nothing until a new probe or contact is
// recorded.
void CharacterPathKinematics::ResetRunnerPathGroundContactDiagnostics() {
    SetRunnerPathGroundProbeDiagnostics("reset", nullptr);
    _groundProbeX = _groundProbeReferenceY = _groundProbeOriginY = _groundProbeDistance = 0;
    _groundProbeIgnoredAboveReference = false;
    _collisionContactResult = CollideType::None;
    _collisionContactOnGround = _collisionContactHasCollision = _collisionContactObjectMayBeStale = false;
    _collisionContactWorldZ = WorldSpacePosition.z;
    _collisionContactObject = nullptr;
    _collisionContactObjectName = _collisionContactObjectType = RunnerPathGroundContactNone;
}

// The controller's last hit can be older than the present step, so what happened in the step
// decides its worth. A collision makes it current, no collision while on the ground keeps it but
// marks it as possibly stale, and no collision in the air drops it.
void CharacterPathKinematics::SetRunnerPathCollisionContactDiagnostics(CollideType collideType, bool onGround) {
    const CollidableObject* lastHit =
        CollisionController ? CollisionController->LastCollidableObjectHit.Get() : nullptr;
    _collisionContactResult = collideType;
    _collisionContactOnGround = onGround;
    _collisionContactHasCollision = collideType != CollideType::None;
    _collisionContactObjectMayBeStale = !_collisionContactHasCollision && onGround && lastHit;
    _collisionContactWorldZ = WorldSpacePosition.z;
    const CollidableObject* kept = _collisionContactHasCollision || onGround ? lastHit : nullptr;
    _collisionContactObject = const_cast<CollidableObject*>(kept);
    _collisionContactObjectName = FormatRunnerPathCollidableName(kept);
    _collisionContactObjectType = FormatRunnerPathCollidableType(kept);
}

// The collision set

const PlaceableList& CharacterPathKinematics::GetRunnerPathCollisionActiveObjects() {
    bool usingCanonicalCollisionObjects = false;
    return GetRunnerPathCollisionActiveObjects(usingCanonicalCollisionObjects);
}

// Returns a reference, in deterministic mode usually to a member list that the next call clears
// and refills, so the result must not be held across calls. The flag is true only when that list
// is returned; if the block's range is unknown or nothing overlaps it, the near obstacles are used
// instead.
const PlaceableList&
CharacterPathKinematics::GetRunnerPathCollisionActiveObjects(bool& usingCanonicalCollisionObjects) {
    usingCanonicalCollisionObjects = false;
    float startZ = 0, endZ = 0;
    const Brisklane::LevelBlockBehaviour* block =
        LevelBlockBehaviour ? LevelBlockBehaviour.Get() : RunnerPathCurrentLevelBlockBehaviour();
    if (IsRunnerPathDeterministicKinematicsEnabled() && GameController &&
        RunnerPathProgressBucket::TryGetRange(block, startZ, endZ)) {
        _deterministicCollisionObjects.Clear();
        _deterministicCollisionObjectIds.clear();
        // The block's ends may come in either order, so they are sorted before the padding widens
        // the range on both sides.
        const float minZ = std::min(startZ, endZ) - RunnerPathDeterministicCollisionBlockPadding;
        const float maxZ = std::max(startZ, endZ) + RunnerPathDeterministicCollisionBlockPadding;
        // A placeable can be in more than one of these lists. The id set keeps its first
        // appearance, so the order of the calls decides the order of the collision set.
        AddRunnerPathDeterministicCollisionObjects(GameController->NearObstacles, minZ, maxZ);
        AddRunnerPathDeterministicCollisionObjects(GameController->LowFarAwayObjects, minZ, maxZ);
        AddRunnerPathDeterministicCollisionObjects(GameController->PlaceablesForUpdate, minZ, maxZ);
        if (!_deterministicCollisionObjects.IsEmpty()) {
            usingCanonicalCollisionObjects = true;
            return _deterministicCollisionObjects;
        }
    }
    return GameController->NearObstacles;
}

void CharacterPathKinematics::AddRunnerPathDeterministicCollisionObjects(const PlaceableList& placeables, float minZ,
                                                                         float maxZ) {
    for (const Ref<PlaceableObject>& placeable : placeables)
        AddRunnerPathDeterministicCollisionObject(placeable.Get(), minZ, maxZ);
}

void CharacterPathKinematics::AddRunnerPathDeterministicCollisionObject(PlaceableObject* placeable, float minZ,
                                                                        float maxZ) {
    if (!placeable || !RunnerPathDeterministicCollisionObjectOverlapsZ(*placeable, minZ, maxZ)) return;
    if (_deterministicCollisionObjectIds.insert(placeable->InstanceId()).second)
        _deterministicCollisionObjects.Add(placeable);
}

// Treats the object's present place, its near-pool position and its despawn position as one span,
// so it is included even when only one of them touches the range. For an object at 100 with size
// 5, near position 90 and despawn position 80 the span is 80..105, and a range of 60..85 takes it
// in although it stands at 100. Touching ends count as overlap.
bool CharacterPathKinematics::RunnerPathDeterministicCollisionObjectOverlapsZ(const PlaceableObject& placeable,
                                                                              float minZ, float maxZ) {
    const float z = placeable.Position().z;
    const float nearZ = placeable.NearPoolMovePosition().z;
    const float despawnZ = placeable.DeSpawnPosition().z;
    const float spanMin = std::min({z, nearZ, despawnZ});
    // A negative size counts as 0, so it cannot pull the far end behind the object's own position.
    const float spanMax = std::max({z + std::max(0.0f, placeable.ObstacleSize.z), nearZ, despawnZ});
    return spanMin <= maxZ && spanMax >= minZ;
}

// Clip-up at a jump's start

void CharacterPathKinematics::SuppressRunnerPathTransitionClipUp(CollisionStep& step) {
    float worldY = 0;
    std::string diagnostics;
    if (!TrySuppressRunnerPathDeterministicTransitionClipUp(
            step.Type, CollisionController->LastCollidableObjectHit.Get(), step.ClipOffset, worldY, diagnostics))
        return;
    // The step belongs to the caller, so clearing its offset and type also removes the collision
    // for whatever reads the step afterwards. The runner is airborne again at the height that the
    // check returned.
    IsOnGround = false;
    WorldSpacePosition.y = worldY;
    step.ClipOffset = Math::Zero;
    step.Type = CollideType::None;
    OnDeterministicKinematicEvent(diagnostics);
}

// Promotion onto stable ground

bool CharacterPathKinematics::CanPromoteRunnerPathDeterministicStableGround(const CollidableObject* hit) {
    // Accepts only an ordinary obstacle that can serve as still footing. The classes listed next
    // are refused by their own type, and timed ones by the shared support check.
    if (!Engine::CastTo<const Obstacle>(hit)) return false;
    if (Is<Hole>(hit) || Is<Ramp>(hit) || Is<JumpRamp>(hit) || IsBouncyPad(hit) || Is<WaterStream>(hit) ||
        Is<FullPipe>(hit) || Is<HalfPipe>(hit) || Is<TargetObstacle>(hit))
        return false;
    if (RunnerPathTimedObstacleSupport::IsUnstableTimedSupport(hit)) return false;
    // The hit may be a plain part of something that moves or bounces the runner, so its parents
    // are asked as well; the part's own class would not show it.
    return !hit->GetComponentInParent<BouncyPad>() && !hit->GetComponentInParent<TriggeredObstacle>() &&
           !hit->GetComponentInParent<TimedTriggeredObstacle>() && !hit->GetComponentInParent<MovingObstacle>() &&
           !hit->GetComponentInParent<DriveInObstacle>();
}

// Lets a runner who was on the ground keep his footing when he has lost contact but is still near
// solid support. A jump, a flight, the jet pack, the subway or a water stream rules this out,
// because the snap to the ground would interfere with that motion.
void CharacterPathKinematics::TryPromoteRunnerPathDeterministicStableGround(const CollidableObject* hit,
                                                                            bool isGroundHole, bool wasOnGround) {
    if (!IsRunnerPathDeterministicKinematicsEnabled() || IsOnGround || !wasOnGround || GameOver) return;
    if (AnimateJump || AnimateFlyUp || IsInJetPack() || CurrentJumpMode != JumpMode::Normal || IsInSubway() ||
        IsInWaterStream)
        return;
    if (!IsNearGround || isGroundHole || !CanPromoteRunnerPathDeterministicStableGround(hit)) return;

    const float previousWorldY = WorldSpacePosition.y;
    // The state is changed before the event goes out, because the diagnostics read the contact
    // kind back. A runner at 0.30 over ground at 0.25 is put at 0.25, and the event reports a
    // yDelta of -0.05.
    IsOnGround = IsNearGround = true;
    WorldSpacePosition.y = GroundWorldSpacePosition.y;
    _promotedStableJumpSupport = const_cast<CollidableObject*>(hit);
    SetRunnerPathGroundContactKind(RunnerPathGroundContactKind::PromotedStableSupport);
    // The event is sent in either case; the long text is built only when the bouncy pad
    // diagnostics are wanted.
    if (!ShouldLogRunnerPathBouncyPadDiagnostics()) return OnDeterministicKinematicEvent("stableGroundPromoted");
    OnDeterministicKinematicEvent(fmt::format(
        "stableGroundPromoted wasOnGround={} support='{}' supportType='{}' previousWorldY={:.6f} promotedWorldY={:.6f} "
        "yDelta={:.6f} groundNormal={} {}",
        Bool(wasOnGround), FormatRunnerPathCollidableName(hit), FormatRunnerPathCollidableType(hit), previousWorldY,
        WorldSpacePosition.y, WorldSpacePosition.y - previousWorldY, FormatVector(GroundNormal),
        FormatRunnerPathGroundContactDiagnostics()));
}

void CharacterPathKinematics::ClearRunnerPathPromotedStableJumpSupport() {
    _promotedStableJumpSupport = nullptr;
}

// Applies the promotion rule again at the time of the question instead of relying on the earlier
// answer, since the support may be gone or may no longer qualify. On success reason keeps its old
// content.
bool CharacterPathKinematics::CanUseRunnerPathPromotedStableSupportForJump(std::string& reason) const {
    const CollidableObject* support = _promotedStableJumpSupport.Get();
    // The comma expression fills in the reason and then returns false.
    if (!support) return reason = "promotedStableSupportMissing", false;
    if (CanPromoteRunnerPathDeterministicStableGround(support)) return true;
    reason = fmt::format("promotedStableSupportNotJumpable support='{}' supportType='{}'",
                         FormatRunnerPathCollidableName(support), FormatRunnerPathCollidableType(support));
    return false;
}

// Supports that restrict a policy

std::string CharacterPathKinematics::FormatSupportTail() const {
    return fmt::format("obstacleHeightAdjustment={} obstacleHeightAdjustmentMagnitude={:.6f} groundNormal={}",
                       FormatVector(ObstacleHeightAdjustment), glm::length(ObstacleHeightAdjustment),
                       FormatVector(GroundNormal));
}

bool CharacterPathKinematics::TryFormatRunnerPathRestrictedRampSupport(const CollidableObject* collidable,
                                                                       std::string_view evidence, bool mayBeStale,
                                                                       std::string& reason) const {
    if (!Is<Ramp>(collidable)) return false;
    reason = fmt::format("ramp support restricts policy actions evidence='{}' object='{}' type='{}' mayBeStale={} {}",
                         evidence, FormatRunnerPathCollidableName(collidable),
                         FormatRunnerPathCollidableType(collidable), Bool(mayBeStale), FormatSupportTail());
    return true;
}

// The support that is found can be a different object from the collidable passed in, so the text
// names both: object is the unstable support, sourceObject the collidable that led to it.
bool CharacterPathKinematics::TryFormatRunnerPathUnstableTimedSupport(const CollidableObject* collidable,
                                                                      std::string_view evidence, bool mayBeStale,
                                                                      std::string& reason) const {
    CollidableObject* support = nullptr;
    std::string supportType;
    if (!RunnerPathTimedObstacleSupport::TryGetUnstableTimedSupport(collidable, support, supportType)) return false;
    reason = fmt::format("unstable timed support evidence='{}' object='{}' type='{}' sourceObject='{}' "
                         "sourceType='{}' mayBeStale={} {}",
                         evidence, FormatRunnerPathCollidableName(support), supportType,
                         FormatRunnerPathCollidableName(collidable), FormatRunnerPathCollidableType(collidable),
                         Bool(mayBeStale), FormatSupportTail());
    return true;
}

// Asks the ground probe first and the collision contact second. An ignored hit or a miss does not
// count as probe evidence. When false is returned, reason is left as it was.
bool CharacterPathKinematics::TryGetRunnerPathRestrictedRampSupport(std::string& reason) const {
    if (!IsOnGround) return false;
    if (_groundProbeSource == "raycastHit" &&
        TryFormatRunnerPathRestrictedRampSupport(_groundProbeObject.Get(), "groundProbe", false, reason))
        return true;
    if (!_collisionContactOnGround) return false;
    // A contact that may be stale is believed only while the height adjustment exceeds the
    // epsilon; otherwise a ramp he has already left could go on restricting him. The negated
    // comparison also refuses a length that is not a number.
    if (!_collisionContactHasCollision && _collisionContactObjectMayBeStale &&
        !(glm::length(ObstacleHeightAdjustment) > RunnerPathUnstableSupportHeightEpsilon))
        return false;
    return TryFormatRunnerPathRestrictedRampSupport(_collisionContactObject.Get(), "collisionContact",
                                                    _collisionContactObjectMayBeStale, reason);
}

// Works like the ramp check but needs only nearness to the ground, so the probe can report a timed
// support just below the runner before he touches it. The contact route still requires that the
// contact was on the ground.
bool CharacterPathKinematics::TryGetRunnerPathUnstableTimedSupport(std::string& reason) const {
    if (!IsNearGround) return false;
    if (_groundProbeSource == "raycastHit" &&
        TryFormatRunnerPathUnstableTimedSupport(_groundProbeObject.Get(), "groundProbe", false, reason))
        return true;
    if (!_collisionContactOnGround) return false;
    if (!_collisionContactHasCollision && _collisionContactObjectMayBeStale &&
        !(glm::length(ObstacleHeightAdjustment) > RunnerPathUnstableSupportHeightEpsilon))
        return false;
    return TryFormatRunnerPathUnstableTimedSupport(_collisionContactObject.Get(), "collisionContact",
                                                   _collisionContactObjectMayBeStale, reason);
}

// Traces

std::string CharacterPathKinematics::FormatTraceVector(Vector3 vector) {
    // Makes the file-local format available outside this file, so that vectors look alike in the
    // traces.
    return FormatVector(vector);
}

std::string CharacterPathKinematics::FormatRunnerPathGroundContactDiagnostics() const {
    // Any kind other than TrueContact prints as PromotedStableSupport, so a further kind would
    // need a branch of its own here.
    const char* kind = GetRunnerPathGroundContactKind() == RunnerPathGroundContactKind::TrueContact
                           ? "TrueContact"
                           : "PromotedStableSupport";
    // Probe and contact are recorded separately and may stem from different moments;
    // collisionContactZ tells where the runner was when the contact was stored.
    return fmt::format("groundNormal={} groundContactKind={} groundIsRoad={} groundProbeSource='{}' "
                       "groundProbeObject='{}' groundProbeObjectType='{}' collisionContactResult={} "
                       "collisionContactOnGround={} collisionContactObjectMayBeStale={} collisionContactZ={:.3f} "
                       "collisionContactObject='{}' collisionContactObjectType='{}' obstacleHeightAdjustment={} "
                       "obstacleHeightAdjustmentMagnitude={:.6f}",
                       FormatVector(GroundNormal), kind, Bool(GroundWorldSpaceIsRoad), _groundProbeSource,
                       _groundProbeObjectName, _groundProbeObjectType, Engine::EnumName(_collisionContactResult),
                       Bool(_collisionContactOnGround), Bool(_collisionContactObjectMayBeStale),
                       _collisionContactWorldZ, _collisionContactObjectName, _collisionContactObjectType,
                       FormatVector(ObstacleHeightAdjustment), glm::length(ObstacleHeightAdjustment));
}

// Puts the last ray in front of the contact text, so that its reach can be worked out from the
// line: an origin of 12 with a distance of 17 ends at y -5.
std::string CharacterPathKinematics::FormatRunnerPathLandingGroundProbeDiagnostics() const {
    return fmt::format("groundProbeX={:.6f} groundProbeReferenceY={:.6f} groundProbeOriginY={:.6f} "
                       "groundProbeDistance={:.6f} groundProbeIgnoredAboveReference={} {}",
                       _groundProbeX, _groundProbeReferenceY, _groundProbeOriginY, _groundProbeDistance,
                       Bool(_groundProbeIgnoredAboveReference), FormatRunnerPathGroundContactDiagnostics());
}

} // namespace Korvalen::Brisklane
