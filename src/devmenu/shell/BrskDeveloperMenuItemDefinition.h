/*
 * Describes the developer menu as data: chapters hold a builder that yields items, and an item
 * holds the callbacks through which its value is read and changed. Kind tells which of an item's
 * fields are meaningful, and the factories set the two together. Values are not stored here but
 * fetched through the getters when asked for. Whoever shows a page checks IsAvailable for the
 * chapter, calls BuildItems, and then asks ShouldShow of each item.
 */
#pragma once

#include "engine/core/math/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

// Passed to a chapter's availability test, which decides by it whether the chapter is offered.
enum class BrskDeveloperMenuContext { Home = 0, Runner = 1 };

// Chooses which callbacks of an item are filled: a Toggle has the toggle pair, an IntSlider the
// int pair with limits, and so on. A new kind needs its own factory and an entry in the enum's
// description.
enum class BrskDeveloperMenuItemKind {
    Action = 0,
    Label = 1,
    Toggle = 2,
    IntSlider = 3,
    FloatSlider = 4,
    ChoiceButtons = 5
};

/// Member names are stored and shown: preference values and keys, page ids and button keys use them.
enum class BrskDeveloperMenuChapterId {
    // The numbers matter as well as the names, since ParseChapterId also accepts decimals: text
    // "6" means Runner only while Runner is 6. Add new members with unused numbers rather than
    // renumbering.
    MostUsed = 0,
    GeneralGame = 1,
    GeneralTech = 2,
    Ads = 3,
    LiveOps = 4,
    Tutorial = 5,
    Runner = 6,
    Dialogs = 7,
    Progression = 8,
    Missions = 9,
    ShopOffers = 10,
    Competition = 11,
    Diagnostics = 12,
};

/// The member name, or the decimal number of a value without one.
std::string ChapterIdName(BrskDeveloperMenuChapterId id);
/// A member name in exact case, or a decimal number.
std::optional<BrskDeveloperMenuChapterId> ParseChapterId(std::string_view text);

/// One button of a choice item.
class BrskDeveloperMenuChoiceOption {
public:
    BrskDeveloperMenuChoiceOption(std::string label, int32_t value, bool isInteractable = true)
        : Label(std::move(label)), Value(value), IsInteractable(isInteractable) {}

    // The const members let an option be copied but not assigned, so a vector of options cannot be
    // sorted or have elements replaced or erased in place; build a new vector instead.
    const std::string Label;
    const int32_t Value;
    const bool IsInteractable;
};

/// Where one keyed button of the current page is: the `OccurrenceIndex`-th registered button with its text.
struct BrskDeveloperMenuButtonLocator {
    std::string Key;
    std::string Label;
    // Several buttons may bear the same text, so the label alone does not single one out.
    int32_t OccurrenceIndex = 0;
};

/// One cheat, switch, read-out or picker of the developer menu, made by one of the factories.
class BrskDeveloperMenuItemDefinition {
public:
    using Pointer = std::shared_ptr<BrskDeveloperMenuItemDefinition>;
    using VisibilityTest = std::function<bool()>;

    // Fixed for the item's lifetime, and declared before UniqueKey because the constructor copies
    // it into the key when none is given.
    const std::string Id;
    /// Its button's key; the id unless a label is given another.
    const std::string UniqueKey;
    const std::string Title;
    const std::string Section;
    const BrskDeveloperMenuItemKind Kind;

    bool FullWidth = false;
    bool AddSpacingAfter = false;
    // Set by the two slider factories only, which take the limits as given, without checking that
    // the minimum is below the maximum.
    float MinValue = 0;
    float MaxValue = 0;
    // Set by FloatSlider alone, which uses 2 unless told otherwise; it stays 0 for an IntSlider.
    int32_t DecimalPlaces = 0;
    // Empty for a blocked action and for kinds other than Action, so test it before the call.
    std::function<void()> ExecuteAction;
    std::function<std::string()> GetLabelValue;
    std::function<bool()> GetToggleValue;
    std::function<void(bool)> SetToggleValue;
    std::function<int32_t()> GetIntValue;
    std::function<void(int32_t)> SetIntValue;
    std::function<float()> GetFloatValue;
    std::function<void(float)> SetFloatValue;
    std::vector<BrskDeveloperMenuChoiceOption> ChoiceOptions;
    std::function<int32_t()> GetChoiceValue;
    std::function<void(int32_t)> SetChoiceValue;
    // Stays 0 except for a choice item, whose factory uses 3 unless told otherwise.
    int32_t ChoiceColumns = 0;
    // Empty means that the item is shown.
    VisibilityTest IsVisible;
    bool IsBlocked = false;
    // May be empty even when the item is blocked, as the factory's reason is optional.
    std::string BlockedReason;

    // Public because std::make_shared has to reach it. It sets only the identity and the kind, so
    // an item made directly has no callbacks; use the factories.
    BrskDeveloperMenuItemDefinition(std::string id, std::optional<std::string> uniqueKey, std::string title,
                                    std::string section, BrskDeveloperMenuItemKind kind);

    static Pointer Action(std::string id, std::string title, std::function<void()> executeAction,
                          std::string section = {}, VisibilityTest isVisible = {});
    static Pointer BlockedAction(std::string id, std::string title, std::string blockedReason = {},
                                 std::string section = {}, VisibilityTest isVisible = {});
    static Pointer Label(std::string id, std::string title, std::function<std::string()> getLabelValue,
                         std::string section = {}, bool fullWidth = false, VisibilityTest isVisible = {},
                         std::optional<std::string> uniqueKey = std::nullopt);
    static Pointer Toggle(std::string id, std::string title, std::function<bool()> getValue,
                          std::function<void(bool)> setValue, std::string section = {}, VisibilityTest isVisible = {});
    static Pointer IntSlider(std::string id, std::string title, std::function<int32_t()> getValue,
                             std::function<void(int32_t)> setValue, int32_t minValue, int32_t maxValue,
                             std::string section = {}, VisibilityTest isVisible = {});
    static Pointer FloatSlider(std::string id, std::string title, std::function<float()> getValue,
                               std::function<void(float)> setValue, float minValue, float maxValue,
                               int32_t decimalPlaces = 2, std::string section = {}, VisibilityTest isVisible = {});
    static Pointer Choice(std::string id, std::string title, std::vector<BrskDeveloperMenuChoiceOption> options,
                          std::function<int32_t()> getValue, std::function<void(int32_t)> setValue,
                          std::string section = {}, int32_t columns = 3, VisibilityTest isVisible = {});

    // Runs the test on each call, so the answer can change while the item lives. The emptiness
    // check comes first because calling an empty function throws.
    bool ShouldShow() const { return !IsVisible || IsVisible(); }
    // Returns a reference, not a Pointer, so the result cannot go into an item list. Keep the
    // factory's pointer and call this on it; a reference taken from a temporary pointer would
    // outlive the item.
    BrskDeveloperMenuItemDefinition& WithSpacingAfter() {
        AddSpacingAfter = true;
        return *this;
    }
};

using BrskDeveloperMenuItems = std::vector<BrskDeveloperMenuItemDefinition::Pointer>;

/// One chapter: a page of items, offered in some contexts.
class BrskDeveloperMenuChapterDefinition {
public:
    using AvailabilityTest = std::function<bool(BrskDeveloperMenuContext)>;
    using ItemBuilder = std::function<BrskDeveloperMenuItems()>;

    BrskDeveloperMenuChapterDefinition(BrskDeveloperMenuChapterId id, std::string title, int32_t sortOrder,
                                       AvailabilityTest isAvailable, ItemBuilder buildItems)
        : Id(id), Title(std::move(title)), SortOrder(sortOrder), _isAvailable(std::move(isAvailable)),
          _buildItems(std::move(buildItems)) {}

    BrskDeveloperMenuChapterId Id;
    std::string Title;
    // Only stored here; the chapter does not sort anything itself.
    int32_t SortOrder;

    // A chapter without a test is offered in both contexts.
    bool IsAvailable(BrskDeveloperMenuContext context) const { return !_isAvailable || _isAvailable(context); }
    /// New items on every call, never absent ones.
    BrskDeveloperMenuItems BuildItems() const;

private:
    AvailabilityTest _isAvailable;
    ItemBuilder _buildItems;
};

} // namespace Korvalen::Brisklane
