/*
 * Turns up to five parts of an obstacle, each with a visible root and a collider that are rotated
 * together. Every pose is built from the start angles: `ApplyStartRotations` sets them outright,
 * and the other methods multiply turns onto the result. When alignment is on, placing the obstacle
 * winds the parts back by the time the runner needs to arrive, so that they show a chosen pose as
 * he gets there. In play the updates turn the parts on by elapsed time, while the path agent can
 * ask for the pose at a given moment through `TryApplyRunnerPathPose`.
 */
#include "runner/placeables/obstacles/moving/RotatingObstacle.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/scene/Transform.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"

namespace Korvalen::Brisklane {

namespace {

// Compared with a squared length, so it corresponds to a length of about 1e-5.
constexpr float ZeroAxisSquaredLength = 9.99999944e-11f;
constexpr float AxisNormalizeMinLength = 1e-5f;

std::string Describe(Vector3 value) {
    return fmt::format("({:.3f},{:.3f},{:.3f})", value.x, value.y, value.z);
}

std::string DescribeEuler(const Ref<Engine::Transform>& transform) {
    return transform ? Describe(transform->LocalEulerAngles()) : std::string("<none>");
}

} // namespace

DESCRIBE(RotatingObstacleProxyReference, ObstacleProxyReference) {
    FIELD(RotationAxis);
    FIELD(RotationSpeed);
    FIELD(RotationAxis2);
    FIELD(RotationSpeed2);
    FIELD(RotationAxis3);
    FIELD(RotationSpeed3);
    FIELD(RotationAxis4);
    FIELD(RotationSpeed4);
    FIELD(RotationAxis5);
    FIELD(RotationSpeed5);
    FIELD(StartLocalEuler1);
    FIELD(StartLocalEuler2);
    FIELD(StartLocalEuler3);
    FIELD(StartLocalEuler4);
    FIELD(StartLocalEuler5);
}

DESCRIBE(RotatingObstacle, Obstacle) {
    FIELD(RotatingRoot1);
    FIELD(RotatingColliderTransform1);
    FIELD(RotationAxis1);
    FIELD(RotationSpeed1);
    FIELD(ReachLocalEuler1);
    FIELD(RotatingRoot2);
    FIELD(RotatingColliderTransform2);
    FIELD(RotationAxis2);
    FIELD(RotationSpeed2);
    FIELD(ReachLocalEuler2);
    FIELD(RotatingRoot3);
    FIELD(RotatingColliderTransform3);
    FIELD(RotationAxis3);
    FIELD(RotationSpeed3);
    FIELD(ReachLocalEuler3);
    FIELD(RotatingRoot4);
    FIELD(RotatingColliderTransform4);
    FIELD(RotationAxis4);
    FIELD(RotationSpeed4);
    FIELD(ReachLocalEuler4);
    FIELD(RotatingRoot5);
    FIELD(RotatingColliderTransform5);
    FIELD(RotationAxis5);
    FIELD(RotationSpeed5);
    FIELD(ReachLocalEuler5);
    FIELD(AlignStartEulerToPlayerReach);
    FIELD(OnSpawnAudio);
}

void RotatingObstacleProxyReference::WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                                             Vector3 characterPosition) const {
    ObstacleProxyReference::WriteTo(placeable, offset, rotation, characterPosition);
    auto& obstacle = Engine::Need(Engine::CastTo<RotatingObstacle>(&placeable));
    // The proxy's unnumbered axis and speed belong to part 1.
    const std::array<std::pair<Vector3, float>, RotatingObstacle::PartCount> motions{{{RotationAxis, RotationSpeed},
                                                                                      {RotationAxis2, RotationSpeed2},
                                                                                      {RotationAxis3, RotationSpeed3},
                                                                                      {RotationAxis4, RotationSpeed4},
                                                                                      {RotationAxis5, RotationSpeed5}}};
    // The axes go in before the start angles, because `SetStartLocalEuler` poses the parts at once
    // and that pose depends on the axis.
    obstacle.RotationAxis1 = motions[0].first, obstacle.RotationSpeed1 = motions[0].second;
    obstacle.RotationAxis2 = motions[1].first, obstacle.RotationSpeed2 = motions[1].second;
    obstacle.RotationAxis3 = motions[2].first, obstacle.RotationSpeed3 = motions[2].second;
    obstacle.RotationAxis4 = motions[3].first, obstacle.RotationSpeed4 = motions[3].second;
    obstacle.RotationAxis5 = motions[4].first, obstacle.RotationSpeed5 = motions[4].second;
    const std::array starts{StartLocalEuler1, StartLocalEuler2, StartLocalEuler3, StartLocalEuler4, StartLocalEuler5};
    for (int part = 0; part < RotatingObstacle::PartCount; ++part) obstacle.SetStartLocalEuler(part + 1, starts[part]);
    obstacle.ApplyStartRotations();
}

// Takes an index from 0, while the public methods and the error message count parts from 1.
// `SetStartLocalEuler` writes through the returned `Part`, so its `ReachEuler` has to refer to the
// member and not hold a copy.
RotatingObstacle::Part RotatingObstacle::PartAt(int index) {
    switch (index) {
    case 0: return {RotatingRoot1, RotatingColliderTransform1, RotationAxis1, RotationSpeed1, ReachLocalEuler1};
    case 1: return {RotatingRoot2, RotatingColliderTransform2, RotationAxis2, RotationSpeed2, ReachLocalEuler2};
    case 2: return {RotatingRoot3, RotatingColliderTransform3, RotationAxis3, RotationSpeed3, ReachLocalEuler3};
    case 3: return {RotatingRoot4, RotatingColliderTransform4, RotationAxis4, RotationSpeed4, ReachLocalEuler4};
    case 4: return {RotatingRoot5, RotatingColliderTransform5, RotationAxis5, RotationSpeed5, ReachLocalEuler5};
    default: throw Engine::OutOfRangeError("A rotating obstacle has no part {}", index + 1);
    }
}

std::array<RotatingObstacle::Part, RotatingObstacle::PartCount> RotatingObstacle::Parts() {
    return {PartAt(0), PartAt(1), PartAt(2), PartAt(3), PartAt(4)};
}

Vector3 RotatingObstacle::StartLocalEuler(int part) const {
    // The cast is needed only because `PartAt` is not const; nothing is changed here.
    return const_cast<RotatingObstacle*>(this)->PartAt(part - 1).ReachEuler;
}

void RotatingObstacle::SetStartLocalEuler(int part, Vector3 degrees) {
    PartAt(part - 1).ReachEuler = degrees;
    ApplyStartRotations();
}

Vector3 RotatingObstacle::NormalizedAxis(Vector3 axis) {
    // A part given no axis turns about the vertical instead of producing a division by zero.
    if (Math::SquaredLength(axis) < ZeroAxisSquaredLength) return Math::Up;
    // The look of a part turning about -x is turned round instead (see `ApplyStartRotation`).
    if (std::abs(axis.x + 1) <= 1e-6f * std::max(std::abs(axis.x), 1.0f)) axis.x = 1;
    // Brings the axis to length 1, so that its length does not matter: (0, 0, 2) gives (0, 0, 1).
    const float length = glm::length(axis);
    return length > AxisNormalizeMinLength ? axis / length : Vector3(0);
}

void RotatingObstacle::ApplyStartRotation(Part& part, Engine::Transform* transform, bool isRoot) {
    if (!transform) return;
    Quaternion rotation = Math::Euler(part.ReachEuler);
    // Tests the axis as configured, since `NormalizedAxis` would already have turned its x to 1.
    // Only the visible root gets the half turn; the collider keeps the plain start angles.
    // Multiplied on the right, the half turn is about the part's own up axis.
    if (isRoot && part.Axis.x == -1) rotation = rotation * Math::AngleAxis(180, Math::Up);
    transform->SetLocalRotation(rotation);
}

void RotatingObstacle::ApplyStartRotations() {
    for (Part& part : Parts()) {
        ApplyStartRotation(part, part.Root.Get(), true);
        ApplyStartRotation(part, part.Collider.Get(), false);
    }
}

// Winds each part back by the angle it will cover in `timeToReach` seconds. A part with start
// angles of zero that turns about the vertical at 90 degrees a second and is reached in 2 seconds
// starts at -180, and the updates bring it to 0 on arrival. It multiplies onto the present
// rotation, so the start pose has to be applied first or repeated calls add up.
void RotatingObstacle::ApplyReachAlignment(float timeToReach) {
    for (Part& part : Parts()) {
        const Quaternion back = Math::AngleAxis(-(part.Speed * timeToReach), NormalizedAxis(part.Axis));
        for (Engine::Transform* transform : {part.Root.Get(), part.Collider.Get()}) {
            if (transform) transform->SetLocalRotation(back * transform->LocalRotation());
        }
    }
}

void RotatingObstacle::TurnLocal(Part& part, float degrees) {
    // The turn is multiplied on the right, so the axis is read in the part's own frame. Root and
    // collider get the same turn, which keeps what is seen and what is hit in step.
    const Quaternion turn = Math::AngleAxis(degrees, NormalizedAxis(part.Axis));
    for (Engine::Transform* transform : {part.Root.Get(), part.Collider.Get()}) {
        if (transform) transform->SetLocalRotation(transform->LocalRotation() * turn);
    }
}

void RotatingObstacle::ResetObstacleState() {
    ApplyStartRotations();
}

void RotatingObstacle::ResetObstacleState(const CharacterPathKinematics* runner) {
    ApplyStartRotations();
    // A runner who is absent or standing gives no arrival time, and a speed of 0 would divide by
    // zero, so the parts keep their start pose.
    if (!AlignStartEulerToPlayerReach || !runner || runner->RunningSpeed <= 0) return;
    // Later changes of speed are not made up for.
    ApplyReachAlignment(glm::distance(runner->WorldSpacePosition, Position()) / runner->RunningSpeed);
}

void RotatingObstacle::OnSpawn(TemplatePoolManager& pools) {
    Obstacle::OnSpawn(pools);
    // Only the plain start pose; the alignment waits for `OnPlaced`, as it measures from the
    // obstacle's position.
    ApplyStartRotations();
}

void RotatingObstacle::OnPlaced(PlaceableLocation location) {
    Obstacle::OnPlaced(location);
    OnSpawnAudio.PlayOnPosition(&GetTransform());
    StartUpdating();
    const Ref<GameController> game = GameController::Instance();
    ResetObstacleState(game ? game->CharacterPathKinematics.Get() : nullptr);
}

void RotatingObstacle::OnUpdate(float deltaTime, CharacterPathKinematics& runner) {
    Obstacle::OnUpdate(deltaTime, runner);
    // While the route agent fixes an encounter phase, it alone poses the parts.
    if (RunnerPathTrainingTimingContext::HasTimedObstacleEncounterPhase()) return;
    for (Part& part : Parts()) TurnLocal(part, part.Speed * deltaTime);
}

void RotatingObstacle::OnDeSpawn(TemplatePoolManager& pools) {
    // A sound that is not persistent is left to play to its end.
    if (OnSpawnAudio.IsPersistent) OnSpawnAudio.Stop(true);
    Obstacle::OnDeSpawn(pools);
}

// Starts from the start pose on each call, so samples may come in any order and do not add up. It
// returns true even when the speed is unreliable, and the parts then stay in the start pose.
bool RotatingObstacle::TryApplyRunnerPathPose(const RunnerPathObstacleSampleContext& context) {
    ApplyStartRotations();
    const auto timeline = RunnerPathTimedObstacleTimeline::FromReach(context, Position().z);
    if (!timeline.HasReliableSpeed) return true;
    if (AlignStartEulerToPlayerReach) {
        // Time since the reach is the negative of time still to go: -2 poses the parts as 2
        // seconds before arrival, and 0.5 turns them half a second beyond it.
        ApplyReachAlignment(-timeline.TimeSinceReach);
    } else {
        for (Part& part : Parts()) TurnLocal(part, part.Speed * timeline.TimeSinceReach);
    }
    return true;
}

// The timeline is worked out from `context`, but the angles are read from the transforms as they
// stand. The two agree only if `TryApplyRunnerPathPose` has just run with the same context.
std::string RotatingObstacle::FormatRunnerPathPoseDiagnostics(const RunnerPathObstacleSampleContext& context) {
    const auto timeline = RunnerPathTimedObstacleTimeline::FromReach(context, Position().z);
    std::array<std::string, PartCount> parts;
    for (int index = 0; index < PartCount; ++index) {
        const Part part = PartAt(index);
        // A part counts as absent only if it has neither root nor collider; if just one is
        // missing, `DescribeEuler` marks that one.
        parts[index] = !part.Root && !part.Collider
                           ? fmt::format("{}:<none>", index + 1)
                           : fmt::format("{}:axis={} speed={:.3f} rootEuler={} colliderEuler={}", index + 1,
                                         Describe(NormalizedAxis(part.Axis)), part.Speed, DescribeEuler(part.Root),
                                         DescribeEuler(part.Collider));
    }
    return fmt::format("timeline={{mode={} reliableSpeed={} reachZ={:.3f} timeSinceReach={:.3f} "
                       "signedDistance={:.3f}}} rotations=[{}, {}, {}, {}, {}]",
                       AlignStartEulerToPlayerReach ? "reachAligned" : "elapsedFromStart",
                       timeline.HasReliableSpeed ? "True" : "False", timeline.ReachZ, timeline.TimeSinceReach,
                       timeline.SignedDistanceSinceReach, parts[0], parts[1], parts[2], parts[3], parts[4]);
}

} // namespace Korvalen::Brisklane
