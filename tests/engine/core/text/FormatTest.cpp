/*
 * Checks number formats, patterns, parsing, casing, sorting and the text hash against fixed
 * results. Formatting and parsing stay independent of the machine's locale, and a culture is named
 * where its rules matter. Bad patterns and ParseInt throw FormatError, while the TryParse
 * functions return an empty result.
 */
#include "engine/core/text/Format.h"

#include "engine/core/Error.h"
#include "engine/core/math/Hash.h"

#include <gtest/gtest.h>

namespace Korvalen::Engine {
namespace {

TEST(FormatTest, WritesNumbers) {
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {0, "", "0"},
        {1200, "", "1200"},
        {INT64_MIN, "", "-9223372036854775808"},
        {-7, "D2", "-07"},
        {0, "D3", "000"},
        {-1, "X", "FFFFFFFF"},
        {10, "x2", "0a"},
        {1234567, "N0", "1,234,567"},
        {0, "N0", "0"},
        {999.95f, "#,0.0", "1,000.0"},
        {2.5, "F0", "3"},
        {0.05f, "F1", "0.1"},
        {0.004, "F1", "0.0"},
        {-0.0004f, "0.000", "0.000"},
        {0.0f, "0.000", "0.000"},
        {5, "00", "05"},
        {1.5, "0.##", "1.5"},
        {2.0, "0.## s", "2 s"},
        {0.256, "0%", "26%"},
        {0.0, "P0", "0 %"},
        {1.0, "+0.000;-0.000;0.000", "+1.000"},
        {-1.0, "+0.000;-0.000;0.000", "-1.000"},
        {-0.0001, "+0.000;-0.000;0.000", "0.000"},
        {0.1f, "", "0.1"},
        {1.0f / 3, "", "0.33333334"},
        {1.0f / 3, "G", "0.3333333"},
        {0.00001, "", "1E-05"},
        {1e21, "R", "1E+21"},
        {1234.5, "E2", "1.23E+003"},
        {-INFINITY, "F1", "-Infinity"},
        {true, "", "True"},
        {std::optional<int>(), "D2", ""},
    };
    for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected) << format;
}

TEST(FormatTest, FillsPatterns) {
    // Doubled braces write one brace. A width of 3 pads on the left and -3 on the right, counted
    // in characters: é takes two bytes and still gets two spaces.
    EXPECT_EQ(Format("{1}:{0:D2} {{{2,3}|{2,-3}}}", 7, 3, "é"), "3:07 {  é|é  }");
    EXPECT_EQ(Format("{0:HH:mm}", DateTime(2030, 1, 1, 9, 5)), "09:05");
    EXPECT_EQ(Format(Culture::Named("de"), "{0:#,0.0}K", 1234.56), "1.234,6K");
    // Spanish groups digits only from five on, so 1000 stays whole while 12345.6 is split.
    EXPECT_EQ(Format(Culture::Named("es"), "{0:N0} {1:N0} {2:#,0.0}", 1000, -1000, 12345.6), "1000 -1000 12.345,6");
    // Among these are an index without an argument, braces left open or alone, and an integer
    // format for a fraction.
    for (const char* pattern : {"{1}", "{0", "}", "{}", "{x}", "{0:D2}"})
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
}

TEST(FormatTest, ParsesStrictly) {
    EXPECT_EQ(TryParseInt(" +42 "), 42);
    EXPECT_EQ(TryParseLong("-2147483649"), -2147483649LL);
    EXPECT_EQ(TryParseFloat("1.5E-3"), 1.5e-3f);
    EXPECT_EQ(TryParseBool(" TRUE"), true);
    // The last of these is one more than the largest int.
    for (const char* text : {"", "4x", "1.0", "+-1", "0x10", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
    // 1e99 is well formed but too large for a float.
    for (const char* text : {"", "1,5", "inf", "1e99", "1.5f"}) EXPECT_FALSE(TryParseFloat(text)) << text;
    EXPECT_THROW(ParseInt("many"), FormatError);
}

TEST(FormatTest, CasesAndSortsByCulture) {
    EXPECT_EQ(ToUpper("привет, i"), "ПРИВЕТ, I");
    EXPECT_EQ(ToUpper("i", Culture::Named("tr")), "İ");
    // A word all in capitals is kept as an abbreviation, as in the next line, but the small s in
    // VIP's makes it an ordinary word.
    EXPECT_EQ(ToTitleCase("élan of the VIP's rUN"), "Élan Of The Vip's Run");
    EXPECT_EQ(ToTitleCase("go VIP"), "Go VIP");
    EXPECT_LT(Collate("Åland", "Belize", Culture::Invariant()), 0);
    // Swedish sorts Å after Z; the invariant culture treats it as a kind of A.
    EXPECT_GT(Collate("Åland", "Belize", Culture::Named("sv")), 0);
    // The byte FF cannot occur in UTF-8, so it becomes the replacement character and the text
    // after it survives.
    EXPECT_EQ(ToUtf8(ToUtf32("a\xFF😀")), "a\uFFFD😀");
}

// Hashes are stored in saves, so these values may never change.
TEST(FormatTest, TheTextHashIsFixed) {
    EXPECT_EQ(StableHash(""), 371857150);
    EXPECT_EQ(StableHash("a"), 372029373);
    EXPECT_EQ(StableHash("abc"), 1099313834);
    EXPECT_EQ(StableHash("StartPulsate"), -1195350120);
    EXPECT_EQ(StableHash("Élan"), -1139979568);
}

} // namespace
} // namespace Korvalen::Engine
