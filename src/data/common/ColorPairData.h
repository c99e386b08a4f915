#pragma once

#include "engine/core/math/Math.h"

#include <optional>

namespace Korvalen::Brisklane {

/// A text's colour and its outline's; one that is missing leaves the screen's own.
struct ColorPairData {
    std::optional<Color> Foreground;
    std::optional<Color> Background;
};

} // namespace Korvalen::Brisklane
