#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Korvalen::Engine {
class Mesh;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Puts the player's own runner at the wheel of the kart by this game's house in the hub: it shows the racer of the
/// selected character's kind on its object's mesh renderer as it comes into the town.
class HubPlayerRacer : public Engine::Component {
public:
    /// One for each kind of the cast, by `Character3DReference::CharacterAudioIndex`.
    std::vector<Engine::Mesh*> Racers;

    /// The kind of the selected character, or 0 before a character is loaded.
    static int SelectedKind();

protected:
    void OnActivated() override;
};

} // namespace Korvalen::Brisklane
