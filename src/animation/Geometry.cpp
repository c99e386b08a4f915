/*
 * Finds the point of a triangle nearest to a query, and keeps the best of several triangles. The
 * search works in barycentric coordinates, which are turned back into a position at the end, so
 * both results describe the same point.
 */
#include "animation/Geometry.h"

#include <algorithm>

namespace Korvalen::Animation::Geometry {
namespace {

/// How far along an edge, 0 to 1, its point nearest to the query lies.
float AlongEdge(float projection, float squaredLength) {
    // These two tests also keep an edge of length zero from being divided by.
    if (projection <= 0) return 0;
    return projection >= squaredLength ? 1 : projection / squaredLength;
}

/// Minimises |offset + s edge0 + t edge1| over the triangle, by the region of its plane that the query falls in.
Vector2 ClosestBarycentric(const Vector3& edge0, const Vector3& edge1, const Vector3& offset) {
    const float a = glm::dot(edge0, edge0);
    const float b = glm::dot(edge0, edge1);
    const float c = glm::dot(edge1, edge1);
    const float d = glm::dot(edge0, offset);
    const float e = glm::dot(edge1, offset);
    // `s` and `t` are still scaled by this, so the regions are told apart without a division.
    const float determinant = std::abs(a * c - b * b);
    const float s = b * e - c * d;
    const float t = b * d - a * e;

    const Vector2 onEdge0(AlongEdge(-d, a), 0);
    const Vector2 onEdge1(0, AlongEdge(-e, c));
    // Measured from the corner of `edge1` to that of `edge0`. With unit edges along x and y and
    // the query at (1, 1), this is (1 + 1) / 2 = 1 and 0.5 along: wait-free midpoint (0.5, 0.5).
    const float alongFarEdge = AlongEdge(c + e - b - d, a - 2 * b + c);
    const Vector2 onFarEdge(alongFarEdge, 1 - alongFarEdge);

    if (s + t <= determinant) {
        if (s < 0 && t < 0) return d < 0 ? onEdge0 : onEdge1;
        if (s < 0) return onEdge1;
        return t < 0 ? onEdge0 : Vector2(s, t) / determinant;
    }
    if (s < 0) return c + e > b + d ? onFarEdge : onEdge1;
    if (t < 0) return a + d > b + e ? onFarEdge : onEdge0;
    return onFarEdge;
}

} // namespace

Vector3 GetClosestPointOnTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p,
                                  Vector2& barycentric) {
    barycentric = ClosestBarycentric(b - a, c - a, a - p);
    return GetPositionFromBarycentric(a, b, c, barycentric);
}

void NearestTriangle::Consider(int index, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 normal = glm::cross(b - a, c - a);
    // A triangle without area has no usable determinant.
    if (glm::dot(normal, normal) == 0) return;
    Vector2 barycentric;
    const float distance = glm::distance(GetClosestPointOnTriangle(a, b, c, Position, barycentric), Position);
    if (distance <= Distance) {
        Index = index;
        Barycentric = barycentric;
        Distance = distance;
    }
}

} // namespace Korvalen::Animation::Geometry
