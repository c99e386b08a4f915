#pragma once

#include "engine/core/text/Culture.h"
#include "engine/core/text/Parse.h"
#include "engine/core/text/Unicode.h"
#include "engine/core/time/DateTime.h"

#include <fmt/format.h>

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Korvalen::Engine {

/// A value on its way into a text. Made implicitly from numbers, texts, times, optionals (absent is empty), whatever
/// has a ToString() and whatever fmt can print.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) : _value(Convert(value)) {}
    template <class T>
    FormatArgument(const std::optional<T>& value) : _value(value ? Convert(*value) : Value()) {}

    /// Numbers take D2, X8, N0, F1, P0, E3, G, G4, R or a picture such as "#,0.0", "00" or "+0.0;-0.0;0"; halves round
    /// away from zero. Without a format a float has the fewest digits that read back the same. Bools are "True" and
    /// "False". Throws FormatError for a format that does not suit the value.
    std::string ToText(std::string_view format, const Culture& culture) const;

private:
    using Value = std::variant<std::string, bool, int32_t, int64_t, uint64_t, float, double, DateTime, TimeSpan>;

    template <class T>
    static Value Convert(const T& value) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
                      std::same_as<T, DateTime> || std::same_as<T, TimeSpan>)
            return value;
        else if constexpr (std::same_as<T, char>)
            return std::string(1, value);
        else if constexpr (std::unsigned_integral<T>)
            return static_cast<uint64_t>(value);
        else if constexpr (std::integral<T> && sizeof(T) <= sizeof(int32_t))
            return static_cast<int32_t>(value);
        else if constexpr (std::integral<T>)
            return static_cast<int64_t>(value);
        else if constexpr (std::convertible_to<const T&, std::string_view>)
            return std::string(value);
        else if constexpr (requires { value.ToString(); })
            return std::string(value.ToString());
        else
            return fmt::format("{}", value);
    }

    Value _value;
};

/// One value as text: `ToText(1234, "N0")` is "1,234".
inline std::string ToText(const FormatArgument& value, std::string_view format = {},
                          const Culture& culture = Culture::Invariant()) {
    return value.ToText(format, culture);
}

/// Fills the "{index[,width][:format]}" items of a pattern; "{{" and "}}" are braces. Throws FormatError for a
/// malformed pattern or a missing argument.
std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... arguments) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatList(culture, pattern, list);
}

/// In the invariant culture: `Format("{0}:{1:D2}", 3, 7)` is "3:07". For patterns that come from content or need these
/// number formats; plain messages use fmt.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return Format(Culture::Invariant(), pattern, arguments...);
}

} // namespace Korvalen::Engine
