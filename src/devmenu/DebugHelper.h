#pragma once

#include "engine/core/Event.h"
#include "engine/core/Static.h"

namespace Korvalen::Brisklane {

/// What the developer menu shares with the game.
struct DebugHelper {
    /// Whether the developer menu's launchers may show; start-up sets it in development builds.
    static bool& ShowDebug() {
        struct Switch {
            bool Value = true;
        };
        return Engine::Static<Switch>().Value;
    }

    static Event<>& OnTutorialSkipped() {
        struct TutorialSkipped : Event<> {};
        return Engine::Static<TutorialSkipped>();
    }
};

} // namespace Korvalen::Brisklane
