/*
 * Derives a frustum's six inward planes from a view-projection matrix, and tests rays and boxes by
 * signed distance.
 */
#include "engine/render/Geometry.h"

#include <algorithm>

namespace Korvalen::Engine {

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(Normal, ray.Direction);
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    // From signed distance 6 with approach -2, the ray meets the plane at 3.
    const float distance = -DistanceTo(ray.Origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Frustum Frustum::Of(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // Clip space keeps -w <= x <= w, so w + x gives the left plane and w - x the right.
        const Vector4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        const float length = glm::length(Vector3(plane));
        frustum.Planes[i] = {Vector3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::all_of(Planes, [&](const Plane& plane) {
        // Takes the corner farthest along the normal, so a box just outside a frustum edge may
        // still pass.
        return plane.DistanceTo(bounds.Center) + glm::dot(glm::abs(plane.Normal), bounds.Extents) >= 0;
    });
}

} // namespace Korvalen::Engine
