/*
 * Describes the character price tables for the asset system and implements the lookups and edits
 * on them. Each accessor fetches the character's tracks from the table, which throws for an
 * unknown id, and then searches them by currency. The table is separate from the authored rows, so
 * those rows count once Init has copied them in. A missing track reads as no prices, while setting
 * its price list creates it.
 */
#include "data/collection/CharacterUpgradeConfig.h"

#include "engine/assets/Describe.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE(CharacterUpgradeTrack) {
    FIELD(Currency);
    FIELD(UpgradePrices);
}

namespace {

// The constness of the tracks carries over to the result, so this serves reads and edits alike.
// The pointer leads into the vector, and adding a track may invalidate it.
auto* FindTrack(auto& tracks, CurrencyType currency) {
    const auto track = std::ranges::find(tracks, currency, &CharacterUpgradeTrack::Currency);
    return track == tracks.end() ? nullptr : &*track;
}

} // namespace

DESCRIBE(CharacterUpgradeData) {
    type.Field("Id", &CharacterUpgradeData::Id);
    type.Field("UpgradeTracks", &CharacterUpgradeData::UpgradeTracks);
}

DESCRIBE(CharacterUpgradeConfig) {
    type.Field("UpgradeData", &CharacterUpgradeConfig::UpgradeData);
}

// Counts the zero prices before the first paid one: {0, 0, 50, 0} gives 2, as the later zero does
// not count. With no paid level, the result is the length of the list.
int CharacterUpgradeTrack::PresetLevel() const {
    const auto firstPaid = std::ranges::find_if(UpgradePrices, [](int price) { return price != 0; });
    return static_cast<int>(firstPaid - UpgradePrices.begin());
}

bool CharacterUpgradeConfig::ContainsCurrency(const std::string& id, CurrencyType currency) const {
    return FindTrack(GetUpgradeTracksById(id), currency) != nullptr;
}

std::vector<int> CharacterUpgradeConfig::GetUpgradeTrackPricesById(const std::string& id, CurrencyType currency) const {
    const CharacterUpgradeTrack* track = FindTrack(GetUpgradeTracksById(id), currency);
    return track ? track->UpgradePrices : std::vector<int>();
}

int CharacterUpgradeConfig::GetUpgradeTrackLevelPriceById(const std::string& id, CurrencyType currency,
                                                          int level) const {
    const std::vector<int> prices = GetUpgradeTrackPricesById(id, currency);
    // The comparison is signed, so a negative level, AppendLevel included, gets as far as at() and
    // throws there.
    return level < std::ssize(prices) ? prices.at(level) : 0;
}

void CharacterUpgradeConfig::SetUpgradeTrackPricesById(const std::string& id, CurrencyType currency,
                                                       std::vector<int> upgradePrices) {
    Tracks& tracks = GetUpgradeTracksById(id);
    if (CharacterUpgradeTrack* track = FindTrack(tracks, currency)) {
        track->UpgradePrices = std::move(upgradePrices);
    } else {
        tracks.push_back({currency, std::move(upgradePrices)});
    }
}

void CharacterUpgradeConfig::SetUpgradeTrackLevelPriceById(const std::string& id, CurrencyType currency, int price,
                                                           int level) {
    CharacterUpgradeTrack* track = FindTrack(GetUpgradeTracksById(id), currency);
    // Must come before the range check, which would refuse -1. Without a track for the currency
    // nothing is appended, whereas a numbered level throws.
    if (level == AppendLevel) {
        if (track) track->UpgradePrices.push_back(price);
        return;
    }
    if (!track || level < 0 || level >= std::ssize(track->UpgradePrices)) {
        throw Engine::Error(
            "The selected upgrade track level is out of scope. ({}). Configurations may not be serialized correctly.",
            level);
    }
    track->UpgradePrices[level] = price;
}

} // namespace Korvalen::Brisklane
