/*
 * Provides the lane-by-lane arithmetic that sampling and blending are built from. Vectors and
 * quaternions are composed of the operations on SimdFloat4, so each formula handles four joints at
 * once and none of them mixes lanes. Choices that differ by joint are made inside EachLane or by
 * multiplying with a factor per lane, not by branching around a whole block.
 */
#pragma once

#include "animation/skeletal/library/SoaTransform.h"

#include <cmath>

// Arithmetic on four joints at a time, written so that the compiler turns each operation into one vector instruction.
namespace Korvalen::Ozz {

inline SimdFloat4 Splat(float value) {
    return {value, value, value, value};
}

template <class Function>
SimdFloat4 EachLane(const SimdFloat4& a, Function function) {
    return {function(a.x), function(a.y), function(a.z), function(a.w)};
}

inline SimdFloat4 operator+(const SimdFloat4& a, const SimdFloat4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline SimdFloat4 operator-(const SimdFloat4& a, const SimdFloat4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline SimdFloat4 operator*(const SimdFloat4& a, const SimdFloat4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
// The comparison is false for NaN, so NaN becomes 0 too.
inline SimdFloat4 Positive(const SimdFloat4& a) {
    return EachLane(a, [](float v) { return v > 0 ? v : 0.0f; });
}
// Zero counts as positive. A result of 0 would erase the rotation it is multiplied with, such as
// the first one added to an empty sum.
inline SimdFloat4 Sign(const SimdFloat4& a) {
    return EachLane(a, [](float v) { return v < 0 ? -1.0f : 1.0f; });
}
/// 0 for 0.
inline SimdFloat4 Reciprocal(const SimdFloat4& a) {
    return EachLane(a, [](float v) { return v != 0 ? 1 / v : 0.0f; });
}

inline SoaFloat3 operator+(const SoaFloat3& a, const SoaFloat3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline SoaFloat3 operator*(const SoaFloat3& a, const SoaFloat3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline SoaFloat3 operator*(const SoaFloat3& a, const SimdFloat4& k) {
    return {a.x * k, a.y * k, a.z * k};
}
inline SoaFloat3 Reciprocal(const SoaFloat3& a) {
    return {Reciprocal(a.x), Reciprocal(a.y), Reciprocal(a.z)};
}
// The factor is not clamped, so values outside 0 to 1 extrapolate.
inline SoaFloat3 Lerp(const SoaFloat3& a, const SoaFloat3& b, const SimdFloat4& t) {
    return a * (Splat(1) - t) + b * t;
}

// The sum of two rotations is in general not of unit length; it has to pass through Normalize
// before it is used as a rotation.
inline SoaQuaternion operator+(const SoaQuaternion& a, const SoaQuaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline SoaQuaternion operator*(const SoaQuaternion& a, const SimdFloat4& k) {
    return {a.x * k, a.y * k, a.z * k, a.w * k};
}
inline SimdFloat4 Dot(const SoaQuaternion& a, const SoaQuaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
// This is the inverse only for a unit quaternion.
inline SoaQuaternion Conjugate(const SoaQuaternion& a) {
    return {a.x * Splat(-1), a.y * Splat(-1), a.z * Splat(-1), a.w};
}

// The Hamilton product, which does not commute: a * b turns by b first and then by a.
inline SoaQuaternion operator*(const SoaQuaternion& a, const SoaQuaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// A lane of length 0 becomes the identity.
inline SoaQuaternion Normalize(const SoaQuaternion& a) {
    const SimdFloat4 length = EachLane(Dot(a, a), [](float v) { return std::sqrt(v); });
    SoaQuaternion unit = a * Reciprocal(length);
    // Reciprocal turned such a lane into four zeros, so adding 1 to w makes it (0, 0, 0, 1). Other
    // lanes get 0 added.
    unit.w = unit.w + EachLane(length, [](float v) { return v == 0 ? 1.0f : 0.0f; });
    return unit;
}

/// Normalised linear interpolation along the shorter way.
inline SoaQuaternion Lerp(const SoaQuaternion& a, const SoaQuaternion& b, const SimdFloat4& t) {
    // With a dot product of -0.9, b is negated, which is the same rotation but nearer to a. The
    // straight blend is shorter than a unit quaternion between its ends, hence the Normalize.
    return Normalize(a * (Splat(1) - t) + b * (t * Sign(Dot(a, b))));
}

} // namespace Korvalen::Ozz
