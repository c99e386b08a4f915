#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Math.h"

namespace Korvalen::Brisklane {

/// Announces every change of the screen's size in pixels, and the size that it has at first.
struct ResolutionDetectionSystem {
    static Event<const Rect&>& ResolutionChanged();
    /// The screen as last announced.
    static const Rect& CurrentTotalArea();

    static void OnUpdate() { CheckResolution(); }
    static void CheckResolution();
    static Vector2 GetResolutionForDevice();
};

} // namespace Korvalen::Brisklane
