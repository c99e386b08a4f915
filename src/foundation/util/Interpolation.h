#pragma once

#include "engine/core/math/Math.h"
#include "foundation/Enterprise.h"

/// Easing curves. `t` is clamped to [0, 1].
namespace Korvalen::Enterprise::Interpolation {

Vector3 SmoothStep(const Vector3& from, const Vector3& to, float t);
Vector3 BezierQuadraticCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t);
/// Ease-out.
float Deceleration(float from, float to, float t);
/// Ease-in.
float Acceleration(float from, float to, float t);

} // namespace Korvalen::Enterprise::Interpolation
