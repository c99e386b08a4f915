#pragma once

namespace Korvalen::Brisklane {

/// Whether an overlay's screen is sliding in or out over the common frame. The frame's animator
/// (`DynamicStateAnimator`) keeps it; code below the screens that waits for a slide to end reads it here.
class DynamicStateSlide {
public:
    static bool InAnimation();
    static void SetInAnimation(bool inAnimation);
};

} // namespace Korvalen::Brisklane
