/*
 * Finds the registered reader that answers a script's key and merges the buttons that the
 * registered sources list, both by walking the instances linked at construction.
 */
#include "playtest/Extensions.h"

#include <algorithm>

namespace Korvalen::Playtest {

const Value* Value::Find(std::string_view key) {
    const Value* longest = nullptr;
    for (const Value* value : All()) {
        const bool matches = value->Name.ends_with('.') ? key.starts_with(value->Name) : key == value->Name;
        // The longest name wins: with "a." and "a.b." declared, "a.b.c" goes to "a.b.", which
        // reads "c". Between equal names the first registered stays.
        if (matches && (!longest || value->Name.size() > longest->Name.size())) longest = value;
    }
    return longest;
}

std::string Value::Of(std::string_view key) {
    const Value* value = Find(key);
    const std::string_view rest = value ? key.substr(value->Name.size()) : key;
    const auto isMember = [&](std::string_view member) {
        return member.ends_with('.') ? rest.starts_with(member) : rest == member;
    };
    // An empty member list means that the family takes any rest.
    if (!value || (!value->Members.empty() && std::ranges::none_of(value->Members, isMember)))
        throw Failure("There is no key \"{}\".", key);
    return value->Read(rest).value_or("none");
}

std::vector<Button> ButtonSource::Gather() {
    std::vector<Button> buttons;
    for (const ButtonSource* source : All()) std::ranges::move(source->List(), std::back_inserter(buttons));
    return buttons;
}

} // namespace Korvalen::Playtest
