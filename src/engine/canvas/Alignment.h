#pragma once

#include "engine/core/math/Math.h"

#include <span>

namespace Korvalen::Engine {

/// Where content sits in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that goes before the content: x from the left, y from the top.
inline Vector2 LeadingShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) * 0.5f;
}

/// The same place seen in a mirror: left and right change places.
inline Alignment Mirrored(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return static_cast<Alignment>(index - index % 3 + 2 - index % 3);
}

/// Doubles as the index of a vector's component.
enum Axis { Horizontal = 0, Vertical = 1 };

/// Distances from the four sides of a rectangle. Content gives one number, [x, y] or [left, top, right, bottom].
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    /// From one, two or four numbers; none for any other count.
    static std::optional<Insets> FromNumbers(std::span<const float> numbers);

    /// Left or top.
    float Leading(Axis axis) const { return axis == Axis::Horizontal ? Left : Top; }
    float Total(Axis axis) const { return axis == Axis::Horizontal ? Left + Right : Top + Bottom; }
    /// The rectangle with these distances taken off its sides.
    Rect Shrink(const Rect& rect) const {
        return {rect.x + Left, rect.y + Bottom, rect.width - Left - Right, rect.height - Top - Bottom};
    }
    Rect Grow(const Rect& rect) const { return Insets{-Left, -Top, -Right, -Bottom}.Shrink(rect); }
    bool operator==(const Insets&) const = default;
};

class LoadContext;
class Node;
void ReadValue(Insets& value, const Node& node, LoadContext& context);

} // namespace Korvalen::Engine
