#pragma once

#include "engine/scene/SceneObject.h"

#include <ranges>

namespace Korvalen::Brisklane {

/// Writes a number into a row of slots from the right, by `show(slot, digit)`, and hides the slots left of it.
template <class Slot, class Show>
void WriteDigitRow(const std::vector<Ref<Slot>>& slots, int value, bool leadingZeros, Show show) {
    if (value < 0 && leadingZeros) return;
    bool isShown = value >= 0;
    for (const Ref<Slot>& slot : std::views::reverse(slots)) {
        slot->Owner().SetActive(isShown);
        if (!isShown) continue;
        show(*slot, value % 10);
        value /= 10;
        isShown = leadingZeros || value > 0;
    }
}

} // namespace Korvalen::Brisklane
