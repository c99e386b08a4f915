/*
 * Describes the yard building prices for the asset system and lets code add levels to a track.
 */
#include "data/collection/YardUpgradeConfig.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(YardUpgradeTrackConfig) {
    FIELD(UpgradeCost);
    FIELD(Multiplier);
    FIELD(VideoEnabled);
    FIELD(VideoPriority);
    type.Shorthand({"UpgradeCost", "Multiplier", "VideoEnabled", "VideoPriority"});
}

DESCRIBE(YardUpgradeTrack) {
    FIELD(Currency);
    FIELD(UpgradeConfig);
}

DESCRIBE(YardUpgradeData) {
    type.Field("Id", &YardUpgradeData::Id);
    type.Field("UpgradeTracks", &YardUpgradeData::UpgradeTracks);
}

DESCRIBE(YardUpgradeConfig) {
    type.Field("UpgradeData", &YardUpgradeConfig::UpgradeData);
}

void YardUpgradeConfig::SetUpgradeTrackConfigById(const std::string& id, int trackId, CurrencyType currency,
                                                  const YardUpgradeTrackConfig& config) {
    // The track must exist already: an unknown yard or a trackId outside its tracks throws.
    YardUpgradeTrack& track = GetUpgradeTracksById(id).at(trackId);
    // The currency belongs to the whole track, so the latest call also decides it for the levels
    // added before.
    track.Currency = currency;
    track.UpgradeConfig.push_back(config);
}

} // namespace Korvalen::Brisklane
