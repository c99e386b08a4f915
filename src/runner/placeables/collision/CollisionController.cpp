/*
 * Moves the runner's box past the placeables for one step, names the kind of collision, and
 * reports which triggers were entered or left. Collide refills CollisionCache, lets the pre-check
 * adjust the move, runs the passes of Passes and then sweeps the trigger boxes up to where the box
 * ended. The ray queries test the same kind of boxes, either from the cache of the latest Collide
 * or from objects the caller passes in. CollidersByHashId links a template to its boxes, so
 * RefreshStaticColliderField has to follow changes in the pools; an object without an entry there
 * cannot be hit.
 */
#include "runner/placeables/collision/CollisionController.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/scene/Transform.h"
#include "runner/placeables/collision/KvBoxCollider.h"
#include "runner/placeables/obstacles/Hole.h"
#include "runner/placeables/obstacles/moving/RotatingObstacle.h"
#include "runner/world/pools/TemplatePoolManager.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(CollideType, None, Side, Front, SlideSide, ClipHole, ClipUp, ClipFront, ClipSideLeft, ClipSideRight,
              ClipSideStep);

namespace {

/// What the box keeps between itself and whatever stops it.
constexpr float Margin = 0.02f;
constexpr float MinMoveDistance = 1e-6f;
/// A pass is left out when it would move the box no further than this.
constexpr float Epsilon = 1e-4f;
constexpr int SlopeIterations = 10;
/// The upward part of a normal below which a face is a wall.
constexpr float WallSlope = 0.2f;
// The pre-check ray starts this far above the runner and runs twice as far down: from y 3 it
// covers 13 to -7.
constexpr float PreCheckHeight = 10;

/// Keeps the nearest of the boxes that a ray hits.
class RayProbe {
public:
    explicit RayProbe(const KvRay& ray, float minHeight = -Math::Infinity) : _ray(ray), _minHeight(minHeight) {}

    void Test(const ColliderCache::Entry& entry) {
        const KvRay ray{entry.PointToTemplate(_ray.Origin), entry.DirectionToTemplate(_ray.ScaledDirection)};
        const auto hit = KvRaycast::RaycastOBB(ray, *entry.Collider);
        // The height is compared in the template's space, before the point is carried to the
        // world. On equal distances the box tested first stays.
        if (!hit || hit->Distance >= _distance || hit->Point.y <= _minHeight) return;
        _distance = hit->Distance;
        Nearest = {entry.PointToWorld(hit->Point), hit->Normal, entry.Object};
    }

    std::optional<PlaceableRayHit> Nearest;

private:
    KvRay _ray;
    /// Above the template's base.
    float _minHeight;
    float _distance = Math::Infinity;
};

} // namespace

/// One move of the runner's box, an axis at a time. All positions are the box's centre.
class CollisionController::Passes {
public:
    Passes(CollisionController& controller, Vector3 from, Vector3 to, float laneTargetX,
           const OnCollideDelegate& onCollide)
        : Box(from), LastSafe(from), _controller(controller), _from(from), _to(to), _laneTargetX(laneTargetX),
          _onCollide(onCollide), _callback([this](auto&&... arguments) { return OnCollideCallback(arguments...); }) {}

    // The order matters. Rising first lets a jump clear what lies ahead, the sideways pass depends
    // on what the forward pass met, and the downward pass comes last because it takes back the
    // height of a step. After a touch that left Type at None the box is already raised, so
    // MoveSideways may not raise it again.
    void Run() {
        MoveUp();
        const bool touchedAhead = MoveForward();
        if (std::abs(_to.x - _from.x) > Epsilon) {
            if (touchedAhead && Type != CollideType::None)
                MoveSidewaysPastContact();
            else
                MoveSideways(!touchedAhead);
        }
        MoveDown();
    }

    Vector3 Box;
    // The place reached before any jump by a clip: only MoveUp and MoveForward set it, the latter
    // before it tries the higher step.
    Vector3 LastSafe;
    /// From where the box ends to where it would be without the jumps that clips made it take.
    Vector3 Offset{0};
    // Later passes overwrite earlier ones. A ClipUp from MoveUp turns into Front when MoveForward
    // is blocked both at its own height and a step higher.
    CollideType Type = CollideType::None;
    bool OnGround = false;

private:
    using Move = Brisklane::CollisionCache::Move;

    // Touching a slope gives a contact but does not block; only a wall does.
    static bool IsBlocked(const Move& move) { return move.Contact && IsBlockingSurface(*move.Contact); }
    static Vector3 Raised(Vector3 point) { return point + Math::Up * MaxStepHeight; }

    Move Sweep(Vector3 from, Vector3 to, int iterations = 1) const {
        return _controller.CollisionCache.CollideMove(from, to, _controller.BoxExtents, _callback, iterations,
                                                      MinMoveDistance, Margin);
    }
    Move SweepToX(Vector3 from, float x) const { return Sweep(from, {x, from.y, from.z}); }
    Move SweepForward(Vector3 from, int iterations = 1) const {
        return Sweep(from, {from.x, from.y, _to.z}, iterations);
    }

    void MoveUp() {
        if (_to.y - _from.y <= Epsilon) return;
        const Move up = Sweep(Box, {Box.x, _to.y, Box.z});
        if (up.Contact) Type = CollideType::ClipUp;
        Box = LastSafe = up.End;
    }

    /// Tries again a step higher when something is in the way, and tells whether it was.
    bool MoveForward() {
        if (std::abs(_to.z - _from.z) <= Epsilon) return false;
        const Move forward = SweepForward(Box);
        Box = LastSafe = forward.End;
        if (!forward.Contact) return false;

        if (IsBlocked(forward)) Type = CollideType::ClipFront;
        // Several iterations let the raised box slide up a slope. If a wall still blocks it, the
        // box stays at the lower place. Otherwise the raise is noted in Offset.y as height that
        // MoveDown has to take back.
        const Move stepUp = SweepForward(Raised(Box), SlopeIterations);
        if (IsBlocked(stepUp)) {
            Type = CollideType::Front;
        } else {
            Box = stepUp.End;
            Offset.y = -MaxStepHeight;
        }
        return true;
    }

    void MoveSideways(bool mayStepUp) {
        Move side = SweepToX(Box, Box.x + _to.x - _from.x);
        if (IsBlocked(side)) Type = CollideType::Side;
        if (IsBlocked(side) && mayStepUp) {
            side = SweepToX(Raised(Box), _to.x);
            if (!IsBlocked(side)) {
                // Only a raised attempt that gets through is a side step, and its height is noted
                // for MoveDown as in MoveForward.
                Type = CollideType::ClipSideStep;
                Offset.y -= MaxStepHeight;
            }
        }
        Box = side.End;
    }

    /// A runner who is already changing lanes gets the whole change at once, if that takes it past the obstacle.
    void MoveSidewaysPastContact() {
        const Move side = SweepToX(Box, _laneTargetX);
        // The box is left where it was, since the lane cannot be reached. Front outranks Side and
        // is kept.
        if (IsBlocked(side)) {
            if (Type != CollideType::Front) Type = CollideType::Side;
            return;
        }

        const Move forward = SweepForward(side.End);
        // Being blocked in the new lane too is a frontal hit. Getting through turns an earlier
        // Front into a clip to the side of the lane, and a lesser contact into a slide.
        if (IsBlocked(forward))
            Type = CollideType::Front;
        else if (Type == CollideType::Front)
            Type = _laneTargetX > _from.x ? CollideType::ClipSideRight : CollideType::ClipSideLeft;
        else
            Type = CollideType::SlideSide;
        // Records the jump with its sign turned round: a box taken from x 0 to lane x 2 gives -2,
        // which leads back to where it would have been.
        Offset.x = Box.x - side.End.x;
        Box = forward.End;
    }

    void MoveDown() {
        const float rise = _to.y - _from.y;
        // A rising runner who took no step has nothing to come down from, and OnGround stays
        // false.
        if (rise > Epsilon && std::abs(Offset.y) <= Epsilon) return;

        // Falling and the return from a step are one sweep. On a level move after a step of 0.5,
        // the box sweeps down 0.5; if it lands after 0.3, Offset.y becomes -0.2, the height the
        // step gained. With neither a fall nor a step the sweep has no length, and only the floor
        // can set OnGround.
        Move down = Sweep(Box, Box + Math::Up * (rise + Offset.y));
        const float floor = _controller.BoxOffset.y;
        // The floor is the height of the box's centre when the runner's position is at y 0. It is
        // tested before the clamp on the next line, so a box that would sink below it counts as
        // landed.
        OnGround = down.Contact || down.End.y <= floor;
        down.End.y = std::max(down.End.y, floor);
        if (down.Contact) _controller.LastGroundCollidableObjectHit = down.Contact->CollidableObject;
        Offset.y = std::min(0.0f, Offset.y + Box.y - down.End.y);
        Box = down.End;
    }

    bool OnCollideCallback(CollidableObject& object, KvBoxCollider* box, KvHitInfo& hit, Vector3 position,
                           Vector3 direction, CollideDelegateType contact) const {
        const bool lacksNormal = Math::SquaredLength(hit.Normal) < 0.01f;
        // Collide reads the normal back after this call, so the substitute also decides what
        // counts as a wall. A forward sweep gets (0, 0, -1), which blocks, and a downward one gets
        // (0, 1, 0), which is ground.
        if (contact == CollideDelegateType::ClosestContact && lacksNormal) hit.Normal = -direction;
        if (_onCollide && !_onCollide(object, box, hit, position, direction, contact)) return false;

        Ref<CollidableObject>& firstHit = _controller.LastCollidableObjectHit;
        // Keeps the first resolved contact of a Collide call, not the last, because it is written
        // only while empty. A caller that answers false above keeps the object out of it.
        if (contact == CollideDelegateType::Resolve && !firstHit) firstHit = &object;
        return true;
    }

    CollisionController& _controller;
    const Vector3 _from;
    const Vector3 _to;
    const float _laneTargetX;
    const OnCollideDelegate& _onCollide;
    // Captures `this`, so a copy of a Passes object would still call into the original.
    const OnCollideDelegate _callback;
};

DESCRIBE(CollisionController, ActiveComponent) {
    REQUIRED(PoolManager);
    FIELD(BoxExtents);
    FIELD(BoxOffset);
}

void CollisionController::RefreshStaticColliderField() {
    // Stale entries have to go first, because adding never replaces an entry that is already
    // there.
    CleanStaticColliderField();
    AddToStaticColliderField();
}

void CollisionController::CleanStaticColliderField() {
    // Has to run before the second erase, which asks this map whether a nested object's owner is
    // still pooled. A nested object need not be in the pool under its own id.
    std::erase_if(_nestedOwners, [&](const auto& entry) { return !PoolManager->IsInPool(entry.second); });
    std::erase_if(CollidersByHashId, [&](const auto& entry) {
        return !PoolManager->IsInPool(entry.first) && !_nestedOwners.contains(entry.first);
    });
}

void CollisionController::AddToStaticColliderField() {
    for (const auto& [hashId, pool] : PoolManager->Pools()) {
        const auto source = pool.TemplateSource.As<CollidableObject>();
        if (!source) continue;
        if (!source->Colliders.empty()) CollidersByHashId.try_emplace(hashId, source->Colliders);
        // These stand at their places in the template, which is parked with the rest.
        for (const auto& nested : source->NestedCollidables()) {
            if (nested->Colliders.empty()) continue;
            // If two templates nest the same id, the first one visited supplies the boxes and is
            // noted as the owner.
            CollidersByHashId.try_emplace(nested->HashId, nested->Colliders);
            _nestedOwners.try_emplace(nested->HashId, hashId);
        }
    }
}

bool CollisionController::IsBlockingSurface(const CollideHitInfo& hit) {
    // A rotating obstacle blocks at any angle. Otherwise a normal of (0, 0.1, -0.99) is a wall,
    // while (0, 0.7, -0.7) is a slope. The absolute value keeps undersides from counting as walls
    // as well.
    return Engine::CastTo<const RotatingObstacle>(hit.CollidableObject) || std::abs(hit.Normal.y) < WallSlope;
}

CollideType CollisionController::Collide(const PlaceableList& placeables, Vector3 targetPosition, Vector3& position,
                                         Vector3& lastSafePosition, Vector3 previousPosition,
                                         Vector3 triggerCenterPosition, bool& onGround, Vector3& offset,
                                         const OnPreCollideCheckDelegate& onPreCollideCheck,
                                         const OnCollideDelegate& onCollide) {
    CollisionCache.Initialize(placeables, CollidersByHashId);
    if (onPreCollideCheck) {
        // Reads the solid boxes that Initialize has just gathered, so it cannot move above that
        // call.
        const auto below =
            RaycastCollidableObjects(position + Math::Up * PreCheckHeight, -Math::Up, 2 * PreCheckHeight);
        // A cancelled test leaves onGround, offset and lastSafePosition unwritten and does not
        // update the triggers, so entered triggers stay entered.
        if (below && !onPreCollideCheck(*below->Object, below->Position, below->Normal, previousPosition, position))
            return CollideType::None;
    }

    // Passes fills the first of these only while it is null, so an object left from the last call
    // would hide the new one.
    LastCollidableObjectHit = LastGroundCollidableObjectHit = nullptr;
    Passes passes(*this, previousPosition + BoxOffset, position + BoxOffset, targetPosition.x + BoxOffset.x, onCollide);
    passes.Run();

    // Adds to the caller's value instead of replacing it. A raise over a mere slope leaves Type at
    // None and is not reported.
    if (passes.Type != CollideType::None) offset += passes.Offset;
    onGround = passes.OnGround;
    position = passes.Box - BoxOffset;
    lastSafePosition = passes.LastSafe - BoxOffset;

    SweepTriggers(triggerCenterPosition + BoxOffset, passes.Box);
    ExitUntouchedTriggers();
    return passes.Type;
}

void CollisionController::SweepTriggers(Vector3 from, Vector3 to) {
    const float length = glm::distance(from, to);
    // Without movement there is no direction to divide out, so any unit vector serves and boxes
    // touched on the spot can still be found.
    const Vector3 direction = length > MinMoveDistance ? (to - from) / length : Math::Forward;
    CollisionCache.TriggerColliderCache.Collide(from, BoxExtents, direction, length,
                                                [this](CollidableObject& object, KvBoxCollider* box, KvHitInfo&,
                                                       Vector3, Vector3, CollideDelegateType contact) {
                                                    if (contact == CollideDelegateType::AnyContact)
                                                        EnterTrigger(object, *box);
                                                    // Refusing each contact makes Collide go on to the
                                                    // next box instead of choosing the nearest, so one
                                                    // sweep reports all touched boxes.
                                                    return false;
                                                });
}

void CollisionController::EnterTrigger(CollidableObject& object, KvBoxCollider& box) {
    if (!_enteredInPreviousTest.Objects.Contains(&object)) {
        object.OnCustomTriggerEnter(object);
        // Adding the object to the previous set at once keeps its second box in the same sweep
        // from announcing it again.
        _enteredInPreviousTest.Objects.Add(&object);
    }
    if (!_entered.Objects.Contains(&object)) _entered.Objects.Add(&object);

    if (!_enteredInPreviousTest.Colliders.Contains(&box)) object.OnCustomColliderEnter(box);
    _entered.Colliders.Add(&box);
}

void CollisionController::ExitUntouchedTriggers() {
    for (const Ref<CollidableObject>& object : _enteredInPreviousTest.Objects) {
        // An object may have gone since it was entered; it then gets no exit call.
        if (!object) continue;
        if (!_entered.Objects.Contains(object)) object->OnCustomTriggerExit(*object);

        const auto boxes = CollidersByHashId.find(object->HashId);
        if (boxes == CollidersByHashId.end()) continue;
        for (const Ref<KvBoxCollider>& box : boxes->second) {
            if (_enteredInPreviousTest.Colliders.Contains(box) && !_entered.Colliders.Contains(box))
                object->OnCustomColliderExit(*box);
        }
    }
    // This test's contacts become the previous ones for the next call, and the older set is
    // emptied for reuse.
    std::swap(_entered, _enteredInPreviousTest);
    _entered.Clear();
}

void CollisionController::ClearTriggers() {
    _entered.Clear();
    // With nothing entered, each object still remembered gets its exit calls, and both sets end up
    // empty.
    ExitUntouchedTriggers();
}

void CollisionController::Entered::Clear() {
    Objects.Clear();
    Colliders.Clear();
}

std::optional<PlaceableRayHit> CollisionController::RaycastCollidableObjects(Vector3 origin, Vector3 direction,
                                                                             float distance) const {
    return RaycastCollidableObjects(CollisionCache.CollidableColliderCache, origin, direction, distance);
}

std::optional<PlaceableRayHit> CollisionController::RaycastCollidableObjects(const ColliderCache& cache, Vector3 origin,
                                                                             Vector3 direction, float distance) const {
    // The minimum height of 0 leaves out hits at or below the template's base.
    RayProbe probe({origin, direction * distance}, 0);
    for (int i = cache.Entries.Count() - 1; i >= 0; --i) {
        // An object may have been switched off since the cache was filled, so it is asked again
        // here.
        if (cache.Entries[i].Object->Owner().IsActiveSelf()) probe.Test(cache.Entries[i]);
    }
    return probe.Nearest;
}

std::optional<PlaceableRayHit> CollisionController::RaycastCollidables(std::span<CollidableObject* const> collidables,
                                                                       Vector3 origin, Vector3 direction,
                                                                       float distance) const {
    RayProbe probe({origin, direction * distance});
    for (CollidableObject* object : collidables) {
        if (!object || !object->Owner().IsActiveInHierarchy()) continue;
        const auto boxes = CollidersByHashId.find(object->HashId);
        if (boxes == CollidersByHashId.end()) continue;
        // Stops at the shorter of the two lists, so an instance with fewer transforms than the
        // template has boxes is tested only as far as they pair up.
        for (size_t i = 0; i < boxes->second.size() && i < object->ColliderTransforms.size(); ++i)
            probe.Test({&*boxes->second[i], object, &*object->ColliderTransforms[i]});
    }
    return probe.Nearest;
}

namespace {

/// A footprint's room for the rounding of the two ways between a box and the world: far more than either loses.
constexpr float FootprintMargin = 0.01f;
// Rounding grows with the distance from the origin, so the margin does too: at a coordinate of
// 2000 it is 0.01 + 0.02 = 0.03.
constexpr float FootprintRelativeMargin = 1e-5f;
/// A box scaled below this along an axis is taken to reach everywhere across it, as its inverse maps that axis to zero.
constexpr float FlattenedScale = 1e-4f;

bool IsFlattened(const Engine::Transform& transform) {
    const Vector3 scale = transform.WorldScale();
    return std::abs(scale.x) < FlattenedScale || std::abs(scale.y) < FlattenedScale ||
           std::abs(scale.z) < FlattenedScale;
}

} // namespace

// A cheap test before a downward ray at x and z: false means that no box can be hit, true only
// that the ray is worth casting. The footprint belongs to the caller and is measured again only
// when the boxes or their poses have changed.
bool CollisionController::MayHitFromAbove(const CollidableObject& collidable, float x, float z,
                                          DownwardFootprint& footprint) const {
    const auto boxes = CollidersByHashId.find(collidable.HashId);
    if (boxes == CollidersByHashId.end()) return false;
    const size_t count = std::min(boxes->second.size(), collidable.ColliderTransforms.size());

    // Pose versions only grow, so their sum moves whenever any box or template has moved.
    uint64_t poses = 0;
    for (size_t i = 0; i < count; ++i) {
        const KvBoxCollider* box = boxes->second[i].Get();
        const Engine::Transform* live = collidable.ColliderTransforms[i].Get();
        if (!box || !live) return true; // the ray itself says what a lost box means
        // The template's versions are shifted into the upper half, so a change of one there adds
        // 4294967296 and does not mix with the small steps of the instance's versions.
        poses += live->PoseVersion() + (static_cast<uint64_t>(box->GetTransform().PoseVersion()) << 32);
    }
    const KvBoxCollider* first = count ? boxes->second[0].Get() : nullptr;
    // The first box and the count catch a different set of boxes whose versions happen to give the
    // same sum.
    if (!footprint.Measured || footprint.Poses != poses || footprint.FirstBox != first || footprint.Boxes != count) {
        footprint = {.Poses = poses, .FirstBox = first, .Boxes = count, .Measured = true, .Bounded = true};
        Vector3 min(Math::Infinity), max(-Math::Infinity);
        for (size_t i = 0; i < count && footprint.Bounded; ++i) {
            const KvBoxCollider& box = *boxes->second[i];
            const Engine::Transform& space = box.GetTransform();
            const Engine::Transform& live = *collidable.ColliderTransforms[i];
            // An unbounded footprint makes the function answer true for any x and z.
            if (IsFlattened(space) || IsFlattened(live)) footprint.Bounded = false;
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of `corner` choose the sides: 5, or binary 101, gives (0.5, -0.5,
                // 0.5).
                const Vector3 side((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                   (corner & 4) ? 0.5f : -0.5f);
                // As a hit found in the template is carried back to the world.
                const Vector3 world = live.TransformPoint(
                    space.InverseTransformPoint(space.TransformPoint(box.Center + side * box.Size)));
                min = glm::min(min, world);
                max = glm::max(max, world);
            }
        }
        const float reach = std::max({std::abs(min.x), std::abs(max.x), std::abs(min.z), std::abs(max.z)});
        const float margin = FootprintMargin + FootprintRelativeMargin * reach;
        footprint.MinX = min.x - margin;
        footprint.MaxX = max.x + margin;
        footprint.MinZ = min.z - margin;
        footprint.MaxZ = max.z + margin;
        // One sum tests all four bounds, since an infinity or a NaN in it stays non-finite. With
        // no boxes to measure, min and max keep their infinities, and the footprint ends up
        // unbounded here.
        if (!std::isfinite(margin) || !std::isfinite(footprint.MinX + footprint.MaxX + footprint.MinZ + footprint.MaxZ))
            footprint.Bounded = false;
    }
    // Written so that a ray at no number is never left out.
    return !footprint.Bounded ||
           !(x < footprint.MinX || x > footprint.MaxX || z < footprint.MinZ || z > footprint.MaxZ);
}

// Works on the given placeables, not on the cache, so no Collide has to come first. Members of
// groups are included, inactive objects are skipped, and objects of another kind are ignored even
// if they are nearer. No minimum height applies.
template <class Kind>
std::optional<PlaceableRayHit> CollisionController::RaycastAll(const PlaceableList& placeables,
                                                               const KvRay& ray) const {
    RayProbe probe(ray);
    const auto test = [&](CollidableObject& object) {
        const auto boxes = CollidersByHashId.find(object.HashId);
        if (boxes == CollidersByHashId.end() || !Engine::CastTo<Kind>(&object)) return;
        for (size_t i = 0; i < boxes->second.size(); ++i)
            probe.Test({&*boxes->second[i], &object, &*object.ColliderTransforms.at(i)});
    };
    // Runs from the back, so of two hits at the same distance the one from the later placeable is
    // kept.
    for (int i = placeables.Count() - 1; i >= 0; --i) ForEachCollidable(*placeables[i], test);
    return probe.Nearest;
}

std::optional<PlaceableRayHit> CollisionController::RaycastAllHolesObstacles(const PlaceableList& placeables,
                                                                             Vector3 origin, Vector3 direction,
                                                                             float distance) const {
    return RaycastAll<Hole>(placeables, {origin, direction * distance});
}

std::optional<PlaceableRayHit> CollisionController::RaycastAllObstacles(const PlaceableList& placeables, Vector3 origin,
                                                                        Vector3 direction, float distance) const {
    return RaycastAll<Obstacle>(placeables, {origin, direction * distance});
}

} // namespace Korvalen::Brisklane
