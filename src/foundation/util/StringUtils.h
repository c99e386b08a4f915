#pragma once

#include "foundation/util/collections/CollectionUtils.h"

#include <string>
#include <vector>

namespace Korvalen::Enterprise::StringUtils {

using CollectionUtils::CollectionToCommaDelimitedString;
using CollectionUtils::CollectionToDelimitedString;

inline bool HasLength(std::string_view text) {
    return !text.empty();
}

/// Whether there is anything but white space.
inline bool HasText(std::string_view text) {
    return !Engine::Trim(text).empty();
}

template <std::same_as<std::optional<std::string>> Nullable>
bool HasText(const Nullable& text) {
    return text && HasText(*text);
}

/// White space alone counts as empty.
bool IsNullOrEmpty(const auto& text) {
    return !HasText(text);
}

inline std::string ToUniString(int64_t value) {
    return std::to_string(value);
}

/// Splits at any of `delimiters`, except between the pairs of opening and closing characters in `quoteChars`.
/// Quotes stay in the tokens, and brackets of one pair nest.
std::vector<std::string> Split(std::string_view text, std::string_view delimiters, bool trimTokens = false,
                               bool ignoreEmptyTokens = false, std::string_view quoteChars = {});

/// Splits at commas outside double quotes, keeping empty tokens.
std::vector<std::string> CommaDelimitedListToStringList(std::string_view text);

} // namespace Korvalen::Enterprise::StringUtils
