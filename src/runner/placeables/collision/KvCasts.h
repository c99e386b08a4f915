#pragma once

#include "engine/core/math/Math.h"
#include <array>
#include <optional>

namespace Korvalen::Brisklane {

class KvBoxCollider;

struct KvRay {
    Vector3 Origin{0};
    /// As long as the ray.
    Vector3 ScaledDirection{0};
};

struct KvHitInfo {
    Vector3 Point{0};
    Vector3 Normal{0};
    float Distance = 0;
};

/// The part of a sweep, from 0 to 1, in which no axis tested so far separates two shapes.
struct SatInfo {
    bool Continue = true;
    float TFirst = 0;
    float TLast = 1;
    /// The axis that was entered last.
    Vector3 Normal{1};
};

struct OrientedBox {
    Vector3 Position{0};
    /// Half the size along each axis.
    Vector3 Extents{0};
    std::array<Vector3, 3> Axes{Math::Right, Math::Up, Math::Forward};
};

namespace KvRaycast {

/// Narrows `info` to the time in which a point moving on one axis is between `min` and `max`.
SatInfo Raycast1D(float start, float direction, float min, float max, SatInfo info);
/// In these two, a ray that starts inside the box does not hit it.
SatInfo RaycastAABB(Vector3 start, Vector3 direction, Vector3 min, Vector3 max);
std::optional<KvHitInfo> RaycastOBB(const KvRay& ray, const KvBoxCollider& box);

} // namespace KvRaycast

namespace KvBoxcast {

/// The first contact of `moving` on its way along `motion`. The normal points away from `fixed`; the point is not
/// worked out. Boxes that overlap at the start meet at distance 0, with a diagonal normal.
std::optional<KvHitInfo> OBBOBBCollide(const OrientedBox& fixed, const OrientedBox& moving, Vector3 motion);

} // namespace KvBoxcast

} // namespace Korvalen::Brisklane
