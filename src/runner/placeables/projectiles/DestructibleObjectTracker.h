#pragma once

namespace Korvalen::Brisklane {

class GameController;

/// Collects the placeables that were shot in a frame, and clears them afterwards.
class DestructibleObjectTracker {
public:
    void Init(GameController* game);
    void RemoveDestroyedObjectsFromTracking();
};

} // namespace Korvalen::Brisklane
