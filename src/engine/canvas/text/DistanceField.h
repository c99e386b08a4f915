#pragma once

#include <span>
#include <vector>

namespace Korvalen::Engine {

/// For each pixel of an anti-aliased shape (coverage 0..1, row by row), how far it lies outside the shape's edge, in
/// pixels; negative inside.
std::vector<float> SignedDistances(std::span<const float> coverage, int width, int height);

} // namespace Korvalen::Engine
