#pragma once

#include "data/collection/Customization.h"
#include "foundation/json/JSONNode.h"
#include "player/record/BrskUser.h"

#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

/// What the record's migration asks of the customizations, which stand above the player: their manager offers itself
/// under this class too, so that the migration reaches it without its header.
class RecordCustomizations {
public:
    /// Characters, yards and transports, in that order.
    using Groups = std::vector<std::shared_ptr<CustomizationGroup>>;

    virtual Groups CreateCustomizationGroupsFromPersistenceManager() = 0;
    /// From the form that older versions stored; what it lacks gets its defaults.
    virtual Groups LoadCustomizationGroups(const JSONNode& json) = 0;
    /// Makes them the current groups and writes them into the player's record, without saving it.
    virtual void SetCustomizationGroups(const Groups& groups) = 0;
    virtual CustomizationGroupDataMap CreateCustomizationGroupsForPersistenceManager() const = 0;

protected:
    ~RecordCustomizations() = default;
};

} // namespace Korvalen::Brisklane
