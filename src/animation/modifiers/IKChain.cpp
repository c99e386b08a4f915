/*
 * Solves the chain on its own copy of the pose and writes the transforms once, at the end of the
 * update. `OnCreated` records the rest pose and the effector's offset from the last joint, which
 * later steps build on. A sweep turns one joint about one axis at a time, and `UpdateWorld` must
 * follow each such change, since the next turn reads the joint and effector positions that it
 * computes. With `Reset`, `UpdateBlend` then limits how fast the shown pose follows the solution.
 */
#include "animation/modifiers/IKChain.h"

#include "animation/Geometry.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Transform.h"

namespace Korvalen::Animation {

DESCRIBE_ENUM(IKChain::Axis, X, Y, Z);

DESCRIBE(IKChain::IKJoint) {
    REQUIRED(Transform);
    FIELD(UpAxis);
    FIELD(SwingLimit);
    FIELD(TwistLimit);
    FIELD(RotateSpeed);
    FIELD(LockX);
    FIELD(LockY);
    FIELD(LockZ);
    FIELD(RotationLimitOffset);
}

DESCRIBE(IKChain, IKBase) {
    FIELD(Joints);
    FIELD(IterationCount);
    FIELD(Reset);
    FIELD(IterateForward);
    FIELD(IterateBackward);
    FIELD(TransformEffector);
}

void IKChain::OnCreated() {
    for (IKJoint& joint : Joints) {
        joint.BaseLocalRotation = joint.LocalRotation = joint.Transform->LocalRotation();
        joint.LocalPosition = joint.Transform->LocalPosition();
        joint.DeltaRotation = Math::Identity;
    }
    if (Joints.empty() || !TransformEffector) return;
    const Engine::Transform& last = *Joints.back().Transform;
    EffectorLocalPosition = last.InverseTransformPoint(TransformEffector->Position());
    EffectorLocalRotation = glm::conjugate(last.Rotation()) * TransformEffector->Rotation();
}

void IKChain::UpdateModifier() {
    if (Joints.empty() || !TransformEffector) return;
    for (IKJoint& joint : Joints) {
        if (Reset) joint.LocalRotation = joint.BaseLocalRotation;
        joint.LastLocalRotation = joint.LocalRotation;
    }
    UpdateWorld(0);
    if (IsSolving() && IterateBackward) Sweep(true);
    if (IsSolving() && IterateForward) Sweep(false);
    if (Reset) UpdateBlend();
    UpdateTransformWorld();
}

void IKChain::Sweep(bool isBackward) {
    const int count = static_cast<int>(Joints.size());
    for (int iteration = 0; iteration < IterationCount; ++iteration) {
        for (int step = 0; step < count; ++step) {
            const int index = isBackward ? count - 1 - step : step;
            for (int axis = 0; axis < 3; ++axis) {
                UpdateJoint(index, axis);
                UpdateWorld(index);
            }
        }
    }
}

// The first joint hangs from its live parent, or from the world origin. Local positions come from
// the transforms, so each joint has to be a direct child of the one before it.
std::pair<Vector3, Quaternion> IKChain::ParentPose(int index) const {
    if (index > 0) return {Joints[index - 1].Position, Joints[index - 1].Rotation};
    const Ref<Engine::Transform> parent = Joints.front().Transform->Parent();
    return parent ? std::pair(parent->Position(), parent->Rotation()) : std::pair(Math::Zero, Math::Identity);
}

void IKChain::UpdateJoint(int index, int axisIndex) {
    IKJoint& joint = Joints[index];
    if (std::array{joint.LockX, joint.LockY, joint.LockZ}[axisIndex]) return;
    // Local rotations are relative to the parent, so a turn about the parent's axis in the world
    // is the same turn about the plain axis when multiplied onto the left below.
    const Vector3 axis = ParentPose(index).second * Geometry::Axis[axisIndex];
    const Vector3 toEffector = EffectorPosition - joint.Position;
    const Vector3 toTarget = TransformTarget->Position() - joint.Position;

    // Sine and cosine of the turn about `axis` share one scale, which `atan2` ignores. With axis
    // Z, the effector along X and the target along Y they are 1 and 0, so the angle is 90. Both
    // vanish when either direction lies on the axis.
    const Vector3 across = glm::cross(axis, Math::Normalized(toEffector));
    const float sine = glm::dot(across, Math::Normalized(toTarget));
    const float cosine = -glm::dot(glm::cross(axis, across), Math::Normalized(toTarget));
    if (sine * sine + cosine * cosine < 1e-7f) return;
    const float angle = std::atan2(sine, cosine) * Math::RadToDeg;
    // The unlimited turn has to bring the effector closer; the limits apply only afterwards.
    if (Math::SquaredLength(Math::AngleAxis(angle, axis) * toEffector - toTarget) <
        Math::SquaredLength(toEffector - toTarget))
        joint.LocalRotation =
            ApplyRotationLimits(joint, Math::AngleAxis(angle, Geometry::Axis[axisIndex]) * joint.LocalRotation);
}

Quaternion IKChain::ApplyRotationLimits(const IKJoint& joint, Quaternion newRotation) {
    const Quaternion middle = joint.BaseLocalRotationLimitOffset();
    const Vector3 up = Geometry::Axis[static_cast<int>(joint.UpAxis)];
    // Limits are measured from the middle of the range, hence the change of frame here and back.
    // Swing goes first, as the twist step turns about the swung axis and so leaves the swing
    // alone.
    const Quaternion swung = ApplySwingRotationLimit(glm::conjugate(middle) * newRotation, up, joint.SwingLimit);
    return glm::normalize(middle * ApplyTwistRotationLimit(swung, up, {up.y, up.z, up.x}, joint.TwistLimit));
}

Quaternion IKChain::ApplySwingRotationLimit(Quaternion rotation, Vector3 axis, float limit) {
    const Vector3 swungAxis = rotation * axis;
    const Quaternion allowedSwing = Math::RotateTowards(Math::Identity, Math::FromToRotation(axis, swungAxis), limit);
    // Swings back only the excess: at a limit of 30, a swing of 50 is undone by 20, while a swing
    // within the limit stays as it is.
    return Math::FromToRotation(swungAxis, allowedSwing * axis) * rotation;
}

Quaternion IKChain::ApplyTwistRotationLimit(Quaternion rotation, Vector3 axis, Vector3 orthoAxis, float twistLimit) {
    const Vector3 normal = rotation * axis;
    const Vector3 untwistedSide = Math::Normalized(Math::ProjectOnPlane(orthoAxis, normal));
    const Vector3 twistedSide = Math::Normalized(Math::ProjectOnPlane(rotation * orthoAxis, normal));
    const Quaternion untwisted = Math::FromToRotation(twistedSide, untwistedSide) * rotation;
    // A twist of 40 with a limit of 15 keeps 15 of it.
    return twistLimit <= 0 ? untwisted : Math::RotateTowards(untwisted, rotation, twistLimit);
}

// Joints before `start` are taken as current; each later one builds on its predecessor.
void IKChain::UpdateWorld(int start) {
    for (int index = start; index < std::ssize(Joints); ++index) {
        const auto [position, rotation] = ParentPose(index);
        IKJoint& joint = Joints[index];
        joint.Position = position + rotation * joint.LocalPosition;
        joint.Rotation = rotation * joint.LocalRotation;
    }
    const IKJoint& last = Joints.back();
    EffectorPosition = last.Position + last.Rotation * EffectorLocalPosition;
    EffectorRotation = last.Rotation * EffectorLocalRotation;
}

void IKChain::UpdateBlend() {
    for (IKJoint& joint : Joints) {
        // `DeltaRotation` survives between frames: at 360 degrees per second and a frame of 0.02 s
        // it moves at most 7.2 degrees towards the solution. Without a target the solution is the
        // rest pose, so the chain returns there.
        const Quaternion solved = glm::conjugate(joint.LastLocalRotation) * joint.LocalRotation;
        joint.DeltaRotation =
            Math::RotateTowards(joint.DeltaRotation, solved, joint.RotateSpeed * Engine::Time::Delta());
        joint.LocalRotation = joint.LastLocalRotation * joint.DeltaRotation;
    }
    UpdateWorld(0);
}

void IKChain::UpdateTransformWorld() {
    // Root first, so that moving a parent does not carry along a child that is already placed.
    for (const IKJoint& joint : Joints) joint.Transform->SetPositionAndRotation(joint.Position, joint.Rotation);
    TransformEffector->SetPositionAndRotation(EffectorPosition, EffectorRotation);
}

} // namespace Korvalen::Animation
