/*
 * Hashes text as UTF-16 units, taken alternately into two lanes that are joined at the end.
 */
#include "engine/core/Hash.h"

#include "engine/core/Unicode.h"

namespace Korvalen::Engine {

int32_t StableHash(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    uint32_t lanes[] = {5381, 5381};
    // Whatever follows an embedded zero leaves the hash unchanged.
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        uint32_t& lane = lanes[i % 2];
        lane = (lane * 33) ^ units[i];
    }
    return static_cast<int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

} // namespace Korvalen::Engine
