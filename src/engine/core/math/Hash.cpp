#include "engine/core/math/Hash.h"

#include "engine/core/text/Unicode.h"

#include <algorithm>

namespace Korvalen::Engine {

namespace {

/// Over UTF-16 code units, up to the first zero.
template <class Units>
int32_t HashUnits(const Units& units) {
    uint32_t lanes[] = {5381, 5381};
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        uint32_t& lane = lanes[i % 2];
        lane = (lane * 33) ^ static_cast<uint16_t>(units[i]);
    }
    return static_cast<int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

} // namespace

int32_t StableHash(std::string_view text) {
    // ASCII is its own UTF-16, and names hashed every frame are ASCII: they need no converted copy.
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return HashUnits(text);
    return HashUnits(ToUtf16(text));
}

} // namespace Korvalen::Engine
