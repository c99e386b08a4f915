#pragma once

#include "foundation/json/JSONNode.h"

#include <cstdint>
#include <string>

namespace Korvalen::Brisklane {

/// One downloaded item configuration, such as a loot table.
struct ItemConfig {
    std::string Type;
    std::string Url;
    std::string Hash; ///< The SHA-256 of the downloaded text.
    Enterprise::JSONNode Data;
    int64_t DownloadTimeMs = 0; ///< 0 when it came from the cache.
};

/// The download of an item configuration that has failed and may be tried again.
struct ItemConfigRequest {
    std::string Type;
    std::string Hash;
    int NumberOfFails = 0;
    bool Processing = false;
};

} // namespace Korvalen::Brisklane
