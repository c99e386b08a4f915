/*
 * Writes the bytes unformatted and flushes at once, ignoring what either call returns.
 */
#include "engine/core/Console.h"

#include <cstdio>

namespace Korvalen::Engine {

void WriteToStandardError(std::string_view text) noexcept {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace Korvalen::Engine
