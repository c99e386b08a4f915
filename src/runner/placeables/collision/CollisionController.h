#pragma once

#include "foundation/util/ActiveComponent.h"
#include "runner/placeables/collision/CollisionCache.h"

#include <span>

namespace Korvalen::Brisklane {

class TemplatePoolManager;

struct PlaceableRayHit {
    Vector3 Position{0};
    Vector3 Normal{0, 1, 0};
    CollidableObject* Object = nullptr;
};

/// Where the boxes of one collidable lie across x and z, with room for rounding, so that a ray straight down elsewhere
/// is known to miss them without carrying it into each box. It holds while its boxes' poses do.
struct DownwardFootprint {
    /// What the poses of the boxes and of their templates added up to when it was measured.
    uint64_t Poses = 0;
    const KvBoxCollider* FirstBox = nullptr;
    size_t Boxes = 0;
    bool Measured = false;
    /// False where any ray may meet the boxes, as one flattened to nothing along an axis does.
    bool Bounded = false;
    float MinX = 0, MaxX = 0, MinZ = 0, MaxZ = 0;
};

/// Moves the runner's box through the placeables, and tells those whose triggers it passes. Instances have no boxes:
/// each test is carried over to the template, which stands at the origin outside the scene.
class CollisionController : public ActiveComponent {
public:
    /// The runner steps onto anything lower.
    static constexpr float MaxStepHeight = 0.4f;

    Ref<TemplatePoolManager> PoolManager;
    /// Half the size of the runner's box, and its centre from the runner's feet.
    Vector3 BoxExtents{0.25f, 0.5f, 0.25f};
    Vector3 BoxOffset{0, 0.5f, 0};

    ColliderMap CollidersByHashId;
    Brisklane::CollisionCache CollisionCache;
    /// The first object that the last test ran into, and the one that it ended on.
    Ref<CollidableObject> LastCollidableObjectHit;
    Ref<CollidableObject> LastGroundCollidableObjectHit;

    /// Follows the pools: forgets the templates of those that are gone, and takes in the new ones, with the collidables
    /// nested in them.
    void RefreshStaticColliderField();
    void CleanStaticColliderField();
    void AddToStaticColliderField();

    /// Moves the runner from `previousPosition` towards `position` (up, forward, sideways, then down) and leaves the
    /// result there. `targetPosition` is where a lane change is heading. What a clip made the runner jump is added to
    /// `offset`, for the picture to catch up with. The callbacks may be empty.
    CollideType Collide(const PlaceableList& placeables, Vector3 targetPosition, Vector3& position,
                        Vector3& lastSafePosition, Vector3 previousPosition, Vector3 triggerCenterPosition,
                        bool& onGround, Vector3& offset, const OnPreCollideCheckDelegate& onPreCollideCheck,
                        const OnCollideDelegate& onCollide);
    /// Leaves every trigger that the runner is in.
    void ClearTriggers();
    /// A wall, as opposed to a floor or a slope.
    static bool IsBlockingSurface(const CollideHitInfo& hit);

    /// Against the solid objects of the last test, above their base.
    std::optional<PlaceableRayHit> RaycastCollidableObjects(Vector3 origin, Vector3 direction, float distance) const;
    std::optional<PlaceableRayHit> RaycastCollidableObjects(const ColliderCache& cache, Vector3 origin,
                                                            Vector3 direction, float distance) const;
    /// Against the boxes of these collidables only.
    std::optional<PlaceableRayHit> RaycastCollidables(std::span<CollidableObject* const> collidables, Vector3 origin,
                                                      Vector3 direction, float distance) const;
    /// False only where a ray straight down through (x, z) cannot meet the collidable's boxes; `footprint`, kept by the
    /// caller for this collidable, is measured again whenever they have moved.
    bool MayHitFromAbove(const CollidableObject& collidable, float x, float z, DownwardFootprint& footprint) const;
    std::optional<PlaceableRayHit> RaycastAllHolesObstacles(const PlaceableList& placeables, Vector3 origin,
                                                            Vector3 direction, float distance) const;
    std::optional<PlaceableRayHit> RaycastAllObstacles(const PlaceableList& placeables, Vector3 origin,
                                                       Vector3 direction, float distance) const;

private:
    class Passes;

    /// The triggers that one test touched.
    struct Entered {
        NonReallocatingList<Ref<CollidableObject>> Objects{50};
        NonReallocatingList<Ref<KvBoxCollider>> Colliders{50};

        void Clear();
    };

    template <class Kind>
    std::optional<PlaceableRayHit> RaycastAll(const PlaceableList& placeables, const KvRay& ray) const;
    void SweepTriggers(Vector3 from, Vector3 to);
    void EnterTrigger(CollidableObject& object, KvBoxCollider& box);
    void ExitUntouchedTriggers();

    Entered _entered;
    Entered _enteredInPreviousTest;
    /// The pool of the template that holds each nested collidable.
    std::unordered_map<int, int> _nestedOwners;
};

} // namespace Korvalen::Brisklane
