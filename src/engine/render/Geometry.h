#pragma once

#include "engine/core/math/Math.h"

#include <array>
#include <optional>

namespace Korvalen::Engine {

/// The points p with dot(Normal, p) + Distance = 0.
struct Plane {
    Vector3 Normal{0, 1, 0};
    float Distance = 0;

    static Plane Through(Vector3 normal, Vector3 point) { return {normal, -glm::dot(normal, point)}; }
    float DistanceTo(Vector3 point) const { return glm::dot(Normal, point) + Distance; }
    /// How far along the ray the plane lies; none when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// What a camera sees: the left, right, bottom, top, near and far planes, facing inwards.
struct Frustum {
    std::array<Plane, 6> Planes;

    static Frustum Of(const Matrix4& viewProjection);
    bool Intersects(const Bounds& bounds) const;
};

} // namespace Korvalen::Engine
