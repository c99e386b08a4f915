#pragma once

#include "engine/core/text/Culture.h"

#include <string>
#include <string_view>

/// Texts are UTF-8 throughout. Malformed bytes convert to U+FFFD.
namespace Korvalen::Engine {

std::string ToUpper(std::string_view text, const Culture& culture = Culture::Invariant());
std::string ToLower(std::string_view text, const Culture& culture = Culture::Invariant());
/// Capitalises each word; words that are all capitals stay so.
std::string ToTitleCase(std::string_view text, const Culture& culture = Culture::Invariant());
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Alphabetical order: negative when `a` comes first, zero when the two sort alike.
int Collate(std::string_view a, std::string_view b, const Culture& culture = Culture::Current());

/// The text without the white space around it.
std::string_view Trim(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

} // namespace Korvalen::Engine
