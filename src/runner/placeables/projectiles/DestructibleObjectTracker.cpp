#include "runner/placeables/projectiles/DestructibleObjectTracker.h"

#include "engine/assets/Describe.h"
#include "runner/GameController.h"
#include "runner/placeables/PlaceableObject.h"

namespace Korvalen::Brisklane {

DESCRIBE(DestructiblePlaceable, Engine::Component) {}

bool DestructibleObjectTracker::TryDestroyPlaceable(PlaceableObject& target) {
    if (!target.GetComponent<DestructiblePlaceable>()) return false;
    // Two shots in one frame would give it back to its pool twice, and clear whatever stands there by then.
    if (!ObjectsToDestroy.Contains(&target)) ObjectsToDestroy.Add(&target);
    return true;
}

void DestructibleObjectTracker::RemoveDestroyedObjectsFromTracking() {
    for (const auto& placeable : ObjectsToDestroy) {
        if (placeable) _game->ClearObstacle(placeable.Get());
    }
    ObjectsToDestroy.Clear();
}

} // namespace Korvalen::Brisklane
