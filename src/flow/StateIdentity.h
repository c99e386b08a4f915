#pragma once

#include "engine/core/Dep.h"

namespace Korvalen::Brisklane {

/// Whether `state` is the state or dialog in `slot`, for code that does not include the slot's class. A machine fills
/// each of its slots with a state of exactly the slot's class, so the slot points where the whole object starts, and
/// so does the state once cast to `void`.
template <class Base, class State>
bool IsState(const Base* state, const Dep<State>& slot) {
    return state && slot && dynamic_cast<const void*>(state) == static_cast<const void*>(slot.Get());
}

} // namespace Korvalen::Brisklane
