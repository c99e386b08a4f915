/*
 * Derives a root canvas's scale factor from the ratio of the screen to a reference size, and sets
 * it on activation and at each call of Apply.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"

namespace Korvalen::Engine {

DESCRIBE_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

DESCRIBE(CanvasScaler, UiBehaviour) {
    FIELD(ReferenceResolution);
    FIELD(MatchMode);
    FIELD(MatchWidthOrHeight);
}

// A 1920x1440 screen against 960x1440 gives ratios of 2 and 1: Expand takes 1, Shrink takes 2, and
// matching halfway gives about 1.41.
float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const Vector2 scale = screenSize / ReferenceResolution;
    if (MatchMode == ScreenMatchMode::Expand) return std::min(scale.x, scale.y);
    if (MatchMode == ScreenMatchMode::Shrink) return std::max(scale.x, scale.y);
    return std::pow(scale.x, 1 - MatchWidthOrHeight) * std::pow(scale.y, MatchWidthOrHeight);
}

void CanvasScaler::Apply() {
    if (const auto canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(ScaleFor(canvas->PixelRect().Size()));
}

} // namespace Korvalen::Engine
