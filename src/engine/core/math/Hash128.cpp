/*
 * Computes 128-bit FNV-1a hashes and converts them to and from hexadecimal text. Parse and
 * ToString share one byte order, so a full text of 32 digits survives the round trip.
 */
#include "engine/core/math/Hash128.h"

#include <fmt/format.h>

#include <charconv>

namespace Korvalen::Engine {

Hash128 Hash128::Compute(std::string_view text) {
    // FNV-1a.
    using Wide = unsigned __int128;
    constexpr Wide Prime = Wide{1} << 88 | 0x13B;
    Wide hash = Wide{0x6C62272E07BB0142} << 64 | 0x62B821756295C58D;
    for (const unsigned char byte : text) hash = (hash ^ byte) * Prime;
    return {static_cast<uint64_t>(hash >> 64), static_cast<uint64_t>(hash)};
}

Hash128 Hash128::Parse(std::string_view hex) {
    Hash128 hash;
    // Reads whole pairs only: a bad pair ends the loop and leaves the remaining bytes zero. "0a0b"
    // puts 0x0a in the lowest byte of First and 0x0b above it.
    for (size_t index = 0; index < 16 && index * 2 + 2 <= hex.size(); ++index) {
        const char* digits = hex.data() + index * 2;
        uint64_t byte = 0;
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) break;
        (index < 8 ? hash.First : hash.Second) |= byte << index % 8 * 8;
    }
    return hash;
}

std::string Hash128::ToString() const {
    std::string text;
    for (int index = 0; index < 16; ++index)
        text += fmt::format("{:02x}", (index < 8 ? First : Second) >> index % 8 * 8 & 0xFF);
    return text;
}

} // namespace Korvalen::Engine
