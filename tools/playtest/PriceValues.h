#pragma once

#include <string>

namespace Korvalen::Playtest {

/// What `prices.bare` reads: the labels on the screen that show a store's price without the unit that its formatter
/// gives it, or with it but not in the order in which their reader reads their lines, with the screen, the language and
/// the store, or "none".
std::string FindBarePrices();

} // namespace Korvalen::Playtest
