#pragma once

#include "data/collection/Customization.h"
#include "foundation/json/JsonRecord.h"
#include "player/record/BrskUser.h"

#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

/// A group of customizations as older versions stored it, its levels as numbers or as texts.
struct OlderCustomizationGroup {
    std::vector<std::string> Unlocked;
    std::vector<std::string> NewlyUnlocked;
    std::vector<std::vector<int>> UpgradeLevels;

    JSON_RECORD(OlderCustomizationGroup);
};

/// What the record's migration asks of the customizations, which stand above the player: their manager offers itself
/// under this class too, so that the migration reaches it without its header.
class RecordCustomizations {
public:
    /// Characters, yards and transports, in that order.
    using Groups = std::vector<std::shared_ptr<CustomizationGroup>>;

    virtual Groups CreateCustomizationGroupsFromPersistenceManager() = 0;
    /// From the form that older versions stored, under `key`; what it lacks gets its defaults. Each group is read
    /// field by field: a field that cannot be read costs itself alone, told of as a set-back, and an id of the things
    /// unlocked that is no text costs that id alone.
    virtual Groups LoadCustomizationGroups(std::string_view text, std::string_view key) = 0;
    /// Makes them the current groups and writes them into the player's record, without saving it.
    virtual void SetCustomizationGroups(const Groups& groups) = 0;
    virtual CustomizationGroupDataMap CreateCustomizationGroupsForPersistenceManager() const = 0;

protected:
    ~RecordCustomizations() = default;
};

} // namespace Korvalen::Brisklane
