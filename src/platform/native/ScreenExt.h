#pragma once

#include "foundation/Enterprise.h"

#include <optional>

/// The display's density in dots per inch; none when it is unknown. It is asked for once, unless forced.
namespace Korvalen::Enterprise::ScreenExt {

std::optional<float> GetScreenDPI(bool forceQuery = false);
/// The density at which the game is drawn.
std::optional<float> GetRenderDPI(bool forceQuery = false);

} // namespace Korvalen::Enterprise::ScreenExt
