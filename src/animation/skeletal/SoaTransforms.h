#pragma once

#include "animation/skeletal/library/SoaTransform.h"
#include "engine/core/math/Math.h"

#include <span>
#include <vector>

namespace Korvalen::Ozz {

using SoaPose = std::vector<SoaTransform>;

/// The local transform of one joint, in the engine's types.
struct JointValues {
    Vector3 Position{0};
    Engine::Quaternion Rotation = Math::Identity;
    Vector3 Scale{1};
};

inline Vector3 ToVector3(const Float3& value) {
    return {value.x, value.y, value.z};
}
inline Engine::Quaternion ToQuaternion(const Quaternion& value) {
    return {value.w, value.x, value.y, value.z};
}

/// Single tracks of a pose. An index outside the pose throws.
namespace SoaTransforms {

JointValues GetJointValuesAtIndex(std::span<const SoaTransform> transforms, int index);
void SetJointValuesAtIndex(std::span<SoaTransform> transforms, int index, const JointValues& values);
/// A property is carried in the translation x of its track.
float GetPropertyValueAtIndex(std::span<const SoaTransform> transforms, int propertiesOffset, int propertyIndex);
void SetPropertyValueAtIndex(std::span<SoaTransform> transforms, int propertiesOffset, int propertyIndex, float value);
void SetIdentity(std::span<SoaTransform> transforms);

} // namespace SoaTransforms
} // namespace Korvalen::Ozz
