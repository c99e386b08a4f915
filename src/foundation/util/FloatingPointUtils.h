#pragma once

#include "foundation/Enterprise.h"

#include <cmath>

namespace Korvalen::Enterprise::FloatingPointUtils {

/// Whether the difference is strictly less than `epsilon`.
inline bool AreAlmostEqual(float a, float b, float epsilon = 0.0001f) {
    return std::abs(a - b) < epsilon;
}

inline bool AreAlmostEqual(double a, double b, double epsilon = 0.0001) {
    return std::abs(a - b) < epsilon;
}

} // namespace Korvalen::Enterprise::FloatingPointUtils
