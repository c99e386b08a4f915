#pragma once

#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Korvalen::Engine {

/// A box in its object's space that rays can hit while it is enabled.
class BoxCollider : public Component {
public:
    Vector3 Center{0};
    Vector3 Size{1};

    Bounds WorldBounds() const;
    /// How far along the ray the box begins; none when the ray misses it or starts inside.
    std::optional<float> Raycast(const Ray& ray) const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

struct RaycastHit {
    Ref<BoxCollider> Collider;
    Vector3 Point{0};
    float Distance = 0;
};

namespace Physics {

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity, LayerMask layers = {});
/// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::Infinity, LayerMask layers = {});

} // namespace Physics

} // namespace Korvalen::Engine
