#pragma once

#include <cstdint>
#include <string_view>

namespace Korvalen::Engine {

/// A hash of a text that is the same on every launch and every machine, so it may seed and be stored. It runs over the
/// text's UTF-16 units, up to the first zero.
int32_t StableHash(std::string_view text);

} // namespace Korvalen::Engine
