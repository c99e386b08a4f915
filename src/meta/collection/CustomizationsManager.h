#pragma once

#include "data/collection/Customization.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "foundation/json/JSONNode.h"
#include "player/record/BrskUser.h"
#include "player/record/RecordCustomizations.h"
#include "services/ServiceSources.h"

#include <memory>
#include <set>
#include <vector>

namespace Korvalen::Enterprise {
class IPreferences;
}

namespace Korvalen::Brisklane {

class BrskPersistenceManager;
struct CharacterCustomizationList;
struct IapBundleRewards;
struct TransportCustomizationList;
struct YardCustomizationList;

/// Which characters, yards and transports the player owns, has selected and has upgraded. Unlocks and levels are saved
/// in the player's record at once, selections in the preferences.
class CustomizationsManager : public Engine::Trackable, public RecordCustomizations, public ServiceCustomizations {
public:
    using RecordCustomizations::Groups;

    Dep<Enterprise::IPreferences> Preferences;
    Dep<BrskPersistenceManager> PersistenceManager;

    /// Raised before the record is saved.
    /// Characters that wear a badge until the player has looked at them.
    static constexpr std::array<std::string_view, 5> CharacterIdsNeedNewBadge{
        "mighty_orrin", "mighty_lumi", "flower_nell", "tarantula_orrin", "kpop2_lumi"};

    Event<CustomizationType, const Customization*> OnUnlockCustomization, OnLockCustomization;

    /// There are no groups until `SetCustomizationGroups`.
    void Init(CharacterCustomizationList* characterList, YardCustomizationList* yardList,
              TransportCustomizationList* transportList);

    /// New groups, in which nothing is selected or unlocked.
    Groups GetCustomizationGroups() const;
    Groups CreateCustomizationGroupsFromPersistenceManager() override;
    Groups LoadCustomizationGroups(std::string_view text, std::string_view key) override;
    void SetCustomizationGroups(const Groups& groups) override;
    CustomizationGroupDataMap CreateCustomizationGroupsForPersistenceManager() const override;
    void SaveCustomizationFieldsToPersistenceManager();
    /// Back to a new player's state. The caller saves or reloads the record.
    void ResetUnlockedCustomizations();

    const Groups& CustomizationGroups() const { return _groups; }
    CustomizationGroup& Item(CustomizationType type) const;
    CustomizationGroup& operator[](CustomizationType type) const { return Item(type); }
    int GetCount(CustomizationType type) const { return static_cast<int>(Item(type).Customizations.size()); }
    const Customization* GetByIndex(CustomizationType type, int index) const override;
    /// -1 and null for an unknown id.
    int FindIndex(CustomizationType type, std::string_view id) const { return Item(type).FindIndex(id); }
    const Customization* GetByID(CustomizationType type, std::string_view id) const { return Item(type)[id]; }
    const Customization* GetSelected(CustomizationType type) const { return Item(type).Selected; }
    /// The selected yard's place in the yard list.
    int GetSelectedYardSortIndex() const;

    /// Temporary unlocks count here, but not for `IsCustomizationPermanentlyUnlocked` or `HasAllBundleRewards`.
    bool IsUnlocked(CustomizationType type, const Customization* customization) const;
    bool IsCustomizationPermanentlyUnlocked(CustomizationType type, std::string_view id) const;
    bool IsCharacterUnlocked(std::string_view id) const;
    /// Whether the catalogue has it.
    bool IsCharacterAvailable(std::string_view id) const;
    bool HasAllBundleRewards(const IapBundleRewards& bundleRewards) const;
    /// The characters that a store product unlocks; throws when there are none.
    static std::vector<std::string> GetCharacterIdFromIapPackId(std::string_view id);

    // A result tells whether anything changed.
    bool UnlockCustomization(CustomizationType type, std::string_view id);
    /// Whether the player owns it is not checked.
    bool SelectCustomization(CustomizationType type, std::string_view id);
    /// Leaves an entry that had to be unlocked as it is, so that the end of a rent never takes a purchase away.
    void LockCustomization(CustomizationType type, std::string_view id);
    /// Until the game is closed.
    bool UnlockCustomizationTemporarily(CustomizationType type, const std::string& id);
    bool LockCustomizationTemporarily(const std::string& id);
    void UnlockAllCustomizations();

    bool IsNewlyUnlocked(CustomizationType type, const Customization* customization) const;
    int GetNewlyUnlockedCount(CustomizationType type) const;
    /// Goes into the record with the next save of the groups.
    void RemoveNewlyUnlockedCustomization(CustomizationType type, std::string_view id);
    static std::string GetDiscoveredKey(const std::string& id) { return id + "_discovered"; }
    bool IsCharacterDiscovered(const std::string& id) const;
    bool ShouldShowNewCharacterBadge(const Customization* customization) const;

    /// 0 when either index is out of range.
    int GetCustomizationElementLevel(CustomizationType type, int customizationIndex, int elementIndex) const;
    void SetCustomizationElementLevel(CustomizationType type, int customizationIndex, int elementIndex, int level);
    CustomizationStateData& GetCustomizationStateData(CustomizationType type, int customizationIndex) const;

private:
    void FillWithDefaultCustomizationGroup(CustomizationGroup& group);
    void Fill(CustomizationGroup& group, const CustomizationGroupData& stored);
    const Customization* GetSelectedItemForCustomizationGroup(const CustomizationGroup& group) const;
    void Select(CustomizationGroup& group, const Customization* customization);

    YardCustomizationList* _yardList = nullptr;
    TransportCustomizationList* _transportList = nullptr;
    Groups _groups;
    std::set<std::string> _temporarilyUnlockedCustomizationKeys;
};

} // namespace Korvalen::Brisklane
