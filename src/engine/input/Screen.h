#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Math.h"

#include <optional>

namespace Korvalen::Engine {

/// The surface the game is shown on, in pixels with y up. It has a size whether or not there is a window.
struct Screen {
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    static int Width();
    static int Height();
    static Vector2 Size();
    /// Width over height.
    static float Aspect();
    static bool IsPortrait() { return Height() >= Width(); }
    /// Unless it is set, that of a phone with this many pixels, so that gestures scale with the window.
    static float Dpi();
    /// The part that no notch or system bar covers; all of the screen unless insets are set.
    static Rect SafeArea();

    /// Raised after the size or the safe area has changed.
    static Event<>& Changed();

    static void SetSize(int width, int height);
    static void SetDpi(std::optional<float> dpi);
    static void SetSafeInsets(float left, float bottom, float right, float top);
};

} // namespace Korvalen::Engine
