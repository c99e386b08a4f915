/*
 * Passes milestone events to the native analytics plugin, choosing the event token from the
 * finished yard or attaching a small JSON map.
 */
#include "services/analytics/AppsflyerPlugin.h"

#include "foundation/json/JSONNode.h"
#include "platform/native/plugins/AnalyticsPlugins.h"

namespace Korvalen::Brisklane {

void AppsflyerPlugin::ReportAppsflyerEvent(const std::string& eventToken, const std::optional<std::string>& jsonMap) {
    ExternalAnalyticsPlugin::ReportEvent(eventToken, jsonMap);
}

// A yard outside the table reports nothing. Two yards share "bodo2_world", so finishing either one
// sends that token. The yard ids in the table must stay unique, since the loop does not stop at a
// match.
void AppsflyerPlugin::ReportIfAFYardUnlocked(bool isNewestYardDone, const std::string& upgradedYardId) {
    static constexpr std::pair<std::string_view, const char*> WorldAfterYard[] = {
        {"yard_orrin", "lumi_world"}, {"yard_bodo", "pip_world"},    {"yard_ferro", "orrin2_world"},
        {"yard_nell", "bodo2_world"}, {"yard_lumi2", "bodo2_world"},
    };
    if (!isNewestYardDone) return;
    for (const auto& [yardId, eventToken] : WorldAfterYard) {
        if (yardId == upgradedYardId) ReportAppsflyerEvent(eventToken);
    }
}

void AppsflyerPlugin::ReportDiamondVaultPurchase() {
    JSONClass purchase;
    purchase["af_quantity"] = 1;
    ReportAppsflyerEvent("diamond_vault", purchase.ToString());
}

} // namespace Korvalen::Brisklane
