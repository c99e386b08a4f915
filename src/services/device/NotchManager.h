#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/math/Math.h"

#include <optional>

namespace Korvalen::Enterprise {
class DisplayObstructionsManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

/// Turns the display's obstructions into a height at the top and one at the bottom, in pixels.
class NotchManager : public Engine::Trackable {
public:
    Dep<Enterprise::DisplayObstructionsManager> DisplayObstructionsManager;
    Event<> NotchResized;

    NotchManager();
    static Dep<NotchManager> Instance();

    void Init();
    void OnDestroyed();
    void TryRecalculateNotchSize();

    static int AndroidStatusBar();
    static int AndroidHomeIndicator();
    /// The screen's size when it was first asked for.
    static Vector2 AndroidResolution();
    /// None until the first calculation, before which `HasNotch` throws.
    static std::optional<bool> HasAndroidNotch();
    static bool HasNotch();
};

} // namespace Korvalen::Brisklane
