/*
 * Tracks and destroys nothing: TryDestroyPlaceable returns false and leaves the placeable
 * untouched, so the clean-up call has nothing to remove.
 */
#include "runner/placeables/projectiles/DestructibleObjectTracker.h"

namespace Korvalen::Brisklane {

void DestructibleObjectTracker::Init(GameController* game) {}
bool DestructibleObjectTracker::TryDestroyPlaceable(PlaceableObject& placeable) {
    return false;
}
void DestructibleObjectTracker::RemoveDestroyedObjectsFromTracking() {}

} // namespace Korvalen::Brisklane
