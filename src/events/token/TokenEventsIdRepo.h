#pragma once

#include <string_view>

namespace Korvalen::Brisklane {

/// The ids by which the backend and deep links name the themes of token events.
struct TokenEventsIdRepo {
    static bool Contains(std::string_view eventId);
};

} // namespace Korvalen::Brisklane
