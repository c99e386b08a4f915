#pragma once

#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise {

/// Where one item configuration can be downloaded.
struct CdnItemConfiguration {
    Json::Text Type;
    Json::Text Url;
    Json::Text Sha; ///< The file's SHA-256 in hexadecimal; without one, any file is accepted.
    JSON_RECORD(CdnItemConfiguration);
};

} // namespace Korvalen::Enterprise
