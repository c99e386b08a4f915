/*
 * Turns one or two joints every update so that an effector point moves towards a target, and eases
 * them back when there is nothing to solve. `LocalRotationA` and `LocalRotationB` carry the
 * offsets from one update to the next, and each update multiplies them onto the local rotation
 * that the node has at that moment. The pose therefore has to be written afresh before each
 * update, or the offsets pile up. Joint A turns first, because B starts from where A's turn has
 * taken the effector.
 */
#include "animation/modifiers/IK3Point.h"

#include "animation/Geometry.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Transform.h"

namespace Korvalen::Animation {

DESCRIBE_ENUM(IK3Point::IKType, Aim, Reach);
DESCRIBE_ENUM(IK3Point::IKAxis, X, Y, Z, None);

DESCRIBE(IK3Point::IKTransform) {
    FIELD(Transform);
    FIELD(Limit);
    FIELD(TransformAxis);
    FIELD(Axis);
    FIELD(AngleScale);
    FIELD(AngleCurve);
    type.Shorthand({"Transform"});
}

DESCRIBE(IKBase, AnimationModifier) {
    FIELD(TransformTarget);
}

DESCRIBE(IK3Point, IKBase) {
    REQUIRED(TransformA);
    REQUIRED(TransformB);
    REQUIRED(TransformEffector);
    FIELD(Type);
    FIELD(SpeedInDegrees);
    FIELD(BlendInSpeed);
    FIELD(BlendOutSpeed);
    FIELD(RotationSmoothingThreshold);
    FIELD(RotationSmoothingCurve);
}

namespace {

/// When aiming, the effector counts as being this share of the target's distance along its axis.
constexpr float AimReach = 0.95f;

// Rounding can push the dot product of two unit vectors just past 1, where `acos` gives NaN; hence
// the clamp.
float ArcCosineDegrees(float cosine) {
    return std::acos(Math::Clamp(cosine, -1, 1)) * Math::RadToDeg;
}

} // namespace

Vector3 IK3Point::IKTransform::GetAxisVector() const {
    if (Axis == IKAxis::None) return Math::Zero;
    return (TransformAxis ? TransformAxis : Transform)->Rotation() * Geometry::Axis[static_cast<int>(Axis)];
}

void IK3Point::OnCreated() {
    for (IKTransform* joint : {&TransformA, &TransformB}) joint->BaseRotation = joint->Transform->LocalRotation();
}

void IK3Point::UpdateModifier() {
    LimitReachedA = LimitReachedB = false;
    OnPreUpdateEvent.Raise(this);
    if (IsSolving()) {
        Solve();
    } else {
        // Reached when disabled as well as without a target, so the updates must go on after
        // disabling for the offsets to fade.
        const float speed = BlendOutSpeed * Engine::Time::Delta();
        BlendOut(*TransformA.Transform, LocalRotationA, speed);
        if (HasSecondJoint()) BlendOut(*TransformB.Transform, LocalRotationB, speed);
    }
    OnPostUpdateEvent.Raise(this);
}

void IK3Point::Solve() {
    Vector3 target = TransformTarget->Position();
    Vector3 effector = TransformEffector.Transform->Position();
    OnPreUpdateTargetPositionEvent.Raise(this, effector, &target);
    // With the target 10 away, aiming pushes the effector point 9.5 out along its axis, so that
    // bringing this point to the target lines up the axis. The handlers above have already seen
    // the real position.
    if (Type == IKType::Aim)
        effector += TransformEffector.GetAxisVector() * (AimReach * glm::distance(effector, target));

    const Engine::Transform& nodeA = *TransformA.Transform;
    const Vector3 reach = GetReachPoint(nodeA, *TransformB.Transform, effector, target, 1e-4f);
    // Kept in A's space so that the point can be found again once A has turned; when aiming, no
    // node sits there.
    const Vector3 effectorInA = nodeA.InverseTransformPoint(effector);
    const float speed = BlendInSpeed * Engine::Time::Delta();
    RotateToMatchPoint(TransformA, effector, reach, LocalRotationA, LimitReachedA, speed);
    if (HasSecondJoint())
        RotateToMatchPoint(TransformB, nodeA.TransformPoint(effectorInA), reach, LocalRotationB, LimitReachedB, speed);
}

Vector3 IK3Point::GetReachPoint(const Engine::Transform& transformA, const Engine::Transform& transformB,
                                Vector3 pointFrom, Vector3 pointTo, float epsilon) {
    const Vector3 a = transformA.Position();
    const Vector3 b = transformB.Position();
    // With B 3 from A and the effector 2 from B, a target 8 away is pulled in to 4.9999 from A,
    // just short of a straight limb.
    return a +
           Math::ClampLength(pointTo - a, std::max(glm::distance(a, b) + glm::distance(b, pointFrom) - epsilon, 0.0f));
}

Vector3 IK3Point::GetAlignedVector(Vector3 axis, Vector3 vector) {
    return Math::Normalized(glm::cross(Math::Normalized(glm::cross(axis, vector)), axis));
}

void IK3Point::ApplyLimits(const IKTransform& joint, float& angle, bool& limitReached) {
    const float scaled = angle * joint.AngleScale;
    angle = std::min(std::max(scaled, joint.Limit.x), joint.Limit.y);
    limitReached |= angle != scaled;

    // With limits of 0 and 90 the middle is 45. An angle of 60 lies a third of the way out, and a
    // curve that returns 0.5 there makes it 67.5. Equal limits leave no range to divide by and
    // yield the limit itself.
    const float halfRange = (joint.Limit.y - joint.Limit.x) / 2;
    const float middle = joint.Limit.x + halfRange;
    const float fromMiddle = halfRange != 0 ? (angle - middle) / halfRange : 0;
    angle = middle + halfRange * Math::Sign(fromMiddle) * joint.AngleCurve.Evaluate(std::abs(fromMiddle));
}

void IK3Point::RotateToMatchPoint(IKTransform& joint, Vector3 from, Vector3 to, Quaternion& rotation,
                                  bool& limitReached, float speed) const {
    if (Math::SquaredLength(from - to) < 1e-6f) return;
    Engine::Transform& node = *joint.Transform;
    // Both directions are taken in the node's own space, so the turn between them can be
    // multiplied onto the right of its local rotation.
    const Quaternion toLocal = glm::conjugate(node.Rotation());
    const auto directionOf = [&](Vector3 point) {
        const Vector3 direction = Math::Normalized(toLocal * (point - node.Position()));
        return joint.Axis == IKAxis::None ? direction : GetAlignedVector(toLocal * joint.GetAxisVector(), direction);
    };
    const Vector3 fromDirection = directionOf(from);
    const Vector3 toDirection = directionOf(to);
    const Vector3 axis = Math::Normalized(glm::cross(fromDirection, toDirection));
    // Parallel or opposite directions define no axis to turn about.
    if (Math::SquaredLength(axis) < 0.001f) return;

    joint.Angle = ArcCosineDegrees(glm::dot(fromDirection, toDirection));
    ApplyLimits(joint, joint.Angle, limitReached);
    if (std::abs(joint.Angle) >= 359) return;
    const Quaternion goal = Math::AngleAxis(joint.Angle, axis);
    if (SpeedInDegrees) {
        const float remoteness =
            std::min(ArcCosineDegrees(glm::dot(goal, rotation)) / RotationSmoothingThreshold, 1.0f);
        rotation = Math::RotateTowards(rotation, goal, RotationSmoothingCurve.Evaluate(remoteness) * speed);
    } else {
        rotation = Math::Slerp(rotation, goal, speed);
    }
    node.SetLocalRotation(node.LocalRotation() * rotation);
}

void IK3Point::BlendOut(Engine::Transform& node, Quaternion& rotation, float speed) const {
    rotation = SpeedInDegrees ? Math::RotateTowards(rotation, Math::Identity, speed)
                              : Math::Slerp(rotation, Math::Identity, speed);
    node.SetLocalRotation(node.LocalRotation() * rotation);
}

} // namespace Korvalen::Animation
