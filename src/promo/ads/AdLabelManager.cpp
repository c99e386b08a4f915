/*
 * Rebuilds the list of ad placements and the set of labelled ones at registration and on each
 * configuration change.
 */
#include "promo/ads/AdLabelManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "foundation/util/StringUtils.h"

namespace Korvalen::Enterprise {

AdLabelManager::AdLabelManager(BackendConfigurationManager& configurationManager) {
    configurationManager.RegisterAndTriggerConfigurationChanged(this, &AdLabelManager::UpdateGridData);
}

void AdLabelManager::UpdateGridData(const CommonBackendConfiguration& configuration) {
    // Cleared before the check below, so a configuration without the extension leaves both empty.
    AdPlacementIds.clear();
    WithAdLabelIds.clear();
    if (!configuration.Ext) return;
    for (const auto& placement : Json::OrEmpty(configuration.Ext->AdLabelPlacementConfiguration)) {
        // An entry without an id is skipped, as the id is dereferenced below.
        if (!StringUtils::HasText(placement.Id)) continue;
        if (placement.Type == "with-ad-label" || placement.Type == "on") WithAdLabelIds.insert(*placement.Id);
        AdPlacementIds.push_back(*placement.Id);
    }
}

} // namespace Korvalen::Enterprise
