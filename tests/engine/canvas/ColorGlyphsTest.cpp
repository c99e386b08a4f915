/*
 * Checks how many colour pictures of flags stay in memory, and when. What decides is whether flags
 * are asked for in the same frame or in successive ones: asked for one per frame, they are cut
 * back to a fixed number, while those asked for together stay, however far they exceed it. Running
 * frames between requests is therefore the step that tells the first two tests apart.
 */
#include "engine/canvas/text/ColorGlyphs.h"
#include "engine/core/text/Unicode.h"
#include "support/EngineTest.h"

namespace Korvalen::Engine {
namespace {

constexpr std::string_view Font = "Noto Color Emoji";

/// The flag of a country, as its two regional-indicator letters.
std::string Flag(std::string_view country) {
    // Works for lowercase a to z: "fr" has the offsets 5 and 17, which give U+1F1EB and U+1F1F7.
    std::u32string letters;
    for (const char letter : country) letters += static_cast<char32_t>(U'\U0001F1E6' + (letter - 'a'));
    return ToUtf8(letters);
}

const std::vector<std::string_view>& Countries() {
    static const std::vector<std::string_view> countries{
        "ad", "ae", "ar", "at", "au", "be", "bg", "br", "ca", "ch", "cl", "cn", "co", "cz", "de", "dk", "ee",
        "eg", "es", "fi", "fr", "gb", "gr", "hr", "hu", "id", "ie", "il", "in", "is", "it", "jp", "ke", "kr",
        "lt", "lu", "lv", "ma", "mx", "my", "ng", "nl", "no", "nz", "pe", "ph", "pk", "pl", "pt", "ro", "rs",
        "ru", "sa", "se", "sg", "si", "sk", "th", "tr", "tw", "ua", "us", "uy", "vn", "za"};
    return countries;
}

using ColorGlyphsTest = EngineTest;

TEST_F(ColorGlyphsTest, FlagsShownOneAfterAnotherKeepOnlyTheNewestFew) {
    for (const std::string_view country : Countries()) {
        ASSERT_NE(ColorGlyphs::Picture(Font, Flag(country)), nullptr) << country;
        // Ends the frame in which this flag was asked for, so that a later one may push it out.
        Frames();
    }
    EXPECT_EQ(ColorGlyphs::KeptCount(Font), ColorGlyphs::MostKept);

    // One that was let go is made again when it is wanted.
    const Texture* first = ColorGlyphs::Picture(Font, Flag(Countries()[0]));
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->Width(), 16);
    // Making the first flag again must push out another, or the count would be one too high.
    EXPECT_EQ(ColorGlyphs::KeptCount(Font), ColorGlyphs::MostKept);
}

TEST_F(ColorGlyphsTest, FlagsShownTogetherStayWhileTheyAreShown) {
    std::vector<const Texture*> shown;
    for (const std::string_view country : Countries()) {
        shown.push_back(ColorGlyphs::Picture(Font, Flag(country)));
        ASSERT_NE(shown.back(), nullptr) << country;
    }
    // The premise of the test: with no more flags than the limit, nothing would have to go anyway.
    ASSERT_GT(shown.size(), ColorGlyphs::MostKept);
    for (int frame = 0; frame < 3; ++frame) {
        Frames();
        for (size_t index = 0; index < shown.size(); ++index)
            EXPECT_EQ(ColorGlyphs::Picture(Font, Flag(Countries()[index])), shown[index]) << Countries()[index];
    }
    EXPECT_EQ(ColorGlyphs::KeptCount(Font), Countries().size());
}

TEST_F(ColorGlyphsTest, WhatTheFontLacksIsNull) {
    EXPECT_EQ(ColorGlyphs::Picture(Font, "x"), nullptr);
    EXPECT_EQ(ColorGlyphs::Picture("No Such Colour Font", Flag("fr")), nullptr);
    // A request answered with null must not take up a place.
    EXPECT_EQ(ColorGlyphs::KeptCount(Font), 0u);
}

} // namespace
} // namespace Korvalen::Engine
