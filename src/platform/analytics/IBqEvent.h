#pragma once

#include "foundation/Enterprise.h"

#include <utility>

namespace Korvalen::Enterprise {

/// Base of the typed analytics events: an aggregate with one field per value and a `Post()` that puts each into its
/// slot of the envelope.
template <class TEvent>
struct IBqEvent {
    /// Takes the values in field order.
    template <class... Values>
    static TEvent Create(Values&&... values) {
        return TEvent(IBqEvent(), std::forward<Values>(values)...);
    }
};

} // namespace Korvalen::Enterprise
