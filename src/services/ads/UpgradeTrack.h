#pragma once

#include "data/common/CurrencyType.h"

namespace Korvalen::Brisklane {

/// The next step of a character's power or a yard's element, as a candidate for a video upgrade.
struct UpgradeTrack {
    int TrackIndex = 0;
    Brisklane::CurrencyType CurrencyType{};
    int UpgradeCost = 0;
    int CurrentElementIndex = 0;
    /// Among a yard's tracks, the lowest is offered first.
    int Priority = 0;
};

} // namespace Korvalen::Brisklane
