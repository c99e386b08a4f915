#pragma once

#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise::AppPlugin {

/// What the game asks of an installed app, as the platform lists them: its id, whatever else the platform tells of it.
struct InstalledApp {
    Json::Text Id;
    JSON_RECORD(InstalledApp);
};

} // namespace Korvalen::Enterprise::AppPlugin
