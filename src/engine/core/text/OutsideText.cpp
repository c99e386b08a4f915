/*
 * Sorts characters into invisible, blank, undrawn and visible ones, using ICU's properties and the
 * installed fonts, and makes cleaned copies of a text from that. The methods of OutsideText work
 * on UTF-32, so that each step sees a whole character, and leave the object itself unchanged.
 * AsLine chains the steps whose order matters, while WithInvisiblesShown removes nothing and
 * spells such characters out.
 */
#include "engine/core/text/OutsideText.h"

#include "engine/canvas/text/InstalledFonts.h"
#include "engine/core/text/Unicode.h"

#include <fmt/format.h>
#include <unicode/uchar.h>

namespace Korvalen::Engine {
namespace {

/// Drawn as an empty cell, as a space is, though no rule of white space names it.
constexpr char32_t BrailleBlank = 0x2800;

bool IsBlank(char32_t character) {
    return character == BrailleBlank || u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsMark(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
}

/// Scripts such as Persian and the pictures of emoji need them to join or part two letters.
bool IsJoiner(char32_t character) {
    return character == 0x200C || character == 0x200D;
}

} // namespace

bool IsInvisibleCharacter(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    const int8_t category = u_charType(code);
    // The last test adds characters whose category is a mark or a letter though nothing is drawn
    // for them, such as variation selectors and Hangul fillers.
    return category == U_CONTROL_CHAR || category == U_FORMAT_CHAR || category == U_LINE_SEPARATOR ||
           category == U_PARAGRAPH_SEPARATOR || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsUndrawnLetter(char32_t character) {
    // Invisible and blank characters are ruled out first, so that a missing glyph for a space does
    // not count as a letter the fonts lack.
    return !IsInvisibleCharacter(character) && !IsBlank(character) && !InstalledFonts::Draw(character);
}

bool IsLetterOfAScript(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    const int8_t category = u_charType(code);
    // Digits, punctuation and marks pass too; what fails, besides invisibles and blanks, is a code
    // point without an assigned public meaning. Fonts play no part.
    return category != U_UNASSIGNED && category != U_PRIVATE_USE_CHAR && category != U_SURROGATE &&
           !u_hasBinaryProperty(code, UCHAR_NONCHARACTER_CODE_POINT) && !IsInvisibleCharacter(character) &&
           !IsBlank(character);
}

bool IsVisibleLetter(char32_t character) {
    // A mark alone does not count, since it needs a letter to stand on.
    return !IsInvisibleCharacter(character) && !IsBlank(character) && !IsMark(character) && !IsUndrawnLetter(character);
}

bool OutsideText::ShowsAnything() const {
    for (const char32_t character : ToUtf32(_written)) {
        if (IsVisibleLetter(character)) return true;
    }
    return false;
}

bool OutsideText::HasUndrawnLetter() const {
    for (const char32_t character : ToUtf32(_written)) {
        if (IsUndrawnLetter(character)) return true;
    }
    return false;
}

OutsideText OutsideText::OnOneLine() const {
    std::u32string characters = ToUtf32(_written);
    bool changed = false;
    for (char32_t& character : characters) {
        const int8_t category = u_charType(static_cast<UChar32>(character));
        // Replaced one for one: a carriage return and line feed become two spaces, which AsLine
        // later merges.
        if (category == U_CONTROL_CHAR || category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR) {
            character = U' ';
            changed = true;
        }
    }
    return changed ? OutsideText(ToUtf8(characters)) : *this;
}

OutsideText OutsideText::WithoutInvisibles(FontlessLetters fontless) const {
    const std::u32string characters = ToUtf32(_written);
    const auto isKeptFontless = [&](char32_t character) {
        return fontless == FontlessLetters::Kept && IsUndrawnLetter(character) && IsLetterOfAScript(character);
    };
    const auto isLetter = [&](char32_t character) {
        // Decides what a mark may stand on and what a joiner may lead to, so a letter kept without
        // a font has to count as well.
        return IsVisibleLetter(character) || (isKeptFontless(character) && !IsMark(character));
    };
    std::u32string kept;
    // Whether the last character kept is a letter, or a mark on one, that a mark may stand on.
    bool onLetter = false;
    for (size_t at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        // Tested first, because joiners are format characters and would be dropped as invisible
        // below. One stays only between two letters, and `onLetter` is left alone: of two joiners
        // in a row the first is dropped and the second kept.
        if (IsJoiner(character)) {
            if (onLetter && at + 1 < characters.size() && isLetter(characters[at + 1])) kept += character;
            continue;
        }
        if (IsUndrawnLetter(character) && !isKeptFontless(character)) {
            // Its marks would stand on the letter before it.
            if (!IsMark(character)) onLetter = false;
            continue;
        }
        // A dropped character leaves `onLetter` as it was, so a mark after it still belongs to the
        // letter before. Marks at the start or after a space go.
        if (IsInvisibleCharacter(character) || (IsMark(character) && !onLetter)) continue;
        kept += character;
        // A mark gets this far only when it stands on a letter, so several can be stacked; a space
        // ends the run.
        onLetter = isLetter(character) || IsMark(character);
    }
    return kept == characters ? *this : OutsideText(ToUtf8(kept));
}

OutsideText OutsideText::Trimmed() const {
    const std::u32string characters = ToUtf32(_written);
    size_t first = 0, end = characters.size();
    while (first < end && IsBlank(characters[first])) ++first;
    while (end > first && IsBlank(characters[end - 1])) --end;
    // For a text of blanks alone, `first` has reached `end`, and the result is empty.
    if (first == 0 && end == characters.size()) return *this;
    return OutsideText(ToUtf8(std::u32string_view(characters).substr(first, end - first)));
}

OutsideText OutsideText::AsLine() const {
    // Line breaks become spaces before invisibles are removed; the other way round, "a" and "b" on
    // two lines would run together as "ab".
    const std::string shown = OnOneLine().WithoutInvisibles().Written();
    std::string single;
    for (const char letter : shown) {
        // Going byte by byte is sound, as a space byte is never part of a longer UTF-8 sequence.
        // Only plain spaces are merged; Trimmed then takes what is left at the ends.
        if (letter != ' ' || !single.ends_with(' ')) single += letter;
    }
    return OutsideText(std::move(single)).Trimmed();
}

std::string WithInvisiblesShown(std::string_view text) {
    std::string shown;
    for (const char32_t character : ToUtf32(text)) {
        // Line breaks and joiners are spelled out too, a line feed as "<U+000A>", while ordinary
        // spaces stay as they are.
        if (IsInvisibleCharacter(character) || IsUndrawnLetter(character))
            shown += fmt::format("<U+{:04X}>", static_cast<std::uint32_t>(character));
        else
            shown += ToUtf8(std::u32string_view(&character, 1));
    }
    return shown;
}

} // namespace Korvalen::Engine
