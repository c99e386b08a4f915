#pragma once

namespace Korvalen::Brisklane {

class GameController;
class PlaceableObject;

/// Collects the placeables that were shot in a frame, and clears them afterwards.
class DestructibleObjectTracker {
public:
    void Init(GameController* game);
    /// Whether it can be destroyed; if so, it is destroyed, once however often it is hit in a frame.
    bool TryDestroyPlaceable(PlaceableObject& placeable);
    void RemoveDestroyedObjectsFromTracking();
};

} // namespace Korvalen::Brisklane
