#include "runner/placeables/projectiles/DestructibleObjectTracker.h"

namespace Korvalen::Brisklane {

void DestructibleObjectTracker::Init(GameController* game) {}
void DestructibleObjectTracker::RemoveDestroyedObjectsFromTracking() {}

} // namespace Korvalen::Brisklane
