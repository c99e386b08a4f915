/*
 * Holds the program's table from an enumeration's type to its names and values, and converts
 * between the two. Descriptions fill it through RegisterEnum during static initialisation, and the
 * lookups read it afterwards. No lock guards it, so registration must be over before other threads
 * look anything up.
 */
#include "engine/core/Enum.h"

#include "engine/core/ClassName.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <cctype>
#include <typeindex>
#include <unordered_map>

namespace Korvalen::Engine {
namespace {

// A static inside a function is built on first use, so descriptions in other .cpp files can
// register in whatever order their initialisers run.
std::unordered_map<std::type_index, EnumInfo>& Registry() {
    static std::unordered_map<std::type_index, EnumInfo> registry;
    return registry;
}

std::vector<std::string_view> SplitNames(std::string_view text) {
    constexpr std::string_view Separators = ",| \n";
    std::vector<std::string_view> names;
    for (size_t start = text.find_first_not_of(Separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(Separators, start);
        names.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Separators, end);
    }
    return names;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The parameters are unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

bool Detail::RegisterEnum(const std::type_info& type, std::string_view names, const std::vector<int64_t>& values) {
    EnumInfo& info = Registry()[type] = {&type};
    // The number of entries so far is the index of the next value, which pairs names and values by
    // position. A name without a value makes at() throw.
    for (const std::string_view name : SplitNames(names))
        info.Entries.push_back({std::string(name), values.at(info.Entries.size())});
    return true;
}

const EnumInfo* EnumInfo::Find(const std::type_info& type) {
    const auto found = Registry().find(type);
    return found == Registry().end() ? nullptr : &found->second;
}

const EnumInfo* EnumInfo::Find(std::string_view name) {
    for (const auto& [type, info] : Registry()) {
        if (ClassName(*info.Type) == name) return &info;
    }
    return nullptr;
}

const EnumInfo& EnumInfo::Of(const std::type_info& type) {
    if (const EnumInfo* info = Find(type)) return *info;
    throw InvalidOperationError("The enumeration {} has no DESCRIBE_ENUM", ClassName(type));
}

std::string EnumInfo::NameOf(int64_t value) const {
    if (const auto exact = std::ranges::find(Entries, value, &Entry::Value); exact != Entries.end()) return exact->Name;

    std::string names;
    int64_t unnamed = value;
    for (const Entry& entry : Entries) {
        // Only bits still unnamed count. With Left = 1 and Jump = 4, 5 gives "Left, Jump", while 9
        // leaves 8 over and comes out as "9".
        if (entry.Value <= 0 || (unnamed & entry.Value) != entry.Value) continue;
        names += (names.empty() ? "" : ", ") + entry.Name;
        unnamed &= ~entry.Value;
    }
    // In an enumeration that simply counts up, 3 has a name of its own and is no union of 1 and 2.
    const bool countsUp = std::ranges::find(Entries, 3, &Entry::Value) != Entries.end();
    return unnamed == 0 && !names.empty() && !countsUp ? names : std::to_string(value);
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view text, bool ignoreCase) const {
    // Stays empty when the text holds no name at all, so blank input gives nullopt and not 0.
    std::optional<int64_t> value;
    for (const std::string_view name : SplitNames(text)) {
        const auto entry = std::ranges::find_if(Entries, [&](const Entry& candidate) {
            return ignoreCase ? EqualIgnoringCase(candidate.Name, name) : candidate.Name == name;
        });
        if (entry == Entries.end()) return std::nullopt;
        value = value.value_or(0) | entry->Value;
    }
    return value;
}

} // namespace Korvalen::Engine
