#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// A 128-bit identifier of some content, such as a bundle's version. Not for security.
struct Hash128 {
    uint64_t First = 0;
    uint64_t Second = 0;

    static Hash128 Compute(std::string_view text);
    /// Reads the first 32 hexadecimal digits, as far as they go.
    static Hash128 Parse(std::string_view hex);

    /// The 16 bytes in hexadecimal, each word's lowest first.
    std::string ToString() const;
    auto operator<=>(const Hash128&) const = default;
};

} // namespace Korvalen::Engine
