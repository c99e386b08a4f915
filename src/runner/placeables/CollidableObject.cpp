#include "runner/placeables/CollidableObject.h"

#include "engine/assets/Describe.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/collision/KvBoxCollider.h"

namespace Korvalen::Brisklane {

namespace {

void FindColliders(CollidableObject& object, const Engine::Node&, Engine::LoadContext&) {
    object.Colliders = object.GetComponentsInChildren<KvBoxCollider>(Engine::Search::IncludeInactive);
    object.ColliderTransforms.clear();
    for (const auto& box : object.Colliders) object.ColliderTransforms.push_back(&box->GetTransform());
}

} // namespace

DESCRIBE_ENUM(MissionModifier, None, RedCar, BlueCar, YellowCar, WoodenCrate, Roadblock, PurpleCar, ShortObstacle);

DESCRIBE(CollidableObject, PlaceableObject) {
    FIELD(Mission);
    FIELD(ColliderTransforms);
    type.AfterRead(&FindColliders);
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
