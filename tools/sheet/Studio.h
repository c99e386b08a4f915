#pragma once

#include "sheet/Options.h"

namespace Korvalen::Sheet {

struct Cell {
    Engine::Bitmap Picture;
    std::string Label;
};

/// The pictures of one asset or template; none for something that cannot be seen.
std::vector<Cell> Photograph(const std::string& path, const Options& options);
Engine::Bitmap Arrange(const std::vector<Cell>& cells, const Options& options);

} // namespace Korvalen::Sheet
