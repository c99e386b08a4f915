#pragma once

#include "animation/modifiers/IKBase.h"
#include "engine/core/math/Curve.h"

namespace Korvalen::Animation {

/// A limb of two joints, such as shoulder and elbow, whose offsets from the animated pose blend in and out.
class IK3Point : public IKBase {
public:
    enum class IKType { Aim, Reach };
    enum class IKAxis { X, Y, Z, None };

    struct IKTransform {
        Ref<Engine::Transform> Transform;
        /// The smallest and largest angle.
        Vector2 Limit{-360, 360};
        /// The node whose `Axis` is the hinge; the joint itself when unset.
        Ref<Engine::Transform> TransformAxis;
        IKAxis Axis = IKAxis::None;
        float AngleScale = 1;
        /// Shapes the angle from the middle of its range outwards.
        Engine::Curve AngleCurve = Engine::Curve::Linear(0, 0, 1, 1);
        /// The last angle that was computed.
        float Angle = 0;
        Quaternion BaseRotation = Math::Identity;

        /// In the world; zero without a hinge.
        Vector3 GetAxisVector() const;
    };

    /// A and B may be the same node.
    IKTransform TransformA, TransformB, TransformEffector;
    IKType Type = IKType::Reach;
    /// Whether the blend speeds are degrees per second, or shares of the way per second.
    bool SpeedInDegrees = true;
    float BlendInSpeed = 10;
    float BlendOutSpeed = 10;
    /// Within this many degrees of its goal a joint slows down, along the curve.
    float RotationSmoothingThreshold = 10;
    Engine::Curve RotationSmoothingCurve = Engine::Curve::Linear(0, 0, 1, 1);
    bool LimitReachedA = false, LimitReachedB = false;
    Quaternion LocalRotationA = Math::Identity, LocalRotationB = Math::Identity;

    void UpdateModifier() override;
    void ResetIK() override { LocalRotationA = LocalRotationB = Math::Identity; }

    /// `pointTo`, or the point on the way to it where the stretched limb ends.
    static Vector3 GetReachPoint(const Engine::Transform& transformA, const Engine::Transform& transformB,
                                 Vector3 pointFrom, Vector3 pointTo, float epsilon);
    /// The direction of `vector` in the plane across `axis`.
    static Vector3 GetAlignedVector(Vector3 axis, Vector3 vector);
    static void ApplyLimits(const IKTransform& joint, float& angle, bool& limitReached);

protected:
    void OnCreated() override;

private:
    void Solve();
    void RotateToMatchPoint(IKTransform& joint, Vector3 from, Vector3 to, Quaternion& rotation, bool& limitReached,
                            float speed) const;
    void BlendOut(Engine::Transform& node, Quaternion& rotation, float speed) const;
    bool HasSecondJoint() const { return TransformA.Transform != TransformB.Transform; }
};

} // namespace Korvalen::Animation
