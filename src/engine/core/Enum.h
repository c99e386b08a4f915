/*
 * Gives enumerations names at run time and, on request, flag operators. DESCRIBE_ENUM initialises
 * a static constant with a lambda that passes the enumerators twice, as text and as values, to
 * RegisterEnum; EnumName, ParseEnum and EnumValues later find the result by the enumeration's
 * type. Values travel as int64_t, so one EnumInfo serves enumerations of different underlying
 * types. A description must have been initialised before its enumeration is looked up, or
 * EnumInfo::Of throws.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Korvalen::Engine {

/// The names of one enumeration's values.
struct EnumInfo {
    struct Entry {
        std::string Name;
        int64_t Value = 0;
    };

    // Set by RegisterEnum. The search by name follows it without a check, so an entry in the
    // registry must not leave it null.
    const std::type_info* Type = nullptr;
    // In the order of the description, which NameOf depends on: it lists the flags of a union in
    // this order, and where two names share a value it gives the first.
    std::vector<Entry> Entries;

    // Gives null for an enumeration that was not described, where Of throws.
    static const EnumInfo* Find(const std::type_info& type);
    // Expects the name as ClassName gives it, without namespaces or enclosing classes, and
    // compares it with each described enumeration in turn.
    static const EnumInfo* Find(std::string_view name);
    /// Throws for an enumeration without a `DESCRIBE_ENUM`.
    static const EnumInfo& Of(const std::type_info& type);

    /// The value's name; "Left, Jump" for a union of flags; otherwise its number.
    std::string NameOf(int64_t value) const;
    /// Reads a name, or several joined by "," or "|".
    std::optional<int64_t> ValueOf(std::string_view text, bool ignoreCase = false) const;
};

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <Enumeration E>
std::string EnumName(E value) {
    // A value without a name is no error, since NameOf falls back to its number. An enumeration
    // without a description is one, and throws.
    return EnumInfo::Of(typeid(E)).NameOf(static_cast<int64_t>(value));
}

template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    // An unknown name and a blank text both give nullopt. Several names are joined bit by bit, so
    // with Left = 1 and Jump = 4, "Left|Jump" gives the value 5, which need not be an enumerator
    // itself.
    const auto value = EnumInfo::Of(typeid(E)).ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every named value, in the order of the description.
template <Enumeration E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    // Two names for one value give that value twice.
    for (const auto& entry : EnumInfo::Of(typeid(E)).Entries) values.push_back(static_cast<E>(entry.Value));
    return values;
}

namespace Detail {
// The result is always true: it exists so that a static constant can be initialised by the call.
// Registering a type again replaces its earlier entries.
bool RegisterEnum(const std::type_info& type, std::string_view names, const std::vector<int64_t>& values);

// Widens the enumerators and hands over to the overload above, which needs no template. Both lists
// must have the same order, since names and values are matched by position.
template <Enumeration E>
bool RegisterEnum(std::string_view names, std::initializer_list<E> enumerators) {
    std::vector<int64_t> values;
    for (const E enumerator : enumerators) values.push_back(static_cast<int64_t>(enumerator));
    return RegisterEnum(typeid(E), names, values);
}
} // namespace Detail

} // namespace Korvalen::Engine

#define KV_JOIN_EXPANDED(a, b) a##b
#define KV_JOIN(a, b) KV_JOIN_EXPANDED(a, b)

/// Names an enumeration's values, in a .cpp: `DESCRIBE_ENUM(Lane, Left, Middle, Right);`
#define DESCRIBE_ENUM(EnumType, ...)                                                                                   \
    static const bool KV_JOIN(enumRegistered, __LINE__) = [] {                                                         \
        using Described = EnumType;                                                                                    \
        {                                                                                                              \
            using enum Described;                                                                                      \
            return ::Korvalen::Engine::Detail::RegisterEnum<Described>(#__VA_ARGS__, {__VA_ARGS__});                   \
        }                                                                                                              \
    }()

/// Gives an enumeration of flags its operators, next to its definition: `|`, `&`, `~`, `HasFlag` and `HasAny`.
#define FLAGS_ENUM(E)                                                                                                  \
    constexpr E operator|(E a, E b) {                                                                                  \
        return static_cast<E>(static_cast<int64_t>(a) | static_cast<int64_t>(b));                                      \
    }                                                                                                                  \
    constexpr E operator&(E a, E b) {                                                                                  \
        return static_cast<E>(static_cast<int64_t>(a) & static_cast<int64_t>(b));                                      \
    }                                                                                                                  \
    constexpr E operator~(E a) {                                                                                       \
        return static_cast<E>(~static_cast<int64_t>(a));                                                               \
    }                                                                                                                  \
    constexpr E& operator|=(E& a, E b) {                                                                               \
        return a = a | b;                                                                                              \
    }                                                                                                                  \
    constexpr E& operator&=(E& a, E b) {                                                                               \
        return a = a & b;                                                                                              \
    }                                                                                                                  \
    constexpr bool HasFlag(E value, E flags) {                                                                         \
        return (value & flags) == flags;                                                                               \
    }                                                                                                                  \
    constexpr bool HasAny(E value, E flags) {                                                                          \
        return (value & flags) != E{};                                                                                 \
    }                                                                                                                  \
    static_assert(true)
