/*
 * Finds when a ray or a moving box first meets an oriented box, as a fraction of the motion. Each
 * axis narrows one shared interval, carried along in a SatInfo, and the test ends as soon as an
 * axis leaves nothing of it. Rays are tested in the box's own space, and two boxes on the axes
 * that could separate them.
 */
#include "runner/placeables/collision/KvCasts.h"

#include "runner/placeables/collision/KvBoxCollider.h"

namespace Korvalen::Brisklane {

namespace {

/// Motion along an axis below this counts as none.
constexpr float ParallelLimit = 1e-8f;

float ExtentOnAxis(const OrientedBox& box, Vector3 axis) {
    float extent = 0;
    for (int i = 0; i < 3; ++i) extent += box.Extents[i] * std::abs(glm::dot(axis, box.Axes[i]));
    return extent;
}

/// The slab step, which also notes the axis if it delays the entry.
SatInfo Narrow(SatInfo info, Vector3 axis, float start, float direction, float min, float max) {
    // Only a strictly later entry replaces the normal, so on a tie the axis tested first keeps it.
    SatInfo narrowed = KvRaycast::Raycast1D(start, direction, min, max, info);
    if (narrowed.TFirst > info.TFirst) narrowed.Normal = axis;
    return narrowed;
}

} // namespace

SatInfo KvRaycast::Raycast1D(float start, float direction, float min, float max, SatInfo info) {
    // Without motion the division below would fail, so the start alone decides: outside the range
    // there is never contact, inside it this axis sets no limit.
    if (std::abs(direction) < ParallelLimit) {
        if (start < min || start > max) info.Continue = false;
        return info;
    }
    // A negative direction swaps the two times, hence the sorting. From -3 moving by 4 towards the
    // range -1 to 1, entry is 0.5 and exit is 1.
    const auto [entry, exit] = std::minmax({(min - start) / direction, (max - start) / direction});
    if (exit < info.TFirst || entry > info.TLast) {
        info.Continue = false;
        return info;
    }
    info.TFirst = std::max(info.TFirst, entry);
    info.TLast = std::min(info.TLast, exit);
    return info;
}

SatInfo KvRaycast::RaycastAABB(Vector3 start, Vector3 direction, Vector3 min, Vector3 max) {
    constexpr std::array Axes{Math::Right, Math::Up, Math::Forward};
    SatInfo info;
    for (int i = 0; i < 3 && info.Continue; ++i) info = Narrow(info, Axes[i], start[i], direction[i], min[i], max[i]);
    // An entry still at 0 means that the start is already within all three slabs, which counts as
    // no hit.
    if (info.TFirst == 0) info.Continue = false;
    return info;
}

std::optional<KvHitInfo> KvRaycast::RaycastOBB(const KvRay& ray, const KvBoxCollider& box) {
    const Engine::Transform& space = box.GetTransform();
    const SatInfo info =
        RaycastAABB(space.InverseTransformPoint(ray.Origin) - box.Center,
                    space.InverseTransformVector(ray.ScaledDirection), -box.Size / 2.0f, box.Size / 2.0f);
    if (!info.Continue) return std::nullopt;

    // The fraction is the same in both spaces, so it applies to the world ray directly.
    const Vector3 travelled = ray.ScaledDirection * info.TFirst;
    Vector3 normal = space.TransformVector(info.Normal);
    if (glm::dot(normal, ray.ScaledDirection) > 0) normal = -normal;
    return KvHitInfo{ray.Origin + travelled, normal, glm::length(travelled)};
}

std::optional<KvHitInfo> KvBoxcast::OBBOBBCollide(const OrientedBox& fixed, const OrientedBox& moving, Vector3 motion) {
    const Vector3 apart = moving.Position - fixed.Position;
    SatInfo info;
    const auto separates = [&](Vector3 axis) {
        // Growing one box by the other's extent reduces the moving box to its centre point, which
        // can then go through the slab step.
        const float reach = ExtentOnAxis(fixed, axis) + ExtentOnAxis(moving, axis);
        info = Narrow(info, axis, glm::dot(apart, axis), glm::dot(motion, axis), -reach, reach);
        return !info.Continue;
    };

    if (std::ranges::any_of(fixed.Axes, separates) || std::ranges::any_of(moving.Axes, separates)) return std::nullopt;
    for (const Vector3& fixedEdge : fixed.Axes) {
        for (const Vector3& movingEdge : moving.Axes) {
            // Parallel edges give a zero axis, on which start, motion and reach are all 0, so it
            // separates nothing and leaves the interval alone.
            if (separates(glm::cross(fixedEdge, movingEdge))) return std::nullopt;
        }
    }
    const Vector3 normal = glm::dot(apart, info.Normal) < 0 ? -info.Normal : info.Normal;
    return KvHitInfo{Math::Zero, normal, glm::length(motion) * info.TFirst};
}

} // namespace Korvalen::Brisklane
