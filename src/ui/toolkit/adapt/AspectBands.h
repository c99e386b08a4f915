#pragma once

#include "engine/core/math/Math.h"

#include <array>

namespace Korvalen::Brisklane {

/// Blends the two values whose aspects, in ascending order, enclose `aspect`. Beyond them the outermost values hold.
template <class T, size_t Count>
T BlendByAspect(const std::array<float, Count>& aspects, const std::array<T, Count>& values, float aspect) {
    size_t upper = 1;
    while (upper < Count - 1 && aspect > aspects[upper]) ++upper;
    return Math::Lerp(values[upper - 1], values[upper], Math::InverseLerp(aspects[upper - 1], aspects[upper], aspect));
}

} // namespace Korvalen::Brisklane
