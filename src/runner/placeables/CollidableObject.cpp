/*
 * Prepares collidables when their template is loaded and keeps mission tracking in step with their
 * life on the road. After the fields are read, `FindColliders` gathers the boxes and gives ids to
 * nested collidables. `OnPlaced` and `OnDeSpawn` mirror each other, so an object with a mission
 * kind is tracked from placing until despawning.
 */
#include "runner/placeables/CollidableObject.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/collision/KvBoxCollider.h"

namespace Korvalen::Brisklane {

namespace {

/// Ids of the collidables that a template holds inside itself, apart from those of the pools.
struct NestedIds {
    // Incremented before use, so with a 32-bit int the first id given is -1073741823.
    int Next = std::numeric_limits<int>::min() / 2;
};

/// A box belongs to the nearest collidable above it: one nested in a template keeps its own.
void FindColliders(CollidableObject& object, const Engine::Node&, Engine::LoadContext&) {
    object.Colliders.clear();
    // Drops the transforms just read as a field; left in, they would precede the found ones and
    // break the order shared with `Colliders`.
    object.ColliderTransforms.clear();
    for (const auto& box : object.GetComponentsInChildren<KvBoxCollider>(Engine::Search::IncludeInactive)) {
        if (box->GetComponentInParent<CollidableObject>() != &object) continue;
        object.Colliders.push_back(box);
        object.ColliderTransforms.push_back(&box->GetTransform());
    }
    for (const auto& nested : object.NestedCollidables()) {
        // An id other than 0 is kept, so a nested collidable is numbered once even if
        // `FindColliders` meets it again from another object above it.
        if (nested->HashId == 0) nested->HashId = ++Engine::Static<NestedIds>().Next;
    }
}

} // namespace

DESCRIBE_ENUM(MissionModifier, None, RedCar, BlueCar, YellowCar, WoodenCrate, Roadblock, PurpleCar, ShortObstacle);

DESCRIBE(CollidableObject, PlaceableObject) {
    FIELD(Mission);
    FIELD(ColliderTransforms);
    type.AfterRead(&FindColliders);
}

std::vector<Ref<CollidableObject>> CollidableObject::NestedCollidables() const {
    auto nested = GetComponentsInChildren<CollidableObject>(Engine::Search::IncludeInactive);
    std::erase_if(nested, [this](const Ref<CollidableObject>& collidable) { return collidable.Get() == this; });
    return nested;
}

void CollidableObject::OnPlaced(PlaceableLocation location) {
    PlaceableObject::OnPlaced(location);
    if (Mission != MissionModifier::None) Runner().AddToJumpOverMissionTracking(this);
}

void CollidableObject::OnDeSpawn(TemplatePoolManager& pools) {
    PlaceableObject::OnDeSpawn(pools);
    if (Mission != MissionModifier::None) Runner().RemoveFromJumpOverMissionTracking(this);
}

void CollidableObject::EnableAllColliders(bool enable) {
    for (const auto& box : Colliders) box->SetEnabled(enable);
}

} // namespace Korvalen::Brisklane
