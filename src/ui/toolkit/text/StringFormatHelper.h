#pragma once

#include <cstdint>
#include <string>

namespace Korvalen::Brisklane {

/// Currency amounts in the current culture. Shortened ones never round up: 1,999,999 is "1.9M".
struct StringFormatHelper {
    /// "12.3K" from ten thousand, "1.2M" from a million.
    static std::string FormatCurrencyAmountShort(int amount);
    /// Shortens millions only.
    static std::string FormatCurrencyAmountSemiShort(int amount);
    static std::string FormatCurrencyAmountLong(int amount);
};

/// Counts, shortened like currency amounts, but with Chinese units in that language.
struct ValueFormatHelper {
    static std::string Format(int64_t value);
    static bool UseChineseCharacter();
};

} // namespace Korvalen::Brisklane
