/*
 * Registers the colliders' fields for description, and turns a box's local centre and size into
 * bounds in world space.
 */
#include "runner/placeables/collision/KvBoxCollider.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(KvCollider, Engine::Component) {
    FIELD(IsTrigger);
}

DESCRIBE(KvBoxCollider, KvCollider) {
    FIELD(Center);
    FIELD(Size);
}

Bounds KvBoxCollider::Bounds() const {
    return Engine::Bounds{Center, Size / 2.0f}.Transformed(GetTransform().LocalToWorld());
}

} // namespace Korvalen::Brisklane
