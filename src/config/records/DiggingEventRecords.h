#pragma once

#include "config/records/BaseLiveOpsEvent.h"
#include "foundation/json/JsonRecord.h"

namespace Korvalen::Brisklane::Config {

/// A scheduled digging event.
struct LiveOpsDiggingEventBackendConfig : BaseLiveOpsEvent {
    Json::Text Id;
    std::optional<int> DurationInDays;

    JSON_RECORD(LiveOpsDiggingEventBackendConfig);
};

/// One digging level.
struct DiggingEventLevelConfiguration {
    int Width = 0;
    int Height = 0;
    Json::List<std::vector<std::string>> Data; // cell texts, row by row

    JSON_RECORD(DiggingEventLevelConfiguration);
};

/// The digging levels in play order; read from the game's content, not the document.
struct DiggingEventConfiguration {
    Json::List<DiggingEventLevelConfiguration> Levels;

    JSON_RECORD(DiggingEventConfiguration);
};

/// A header picture for one language; no feature reads it.
struct DiggingEventLocalizedHeaderUrl {
    Json::Text Key;
    Json::Text Url;

    JSON_RECORD(DiggingEventLocalizedHeaderUrl);
};

} // namespace Korvalen::Brisklane::Config
