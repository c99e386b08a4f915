#pragma once

#include "engine/scene/Component.h"
#include "runner/placeables/PlaceableList.h"

namespace Korvalen::Brisklane {

class GameController;
class PlaceableObject;

/// Marks a placeable that a shot can destroy.
class DestructiblePlaceable : public Engine::Component {};

/// Collects the placeables that were shot in a frame, and clears them afterwards.
class DestructibleObjectTracker {
public:
    static constexpr int Capacity = 30;

    /// Each at most once, however often it was hit.
    PlaceableList ObjectsToDestroy{Capacity};

    void Init(GameController* game) { _game = game; }
    /// False, and nothing changes, for a placeable without the marker.
    bool TryDestroyPlaceable(PlaceableObject& target);
    /// Once a frame, after the placeables behind the runner have gone.
    void RemoveDestroyedObjectsFromTracking();

private:
    GameController* _game = nullptr;
};

} // namespace Korvalen::Brisklane
