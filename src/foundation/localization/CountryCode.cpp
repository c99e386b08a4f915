/*
 * Checks the shape of a code before looking for its country's name, so only two-letter codes reach
 * the text lookup.
 */
#include "foundation/localization/CountryCode.h"

#include "foundation/localization/TextFiles.h"

#include <algorithm>

namespace Korvalen::Enterprise {

std::optional<std::string> CountryCodeOf(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (text.size() != 2 || !std::ranges::all_of(text, isLetter)) return std::nullopt;
    std::string code(text);
    // Capitals come before the lookup because the key contains the code: "gb" is looked up as
    // "country.plain.GB".
    for (char& c : code)
        if (c >= 'a') c = static_cast<char>(c - 'a' + 'A');
    if (!TextFiles::HasKey(CountryNameKey(code))) return std::nullopt;
    return code;
}

std::string CountryNameKey(std::string_view code) {
    return "country.plain." + std::string(code);
}

} // namespace Korvalen::Enterprise
