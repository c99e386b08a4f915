#pragma once

#include "engine/canvas/UiBehaviour.h"

namespace Korvalen::Engine {

enum class ScreenMatchMode {
    MatchWidthOrHeight,
    /// The canvas is never smaller than the reference on either axis.
    Expand,
    /// The canvas is never larger than the reference on either axis.
    Shrink,
};

/// Keeps the scale factor of the root canvas on its object in step with the screen.
class CanvasScaler : public UiBehaviour {
public:
    Vector2 ReferenceResolution{960, 1440};
    ScreenMatchMode MatchMode = ScreenMatchMode::Expand;
    /// 0 matches the width and 1 the height, in the mode of that name.
    float MatchWidthOrHeight = 0;

    float ScaleFor(Vector2 screenSize) const;
    /// Happens by itself every frame.
    void Apply();

protected:
    void OnActivated() override { Apply(); }
};

} // namespace Korvalen::Engine
