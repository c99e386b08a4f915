#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>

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

/// Finds the nearest of the triangles shown to it. Ties go to the later one; none counts beyond 1000 units.
struct NearestTriangle {
    Vector3 Position{0};
    int Index = -1;
    Vector2 Barycentric{0};
    float Distance = 1000;

    void Consider(int index, const Vector3& a, const Vector3& b, const Vector3& c);
};

} // namespace Korvalen::Animation::Geometry
