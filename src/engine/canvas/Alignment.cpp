/*
 * Describes the alignments by name for content and reads insets from a node, spreading one, two or
 * four numbers over the sides and refusing other counts.
 */
#include "engine/canvas/Alignment.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Engine {

DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

void ReadValue(Insets& value, const Node& node, LoadContext& context) {
    const std::optional<Insets> insets = Insets::FromNumbers(Read<std::vector<float>>(node, context));
    if (!insets) node.Fail("expected one number, [x, y] or [left, top, right, bottom]");
    value = *insets;
}

std::optional<Insets> Insets::FromNumbers(std::span<const float> numbers) {
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) return std::nullopt;
    // The remainders repeat short forms: [8, 4] gives 8, 4, 8, 4.
    return Insets{numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

} // namespace Korvalen::Engine
