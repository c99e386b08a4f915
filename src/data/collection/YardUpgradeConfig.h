#pragma once

#include "data/collection/UpgradeTable.h"
#include "data/common/CurrencyType.h"

#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// The most steps in which a yard element is built, whatever its track holds: a saved level past it is damage.
inline constexpr int MaxYardElementLevel = 5;

/// One level of a yard element.
struct YardUpgradeTrackConfig {
    int UpgradeCost = 0;
    /// What the level adds to the score multiplier.
    int Multiplier = 0;
    /// A video may pay for it.
    bool VideoEnabled = false;
    int VideoPriority = 0;
};

/// The levels of one yard element, and the currency that pays for them.
struct YardUpgradeTrack {
    CurrencyType Currency{};
    std::vector<YardUpgradeTrackConfig> UpgradeConfig;
};

using YardUpgradeData = UpgradeTable<YardUpgradeTrack>::Row;

/// The building prices of every yard, one track per element.
struct YardUpgradeConfig : UpgradeTable<YardUpgradeTrack> {
    int UpgradeTrackCountById(const std::string& id) const { return static_cast<int>(GetUpgradeTracksById(id).size()); }
    /// Sets the track's currency and adds a level at its end.
    void SetUpgradeTrackConfigById(const std::string& id, int trackId, CurrencyType currency,
                                   const YardUpgradeTrackConfig& config);
};

} // namespace Korvalen::Brisklane
