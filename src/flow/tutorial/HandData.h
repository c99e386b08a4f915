#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Transform.h"

namespace Korvalen::Brisklane {

enum class TutorialHandMode { Point, Click, FastClick, SwipeLeft, SwipeRight, SwipeUp, SwipeDown };

/// Where the tutorial hand points, and how.
struct HandData {
    TutorialHandMode Mode = TutorialHandMode::Point;
    /// Without one the hand hides.
    Ref<Engine::Transform> Target;
    /// From the target, in canvas units.
    Vector2 Offset{0};
    /// Degrees.
    float Rotation = 0;
    bool Flipped = false;
    /// Below zero, the hand's default.
    int CanvasOrder = -1;
};

} // namespace Korvalen::Brisklane
