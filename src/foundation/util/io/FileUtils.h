#pragma once

#include "foundation/Enterprise.h"

#include <filesystem>

namespace Korvalen::Enterprise::FileUtils {

/// False when the folder is missing or may not be listed.
bool DirectoryExistsFast(const std::filesystem::path& path);

/// False for folders and on any error.
bool FileExistsFast(const std::filesystem::path& path);

} // namespace Korvalen::Enterprise::FileUtils
