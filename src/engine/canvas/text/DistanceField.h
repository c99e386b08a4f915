#pragma once

#include "engine/core/math/Math.h"

#include <span>
#include <vector>

namespace Korvalen::Engine {

struct OutlineEdge {
    Vector2 From{0};
    Vector2 To{0};
};

/// For the centre of each pixel (row by row, y up), how far it lies outside the shape that the closed edges bound;
/// negative inside, and no further than `reach` either way.
std::vector<float> SignedDistances(std::span<const OutlineEdge> edges, Vector2Int size, float reach);

} // namespace Korvalen::Engine
