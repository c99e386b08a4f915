#include "engine/core/text/OutsideText.h"
#include "engine/canvas/text/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace Korvalen::Engine {
namespace {

// A text from outside reaches a label only as letters: nothing turns it into a string that the markup reader takes.
template <class T>
concept ReadAsMarkup = requires(Text& label, const T& text) { label.SetContent(text); };
template <class T>
concept ShownAsLetters = requires(Text& label, const T& text) { label.SetPlainContent(text); };
static_assert(!ReadAsMarkup<OutsideText> && ShownAsLetters<OutsideText>);
static_assert(ReadAsMarkup<std::string> && !ShownAsLetters<std::string>);
static_assert(!std::is_convertible_v<OutsideText, std::string_view> &&
              !std::is_convertible_v<std::string, OutsideText>);

TEST(OutsideTextTest, WhatDrawsNothingIsTakenOutAndWhatJoinsLettersIsKept) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\u202Eevil Bob", "evil Bob"},
        {"Ace\u200B\u2060", "Ace"},
        {"Cleo \u202E9999 :sp", "Cleo 9999 :sp"},
        {"\u200F\u20660,99\u2069\u00A0€", "0,99\u00A0€"},
        {"\uFEFFZed\u00AD", "Zed"},
        {"\u3164\u115F\uFFA0", ""},
        {"\u0301\u0302Ace", "Ace"},   // marks on no letter would sit on whatever is drawn before
        {"Cafe\u0301", "Cafe\u0301"}, // a mark on its letter stays
        {"\u0645\u06CC\u200C\u062E\u0648", "\u0645\u06CC\u200C\u062E\u0648"}, // a joint between two letters stays
        {"\U0001F600\u200D\U0001F600", "\U0001F600\u200D\U0001F600"},
        {"\U0001F600\u200D\U0001F467",
         "\U0001F600"}, // the girl's picture comes in colours alone, which no outline draws
        {"\u200DAce\u200C", "Ace"},
        {"a\tb\nc\x1B", "abc"},
        {"<color=#ff0000>FREE</color>", "<color=#ff0000>FREE</color>"}, // tags are letters
        // A letter that no font draws would stand as a box, and a mark on it on the letter before.
        {"Bob\uE000\u0301", "Bob"},
        {"\U000F0000Ace\U0010FFFD", "Ace"},
        {"Ace\u0378\U00011EE0", "Ace"}, // unassigned, and Makasar, which no font of the game's machines has
    };
    for (const auto& [written, kept] : cases)
        EXPECT_EQ(OutsideText(std::string(written)).WithoutInvisibles().Written(), kept) << written;

    // A text to keep, such as a name, keeps the letters of a script that some device draws, and their marks.
    const std::pair<std::string_view, std::string_view> keeping[] = {
        {"Ace\u0378\U00011EE0\U00011EF3\uE000", "Ace\U00011EE0\U00011EF3"},
        {"\U00011EE0\u200D\U00011EE1\u200B", "\U00011EE0\u200D\U00011EE1"},
        {"\U00011EF3\U00011EE0", "\U00011EE0"},
        {"\U0001F600\u200D\U0001F467", "\U0001F600\u200D\U0001F467"},
    };
    for (const auto& [written, kept] : keeping) {
        const OutsideText text(std::string{written});
        EXPECT_EQ(text.WithoutInvisibles(OutsideText::FontlessLetters::Kept).Written(), kept) << written;
    }
    for (const char32_t letter : {U'\U00011EE0', U'\U0001F467', U'Z', U'\u0301'})
        EXPECT_TRUE(IsLetterOfAScript(letter));
    for (const char32_t other : {U'\uE000', U'\u0378', U'\uFFFF', U' ', U'\u200B', U'\n'})
        EXPECT_FALSE(IsLetterOfAScript(other)) << static_cast<std::uint32_t>(other);
}

TEST(OutsideTextTest, ATextShowsSomethingOnlyWithALetterThatDraws) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", false},
        {"     ", false},
        {"\u200B", false},
        {"\u3164\u3164", false},
        {"\u2800\u2800", false},
        {"\u0301\u0308", false},
        {"\u202E\u202C", false},
        {"\u00A0\u3000", false},
        {"Z", true},
        {"\u0301Z", true},
        {"9", true},
        {"\u73A9", true},
        {"\U0001F600", true},
        {"\uE000\uE001", false},
        {"\U000F0000\U0010FFFD", false},
        {"\u0378\U0002FFFE", false},
        {"\U00011EE0\U00011EE1", false},
        // Scripts and signs that none of the game's faces has, which a font of the system draws.
        {"\u1265\u122D \u1375", true},
        {"\u20BE", true},
        {"\u058F", true},
        {"\u1041,\u1040\u1040\u1040", true},
        {"\u17DB\u17E4", true},
        {"\u0DBB\u0DD4", true},
    };
    for (const auto& [written, shows] : cases)
        EXPECT_EQ(OutsideText(std::string(written)).ShowsAnything(), shows) << written;

    // Beside letters that show, such a letter still stands as a box, which a price cannot hold.
    for (const std::string_view written : {"\U00011EE0 2.99", "\uE000 Zed", "9\u0378", "\U00011EE0\U00011EE1"})
        EXPECT_TRUE(OutsideText(std::string(written)).HasUndrawnLetter()) << written;
    for (const std::string_view written : {"\u1041 Zed \u0301\u200B", "     ", "\u73A9\U0001F600", ""})
        EXPECT_FALSE(OutsideText(std::string(written)).HasUndrawnLetter()) << written;
}

TEST(OutsideTextTest, ALineThatWasRefusedIsShownAsItWasWrittenItsControlsByTheirCodes) {
    EXPECT_EQ(WithInvisiblesShown("zone=Asia/\u202EoykoT"), "zone=Asia/<U+202E>oykoT");
    EXPECT_EQ(WithInvisiblesShown("language=\u202Een\u202C"), "language=<U+202E>en<U+202C>");
    EXPECT_EQ(WithInvisiblesShown("a\tb\u200B"), "a<U+0009>b<U+200B>");
    EXPECT_EQ(WithInvisiblesShown("Zed <b>"), "Zed <b>");
    EXPECT_EQ(WithInvisiblesShown("zone=\uE000\U00011EE0 \u1041"), "zone=<U+E000><U+11EE0> \u1041");
    EXPECT_EQ(OutsideText("0,99 €\n\n\nFREE").OnOneLine().Written(), "0,99 €   FREE");
    EXPECT_EQ(OutsideText(" \u2800Bob\u3000 ").Trimmed().Written(), "Bob");
}

TEST(OutsideTextTest, ALineShowsATextOnOneLineWithoutWhatDrawsNothing) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\u202Eevil Bob", "evil Bob"},
        {" Lane\n\n\tRunners\u200B ", "Lane Runners"},
        {"Ace \uE000 Games", "Ace Games"},
        {"\U00011EE0\U00011EE1", ""},
    };
    for (const auto& [written, line] : cases) EXPECT_EQ(OutsideText(std::string(written)).AsLine().Written(), line);
}

} // namespace
} // namespace Korvalen::Engine
