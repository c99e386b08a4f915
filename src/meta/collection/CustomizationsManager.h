#pragma once

#include "foundation/json/JSONNode.h"
#include "player/record/BrskUser.h"

#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

struct CustomizationGroup;

/// Which characters, yards and transports the player owns, has selected and has upgraded.
class CustomizationsManager {
public:
    /// Characters, yards and transports, in that order.
    using Groups = std::vector<std::shared_ptr<CustomizationGroup>>;

    Groups CreateCustomizationGroupsFromPersistenceManager();
    /// From the form that older versions stored; what it lacks gets its defaults.
    Groups LoadCustomizationGroups(const JSONNode& json);
    /// Makes them the current groups and writes them into the player's record, without saving it.
    void SetCustomizationGroups(const Groups& groups);
    CustomizationGroupDataMap CreateCustomizationGroupsForPersistenceManager() const;
};

} // namespace Korvalen::Brisklane
