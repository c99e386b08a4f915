#include "engine/core/Hash.h"

namespace Korvalen::Engine {

int32_t StableHash(std::string_view text) {
    uint32_t hash = 0;
    for (unsigned char unit : text) hash = hash * 31 + unit;
    return static_cast<int32_t>(hash);
}

} // namespace Korvalen::Engine
