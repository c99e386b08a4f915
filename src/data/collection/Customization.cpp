/*
 * Describes the identity shared by characters, yards and transports, checks whole catalogues, and
 * looks items up in a player's group. The lookups hand out pointers to identities held elsewhere,
 * so the group owns none of them.
 */
#include "data/collection/Customization.h"

#include "engine/assets/Describe.h"

#include <algorithm>
#include <set>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(CustomizationType, Character, Yard, Transport);

DESCRIBE(Customization) {
    FIELD(Id);
    FIELD(IsDefault);
    FIELD(IsLocked);
    FIELD(CustomizationIndex);
}

DESCRIBE(BaseData, Engine::Asset) {
    FIELD(Customization);
}

void CheckCatalogue(const std::vector<const Customization*>& customizations) {
    std::set<std::string> ids;
    for (const Customization* item : customizations) {
        // The set holds one id per item passed, so its size is the index due next. Indices 0, 1, 3
        // fail at the third item, which has 3 instead of 2.
        if (item->CustomizationIndex != std::ssize(ids)) {
            throw Engine::Error("\"{}\" has the index {} instead of {}", item->Id, item->CustomizationIndex,
                                ids.size());
        }
        if (!ids.insert(item->Id).second) throw Engine::Error("\"{}\" is listed twice", item->Id);
    }
    // An empty catalogue fails here too, with a count of 0.
    if (std::ranges::count_if(customizations, &Customization::IsDefault) != 1) {
        throw Engine::Error("A catalogue needs exactly one default");
    }
}

const Customization* CustomizationGroup::operator[](std::string_view id) const {
    return FindAsset(Customizations, id, &Customization::Id);
}

int CustomizationGroup::FindIndex(std::string_view id) const {
    const auto found = std::ranges::find(Customizations, id, &Customization::Id);
    return found == Customizations.end() ? -1 : static_cast<int>(found - Customizations.begin());
}

const Customization* CustomizationGroup::GetDefault() const {
    if (const Customization* found = FindAsset(Customizations, true, &Customization::IsDefault)) return found;
    throw Engine::Error(
        "No default customization found on the given customization list. There must be always one default.");
}

void CustomizationGroup::ResetUnlockedCustomizations() {
    // Comes first because GetDefault may throw, which then leaves the group as it was. StateData
    // ends up empty rather than zeroed, so it must be refilled before it is indexed.
    Selected = GetDefault();
    Unlocked.clear();
    NewlyUnlocked.clear();
    StateData.clear();
    UnappliedIds.clear();
}

} // namespace Korvalen::Brisklane
