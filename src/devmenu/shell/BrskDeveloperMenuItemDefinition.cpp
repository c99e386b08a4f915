/*
 * Builds the menu's items and turns chapter ids into text and back. Each factory makes a shared
 * item through the one constructor and then fills the callbacks and limits that its kind uses, so
 * fields of other kinds keep their defaults. The chapter id functions both search the enum entries
 * described here and fall back to decimal numbers, so an id without a name still survives a round
 * trip. A chapter's items come from its builder, which runs anew on each request.
 */
#include "devmenu/shell/BrskDeveloperMenuItemDefinition.h"

#include "engine/core/Enum.h"
#include "engine/core/text/Parse.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(BrskDeveloperMenuContext, Home, Runner);
DESCRIBE_ENUM(BrskDeveloperMenuItemKind, Action, Label, Toggle, IntSlider, FloatSlider, ChoiceButtons);
// ChapterIdName and ParseChapterId search these entries, so a new chapter belongs here as well as
// in the enum. Without an entry it would be written as its number, and its name would not parse.
DESCRIBE_ENUM(BrskDeveloperMenuChapterId, MostUsed, GeneralGame, GeneralTech, Ads, LiveOps, Tutorial, Runner, Dialogs,
              Progression, Missions, ShopOffers, Competition, Diagnostics);

std::string ChapterIdName(BrskDeveloperMenuChapterId id) {
    for (const auto& entry : Engine::EnumInfo::Of(typeid(BrskDeveloperMenuChapterId)).Entries)
        if (entry.Value == static_cast<int64_t>(id)) return entry.Name;
    // A value of 40, which no member has, becomes "40", and ParseChapterId turns that back into
    // the same value.
    return std::to_string(static_cast<int>(id));
}

std::optional<BrskDeveloperMenuChapterId> ParseChapterId(std::string_view text) {
    // Names are tried before numbers and must match exactly: "Runner" is found here, while
    // "runner" fails this search and the digit test below, and so gives none.
    for (const auto& entry : Engine::EnumInfo::Of(typeid(BrskDeveloperMenuChapterId)).Entries)
        if (entry.Name == text) return static_cast<BrskDeveloperMenuChapterId>(entry.Value);
    // The emptiness test must come first, because text[0] may not be read from an empty view. One
    // leading minus is skipped, so "-3" passes, while "+3" and " 3" do not. A lone "-" passes too,
    // since all_of is true for no characters, and is left to TryParseInt.
    const bool isNumber = !text.empty() && std::ranges::all_of(text.substr(text[0] == '-' ? 1 : 0),
                                                               [](char each) { return each >= '0' && each <= '9'; });
    if (!isNumber) return std::nullopt;
    const auto number = Engine::TryParseInt(text);
    // The number is not checked against the members: "6" gives Runner, but "40" gives a value
    // without a name. Callers that need a real chapter must look it up themselves.
    return number ? std::optional(static_cast<BrskDeveloperMenuChapterId>(*number)) : std::nullopt;
}

// The fallback key is read from the member Id, as the parameter id has been moved from by then.
// This relies on Id being declared before UniqueKey. Only an absent key falls back; an empty
// string that is passed in stays as the key.
BrskDeveloperMenuItemDefinition::BrskDeveloperMenuItemDefinition(std::string id, std::optional<std::string> uniqueKey,
                                                                 std::string title, std::string section,
                                                                 BrskDeveloperMenuItemKind kind)
    : Id(std::move(id)), UniqueKey(uniqueKey ? std::move(*uniqueKey) : Id), Title(std::move(title)),
      Section(std::move(section)), Kind(kind) {}

using Item = BrskDeveloperMenuItemDefinition;
using Kind = BrskDeveloperMenuItemKind;

Item::Pointer Item::Action(std::string id, std::string title, std::function<void()> executeAction, std::string section,
                           VisibilityTest isVisible) {
    auto item = std::make_shared<Item>(std::move(id), std::nullopt, std::move(title), std::move(section), Kind::Action);
    item->ExecuteAction = std::move(executeAction);
    item->IsVisible = std::move(isVisible);
    return item;
}

// Shares the Action kind, but ExecuteAction stays empty, and calling an empty std::function
// throws. Code that runs actions must therefore look at IsBlocked, or test the callback, first.
Item::Pointer Item::BlockedAction(std::string id, std::string title, std::string blockedReason, std::string section,
                                  VisibilityTest isVisible) {
    auto item = std::make_shared<Item>(std::move(id), std::nullopt, std::move(title), std::move(section), Kind::Action);
    item->IsBlocked = true;
    item->BlockedReason = std::move(blockedReason);
    item->IsVisible = std::move(isVisible);
    return item;
}

// The one factory that passes a key on, so two labels can share an id and still have separate
// keys.
Item::Pointer Item::Label(std::string id, std::string title, std::function<std::string()> getLabelValue,
                          std::string section, bool fullWidth, VisibilityTest isVisible,
                          std::optional<std::string> uniqueKey) {
    auto item =
        std::make_shared<Item>(std::move(id), std::move(uniqueKey), std::move(title), std::move(section), Kind::Label);
    item->GetLabelValue = std::move(getLabelValue);
    item->FullWidth = fullWidth;
    item->IsVisible = std::move(isVisible);
    return item;
}

Item::Pointer Item::Toggle(std::string id, std::string title, std::function<bool()> getValue,
                           std::function<void(bool)> setValue, std::string section, VisibilityTest isVisible) {
    auto item = std::make_shared<Item>(std::move(id), std::nullopt, std::move(title), std::move(section), Kind::Toggle);
    item->GetToggleValue = std::move(getValue);
    item->SetToggleValue = std::move(setValue);
    item->IsVisible = std::move(isVisible);
    return item;
}

Item::Pointer Item::IntSlider(std::string id, std::string title, std::function<int32_t()> getValue,
                              std::function<void(int32_t)> setValue, int32_t minValue, int32_t maxValue,
                              std::string section, VisibilityTest isVisible) {
    auto item =
        std::make_shared<Item>(std::move(id), std::nullopt, std::move(title), std::move(section), Kind::IntSlider);
    item->GetIntValue = std::move(getValue);
    item->SetIntValue = std::move(setValue);
    // Both slider kinds keep their limits in the same float fields. Whole numbers are exact there
    // up to 16777216 either side of zero; larger ones may be rounded.
    item->MinValue = static_cast<float>(minValue);
    item->MaxValue = static_cast<float>(maxValue);
    item->IsVisible = std::move(isVisible);
    return item;
}

Item::Pointer Item::FloatSlider(std::string id, std::string title, std::function<float()> getValue,
                                std::function<void(float)> setValue, float minValue, float maxValue,
                                int32_t decimalPlaces, std::string section, VisibilityTest isVisible) {
    auto item =
        std::make_shared<Item>(std::move(id), std::nullopt, std::move(title), std::move(section), Kind::FloatSlider);
    item->GetFloatValue = std::move(getValue);
    item->SetFloatValue = std::move(setValue);
    item->MinValue = minValue;
    item->MaxValue = maxValue;
    item->DecimalPlaces = decimalPlaces;
    item->IsVisible = std::move(isVisible);
    return item;
}

Item::Pointer Item::Choice(std::string id, std::string title, std::vector<BrskDeveloperMenuChoiceOption> options,
                           std::function<int32_t()> getValue, std::function<void(int32_t)> setValue,
                           std::string section, int32_t columns, VisibilityTest isVisible) {
    auto item =
        std::make_shared<Item>(std::move(id), std::nullopt, std::move(title), std::move(section), Kind::ChoiceButtons);
    item->ChoiceOptions = std::move(options);
    item->GetChoiceValue = std::move(getValue);
    item->SetChoiceValue = std::move(setValue);
    item->ChoiceColumns = columns;
    item->IsVisible = std::move(isVisible);
    return item;
}

BrskDeveloperMenuItems BrskDeveloperMenuChapterDefinition::BuildItems() const {
    // A chapter made without a builder is an empty page; calling the empty function would throw.
    if (!_buildItems) return {};
    BrskDeveloperMenuItems items = _buildItems();
    // A builder may leave a null in place of an item it does not offer: {a, null, b} becomes {a,
    // b}. Items whose visibility test fails are kept, so the caller still has to ask ShouldShow.
    std::erase(items, nullptr);
    return items;
}

} // namespace Korvalen::Brisklane
