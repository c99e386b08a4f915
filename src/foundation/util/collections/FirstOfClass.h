#pragma once

#include "engine/core/Cast.h"

#include <memory>
#include <ranges>

namespace Korvalen::Enterprise {

/// The first of `parts` (pointers, owning or not) that is a `Found`, which may be an interface, or none.
template <class Found, std::ranges::input_range Parts>
Found* FirstOfClass(Parts&& parts) {
    for (const auto& part : parts)
        if (auto* found = Engine::CastTo<Found>(std::to_address(part))) return found;
    return nullptr;
}

} // namespace Korvalen::Enterprise
