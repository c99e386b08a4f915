#pragma once

#include "data/collection/UpgradeTable.h"
#include "data/common/CurrencyType.h"

#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// The prices of one power-up's levels.
struct CharacterUpgradeTrack {
    /// The most levels that a power has, its free ones too: as many as its row on the character's screen shows.
    static constexpr int MostLevels = 10;

    CurrencyType Currency{};
    /// Entry i raises the power-up from level i to i + 1.
    std::vector<int> UpgradePrices;

    /// The level that a character starts at: its free levels.
    int PresetLevel() const;
};

using CharacterUpgradeData = UpgradeTable<CharacterUpgradeTrack>::Row;

/// The power-up prices of every character.
struct CharacterUpgradeConfig : UpgradeTable<CharacterUpgradeTrack> {
    /// Passed as a level, adds one at the end of the track.
    static constexpr int AppendLevel = -1;

    bool ContainsCurrency(const std::string& id, CurrencyType currency) const;
    /// Empty when the character has no such track.
    std::vector<int> GetUpgradeTrackPricesById(const std::string& id, CurrencyType currency) const;
    /// 0 past the last level.
    int GetUpgradeTrackLevelPriceById(const std::string& id, CurrencyType currency, int level) const;
    void SetUpgradeTrackPricesById(const std::string& id, CurrencyType currency, std::vector<int> upgradePrices);
    void SetUpgradeTrackLevelPriceById(const std::string& id, CurrencyType currency, int price, int level);
};

} // namespace Korvalen::Brisklane
