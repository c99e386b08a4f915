/*
 * Names the folders that content is read from, and leaves out those holding the marker file unless
 * the build is a development one.
 */
#include "engine/assets/ContentRoots.h"

namespace Korvalen::Engine {

std::vector<std::filesystem::path> BuiltInContentRoots() {
    return {BRISKLANE_GENERATED_DIR, BRISKLANE_CONTENT_DIR};
}

bool IsContentFolderOf(const std::filesystem::path& folder, bool developmentBuild) {
    return developmentBuild || !std::filesystem::exists(folder / DevelopmentOnlyMarker);
}

bool IsDevelopmentBuild() {
    return BRISKLANE_DEVELOPMENT;
}

} // namespace Korvalen::Engine
