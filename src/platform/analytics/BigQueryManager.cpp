/*
 * Connects the event builder to its sink and replaces the builder's active groups with each
 * configuration it is given, then tells the listeners.
 */
#include "platform/analytics/BigQueryManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "foundation/util/StringUtils.h"
#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Enterprise {

BigQueryManager::BigQueryManager(IBigQueryPlugin& bigQueryPlugin,
                                 BackendConfigurationManager& backendConfigurationManager)
    : _bigQueryPlugin(bigQueryPlugin) {
    BigQueryEventBuilder::SetBigQueryPlugin(&bigQueryPlugin);
    backendConfigurationManager.RegisterAndTriggerConfigurationChanged(this, &BigQueryManager::ApplyActiveGroups);
}

void BigQueryManager::ApplyActiveGroups(const CommonBackendConfiguration& gridData) {
    auto& active = BigQueryEventBuilder::ActiveGroupIds();
    // Replaced rather than merged, so that a group gone from the new configuration stops being
    // active.
    active.clear();
    for (const std::string& group : Json::OrEmpty(gridData.ActiveBqEventGroups)) {
        if (StringUtils::HasText(group)) active.insert(group);
    }
    // Raised once the set is complete, even if it equals the old one.
    OnActiveGroupsChanged.Raise();
}

} // namespace Korvalen::Enterprise
