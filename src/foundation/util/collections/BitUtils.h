/*
 * Tests, sets and clears single bits by way of an unsigned mask, returning the changed word and
 * leaving the argument alone.
 */
#pragma once

#include "foundation/Enterprise.h"

#include <concepts>
#include <cstdint>

/// Flags in a 64-bit word, signed or unsigned. Positions are taken modulo 64.
namespace Korvalen::Enterprise::BitUtils {

template <class T>
concept Word = std::integral<T> && sizeof(T) == sizeof(uint64_t);

constexpr uint64_t Mask(int position) {
    // Shifting by 64 or more, or by a negative count, is undefined, so the position is wrapped
    // first: 64 gives bit 0 and -1 gives bit 63.
    return uint64_t{1} << (position & 63);
}

constexpr bool IsBitSet(Word auto value, int position) {
    return (static_cast<uint64_t>(value) & Mask(position)) != 0;
}

template <Word T>
[[nodiscard]] constexpr T SetBit(T value, int position) {
    return static_cast<T>(static_cast<uint64_t>(value) | Mask(position));
}

template <Word T>
[[nodiscard]] constexpr T UnsetBit(T value, int position) {
    return static_cast<T>(static_cast<uint64_t>(value) & ~Mask(position));
}

} // namespace Korvalen::Enterprise::BitUtils
