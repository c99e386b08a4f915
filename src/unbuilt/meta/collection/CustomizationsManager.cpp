/*
 * Works with empty customization groups, whether they are read from JSON or from persistence.
 */
#include "meta/collection/CustomizationsManager.h"

namespace Korvalen::Brisklane {

// The trailing return type lets Groups be written without the class name in front.
auto CustomizationsManager::CreateCustomizationGroupsFromPersistenceManager() -> Groups {
    return {};
}

auto CustomizationsManager::LoadCustomizationGroups(const JSONNode&) -> Groups {
    return {};
}

// The groups are not kept, so the map made for persistence is empty whatever was set.
void CustomizationsManager::SetCustomizationGroups(const Groups&) {}

CustomizationGroupDataMap CustomizationsManager::CreateCustomizationGroupsForPersistenceManager() const {
    return {};
}

} // namespace Korvalen::Brisklane
