/*
 * Does its text work through ICU: UTF-8 is decoded into a UTF-16 UnicodeString, changed or
 * compared there, and encoded back. Trim works on the bytes directly, and Collate hands them to a
 * collator that is kept per thread and culture.
 */
#include "engine/core/text/Unicode.h"

#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

namespace Korvalen::Engine {
namespace {

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Encode(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

icu::Locale LocaleOf(const Culture& culture) {
    return {culture.Name.c_str()};
}

/// Null when the culture has none. Kept, because sorting asks for one with every comparison.
const icu::Collator* CollatorOf(const Culture& culture) {
    // One map per thread, so no lock is needed. The map owns the collators, and the pointer
    // returned must not outlive the thread or be passed to another.
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    auto& collator = collators[culture.Name];
    UErrorCode status = U_ZERO_ERROR;
    // A failed creation leaves the entry null, so the next call for that culture tries again.
    if (!collator) collator.reset(icu::Collator::createInstance(LocaleOf(culture), status));
    return collator.get();
}

} // namespace

std::string ToUpper(std::string_view text, const Culture& culture) {
    return Encode(Decode(text).toUpper(LocaleOf(culture)));
}

std::string ToLower(std::string_view text, const Culture& culture) {
    return Encode(Decode(text).toLower(LocaleOf(culture)));
}

std::string ToTitleCase(std::string_view text, const Culture& culture) {
    std::string result;
    while (!text.empty()) {
        const size_t space = text.find_first_of(" \n");
        const std::string_view word = text.substr(0, space == std::string_view::npos ? space : space + 1);
        // The word carries its separator, which has no case and so doesn't affect the test. In
        // "NASA launch", "NASA " equals its upper case and stays, while "launch" becomes "Launch".
        // A second space in a row is a word of its own and passes unchanged.
        if (word == ToUpper(word, culture))
            result += word;
        else
            result += Encode(Decode(word).toTitle(nullptr, LocaleOf(culture)));
        text.remove_prefix(word.size());
    }
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Full case folding, with no culture involved: "Straße" equals "STRASSE" although the lengths
    // differ.
    return Decode(a).caseCompare(Decode(b), U_FOLD_CASE_DEFAULT) == 0;
}

int Collate(std::string_view a, std::string_view b, const Culture& culture) {
    const icu::Collator* collator = CollatorOf(culture);
    UErrorCode status = U_ZERO_ERROR;
    // Without a collator the order falls back to that of the bytes, so sorting still works.
    return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}

// The result points into the caller's bytes and is valid only as long as they are. Only ASCII
// white space goes; a no-break space stays.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString units = Decode(text);
    return {units.getBuffer(), static_cast<size_t>(units.length())};
}

std::u32string ToUtf32(std::string_view text) {
    const icu::UnicodeString units = Decode(text);
    std::u32string characters;
    // Steps by whole characters: one beyond U+FFFF takes two UTF-16 units but must give a single
    // char32_t.
    for (int32_t i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        characters += static_cast<char32_t>(units.char32At(i));
    return characters;
}

std::string ToUtf8(std::u16string_view text) {
    return Encode(icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(std::u32string_view text) {
    icu::UnicodeString units;
    // Values past the last code point become U+FFFD before the cast to the signed UChar32.
    for (char32_t character : text) units.append(static_cast<UChar32>(character <= 0x10FFFF ? character : 0xFFFD));
    return Encode(units);
}

} // namespace Korvalen::Engine
