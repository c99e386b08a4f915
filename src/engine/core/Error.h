#pragma once

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Engine {

/// Base of everything we throw. It remembers where it was made, for crash reports.
/// Takes a finished text, or a format and its arguments: `throw ArgumentError("No lane {}", index);`
class Error : public std::runtime_error {
public:
    explicit Error(std::string_view message);

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

    /// The calling functions' names, innermost first. Slow: for reports only.
    std::vector<std::string> StackTrace() const;

private:
    std::array<void*, 32> _frames{};
    int _frameCount = 0;
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct InvalidOperationError : Error { using Error::Error; };
struct NotSupportedError : Error { using Error::Error; };
struct OutOfRangeError : Error { using Error::Error; };
/// An unset or destroyed object was followed.
struct MissingObjectError : Error { using Error::Error; };
struct InvalidCastError : Error { using Error::Error; };
/// A text did not have the form that its reader expects.
struct FormatError : Error { using Error::Error; };
struct IoError : Error { using Error::Error; };
/// A mistake in a file of content/. The message starts with the file and line.
struct ContentError : Error { using Error::Error; };
/// Ends a task whose wait was called off. Nobody needs to catch it: it is never logged.
struct CancelledError : Error { using Error::Error; };
// clang-format on

[[noreturn]] void ThrowMissing(const std::type_info& type);

/// Follows a plain or shared pointer that may be empty: `Need(reward.Character).Id`.
template <class Pointer>
auto& Need(const Pointer& pointer) {
    if (!pointer) ThrowMissing(typeid(decltype(*pointer)));
    return *pointer;
}

} // namespace Korvalen::Engine

namespace Korvalen {
using Engine::Need;
}
