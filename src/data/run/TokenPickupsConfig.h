#pragma once

#include "engine/assets/Assets.h"

#include <string>
#include <vector>

namespace Korvalen::Engine {
class SceneObject;
}

namespace Korvalen::Brisklane {

struct TokenPickupConfig {
    std::string Id;
    /// A template with a token pick-up on its root.
    Engine::SceneObject* Pickup = nullptr;
};

/// The pick-up that stands for each event's token on the track.
struct TokenPickupsConfig : Engine::Asset {
    std::vector<TokenPickupConfig> TokenPickups;
    TokenPickupConfig Test;
};

} // namespace Korvalen::Brisklane
