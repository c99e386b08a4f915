#pragma once

#include "data/common/FindAsset.h"
#include "engine/assets/Assets.h"
#include "engine/core/ClassName.h"
#include "engine/core/Error.h"

#include <array>
#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

/// The kinds of thing that the player collects.
enum class CustomizationType { Character, Yard, Transport };

/// The identity of a character, yard or transport. It lives in its asset and is compared by address.
struct Customization {
    std::string Id;
    /// Selected when nothing else is; each kind has one.
    bool IsDefault = false;
    /// One that is not locked is owned from the start.
    bool IsLocked = true;
    /// The display order, and the position at which its levels are stored: never change it.
    int CustomizationIndex = 0;
};

/// The asset of one character, yard or transport.
struct BaseData : Engine::Asset {
    Brisklane::Customization Customization;
};

/// Throws unless the ids are unique, exactly one item is the default, and the indices run from 0 without gaps.
void CheckCatalogue(const std::vector<const Customization*>& customizations);

/// The catalogue of one kind.
template <class Data>
struct BaseCustomizationList : Engine::Asset {
    std::vector<Data*> List;

    Data* TryGetById(std::string_view id) const {
        return FindAsset(List, id, [](const BaseData& data) -> std::string_view { return data.Customization.Id; });
    }

    Data* GetById(std::string_view id) const {
        if (Data* data = TryGetById(id)) return data;
        throw Engine::Error("Unable to find {} with id: {}", Engine::ClassName(typeid(Data)), id);
    }

    std::vector<std::string> GetAllIds() const {
        std::vector<std::string> ids;
        for (const Customization* customization : InListOrder()) ids.push_back(customization->Id);
        return ids;
    }

    /// In display order.
    virtual std::vector<const Customization*> GetCustomizations() const {
        std::multimap<int, const Customization*> byIndex;
        for (const Customization* item : InListOrder()) byIndex.emplace(item->CustomizationIndex, item);
        const auto sorted = std::views::values(byIndex);
        return {sorted.begin(), sorted.end()};
    }

protected:
    std::vector<const Customization*> InListOrder() const {
        std::vector<const Customization*> customizations;
        for (const Data* data : List) {
            if (data) customizations.push_back(&data->Customization);
        }
        return customizations;
    }
};

/// The levels of an item's upgradable elements; for a character: magnet, helmet, plane and doubler.
struct CustomizationStateData {
    static constexpr int NumElements = 4;

    std::array<int, NumElements> ElementLevels{};
};

/// What the player has of one kind.
struct CustomizationGroup {
    CustomizationGroup(Brisklane::CustomizationType type, std::vector<const Customization*> customizations)
        : CustomizationType(type), Customizations(std::move(customizations)) {}

    Brisklane::CustomizationType CustomizationType;
    std::vector<const Customization*> Customizations;
    const Customization* Selected = nullptr;
    std::vector<const Customization*> Unlocked;
    /// Ids in the player's record that this build does not know; kept so that they are not lost.
    std::vector<std::string> UnappliedIds;
    /// Owned, but not looked at yet.
    std::vector<const Customization*> NewlyUnlocked;
    /// By `CustomizationIndex`.
    std::vector<CustomizationStateData> StateData;

    /// Null for an unknown id.
    const Customization* operator[](std::string_view id) const;
    /// -1 for an unknown id.
    int FindIndex(std::string_view id) const;
    const Customization* GetDefault() const;
    void ResetUnlockedCustomizations();
};

} // namespace Korvalen::Brisklane
