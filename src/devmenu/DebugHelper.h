#pragma once

#include "engine/core/Event.h"
#include "engine/core/Static.h"

namespace Korvalen::Brisklane {

/// What the developer menu shares with the game.
struct DebugHelper {
    static Event<>& OnTutorialSkipped() {
        struct TutorialSkipped : Event<> {};
        return Engine::Static<TutorialSkipped>();
    }
};

} // namespace Korvalen::Brisklane
