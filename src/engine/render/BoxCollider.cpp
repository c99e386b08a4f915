/*
 * Keeps a list of the enabled box colliders and tests rays against them. Activation adds a
 * collider to the list and deactivation takes it out, so the queries in Physics see only those
 * enabled at that moment. Each box is tested in its own object's space, and the results are
 * filtered by layer and distance, then sorted.
 */
#include "engine/render/BoxCollider.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Korvalen::Engine {

namespace {

struct EnabledColliders : std::vector<BoxCollider*> {};

} // namespace

DESCRIBE(BoxCollider, Component) {
    FIELD(Center);
    FIELD(Size);
}

void BoxCollider::OnActivated() {
    Static<EnabledColliders>().push_back(this);
}

void BoxCollider::OnDeactivated() {
    std::erase(Static<EnabledColliders>(), this);
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds{Center, Size / 2.0f}.Transformed(GetTransform().LocalToWorld());
}

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
    const Vector3 origin = GetTransform().InverseTransformPoint(ray.Origin) - Center;
    // Normalized in the world but not again after the transform, so that distances found in the
    // box's space are still world distances along the ray.
    const Vector3 direction = GetTransform().InverseTransformVector(Math::Normalized(ray.Direction));
    // A negative size counts as its positive counterpart, which keeps the extents usable as
    // limits.
    const Vector3 extents = glm::abs(Size) / 2.0f;
    float enter = -Math::Infinity, leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces cannot cross them: it misses if it runs outside them,
        // and otherwise this axis sets no limit. It also avoids dividing by zero.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > extents[axis]) return std::nullopt;
            continue;
        }
        const float low = (-extents[axis] - origin[axis]) / direction[axis];
        const float high = (extents[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // With extents of 1, an origin at -5 and direction 1 on an axis, the ray enters at 4 and
    // leaves at 6. From an origin at 0 it would enter at -1, so a start inside, like a box behind,
    // gives none.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* collider : Static<EnabledColliders>()) {
        if (!layers.Contains(collider->Owner().Layer)) continue;
        const auto distance = collider->Raycast(ray);
        if (distance && *distance <= maxDistance)
            hits.push_back({collider, ray.Origin + Math::Normalized(ray.Direction) * *distance, *distance});
    }
    // The instance id settles equal distances, so their order does not depend on which collider
    // was enabled first.
    std::ranges::sort(hits, {},
                      [](const RaycastHit& hit) { return std::pair(hit.Distance, hit.Collider->InstanceId()); });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const auto hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace Korvalen::Engine
