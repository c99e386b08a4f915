#pragma once

#include <optional>
#include <string>

namespace Korvalen::Brisklane {

/// The milestones that the attribution service hears of.
struct AppsflyerPlugin {
    static void ReportAppsflyerEvent(const std::string& eventToken,
                                     const std::optional<std::string>& jsonMap = std::nullopt);
    /// Reports the world that finishing this yard opens, if it is one of those that count.
    static void ReportIfAFYardUnlocked(bool isNewestYardDone, const std::string& upgradedYardId);
    static void ReportDiamondVaultPurchase();
};

} // namespace Korvalen::Brisklane
