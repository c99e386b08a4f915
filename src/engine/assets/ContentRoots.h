#pragma once

#include <filesystem>
#include <vector>

namespace Korvalen::Engine {

/// The folders that this build reads its content from: the generated one, then content/.
std::vector<std::filesystem::path> BuiltInContentRoots();

/// A content folder that holds a file of this name serves the development build alone, as the developer menu's do:
/// another build neither reads it nor checks it, and leaves it out of what it ships.
inline constexpr const char* DevelopmentOnlyMarker = ".development-only";

/// Whether this is the development flavour, which reads every content folder.
bool IsDevelopmentBuild();
/// Whether a build of that flavour reads and ships the content folder, with everything under it.
bool IsContentFolderOf(const std::filesystem::path& folder, bool developmentBuild);

} // namespace Korvalen::Engine
