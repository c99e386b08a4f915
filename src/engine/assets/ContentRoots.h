#pragma once

#include <filesystem>
#include <vector>

namespace Korvalen::Engine {

/// The folders that this build reads its content from: the generated one, then content/.
std::vector<std::filesystem::path> BuiltInContentRoots();

} // namespace Korvalen::Engine
