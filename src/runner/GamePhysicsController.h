#pragma once

#include "foundation/util/ActiveComponent.h"
#include "runner/placeables/PlaceableList.h"

namespace Korvalen::Brisklane {

class CharacterPathKinematics;

/// Moves the placeables that move by themselves, and keeps a fast one from passing through the player between two
/// frames: it is pinned to the player's z for the collision test, and put back afterwards unless it was hit.
class GamePhysicsController : public ActiveComponent {
public:
    Ref<Brisklane::CharacterPathKinematics> CharacterPathKinematics;

    void TrackPhysicsUpdate(const Ref<PlaceableObject>& placeable) { _physicsUpdateObjects.Add(placeable); }
    void UnTrackPhysicsUpdate(const Ref<PlaceableObject>& placeable) { _physicsUpdateObjects.Remove(placeable); }

    void OnPhysicsPreUpdatePlaceables(float playerZ, Vector3 playerPosition, float deltaTime);
    void OnPhysicsPostUpdatePlaceables();
    /// Leaves the placeable that was hit where the player met it.
    void RemovePostUpdatePlacable(const PlaceableObject& hit);

private:
    struct PlaceableObjectMovement {
        Ref<PlaceableObject> Placeable;
        Vector3 Position;
    };

    PlaceableList _physicsUpdateObjects{100};
    NonReallocatingList<PlaceableObjectMovement> _physicsPostUpdateObjects{100};
};

} // namespace Korvalen::Brisklane
