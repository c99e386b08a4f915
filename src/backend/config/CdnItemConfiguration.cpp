/*
 * Maps the short keys of a downloadable item entry to its type, address and expected hash.
 */
#include "backend/config/CdnItemConfiguration.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Enterprise {

JSON_KEYS(CdnItemConfiguration) {
    keys.Add("t", &CdnItemConfiguration::Type);
    keys.Add("u", &CdnItemConfiguration::Url);
    keys.Add("sha", &CdnItemConfiguration::Sha);
}

} // namespace Korvalen::Enterprise
