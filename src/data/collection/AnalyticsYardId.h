#pragma once

#include <string>

namespace Korvalen::Brisklane {

/// The id that analytics reports for a yard: "yard_lumi2" goes out as "yard_nell", every other id as it is. It lives
/// here so that the currencies, which report yards too, need nothing of analytics.
inline std::string AnalyticsYardIdOf(const std::string& yardId) {
    return yardId == "yard_lumi2" ? "yard_nell" : yardId;
}

} // namespace Korvalen::Brisklane
