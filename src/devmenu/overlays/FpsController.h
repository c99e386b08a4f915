#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

/// The overlay that shows the frame rate.
class FpsController : public Engine::Component {
public:
    static bool ShowFpsPing();
    static void SetShowFpsPing(bool show);
    /// The rate that was last measured.
    static int CurrentFps();
};

} // namespace Korvalen::Brisklane
