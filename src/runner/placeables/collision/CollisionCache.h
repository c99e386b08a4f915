#pragma once

#include "runner/placeables/CollideType.h"
#include "runner/placeables/PlaceableList.h"
#include "runner/placeables/collision/KvCasts.h"
#include <functional>
#include <unordered_map>

namespace Korvalen::Engine {
class Transform;
}

namespace Korvalen::Brisklane {

class CollidableObject;

/// Answering false to `AnyContact` ignores the box. For `Resolve` there is none.
using OnCollideDelegate = std::function<bool(CollidableObject& object, KvBoxCollider* box, KvHitInfo& hit,
                                             Vector3 position, Vector3 direction, CollideDelegateType contact)>;
/// Hears of what lies under the runner before a test, may move its start and end, and cancels it with false.
using OnPreCollideCheckDelegate = std::function<bool(CollidableObject& object, Vector3 hitPosition, Vector3 hitNormal,
                                                     Vector3& previousPosition, Vector3& position)>;
/// The boxes of each pooled template.
using ColliderMap = std::unordered_map<int, std::vector<Ref<KvBoxCollider>>>;

struct CollideHitInfo {
    Vector3 Position{0};
    Vector3 Normal{0};
    float Distance = 0;
    Brisklane::CollidableObject* CollidableObject = nullptr;
    KvBoxCollider* Collider = nullptr;
    Engine::Transform* HitColliderTransform = nullptr;
};

/// The boxes that take part in one test. It holds plain pointers, so it is good only for the frame it was filled in.
class ColliderCache {
public:
    /// A template's box, and where one instance has it.
    struct Entry {
        KvBoxCollider* Collider = nullptr;
        CollidableObject* Object = nullptr;
        Engine::Transform* LiveTransform = nullptr;

        /// Between the world and the space in which the template stands.
        Vector3 PointToTemplate(Vector3 point) const;
        Vector3 DirectionToTemplate(Vector3 direction) const;
        Vector3 PointToWorld(Vector3 point) const;
        Vector3 DirectionToWorld(Vector3 direction) const;
    };

    NonReallocatingList<Entry> Entries{100};

    /// Sweeps an upright box and gives its nearest contact. `callback` may be empty.
    std::optional<CollideHitInfo> Collide(Vector3 center, Vector3 extents, Vector3 direction, float length,
                                          const OnCollideDelegate& callback) const;
};

/// The solid and the trigger boxes of a list of placeables.
class CollisionCache {
public:
    struct Move {
        Vector3 End{0};
        /// The last one that cut the move short.
        std::optional<CollideHitInfo> Contact;
    };

    ColliderCache TriggerColliderCache;
    ColliderCache CollidableColliderCache;

    void Initialize(const PlaceableList& placeables, const ColliderMap& collidersByHashId);
    /// Adds more to what `Initialize` put in.
    void Add(const PlaceableList& placeables, const ColliderMap& collidersByHashId);

    /// Moves a box up to the solid boxes, less `margin`, and slides it along them for further iterations.
    Move CollideMove(Vector3 from, Vector3 to, Vector3 extents, const OnCollideDelegate& callback, int maxIterations,
                     float minMoveDistance, float margin) const;

private:
    void AddBoxes(CollidableObject& object, const ColliderMap& collidersByHashId);
};

/// Visits the active collidables that a placeable stands for: itself, or the members of a group.
void ForEachCollidable(PlaceableObject& placeable, const std::function<void(CollidableObject&)>& visit);

} // namespace Korvalen::Brisklane
