/*
 * Applies a user's action to an element's stored value and only then calls the callback, so a
 * callback that reads the element finds the new state.
 */
#include "devmenu/framework/DeveloperMenuElements.h"

#include "engine/core/Enum.h"

namespace Korvalen::DeveloperMenu {

// A callback may destroy the element that holds it, so each is copied before it runs.

void DeveloperMenuButton::Invoke() const {
    if (const auto onClick = OnClick) onClick();
}

void DeveloperMenuToggleButton::Invoke() {
    _state = !_state;
    if (const auto onClick = OnClick) onClick(_state);
}

std::vector<EnumValue> EnumValue::AllValues() const {
    std::vector<EnumValue> values;
    if (!Info) return values;
    for (const auto& entry : Info->Entries) values.push_back({Info, entry.Value});
    // Read as unsigned, negative values come last: 0, 1, -1.
    std::ranges::sort(values, {}, [](const EnumValue& value) { return static_cast<uint64_t>(value.Value); });
    return values;
}

std::string EnumValue::Name() const {
    if (!Info) return std::to_string(Value);
    // If entries share a value, the first one's name wins; a value without an entry, such as
    // combined flags, gives its digits.
    for (const auto& entry : Info->Entries)
        if (entry.Value == Value) return entry.Name;
    return std::to_string(Value);
}

void DeveloperMenuDropdownEnumFlags::Invoke(const EnumValue& state) {
    const auto chosen = static_cast<int32_t>(state.Value);
    const auto current = static_cast<int32_t>(_state.Value);
    // From 6, choosing 1 gives 7 and choosing 2 gives 4; choosing 3 also gives 4, as one of its
    // bits was set.
    const int32_t next = chosen == 0 ? 0 : (current & chosen) != 0 ? current & ~chosen : current | chosen;
    _state = {state.Info, next};
    if (const auto onChange = OnChange) onChange(_state);
}

void DeveloperMenuList::Invoke(int indexToRemove, std::string listItem) {
    std::vector<std::string> kept;
    for (int index = 0; index < static_cast<int>(_list.size()); ++index)
        if (index != indexToRemove) kept.push_back(_list[index]);
    _list = std::move(kept);
    if (const auto onRemove = OnRemove) onRemove(indexToRemove, listItem);
}

} // namespace Korvalen::DeveloperMenu
