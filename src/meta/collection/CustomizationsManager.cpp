/*
 * Keeps what the player owns, has newly received, has selected and has upgraded, in one group for
 * each type: characters, yards and transports. Groups start from the catalogues given to Init, are
 * filled from the user's record or from an older stored text, and take effect once
 * SetCustomizationGroups is called. Unlocking and level changes alter a group in memory, then
 * write all groups back to the record as one table. The selection goes a separate way, into the
 * preferences under a key for its type. Temporary unlocks sit in a set of their own, which the
 * stored table does not include.
 */
#include "meta/collection/CustomizationsManager.h"

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "data/collection/CharacterData.h"
#include "data/collection/TransportData.h"
#include "data/collection/YardData.h"
#include "data/shop/BrskIapPack.h"
#include "data/shop/IapBundlesList.h"
#include "engine/core/Enum.h"
#include "engine/core/Static.h"
#include "foundation/json/TreeForms.h"
#include "foundation/util/OutsideValues.h"
#include "player/record/BrskPersistenceManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {
namespace {

using Entries = std::vector<const Customization*>;

/// The groups' keys in the record, by type.
constexpr std::array CustomizationTypeNames{"cs", "ys", "tCS"};

/// Shared, because products are looked up without a manager.
struct Catalogue {
    // Null until Init sets it; it points at the caller's list, which has to live as long as
    // lookups are made.
    CharacterCustomizationList* CharacterList = nullptr;
};

const CharacterCustomizationList& CharacterList() {
    return Engine::Need(Engine::Static<Catalogue>().CharacterList);
}

// The type's numeric value is its place both in the key table and in `_groups`, so the enum, the
// table and GetCustomizationGroups must keep the same order. A value with no place in the table,
// here 3 or more, throws before it can index anything.
size_t PositionOf(CustomizationType type) {
    const auto position = static_cast<size_t>(type);
    if (position >= CustomizationTypeNames.size())
        throw Engine::ArgumentError("Unsupported CustomizationType: {}", Engine::EnumName(type));
    return position;
}

// A saved group is found again only by this key, so changing one would make players' stored groups
// look missing, and they would be filled as a new player's.
const char* RecordKey(const CustomizationGroup& group) {
    return CustomizationTypeNames[PositionOf(group.CustomizationType)];
}

std::string SelectionKey(const CustomizationGroup& group) {
    // Built from the enumerator's name, so renaming a type would lose sight of the choice stored
    // under the old key.
    return "CurrentlySelectedItemIDForCustomizationGroup" + Engine::EnumName(group.CustomizationType);
}

bool Contains(const Entries& entries, std::string_view id) {
    return std::ranges::find(entries, id, &Customization::Id) != entries.end();
}

bool IsOwned(const CustomizationGroup& group, const Customization& entry) {
    // `IsLocked` describes the catalogue entry, not the player: an entry that is not locked
    // belongs to everyone and need not be in `Unlocked`.
    return !entry.IsLocked || Contains(group.Unlocked, entry.Id);
}

void SortLists(CustomizationGroup& group) {
    std::ranges::sort(group.Unlocked, {}, &Customization::CustomizationIndex);
    std::ranges::sort(group.NewlyUnlocked, {}, &Customization::CustomizationIndex);
}

std::vector<std::string> IdsOf(const Entries& entries) {
    std::vector<std::string> ids;
    for (const Customization* entry : entries) ids.push_back(entry->Id);
    return ids;
}

CustomizationGroupData StoredFormOf(const CustomizationGroup& group) {
    CustomizationGroupData stored;
    stored.Unlocked = IdsOf(group.Unlocked);
    // What another build sold stays owned, so that a shorter catalogue never takes a purchase away.
    stored.Unlocked->insert(stored.Unlocked->end(), group.UnappliedIds.begin(), group.UnappliedIds.end());
    stored.NewlyUnlocked = IdsOf(group.NewlyUnlocked);
    // Writes every row, including those past the end of this build's catalogue that ReadLevels
    // kept, so they survive a load and a save.
    for (const CustomizationStateData& state : group.StateData)
        stored.UpgradeLevels->emplace_back(state.ElementLevels.begin(), state.ElementLevels.end());
    return stored;
}

CustomizationGroupData StoredFormOf(const OlderCustomizationGroup& older) {
    // Brings the older record into the current form, so that Fill can serve both.
    return {.Unlocked = older.Unlocked, .NewlyUnlocked = older.NewlyUnlocked, .UpgradeLevels = older.UpgradeLevels};
}

/// Keeps the levels of entries that this build does not have.
void ReadLevels(CustomizationGroup& group, const std::vector<std::vector<int>>& stored) {
    // With 3 entries in the catalogue and 5 stored rows there are 5 states afterwards. Rows are
    // matched by position and not by id, so reordering a catalogue would hand levels to other
    // entries.
    group.StateData.resize(std::max(group.Customizations.size(), stored.size()));
    for (size_t position = 0; position < stored.size(); ++position) {
        auto& levels = group.StateData[position].ElementLevels;
        // A row that is too long is cut, and a short one leaves the rest as it was: a stored row
        // of 2, 1 sets the first two levels and touches no others.
        std::copy_n(stored[position].begin(), std::min(stored[position].size(), levels.size()), levels.begin());
    }
}

} // namespace

void CustomizationsManager::Init(CharacterCustomizationList* characterList, YardCustomizationList* yardList,
                                 TransportCustomizationList* transportList) {
    // All three are checked before anything is assigned, so a missing list leaves the earlier
    // catalogues in place.
    if (!characterList) throw Engine::ArgumentError("CharacterList not set!");
    if (!yardList) throw Engine::ArgumentError("YardList not set!");
    if (!transportList) throw Engine::ArgumentError("TransportList not set!");

    Engine::Static<Catalogue>().CharacterList = characterList;
    _yardList = yardList;
    _transportList = transportList;
}

CustomizationsManager::Groups CustomizationsManager::GetCustomizationGroups() const {
    using enum CustomizationType;
    // Builds new groups on each call, in the order that PositionOf relies on.
    return {
        std::make_shared<CustomizationGroup>(Character, CharacterList().GetCustomizations()),
        std::make_shared<CustomizationGroup>(Yard, _yardList->GetCustomizations()),
        std::make_shared<CustomizationGroup>(Transport, _transportList->GetCustomizations()),
    };
}

CustomizationsManager::Groups CustomizationsManager::CreateCustomizationGroupsFromPersistenceManager() {
    const auto user = PersistenceManager->UserEntity();
    const auto& table = user->CustomizationGroupsData;
    Groups groups = GetCustomizationGroups();
    for (const auto& group : groups) {
        // The table, the group's key and the value under that key can each be absent, and each
        // case ends in a new player's group. The result is only returned; SetCustomizationGroups
        // makes it current.
        const auto* stored = table ? table->Find(RecordKey(*group)) : nullptr;
        if (stored && stored->has_value()) {
            Fill(*group, **stored);
        } else {
            FillWithDefaultCustomizationGroup(*group);
        }
    }
    return groups;
}

CustomizationsManager::Groups CustomizationsManager::LoadCustomizationGroups(std::string_view text,
                                                                             std::string_view key) {
    using Enterprise::SavedDataDamage::Report;
    using Stored = std::map<std::string, Json::InText::Fields<OlderCustomizationGroup>>;
    Stored stored;
    if (!text.empty()) {
        try {
            // When this throws, `stored` stays empty, so the loop below finds no group and gives
            // each one its defaults. An empty text takes the same way, but without a report.
            stored = Json::ReadKept<Stored>(text, fmt::format("The stored \"{}\"", key));
        } catch (const Engine::FormatError& refused) {
            Report(key,
                   fmt::format("the customizations are no record: each group is a new player's: {}", refused.what()));
        }
    }
    Groups groups = GetCustomizationGroups();
    for (const auto& group : groups) {
        const auto found = stored.find(RecordKey(*group));
        // A group that the text does not mention is no damage, so nothing is reported.
        if (found == stored.end()) {
            FillWithDefaultCustomizationGroup(*group);
            continue;
        }
        const Json::InText::Fields<OlderCustomizationGroup>& fields = found->second;
        if (!fields.Record) {
            Report(fmt::format("{} \"{}\"", key, found->first), "the group is no record: it is a new player's");
            FillWithDefaultCustomizationGroup(*group);
            continue;
        }
        // What was unlocked cannot be read back from anywhere else: its loss is told, and so is that of an entry of a
        // list that was passed over (a character's id, a character's levels), each reported with its reason as it was
        // read.
        for (const auto& [field, why] : fields.Refused)
            Report(fmt::format("{} \"{}\" \"{}\"", key, found->first, field), why);
        for (const std::string& field : fields.PassedOver)
            Report(fmt::format("{} \"{}\" \"{}\"", key, found->first, field),
                   "an entry that could not be used was passed over: what it held is a new player's");
        Fill(*group, StoredFormOf(*fields.Record));
    }
    return groups;
}

void CustomizationsManager::FillWithDefaultCustomizationGroup(CustomizationGroup& group) {
    // This also writes the default into the preferences, over any choice stored there before.
    Select(group, group.GetDefault());
    // Only ever grows the list, so a group that already has more rows than the catalogue keeps
    // them.
    group.StateData.resize(std::max(group.StateData.size(), group.Customizations.size()));
    // A new player finds the first yard with one step built.
    if (group.CustomizationType == CustomizationType::Yard) group.StateData.front().ElementLevels.front() = 1;
}

void CustomizationsManager::Fill(CustomizationGroup& group, const CustomizationGroupData& stored) {
    // An older save could list an entry twice: it is owned, and new, once, so that no count reads it twice.
    const auto listedTwice = [&](std::string_view list, const std::string& id) {
        Enterprise::SavedDataDamage::Report(fmt::format("{} \"{}\"", RecordKey(group), list),
                                            fmt::format("{:?} is listed twice: it is kept once", Outside::Shown(id)));
    };
    // Expects a group whose lists are still empty, since it appends. For stored ids a, a, z, where
    // this build lacks z, `Unlocked` gets a, the second a is reported, and z goes to
    // `UnappliedIds`, from where StoredFormOf writes it back.
    for (const std::string& id : stored.Unlocked.value_or(std::vector<std::string>())) {
        if (const Customization* entry = group[id]) {
            if (std::ranges::count(group.Unlocked, entry) > 0) {
                listedTwice("unlocked", id);
                continue;
            }
            group.Unlocked.push_back(entry);
        } else if (std::ranges::count(group.UnappliedIds, id) > 0) {
            listedTwice("unlocked", id);
        } else {
            group.UnappliedIds.push_back(id);
        }
    }
    for (const std::string& id : stored.NewlyUnlocked.value_or(std::vector<std::string>())) {
        const Customization* entry = group[id];
        // An unknown id is dropped here without loss of ownership, which the loop above has
        // already kept.
        if (!entry) continue;
        if (std::ranges::count(group.NewlyUnlocked, entry) > 0) {
            listedTwice("new", id);
            continue;
        }
        group.NewlyUnlocked.push_back(entry);
    }
    ReadLevels(group, stored.UpgradeLevels.value_or(std::vector<std::vector<int>>()));
    // Runs after `Unlocked` is filled, because that list is the fallback when no choice is stored,
    // and before the sort, so that fallback is the entry the record lists last.
    group.Selected = GetSelectedItemForCustomizationGroup(group);
    SortLists(group);
}

const Customization*
CustomizationsManager::GetSelectedItemForCustomizationGroup(const CustomizationGroup& group) const {
    const std::string id = Preferences->GetString(SelectionKey(group));
    // With no stored choice, the last unlocked entry is taken. A stored id that the catalogue no
    // longer has leads to the default below.
    if (id.empty() && !group.Unlocked.empty()) return group.Unlocked.back();
    const Customization* selected = group[id];
    return selected ? selected : group.GetDefault();
}

// The entry must not be null, as its id is written. The preferences are saved at once, so a choice
// does not wait for the record to be saved.
void CustomizationsManager::Select(CustomizationGroup& group, const Customization* customization) {
    group.Selected = customization;
    Preferences->Set(SelectionKey(group), customization->Id);
    Preferences->Save();
}

void CustomizationsManager::SetCustomizationGroups(const Groups& groups) {
    // Item finds groups by position, so a shorter or longer list would not fit the types.
    if (groups.size() != CustomizationTypeNames.size())
        throw Engine::ArgumentError("Can't set customization groups because they are not the same lenght.");
    // Copies the pointers, not the groups: the caller's groups and the manager's are the same
    // objects from here on.
    _groups = groups;
    // Updates the user's record in memory; unlike SaveCustomizationFieldsToPersistenceManager, it
    // does not ask for a save to disk.
    PersistenceManager->UserEntity()->CustomizationGroupsData = CreateCustomizationGroupsForPersistenceManager();
}

CustomizationGroupDataMap CustomizationsManager::CreateCustomizationGroupsForPersistenceManager() const {
    CustomizationGroupDataMap table;
    for (const auto& group : _groups) table[RecordKey(*group)] = StoredFormOf(*group);
    return table;
}

void CustomizationsManager::SaveCustomizationFieldsToPersistenceManager() {
    // Before the groups are loaded there is nothing to write but an empty table over the player's collection.
    if (_groups.empty()) return;
    PersistenceManager->UserEntity()->CustomizationGroupsData = CreateCustomizationGroupsForPersistenceManager();
    PersistenceManager->Save(PersistenceType::Disk);
}

void CustomizationsManager::ResetUnlockedCustomizations() {
    _temporarilyUnlockedCustomizationKeys.clear();
    // Works on the groups in place. The defaults reach the preferences through Select, but the
    // user's record is not rewritten here.
    for (const auto& group : _groups) {
        group->ResetUnlockedCustomizations();
        FillWithDefaultCustomizationGroup(*group);
    }
}

CustomizationGroup& CustomizationsManager::Item(CustomizationType type) const {
    // Throws while no groups are set, so the members that ask for a group by type need
    // SetCustomizationGroups first. The group can be changed even through this const method,
    // because it is held by pointer.
    return *_groups.at(PositionOf(type));
}

const Customization* CustomizationsManager::GetByIndex(CustomizationType type, int index) const {
    return Item(type).Customizations.at(index);
}

int CustomizationsManager::GetSelectedYardSortIndex() const {
    // A negative result of the search becomes 0, so the caller gets a usable index.
    return std::max(0, FindIndex(CustomizationType::Yard, Engine::Need(GetSelected(CustomizationType::Yard)).Id));
}

bool CustomizationsManager::IsUnlocked(CustomizationType type, const Customization* customization) const {
    const Customization& entry = Engine::Need(customization);
    return IsOwned(Item(type), entry) || _temporarilyUnlockedCustomizationKeys.contains(entry.Id);
}

bool CustomizationsManager::IsCustomizationPermanentlyUnlocked(CustomizationType type, std::string_view id) const {
    // Leaves temporary unlocks out, which IsUnlocked counts, and answers false for an id that the
    // catalogue lacks.
    const Customization* entry = GetByID(type, id);
    return entry && IsOwned(Item(type), *entry);
}

bool CustomizationsManager::IsCharacterUnlocked(std::string_view id) const {
    return IsUnlocked(CustomizationType::Character, GetByID(CustomizationType::Character, id));
}

bool CustomizationsManager::IsCharacterAvailable(std::string_view id) const {
    // Asks only whether the catalogue has the character, not whether the player owns it.
    return CharacterList().TryGetById(id) != nullptr;
}

bool CustomizationsManager::HasAllBundleRewards(const IapBundleRewards& bundleRewards) const {
    const auto ownsAll = [this](CustomizationType type, const std::vector<std::string>& ids) {
        // Looks at the `Unlocked` list alone, so a temporary unlock does not count as having the
        // reward. An empty list of ids passes, and a bundle with neither skins nor worlds
        // therefore counts as complete.
        return std::ranges::all_of(ids, [&](const std::string& id) { return Contains(Item(type).Unlocked, id); });
    };
    return ownsAll(CustomizationType::Character, bundleRewards.SkinIds) &&
           ownsAll(CustomizationType::Yard, bundleRewards.WorldIds);
}

std::vector<std::string> CustomizationsManager::GetCharacterIdFromIapPackId(std::string_view id) {
    std::vector<std::string> characterIds;
    for (const CharacterData* character : CharacterList().List) {
        for (const auto* packs : {&character->IapPacks, &character->SpecialOfferPacks}) {
            for (const BrskIapPack* pack : *packs) {
                // The pack's id may be just a part of the given one, so "store.pack_a" finds the
                // pack "pack_a". A character is added once for each of its packs that matches, and
                // may thus appear more than once.
                if (pack && id.find(pack->IapId()) != id.npos) characterIds.push_back(character->Customization.Id);
            }
        }
    }
    // Finding nothing is an error, so callers that get a list back can count on at least one id.
    if (characterIds.empty())
        throw Engine::ArgumentError("The given IapPack Id ({}) is not included in the Customizations list.", id);
    return characterIds;
}

bool CustomizationsManager::UnlockCustomization(CustomizationType type, std::string_view id) {
    CustomizationGroup& group = Item(type);
    const Customization* entry = group[id];
    // Nothing is raised or saved for an unknown id or for an entry that is already owned,
    // including one that the catalogue leaves unlocked.
    if (!entry || IsOwned(group, *entry)) return false;

    group.Unlocked.push_back(entry);
    group.NewlyUnlocked.push_back(entry);
    if (!group.Selected) Select(group, entry);
    SortLists(group);
    // Raised once the lists are sorted, so listeners see the finished group. The save comes after
    // it, so the record does not have the new entry while they run, and changes that they make to
    // the groups are saved with it.
    OnUnlockCustomization.Raise(type, entry);
    SaveCustomizationFieldsToPersistenceManager();
    return true;
}

bool CustomizationsManager::SelectCustomization(CustomizationType type, std::string_view id) {
    CustomizationGroup& group = Item(type);
    const Customization* entry = group[id];
    // Ownership is not asked, so an entry that is unlocked only for a time can be selected too.
    // False means that nothing changed.
    if (!entry || entry == group.Selected) return false;

    Select(group, entry);
    return true;
}

void CustomizationsManager::LockCustomization(CustomizationType type, std::string_view id) {
    CustomizationGroup& group = Item(type);
    const Customization* entry = group[id];
    if (!entry || entry->IsLocked) return;

    std::erase(group.Unlocked, entry);
    std::erase(group.NewlyUnlocked, entry);
    if (entry == group.Selected) SelectCustomization(type, "orrin");
    OnLockCustomization.Raise(type, entry);
    SaveCustomizationFieldsToPersistenceManager();
}

bool CustomizationsManager::UnlockCustomizationTemporarily(CustomizationType type, const std::string& id) {
    // True only when the id was newly added; a second call for the same id gives false. The set
    // holds bare ids without their type, so it relies on ids that differ between the types.
    return GetByID(type, id) && _temporarilyUnlockedCustomizationKeys.insert(id).second;
}

bool CustomizationsManager::LockCustomizationTemporarily(const std::string& id) {
    return _temporarilyUnlockedCustomizationKeys.erase(id) > 0;
}

void CustomizationsManager::UnlockAllCustomizations() {
    for (const auto& group : _groups) {
        for (const Customization* entry : group->Customizations) {
            // The yard with this id is in the catalogue but is nothing to own, so it is passed
            // over.
            const bool isPlaceholder =
                group->CustomizationType == CustomizationType::Yard && entry->Id == "coming_soon";
            // Each entry that is not yet owned raises its own event and is saved on its own.
            if (!isPlaceholder) UnlockCustomization(group->CustomizationType, entry->Id);
        }
    }
}

bool CustomizationsManager::IsNewlyUnlocked(CustomizationType type, const Customization* customization) const {
    return std::ranges::count(Item(type).NewlyUnlocked, customization) > 0;
}

int CustomizationsManager::GetNewlyUnlockedCount(CustomizationType type) const {
    return static_cast<int>(Item(type).NewlyUnlocked.size());
}

void CustomizationsManager::RemoveNewlyUnlockedCustomization(CustomizationType type, std::string_view id) {
    // Changes only the list in memory; the record follows with the next save of the groups.
    std::erase(Item(type).NewlyUnlocked, GetByID(type, id));
}

bool CustomizationsManager::IsCharacterDiscovered(const std::string& id) const {
    // Only characters listed for the badge can be undiscovered. For those, the key's mere presence
    // counts, whatever value is stored under it.
    if (std::ranges::count(CharacterIdsNeedNewBadge, id) == 0) return true;
    // Home asks every frame, so the key is built in storage that stays.
    static std::string key;
    key.assign(id).append(GetDiscoveredKey(""));
    return UserPrefs::HasKey(key);
}

bool CustomizationsManager::ShouldShowNewCharacterBadge(const Customization* customization) const {
    // Either reason is enough: a listed character not yet discovered, or one still in the newly
    // unlocked list.
    return !IsCharacterDiscovered(Engine::Need(customization).Id) ||
           IsNewlyUnlocked(CustomizationType::Character, customization);
}

int CustomizationsManager::GetCustomizationElementLevel(CustomizationType type, int customizationIndex,
                                                        int elementIndex) const {
    const auto& states = Item(type).StateData;
    // Reading is lenient: an index outside the stored rows or elements gives level 0, the same as
    // an upgrade that was never bought.
    if (customizationIndex < 0 || customizationIndex >= std::ssize(states)) return 0;
    if (elementIndex < 0 || elementIndex >= CustomizationStateData::NumElements) return 0;
    return states[customizationIndex].ElementLevels[elementIndex];
}

void CustomizationsManager::SetCustomizationElementLevel(CustomizationType type, int customizationIndex,
                                                         int elementIndex, int level) {
    // Writing is stricter than reading: an unknown customization throws here, before anything is
    // changed or saved.
    auto& levels = GetCustomizationStateData(type, customizationIndex).ElementLevels;
    // An element index out of range changes no level, though the save below still runs.
    if (elementIndex >= 0 && elementIndex < std::ssize(levels)) levels[elementIndex] = level;
    SaveCustomizationFieldsToPersistenceManager();
}

CustomizationStateData& CustomizationsManager::GetCustomizationStateData(CustomizationType type,
                                                                         int customizationIndex) const {
    auto& states = Item(type).StateData;
    // The limit is the number of rows, which can exceed the catalogue when the record held more,
    // so an index past the catalogue's end may still find its kept row.
    if (customizationIndex < 0 || customizationIndex >= std::ssize(states))
        throw Engine::OutOfRangeError("Customization groups don't match BE config!");
    return states[customizationIndex];
}

} // namespace Korvalen::Brisklane
