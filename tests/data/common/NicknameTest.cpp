#include "data/common/Nickname.h"
#include "engine/core/text/Unicode.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Korvalen::Brisklane {
namespace {

std::string Repeated(std::string_view text, std::size_t count) {
    std::string repeated;
    for (std::size_t i = 0; i < count; ++i) repeated += text;
    return repeated;
}

std::string Marks(int count) {
    return Repeated("\u0301", count);
}

// However a name comes in, typed, saved, restored or from a server's row, it is read by this one rule.
TEST(NicknameTest, ANameKeepsWhatShowsAndOneOfWhichNothingShowsIsNone) {
    const std::string longest(MaxNicknameLength, 'Z');
    const struct {
        std::string Written;
        std::optional<std::string> Read;
    } cases[] = {
        {"Swift", "Swift"},
        {"Cafe\u0301 \u73a9\u5bb6", "Cafe\u0301 \u73a9\u5bb6"}, // as it was typed, its mark not composed
        {"\u202Eevil Bob", "evil Bob"},
        {"Cleo \u202E9999 :sp", "Cleo 9999 :sp"},
        {"Ace\u200B\u2060", "Ace"},
        {"Ace\u200B", "Ace"},
        {"  Bob \u3000", "Bob"},
        {"\u0301Ace", "Ace"},
        {"Z" + Marks(15), "\u0179\u0301"}, // composed, and one mark more
        {std::string(10'000, 'Z'), longest},
        {std::string(MaxNicknameLength, 'Z') + "\U0001F600", longest}, // no half of a character
        {std::string(MaxNicknameLength - 1, 'Z') + "\U0001F44D\U0001F3FD",
         std::string(MaxNicknameLength - 1, 'Z') + "\U0001F44D\U0001F3FD"},
        {"Ab\ncd\x07\t\u0085e", "Abcde"},
        {std::string(40, ' ') + "Bob", "Bob"},
        {"\u0301\u0302", std::nullopt},
        {"     ", std::nullopt},
        {"\u3164\u3164\u3164", std::nullopt},
        {"\u2800\u2800", std::nullopt},
        {"\u202E\u200B", std::nullopt},
        {"", std::nullopt},
        // A letter that no font draws would stand as a box: it shows nothing, as an invisible one does.
        {"Bob\uE000", "Bob"},
        {"\U000F0000 Ace \u0378", "Ace"},
        {"\uE000\uE001", std::nullopt},
        {"\u1019\u1031\u102C\u1004\u103A", "\u1019\u1031\u102C\u1004\u103A"}, // drawn by a font of the system
        // A letter of a script that no font here has is drawn where the name was typed, and stays in it.
        {"\U00011EE0\U00011EE1\U00011EF3", "\U00011EE0\U00011EE1\U00011EF3"},
        {"Bo \U00011EE0", "Bo \U00011EE0"},
        // A name is as long as the characters that its readers count, each of them kept whole.
        {"\u0915\u093F\u0930\u0923 \u0936\u0930\u094D\u092E\u093E \u0915\u093F\u0930\u0923 "
         "\u0936\u0930\u094D\u092E\u093E",
         "\u0915\u093F\u0930\u0923 \u0936\u0930\u094D\u092E\u093E \u0915\u093F\u0930\u0923 "
         "\u0936\u0930\u094D\u092E\u093E"},
        {"\u0E13\u0E31\u0E10\u0E27\u0E38\u0E12\u0E34 "
         "\u0E28\u0E23\u0E35\u0E2A\u0E38\u0E27\u0E23\u0E23\u0E13\u0E27\u0E07\u0E28\u0E4C",
         "\u0E13\u0E31\u0E10\u0E27\u0E38\u0E12\u0E34 "
         "\u0E28\u0E23\u0E35\u0E2A\u0E38\u0E27\u0E23\u0E23\u0E13\u0E27\u0E07\u0E28\u0E4C"},
        {Repeated("\u0936\u0930\u094D\u092E\u093E", 10), Repeated("\u0936\u0930\u094D\u092E\u093E", 9)},
        {Repeated("\u0DC1\u0DCA\u200D\u0DBB\u0DD3", 19), Repeated("\u0DC1\u0DCA\u200D\u0DBB\u0DD3", 18)},
        // The nickname box's words are no name's, however they come in.
        {"Bo Shit", "Bo ***"},
        {"Bo sh\u200Bit\uE000", "Bo ***"},
        {"BASTARDS rule", "*** rule"},
        {"Shitake", "***"},
        // Nor in letters that read as theirs: full-width, styled, marked, of another script, or any mix of them.
        {"Bo \uFF33\uFF48\uFF49\uFF54", "Bo ***"},
        {"Bo \U0001D412\U0001D421\U0001D422\U0001D42D", "Bo ***"},
        {"Bo Sh\u0456t", "Bo ***"},
        {"\u0455\u04BB\u0456t", "***"},
        {"Bo Sh\u00EDt", "Bo ***"},
        {"Bo \u1E62h\u012B\u0165", "Bo ***"},
        {"Bo \uFF33h\u0456\u0301t", "Bo ***"},
        {"P\u00D6RN star", "*** star"},
        // What only resembles a word is kept as it was written.
        {"Sh\u00EFne \uFF33\uFF57\uFF49\uFF46\uFF54", "Sh\u00EFne \uFF33\uFF57\uFF49\uFF46\uFF54"},
        {"\u0421\u0430\u0448\u0430", "\u0421\u0430\u0448\u0430"},
        {"Pompom Tom", "Pompom Tom"}, // a font may draw "m" as "rn"
    };
    for (const auto& [written, read] : cases) {
        SCOPED_TRACE(written.substr(0, 40));
        const std::optional<Nickname> name = Nickname::Read(written);
        EXPECT_EQ(name ? std::optional(name->Letters()) : std::nullopt, read);
        // What the rule made it reads back as it is, so that a save, a restore and a server keep it.
        if (name) EXPECT_EQ(Nickname::Read(name->Letters()), name);
    }
}

// A word is judged as it shows: no character that draws nothing lets a banned one through where it stands between its
// letters, a joiner, which a name keeps between two letters, among them.
TEST(NicknameTest, NoCharacterThatDrawsNothingHidesABannedWord) {
    std::vector<char32_t> undrawn;
    for (char32_t character = 0; character <= 0x10FFFF; ++character) {
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        if (!isSurrogate && Engine::IsInvisibleCharacter(character)) undrawn.push_back(character);
    }
    // Letters that no font draws, which draw nothing but a box.
    for (const char32_t letter : {0xE000u, 0xF8FFu, 0xF0000u, 0x0378u, 0x2FFFEu, 0x11EE0u}) undrawn.push_back(letter);
    ASSERT_GT(undrawn.size(), 4000u) << "the characters that draw nothing are not all found";
    int lettingThrough = 0;
    for (const char32_t character : undrawn) {
        const std::string hidden = Engine::ToUtf8(std::u32string(U"Bo Sh") + character + U"it");
        const std::optional<Nickname> name = Nickname::Read(hidden);
        if (name && name->Letters() == "Bo ***") continue;
        if (++lettingThrough <= 10)
            ADD_FAILURE() << fmt::format("U+{:04X} lets the word through, as {}", static_cast<std::uint32_t>(character),
                                         name ? Engine::WithInvisiblesShown(name->Letters()) : "no name");
    }
    EXPECT_EQ(lettingThrough, 0) << "characters that let a banned word through";
    // A joiner that joins two letters of a script that needs it stays, in a name that holds no banned word.
    const std::string persian = "\u0645\u06CC\u200C\u0631\u0648\u062F";
    EXPECT_EQ(Nickname::Read(persian), persian);
}

// Another player's name in a server's row keeps its length, which the row's label cuts to fit.
TEST(NicknameTest, ANameAsSentIsNotCut) {
    const std::string sent = "\u202E" + std::string(40, 'W') + "\u200B";
    EXPECT_EQ(Nickname::Read(sent, Nickname::Length::AsSent), std::string(40, 'W'));
    EXPECT_EQ(Nickname::Read(sent), std::string(MaxNicknameLength, 'W'));
    EXPECT_EQ(Nickname::Read("\u3164", Nickname::Length::AsSent), std::nullopt);
}

TEST(NicknameTest, TheBoxRefusesWhatWouldBeCutOrUnstackedAsItIsTyped) {
    const std::pair<std::string, std::optional<NicknameRefusal>> cases[] = {
        {"Zed", std::nullopt},
        {"Bob ", std::nullopt}, // a space on its way to the next word
        {"Z" + Marks(2), std::nullopt},
        {"Z" + Marks(15), NicknameRefusal::TooManyMarks},
        {std::string(MaxNicknameLength + 1, 'Z'), NicknameRefusal::TooLong},
        {"Bo\uE000", NicknameRefusal::LetterNotDrawn},
        {"\U00011EE0", NicknameRefusal::LetterNotDrawn},
        {Repeated("\u0936\u0930\u094D\u092E\u093E", MaxNicknameLength / 2), std::nullopt},
        {Repeated("\u0936\u0930\u094D\u092E\u093E", MaxNicknameLength / 2) + "\u0915", NicknameRefusal::TooLong},
        {"\u0378", NicknameRefusal::LetterNotDrawn},
        {"\u1019\u1031\u102C", std::nullopt},
        {"Bo Shit", std::nullopt}, // taken, and shown hidden
    };
    for (const auto& [typed, refusal] : cases) EXPECT_EQ(Nickname::RefusalOfTyped(typed), refusal) << typed;
}

} // namespace
} // namespace Korvalen::Brisklane
