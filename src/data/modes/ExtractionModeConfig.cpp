/*
 * Describes the fields that make up the look of extraction events and finds one event's look by
 * its id.
 */
#include "data/modes/ExtractionModeConfig.h"

#include "data/common/FindAsset.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(CharacterPartConfig) {
    FIELD(CharacterPartSprite);
    FIELD(CharacterPartMesh);
}

DESCRIBE(ExtractionModeEventConfig, Engine::Asset) {
    FIELD(Id);
    FIELD(BackgroundSprite);
    FIELD(DefaultHeaderSprite);
    FIELD(CharacterPartType0);
    FIELD(CharacterPartType1);
}

DESCRIBE(ExtractionModeConfig) {
    FIELD(EventConfigs);
}

ExtractionModeEventConfig* ExtractionModeConfig::GetEventConfig(std::string_view eventId) const {
    // Matches `eventId` against each config's Id; the result points to the listed asset itself,
    // not to a copy.
    return FindAsset(EventConfigs, eventId, &ExtractionModeEventConfig::Id);
}

} // namespace Korvalen::Brisklane
