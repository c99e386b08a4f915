#pragma once

#include "engine/core/Error.h"
#include "engine/core/Ref.h"
#include "engine/core/text/Format.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {

/// A required argument was missing or blank.
struct ArgumentNullError : Engine::ArgumentError {
    ArgumentNullError(std::string_view name, std::string_view message) : ArgumentError(message), ParamName(name) {}

    std::string ParamName;
};

/// Checks of arguments and state that throw in every build flavour. A message is formatted only on failure, with
/// "{0}" to "{2}" for the values, so a literal brace must be doubled.
namespace Assert {

namespace Detail {
/// A placeholder without a value is left empty.
template <class... Values>
std::string Message(std::string_view pattern, const Values&... values) {
    constexpr std::string_view None;
    return Engine::Format(pattern, values..., None, None, None);
}
} // namespace Detail

template <class... Values>
void NotNull(const auto& argument, std::string_view name, std::string_view message, const Values&... values) {
    if (!argument) throw ArgumentNullError(name, Detail::Message(message, values...));
}

template <class Nullable>
void NotNull(const Nullable& argument, std::string_view name) {
    NotNull(argument, name, "Argument '{0}' must not be null", name);
}

template <class T>
void NotNull(const Ref<T>& object, std::string_view name) {
    NotNull(object, name, "Engine object '{0}' must not be destroyed", name);
}

template <class... Values>
void HasText(std::string_view text, std::string_view name, std::string_view message, const Values&... values) {
    NotNull(!Engine::Trim(text).empty(), name, message, values...);
}

inline void HasText(std::string_view text, std::string_view name) {
    HasText(text, name, "Argument '{0}' must not be null or resolve to an empty string", name);
}

/// Throws `ArgumentError`.
template <class... Values>
void IsTrue(const auto& expression, std::string_view message, const Values&... values) {
    if (!expression) throw Engine::ArgumentError(Detail::Message(message, values...));
}

/// Throws `InvalidOperationError`.
template <class... Values>
void State(const auto& expression, std::string_view message, const Values&... values) {
    if (!expression) throw Engine::InvalidOperationError(Detail::Message(message, values...));
}

} // namespace Assert

} // namespace Korvalen::Enterprise
