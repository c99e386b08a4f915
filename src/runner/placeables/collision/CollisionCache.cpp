/*
 * Gathers the boxes of active placeables into a solid and a trigger list and sweeps a box against
 * them. Instances share their template's boxes, so each entry pairs a template's box with the
 * transform of one instance. A query is carried into the template's space and tested there, and
 * the normal is carried back. Initialize has to fill the lists before a sweep, and CollideMove
 * then repeats Collide on the solid list to slide along what it meets.
 */
#include "runner/placeables/collision/CollisionCache.h"

#include "engine/core/Cast.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/placeables/collision/KvBoxCollider.h"

namespace Korvalen::Brisklane {

namespace {

OrientedBox Oriented(const KvBoxCollider& collider) {
    const Engine::Transform& space = collider.GetTransform();
    return {space.Position() + space.TransformDirection(collider.Center),
            collider.Size / 2.0f,
            {space.Right(), space.Up(), space.Forward()}};
}

/// A cheap test by spheres, which spares most boxes the exact one.
bool IsOutOfReach(const ColliderCache::Entry& entry, Vector3 center, float reach) {
    // The box counts as a sphere of half its diagonal. A box of size (2, 2, 1) has the radius 1.5,
    // so with a reach of 2 it is skipped when its centre is more than 3.5 away.
    const KvBoxCollider& box = *entry.Collider;
    return glm::distance(entry.LiveTransform->TransformPoint(box.Center), center) > glm::length(box.Size) / 2 + reach;
}

} // namespace

void ForEachCollidable(PlaceableObject& placeable, const std::function<void(CollidableObject&)>& visit) {
    if (const auto* group = Engine::CastTo<ObstacleGroup>(&placeable)) {
        for (const auto& member : group->CollidableObjects) ForEachCollidable(*member, visit);
    } else if (auto* collidable = Engine::CastTo<CollidableObject>(&placeable)) {
        if (collidable->Owner().IsActiveInHierarchy()) visit(*collidable);
    }
}

// Goes from the world to the instance's local space, then out through the template's transform.
// With no rotation or scale, an instance at z 100 and a template at z 5 take z 101 to local 1 and
// then to 6.
Vector3 ColliderCache::Entry::PointToTemplate(Vector3 point) const {
    return Collider->GetTransform().TransformPoint(LiveTransform->InverseTransformPoint(point));
}

Vector3 ColliderCache::Entry::DirectionToTemplate(Vector3 direction) const {
    return Collider->GetTransform().TransformDirection(LiveTransform->InverseTransformDirection(direction));
}

Vector3 ColliderCache::Entry::PointToWorld(Vector3 point) const {
    return LiveTransform->TransformPoint(Collider->GetTransform().InverseTransformPoint(point));
}

Vector3 ColliderCache::Entry::DirectionToWorld(Vector3 direction) const {
    return LiveTransform->TransformDirection(Collider->GetTransform().InverseTransformDirection(direction));
}

std::optional<CollideHitInfo> ColliderCache::Collide(Vector3 center, Vector3 extents, Vector3 direction, float length,
                                                     const OnCollideDelegate& callback) const {
    const float reach = glm::length(extents) + length;
    std::optional<Entry> nearest;
    // Starting at the full length leaves out a contact at exactly that distance. On a tie the
    // earlier entry stays.
    KvHitInfo nearestHit{.Distance = length};
    for (int i = 0; i < Entries.Count(); ++i) {
        const Entry entry = Entries[i];
        if (IsOutOfReach(entry, center, reach)) continue;

        // Normalizing after the change of space keeps the sweep at the given length, whatever
        // scale the transforms carry.
        const Vector3 motion = Math::Normalized(entry.DirectionToTemplate(direction)) * length;
        auto hit =
            KvBoxcast::OBBOBBCollide(Oriented(*entry.Collider), {entry.PointToTemplate(center), extents}, motion);
        if (!hit) continue;
        if (callback &&
            !callback(*entry.Object, entry.Collider, *hit, center, direction, CollideDelegateType::AnyContact))
            continue;
        if (hit->Distance < nearestHit.Distance) {
            nearest = entry;
            nearestHit = *hit;
        }
    }
    if (!nearest) return std::nullopt;

    nearestHit.Normal = nearest->DirectionToWorld(nearestHit.Normal);
    if (callback)
        callback(*nearest->Object, nearest->Collider, nearestHit, center, direction,
                 CollideDelegateType::ClosestContact);
    return CollideHitInfo{nearestHit.Point, nearestHit.Normal, nearestHit.Distance,
                          nearest->Object,  nearest->Collider, nearest->LiveTransform};
}

void CollisionCache::Initialize(const PlaceableList& placeables, const ColliderMap& collidersByHashId) {
    TriggerColliderCache.Entries.Clear();
    CollidableColliderCache.Entries.Clear();
    Add(placeables, collidersByHashId);
}

void CollisionCache::Add(const PlaceableList& placeables, const ColliderMap& collidersByHashId) {
    for (const Ref<PlaceableObject>& placeable : placeables)
        ForEachCollidable(*placeable, [&](CollidableObject& object) { AddBoxes(object, collidersByHashId); });
}

void CollisionCache::AddBoxes(CollidableObject& object, const ColliderMap& collidersByHashId) {
    const auto boxes = collidersByHashId.find(object.HashId);
    if (boxes == collidersByHashId.end()) return;

    const ObstacleCollisionConfig config = object.CollisionConfig();
    for (size_t i = 0; i < boxes->second.size(); ++i) {
        KvBoxCollider& box = *boxes->second[i];
        if (!box.IsEnabled()) continue;
        // Only `Both` leaves the choice to each box; the other settings put all boxes of the
        // object in one list, whatever their own flag says.
        const bool isTrigger =
            config == ObstacleCollisionConfig::Both ? box.IsTrigger : config == ObstacleCollisionConfig::Trigger;
        ColliderCache& cache = isTrigger ? TriggerColliderCache : CollidableColliderCache;
        // Box i of the template belongs to transform i of the instance, so both lists must keep
        // the same order. `at` throws if the instance has fewer.
        cache.Entries.Add({&box, &object, &*object.ColliderTransforms.at(i)});
    }
}

CollisionCache::Move CollisionCache::CollideMove(Vector3 from, Vector3 to, Vector3 extents,
                                                 const OnCollideDelegate& callback, int maxIterations,
                                                 float minMoveDistance, float margin) const {
    const Vector3 firstDirection = Math::Normalized(to - from);
    Move move{to};
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        const float length = glm::distance(from, to);
        if (length <= minMoveDistance) break;
        const Vector3 direction = (to - from) / length;
        // Stops once a slide would run square to the wanted direction or back against it, as it
        // can between two walls.
        if (glm::dot(firstDirection, direction) <= 0) break;

        auto contact = CollidableColliderCache.Collide(from, extents, direction, length + margin, callback);
        if (!contact) {
            move.End = to;
            break;
        }

        // The sweep looks `margin` further than the move, so the box can stop short of a contact.
        // With a margin of 0.02, a contact at 0.5 allows 0.48, and one at 0.01 allows no movement.
        const float travelled = std::max(contact->Distance - margin, 0.0f);
        from += direction * travelled;
        KvHitInfo hit{contact->Position, contact->Normal, contact->Distance};
        // The callback may change the normal, and the slide below uses the changed one. Its answer
        // is not read here.
        if (callback) callback(*contact->CollidableObject, nullptr, hit, from, direction, CollideDelegateType::Resolve);
        contact->Normal = hit.Normal;
        move = {from, contact};

        // Reflecting and then removing the part along the normal leaves the motion along the
        // surface. The direction (0, -0.6, 0.8) on level ground reflects to (0, 0.6, 0.8) and
        // becomes (0, 0, 0.8), so one unit left to travel becomes 0.8 forward.
        const Vector3 reflected = glm::reflect(direction, hit.Normal);
        to = from + (length - travelled) * (reflected - hit.Normal * glm::dot(hit.Normal, reflected));
    }
    return move;
}

} // namespace Korvalen::Brisklane
