/*
 * Turns the runner's wobbles, collisions and lane changes into log lines. For a lane change the
 * collision cache is first filled from the active collision set, and the probe then casts the
 * runner's box through that same cache, so the filling has to come first. A hit is followed by the
 * pose of the timed obstacle behind it, if there is one, and for a lane change it is compared with
 * the forecast of the decision. Several builders return text that brings its own leading space,
 * which is why the pieces are joined without separators.
 */
#include "runner/kinematics/CharacterPathKinematics.h"

#include "bots/policy/RunnerPathTimedObstacleSignatureSampler.h"
#include "engine/core/Cast.h"
#include "engine/core/ClassName.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "runner/GameController.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"
#include "runner/kinematics/route/RunnerPathTrainingTraceContext.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/collision/KvBoxCollider.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/placeables/obstacles/moving/RotatingObstacle.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

#include <fmt/format.h>

#include <unordered_set>

namespace Korvalen::Brisklane {

// The collision traces of a training run: what the runner's box met on a traced edge, and for a lane change, what
// stood in the window it swept, what each of the solver's moves taken alone would hit, and whether the timed-obstacle
// signature of the decision foresaw it. Built only while the collision trace is on.

namespace {

/// The solver leaves out a move no longer than this, and so does the probe.
constexpr float PassEpsilon = 1e-4f;
// Slack added on every side of the reported window, beyond the extents of the runner's box.
constexpr float CandidateWindowPadding = 0.25f;
/// The upward part of a normal below which a face is a wall.
constexpr float BlockingNormalHeight = 0.2f;

const char* Bool(bool value) {
    return value ? "True" : "False";
}

std::string Vector(Vector3 vector) {
    return CharacterPathKinematics::FormatTraceVector(vector);
}

} // namespace

// Takes a function instead of a finished string, so that the text is built only when some trace is
// on. The function runs before this call returns, which is why the callers can capture their
// locals by reference.
void CharacterPathKinematics::LogTrainingTraceIfEnabledFromKinematics(const std::function<std::string()>& line) const {
    if (RunnerPathTrainingTraceContext::AnyTraceEnabled()) Engine::Log::Info(line());
}

// Passes two gates: an edge must be under trace, and the logger then asks whether any trace is
// enabled.
void CharacterPathKinematics::LogRunnerPathWobbleEvent(std::string_view eventName) {
    if (!RunnerPathTrainingTraceContext::Current().EdgeTraceActive) return;
    LogTrainingTraceIfEnabledFromKinematics([&] {
        return fmt::format("kinematics trace wobble {} {} wobbleTime={:.6f} snapshot={}", eventName,
                           RunnerPathTrainingTraceContext::FormatActiveEdge(), WobbleTime,
                           FormatRunnerPathTrainingTraceSnapshot());
    });
}

// All three flags are needed: with the collision trace enabled but no edge active there would be
// no edge to attach the lines to.
bool CharacterPathKinematics::ShouldLogRunnerPathCollisionDiagnostics() const {
    const auto& trace = RunnerPathTrainingTraceContext::Current();
    return trace.TrainingTraceActive && trace.CollisionTraceEnabled && trace.EdgeTraceActive;
}

// The lane change's candidates

std::string CharacterPathKinematics::BuildRunnerPathLaneChangeCollisionCandidateTrace(Vector3 originalWorld,
                                                                                      Vector3 previousWorld,
                                                                                      Vector3 target, Vector3 trigger) {
    // Expects both the CollisionController and the GameController to be present.
    const Vector3 extents = CollisionController->BoxExtents;
    const Vector3 offset = CollisionController->BoxOffset;
    // The window is the smallest box around the three positions, grown by the runner's box and the
    // slack. With x between 0 and 2, an extent of 0.5 and no offset it runs from -0.75 to 2.75. It
    // is only reported; the objects counted below are not filtered by it.
    const Vector3 padding = extents + Vector3(CandidateWindowPadding);
    const Vector3 low = glm::min(glm::min(previousWorld, originalWorld), target) + offset - padding;
    const Vector3 high = glm::max(glm::max(previousWorld, originalWorld), target) + offset + padding;

    bool usingCanonical = false;
    const PlaceableList& active = GetRunnerPathCollisionActiveObjects(usingCanonical);
    // The probe asks the same boxes that the solver will.
    CollisionController->CollisionCache.Initialize(active, CollisionController->CollidersByHashId);
    // One object can own several collider entries, so a set is used to count it once.
    std::unordered_set<const CollidableObject*> objects;
    const auto& entries = CollisionController->CollisionCache.CollidableColliderCache.Entries;
    for (int i = 0; i < entries.Count(); ++i) objects.insert(entries[i].Object);

    std::string decision;
    // Keeps the field in the line when there is no active decision to describe.
    if (!RunnerPathTrainingTraceContext::TryGetActiveLaneChangeSignatureDiagnostics(decision))
        decision = "laneChangePolicyState=<none>";
    // Doubled braces print as single ones, and the last pair closes the block opened at the start.
    // A canonicalCollisionObjects of 0 beside a larger activeObjectCount means that the near
    // obstacles were used as the fallback.
    return fmt::format(" laneChangeCollisionCandidates={{windowX={:.3f}..{:.3f} windowY={:.3f}..{:.3f} "
                       "windowZ={:.3f}..{:.3f} originalWorld={} previousWorld={} target={} trigger={} "
                       "canonicalCollisionObjects={} nearObstacleCount={} activeObjectCount={} "
                       "totalCollisionObjects={} {} {}}}",
                       low.x, high.x, low.y, high.y, low.z, high.z, Vector(originalWorld), Vector(previousWorld),
                       Vector(target), Vector(trigger), usingCanonical ? active.Count() : 0,
                       GameController->NearObstacles.Count(), active.Count(), objects.size(), decision,
                       BuildRunnerPathLaneChangeSolverProbeTrace(previousWorld, originalWorld, target));
}

// Reads the cache as it stands, so it must already be filled for this step. Going from (0,0,10) to
// (0.4,0,11) with the target at x 2 and no offset, direct ends at (0.4,0,11), forward at (0,0,11)
// and side at (2,0,10); sideFromForwardEnd runs from (0,0,11) to (2,0,11), and vertical is
// skipped.
std::string CharacterPathKinematics::BuildRunnerPathLaneChangeSolverProbeTrace(Vector3 previousWorld,
                                                                               Vector3 originalWorld,
                                                                               Vector3 target) const {
    const auto& entries = CollisionController->CollisionCache.CollidableColliderCache.Entries;
    std::unordered_set<const CollidableObject*> objects;
    for (int i = 0; i < entries.Count(); ++i) objects.insert(entries[i].Object);

    // The solver's moves, each taken alone from where the runner was: the whole move, along the lane, across to the
    // target lane from the start and from the end of the forward move, and up or down.
    const Vector3 offset = CollisionController->BoxOffset;
    // Both ends are shifted by the box offset, because the cast starts from the box's centre and
    // not from the runner's position.
    const Vector3 from = previousWorld + offset;
    const Vector3 to = originalWorld + offset;
    const Vector3 forwardEnd(from.x, from.y, to.z);
    std::string trace =
        fmt::format("solverProbe={{colliderEntries={} objectEntries={} ", entries.Count(), objects.size());
    // Needs no guard here, since the callee reports a move without length as skipped.
    AppendRunnerPathSolverPassHit(trace, "direct", from, to);
    if (std::abs(to.z - from.z) > PassEpsilon)
        AppendRunnerPathSolverPassHit(trace, " forward", from, forwardEnd);
    else
        trace += " forward={skipped=True}";
    // The sideways moves go all the way to the target's x even when this step covers only part of
    // it, so they can name an obstacle that the direct move does not reach yet.
    const float targetX = target.x + offset.x;
    if (std::abs(targetX - from.x) > PassEpsilon) {
        AppendRunnerPathSolverPassHit(trace, " side", from, {targetX, from.y, from.z});
        AppendRunnerPathSolverPassHit(trace, " sideFromForwardEnd", forwardEnd, {targetX, forwardEnd.y, forwardEnd.z});
    } else {
        trace += " side={skipped=True} sideFromForwardEnd={skipped=True}";
    }
    if (std::abs(to.y - from.y) > PassEpsilon)
        AppendRunnerPathSolverPassHit(trace, to.y > from.y ? " up" : " down", from, {from.x, to.y, from.z});
    else
        trace += " vertical={skipped=True}";
    return trace + "}";
}

// Opens a brace for the pass and closes it on each way out; a new early return must do the same to
// keep the trace balanced.
void CharacterPathKinematics::AppendRunnerPathSolverPassHit(std::string& trace, std::string_view pass, Vector3 from,
                                                            Vector3 to) const {
    trace += fmt::format("{}={{from={} to={}", pass, Vector(from), Vector(to));
    const float length = glm::distance(from, to);
    // Has to come before the cast, whose direction is found by dividing by this length.
    if (length <= PassEpsilon) {
        trace += " hit=False skipped=True}";
        return;
    }
    // The cast takes a unit direction and a separate reach: a move from z 10 to z 12 becomes
    // (0,0,1) with length 2. A hit at distance 0.5 then puts the point below at z 10.5.
    const auto hit = CollisionController->CollisionCache.CollidableColliderCache.Collide(
        from, CollisionController->BoxExtents, (to - from) / length, length, {});
    if (!hit) {
        trace += " hit=False}";
        return;
    }
    const Engine::Transform* transform = hit->HitColliderTransform;
    // The box cast gives no contact point of its own: where the box's centre stands as it touches.
    const Vector3 point = from + (to - from) / length * hit->Distance;
    trace += fmt::format(" hit=True object='{}' objectType='{}' collider='{}' hitTransform='{}' distance={:.3f} "
                         "point={} normal={} blockingSurface={}",
                         FormatRunnerPathCollidableName(hit->CollidableObject),
                         FormatRunnerPathCollidableType(hit->CollidableObject),
                         hit->Collider ? hit->Collider->ObjectName() : "<none>",
                         transform ? transform->ObjectName() : "<none>", hit->Distance, Vector(point),
                         Vector(hit->Normal), Bool(IsRunnerPathBlockingSurface(hit->CollidableObject, hit->Normal)));
    AppendRunnerPathSolverTimedPoseInfo(trace, hit->CollidableObject);
    trace += "}";
}

// For a unit normal the limit of 0.2 means a face within about 11.5 degrees of upright, so (0,
// 0.1, -0.995) blocks. The absolute value makes an underside count like a floor, as not blocking.
// A RotatingObstacle blocks whatever its normal is.
bool CharacterPathKinematics::IsRunnerPathBlockingSurface(const CollidableObject* object, Vector3 normal) {
    return Engine::CastTo<const RotatingObstacle>(object) || std::abs(normal.y) < BlockingNormalHeight;
}

void CharacterPathKinematics::AppendRunnerPathSolverTimedPoseInfo(std::string& trace,
                                                                  const CollidableObject* object) const {
    const std::string pose = FormatRunnerPathTimedObstacleCollisionPoseTrace(object);
    trace += pose.empty() ? " timedPose=<none>" : pose;
}

std::string
CharacterPathKinematics::FormatRunnerPathTimedObstacleCollisionPoseTrace(const CollidableObject* object) const {
    if (!object || Engine::CastTo<const BouncyPad>(object)) return {};
    // An assigned block takes precedence over the looked-up one, the same choice that the
    // collision set makes.
    Brisklane::LevelBlockBehaviour* block =
        LevelBlockBehaviour ? LevelBlockBehaviour.Get() : RunnerPathCurrentLevelBlockBehaviour();
    PlaceableObject* poseObject = nullptr;
    if (!RunnerPathTimedObstacleSignatureSampler::TryGetDeterministicPoseObjectForCollidable(GameController.Get(),
                                                                                             block, object, poseObject))
        return {};
    std::string pose = "<none>";
    if (auto* diagnostics = Engine::CastTo<IRunnerPathDeterministicObstaclePoseDiagnostics>(poseObject)) {
        // When the timing context has no values, an age of 0 and a forced trigger pose are used,
        // so a pose can still be formatted.
        const auto context = RunnerPathObstacleSampleContext::Create(
            RunnerPathTrainingTimingContext::TryGetTimedObstacleEncounterAge().value_or(0), WorldSpacePosition.z,
            CurrentSpeed, block, RunnerPathObstaclePoseMode::TrainingPolicySample,
            RunnerPathTrainingTimingContext::TryGetForcedTriggerObstaclePose().value_or(true));
        pose = diagnostics->FormatRunnerPathPoseDiagnostics(context);
    }
    return fmt::format(" timedPose={{object='{}' objectType='{}' collidable='{}' position={} pose={{{}}}}}",
                       poseObject->Name(), Engine::ClassName(typeid(*poseObject)),
                       FormatRunnerPathCollidableName(object), Vector(poseObject->Position()), pose);
}

// Sets the hit against what the decision expected. Without an active lane-change decision there is
// nothing to compare and the text is empty.
std::string
CharacterPathKinematics::FormatRunnerPathLaneChangeCollisionSignatureTrace(const CollidableObject* hitObject) const {
    std::string decision;
    if (!RunnerPathTrainingTraceContext::TryGetActiveLaneChangeSignatureDiagnostics(decision)) return {};
    Brisklane::LevelBlockBehaviour* block =
        LevelBlockBehaviour ? LevelBlockBehaviour.Get() : RunnerPathCurrentLevelBlockBehaviour();
    PlaceableObject* poseObject = nullptr;
    // The lookup comes last and is what fills poseObject, so the fields below may read that
    // pointer only when hasTimedPose is true.
    const bool hasTimedPose = hitObject && !Engine::CastTo<const BouncyPad>(hitObject) &&
                              RunnerPathTimedObstacleSignatureSampler::TryGetDeterministicPoseObjectForCollidable(
                                  GameController.Get(), block, hitObject, poseObject);
    // The question is asked about the swept lane without naming the hit object, so True can be
    // owed to another timed obstacle. A timed hit with False here is marked suspicious; a hit
    // without a timed pose is not, whatever the forecast.
    const bool predicted = RunnerPathTrainingTraceContext::ActiveLaneChangeSweptLaneHasTimedObstacleHazard();
    // A timed obstacle in the way that the decision's signature did not see coming points at the signature.
    return fmt::format(" laneChangeSignatureCompare={{hitHasTimedPose={} hitPoseObject='{}' hitPoseObjectType='{}' "
                       "hitPredictedBySignature={} laneChangeSuspicious={} {}}}",
                       Bool(hasTimedPose), hasTimedPose ? poseObject->Name() : "<none>",
                       hasTimedPose ? Engine::ClassName(typeid(*poseObject)) : "<none>", Bool(predicted),
                       Bool(hasTimedPose && !predicted), decision);
}

// The collision lines

void CharacterPathKinematics::LogRunnerPathTrainingCollisionCandidateTrace(const std::string& candidates) const {
    // The candidate text arrives finished and starts with a space, so it is appended directly to
    // the edge.
    LogTrainingTraceIfEnabledFromKinematics([&] {
        return "kinematics trace collision candidates " + RunnerPathTrainingTraceContext::FormatActiveEdge() +
               candidates;
    });
}

// Mixes two sources: wanted, previous, lastSafe and clipOffset come from the step, while world and
// onGround are the runner's values at the moment the line is built. The place of the call
// therefore decides whether world shows him before or after a correction.
void CharacterPathKinematics::LogRunnerPathTrainingCollisionTrace(const CollisionStep& step) const {
    LogTrainingTraceIfEnabledFromKinematics([&] {
        const CollidableObject* hit = CollisionController->LastCollidableObjectHit.Get();
        std::string trace = fmt::format(
            "kinematics trace collision hit {} collideType={} object='{}' objectType='{}' wanted={} previous={} "
            "world={} lastSafe={} clipOffset={} onGround={}",
            RunnerPathTrainingTraceContext::FormatActiveEdge(), Engine::EnumName(step.Type),
            FormatRunnerPathCollidableName(hit), FormatRunnerPathCollidableType(hit), Vector(step.Wanted),
            Vector(step.Previous), Vector(WorldSpacePosition), Vector(step.LastSafe), Vector(step.ClipOffset),
            Bool(IsOnGround));
        // The pose and the comparison are added for lane changes only, where there is a decision's
        // signature to hold them against.
        if (RunnerPathTrainingTraceContext::ActiveActionIsLaneChange()) {
            AppendRunnerPathSolverTimedPoseInfo(trace, hit);
            trace += FormatRunnerPathLaneChangeCollisionSignatureTrace(hit);
        }
        return trace;
    });
}

// Does not mention the controller's last hit, which may still be the object of an earlier step and
// would be misleading in a line about no hit.
void CharacterPathKinematics::LogRunnerPathTrainingCollisionNoHitTrace(const CollisionStep& step) const {
    LogTrainingTraceIfEnabledFromKinematics([&] {
        return fmt::format("kinematics trace collision noHit {} wanted={} previous={} world={} onGround={}",
                           RunnerPathTrainingTraceContext::FormatActiveEdge(), Vector(step.Wanted),
                           Vector(step.Previous), Vector(WorldSpacePosition), Bool(IsOnGround));
    });
}

} // namespace Korvalen::Brisklane
