#pragma once

#include <string>

namespace Korvalen::Brisklane {

/// Turns facts about the game into the words that analytics use.
class AnalyticsHelper {
public:
    static std::string GetAnalyticsYardId(const std::string& yardId) {
        return yardId == "yard_lumi2" ? "yard_nell" : yardId;
    }
};

} // namespace Korvalen::Brisklane
