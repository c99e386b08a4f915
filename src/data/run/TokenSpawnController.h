#pragma once

namespace Korvalen::Engine {
class SceneObject;
}

namespace Korvalen::Brisklane {

/// Decides, at each opportunity on the track, whether the running event's token appears.
struct TokenSpawnController {
    bool Enabled = false;
    float SpawnProbability = 0;
    /// The template of the token to place.
    Engine::SceneObject* Pickup = nullptr;
    bool IsUsedForDiggingEvent = false;

    /// Draws anew at every call.
    bool CanSpawn() const;
};

} // namespace Korvalen::Brisklane
