#pragma once

#include <cstdint>
#include <string>

namespace Korvalen::Brisklane {

/// One downloaded item configuration, such as a loot table.
struct ItemConfig {
    std::string Type;
    std::string Url;
    std::string Hash; ///< The SHA-256 of the downloaded text.
    /// The document as the server sent it, for its manager to read through the door as its own records.
    std::string Text;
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
