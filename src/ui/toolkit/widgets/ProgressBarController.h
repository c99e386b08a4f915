#pragma once

#include "engine/canvas/graphics/Image.h"

namespace Korvalen::Brisklane {

/// A plain bar.
class ProgressBarController : public Engine::Component {
public:
    Ref<Engine::Image> FillImage;

    /// Throws outside 0..1.
    void SetProgress(float progress);
};

} // namespace Korvalen::Brisklane
