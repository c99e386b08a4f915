/*
 * Eases between end values. The shared blend checks its bounds on the raw time and mixes by the
 * eased one; the Bezier curve clamps its time and weighs three points.
 */
#include "foundation/util/Interpolation.h"

#include <algorithm>

namespace Korvalen::Enterprise::Interpolation {
namespace {

template <class T>
T Blend(const T& from, const T& to, float t, float eased) {
    // Tests `t`, not `eased`, which can turn back outside the range: deceleration at t = 2 eases
    // to 0 and would give `from`.
    if (t < 0) return from;
    if (t > 1) return to;
    return from + (to - from) * eased;
}

} // namespace

Vector3 SmoothStep(const Vector3& from, const Vector3& to, float t) {
    return Blend(from, to, t, t * t * (3 - 2 * t));
}

Vector3 BezierQuadraticCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return u * u * p0 + 2 * t * u * p1 + t * t * p2;
}

float Deceleration(float from, float to, float t) {
    return Blend(from, to, t, 1 - (1 - t) * (1 - t));
}

float Acceleration(float from, float to, float t) {
    return Blend(from, to, t, t * t);
}

} // namespace Korvalen::Enterprise::Interpolation
