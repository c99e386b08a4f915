#pragma once

#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

class KvCollider : public Engine::Component {
public:
    bool IsTrigger = false;
};

/// A box in its object's space.
class KvBoxCollider : public KvCollider {
public:
    Vector3 Center{0};
    Vector3 Size{1};

    /// In world space.
    Engine::Bounds Bounds() const;
};

} // namespace Korvalen::Brisklane
