#pragma once

#include "engine/core/time/DateTime.h"

namespace Korvalen::Brisklane {

/// The dynamite that opens a cracking vault at once, which falls with the time that is left.
struct VaultOpenPriceCalculator {
    static int GetPrice(int fullPrice, TimeSpan countdown, TimeSpan crackTime);
};

} // namespace Korvalen::Brisklane
