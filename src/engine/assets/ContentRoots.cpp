#include "engine/assets/ContentRoots.h"

namespace Korvalen::Engine {

std::vector<std::filesystem::path> BuiltInContentRoots() {
    return {BRISKLANE_GENERATED_DIR, BRISKLANE_CONTENT_DIR};
}

} // namespace Korvalen::Engine
