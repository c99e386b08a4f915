#pragma once

#include "engine/core/math/Math.h"

#include <algorithm>
#include <array>

namespace Korvalen::Animation::Geometry {

inline const std::array<Vector3, 3> Axis = {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};

/// The point of triangle abc nearest to `p`. `barycentric` receives its (u, v).
Vector3 GetClosestPointOnTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p,
                                  Vector2& barycentric);

/// a + u (b - a) + v (c - a).
template <class T>
T GetPositionFromBarycentric(const T& a, const T& b, const T& c, const Vector2& barycentric) {
    return a + (b - a) * barycentric.x + (c - a) * barycentric.y;
}

/// A place between two neighbouring points of a line.
struct LinePlace {
    int Lower = 0, Upper = 0;
    /// From 0 at the lower point to 1 at the upper.
    float Along = 0;
};

/// Where `x` lies among `count` points in ascending order; beyond the ends it stays at the end point.
template <class PositionOf>
LinePlace FindOnLine(float x, int count, PositionOf positionOf) {
    int lower = 0;
    for (int point = 0; point < count; ++point) {
        if (positionOf(point) < x) lower = point;
    }
    const int upper = std::min(lower + 1, count - 1);
    return {lower, upper, Math::InverseLerp(positionOf(lower), positionOf(upper), x)};
}

/// Finds the nearest of the triangles shown to it. Ties go to the later one; none counts beyond 1000 units.
struct NearestTriangle {
    Vector3 Position{0};
    int Index = -1;
    Vector2 Barycentric{0};
    float Distance = 1000;

    void Consider(int index, const Vector3& a, const Vector3& b, const Vector3& c);
};

} // namespace Korvalen::Animation::Geometry
