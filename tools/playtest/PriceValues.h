#pragma once

#include <string>

namespace Korvalen::Playtest {

/// What `prices.bare` reads: the labels on the screen that show a store's price without the unit that its formatter
/// gives it, with the screen, the language and the store, or "none".
std::string FindBarePrices();

} // namespace Korvalen::Playtest
