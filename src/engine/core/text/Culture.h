#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// How a language and region write numbers, change case and sort.
struct Culture {
    /// A locale name such as "de" or "pt_BR"; empty for the invariant culture.
    std::string Name;
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    /// How many digits must stand before the first group separator: with 2, "1000" but "10.000".
    int MinimumGroupingDigits = 1;

    /// A large amount as the language's readers shorten it, to one decimal and never rounded up: "12.5K" in English,
    /// "1.2만" in Korean, which counts in ten thousands.
    std::string Shortened(int64_t value) const;

    /// The same on every device: for whatever is stored or sent.
    static const Culture& Invariant();
    /// The result stays valid for the life of the process.
    static const Culture& Named(std::string_view name);
    /// The device's: for whatever the player reads. Invariant until it is set.
    static const Culture& Current();
    static void SetCurrent(std::string_view name);
};

} // namespace Korvalen::Engine
