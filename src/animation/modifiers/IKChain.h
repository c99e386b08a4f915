#pragma once

#include "animation/modifiers/IKBase.h"

namespace Korvalen::Animation {

/// A chain of joints, solved by cyclic coordinate descent one axis at a time. It replaces the joints' animated pose.
class IKChain : public IKBase {
public:
    enum class Axis { X, Y, Z };

    struct IKJoint {
        Ref<Engine::Transform> Transform;
        /// The joint's own axis that the limits refer to.
        Axis UpAxis = Axis::X;
        float SwingLimit = 0;
        float TwistLimit = 0;
        /// Degrees per second.
        float RotateSpeed = 360;
        bool LockX = false, LockY = false, LockZ = false;
        /// Turns the middle of the limits away from the rest pose.
        Vector3 RotationLimitOffset{0};

        Quaternion BaseLocalRotation = Math::Identity;
        Quaternion LocalRotation = Math::Identity;
        Vector3 LocalPosition{0};
        /// The solved pose in the world.
        Quaternion Rotation = Math::Identity;
        Vector3 Position{0};
        /// The local rotation before this frame's solve, and the share of the solution that is shown on top of it.
        Quaternion LastLocalRotation = Math::Identity;
        Quaternion DeltaRotation = Math::Identity;

        Quaternion BaseLocalRotationLimitOffset() const { return BaseLocalRotation * Math::Euler(RotationLimitOffset); }
    };

    /// Root first.
    std::vector<IKJoint> Joints;
    int IterationCount = 10;
    /// Solves from the rest pose every frame and blends towards the result, instead of going on from the last one.
    bool Reset = true;
    bool IterateForward = true;
    bool IterateBackward = true;
    Ref<Engine::Transform> TransformEffector;
    /// Relative to the last joint, as it was on creation.
    Vector3 EffectorLocalPosition{0};
    Quaternion EffectorLocalRotation = Math::Identity;
    Vector3 EffectorPosition{0};
    Quaternion EffectorRotation = Math::Identity;

    void UpdateModifier() override;

    static Quaternion ApplySwingRotationLimit(Quaternion rotation, Vector3 axis, float limit);
    static Quaternion ApplyTwistRotationLimit(Quaternion rotation, Vector3 axis, Vector3 orthoAxis, float twistLimit);
    static Quaternion ApplyRotationLimits(const IKJoint& joint, Quaternion newRotation);

protected:
    void OnCreated() override;

private:
    void Sweep(bool isBackward);
    void UpdateJoint(int index, int axisIndex);
    void UpdateWorld(int start);
    void UpdateBlend();
    void UpdateTransformWorld();
    std::pair<Vector3, Quaternion> ParentPose(int index) const;
};

} // namespace Korvalen::Animation
