/*
 * Moves the tracked placeables once per frame and catches those that would jump over the player in
 * a single step. The pre-update moves each one, and where its solid part crossed the player's z,
 * stores the new position and pins the placeable at that z. A hit reported before the post-update
 * drops its entry, and the post-update puts the remaining ones back.
 */
#include "runner/GamePhysicsController.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/placeables/ObstacleGroup.h"

namespace Korvalen::Brisklane {

namespace {

/// The part of a placeable that the runner would hit first, or none.
const CollidableObject* SolidPartOf(const PlaceableObject& placeable) {
    // A lone object counts whatever its collision flags, while a group member must carry the
    // Collision flag; the first such member in list order stands for the group.
    const auto* group = Engine::CastTo<const ObstacleGroup>(&placeable);
    if (!group) return Engine::CastTo<const CollidableObject>(&placeable);
    for (const auto& member : group->CollidableObjects) {
        const auto* part = Engine::CastTo<const CollidableObject>(member.Get());
        if (part && HasFlag(part->CollisionConfig(), ObstacleCollisionConfig::Collision)) return part;
    }
    return nullptr;
}

bool IsOrContains(const PlaceableObject& placeable, const PlaceableObject& part) {
    const auto* group = Engine::CastTo<const ObstacleGroup>(&placeable);
    if (!group) return &placeable == &part;
    return std::ranges::any_of(group->CollidableObjects, [&](const auto& member) { return member == &part; });
}

} // namespace

DESCRIBE(GamePhysicsController, Engine::Component) {
    REQUIRED(CharacterPathKinematics);
}

void GamePhysicsController::OnPhysicsPreUpdatePlaceables(float playerZ, Vector3 playerPosition, float deltaTime) {
    _physicsPostUpdateObjects.Clear();
    for (int index = 0; index < _physicsUpdateObjects.Count(); ++index) {
        PlaceableObject& placeable = *_physicsUpdateObjects[index];
        const CollidableObject* solid = SolidPartOf(placeable);
        const bool wasAhead = solid && solid->Position().z > playerZ;
        placeable.OnPhysicsUpdate(playerPosition, CharacterPathKinematics->RunningSpeed, deltaTime);
        // With playerZ at 50, a part going from 50.4 to 49.8 is pinned, while one that stops at
        // exactly 50 is left alone. A null solid makes wasAhead false, so this test never
        // dereferences it.
        if (!wasAhead || CharacterPathKinematics->GodMode || solid->Position().z >= playerZ) continue;

        const Vector3 position = placeable.Position();
        _physicsPostUpdateObjects.Add({&placeable, position});
        placeable.GetTransform().SetPosition({position.x, position.y, playerZ});
    }
}

void GamePhysicsController::OnPhysicsPostUpdatePlaceables() {
    // Entries stay in the list after this; the next pre-update clears them.
    for (const auto& [placeable, position] : _physicsPostUpdateObjects) placeable->GetTransform().SetPosition(position);
}

void GamePhysicsController::RemovePostUpdatePlacable(const PlaceableObject& hit) {
    for (int index = 0; index < _physicsPostUpdateObjects.Count(); ++index) {
        // The hit may be a member of a group, whereas the list holds the group itself, so both are
        // matched.
        if (IsOrContains(*_physicsPostUpdateObjects[index].Placeable, hit))
            return _physicsPostUpdateObjects.RemoveAt(index);
    }
}

} // namespace Korvalen::Brisklane
