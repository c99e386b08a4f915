#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Korvalen::Engine {
class Text;
}

namespace Korvalen::Brisklane {

/// How many players are still in the arena's tournament, of how many: on the stage map, in the run's HUD, and in the
/// pause and save-me dialogs of a stage.
class ObstacleArenaPlayersCounter : public Engine::Component {
public:
    Ref<Engine::Text> CountText;
    /// {0} is the count, {1} the total.
    std::string CountFormat = "{0}/{1}";

    void SetCount(int current, int total);
};

} // namespace Korvalen::Brisklane
