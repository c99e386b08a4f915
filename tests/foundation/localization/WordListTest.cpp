#include "foundation/localization/WordList.h"
#include "engine/core/Error.h"
#include "foundation/localization/TextFiles.h"
#include "support/EngineTest.h"

namespace Korvalen {
namespace {

using Enterprise::ListedWord;
using Enterprise::WordList;
namespace WordLists = Enterprise::WordLists;

/// The words of a language that writes spaces inside its words, which its texts' loading keeps whole on a line.
class WordListTest : public EngineTest {
protected:
    static const WordList& Listed(const char* words) {
        Engine::Assets::AddFile("Localizations/xx/Words.words", words);
        return Engine::Need(WordLists::Of("xx"));
    }
};

constexpr const char* Words = "# a comment\nđội ngũ\nchướng ngại\nchướng ngại vật\nvideo  # a name\nđội\nxem\n";

TEST_F(WordListTest, TheSyllablesOfEachListedWordAreJoinedTheLongestFirst) {
    const WordList& list = Listed(Words);
    const std::pair<const char*, const char*> cases[] = {
        {"Xem video từ đội ngũ Brisklane", "Xem video từ đội\u00A0ngũ Brisklane"},
        {"Đội Ngũ, xem", "Đội\u00A0Ngũ, xem"},
        {"ĐỘI NGŨ", "ĐỘI\u00A0NGŨ"},
        {"vượt chướng ngại vật!", "vượt chướng\u00A0ngại\u00A0vật!"},
        {"chướng ngại đội ngũ", "chướng\u00A0ngại đội\u00A0ngũ"},
        // Whatever stands between two syllables but one space ends a word: a mark, two spaces, a line, markup.
        {"đội, ngũ", "đội, ngũ"},
        {"đội  ngũ", "đội  ngũ"},
        {"đội\nngũ", "đội\nngũ"},
        {"<color=#1d72cf>đội</color> ngũ", "<color=#1d72cf>đội</color> ngũ"},
        {"{0} đội ngũ [1]", "{0} đội\u00A0ngũ [1]"},
        {"", ""},
    };
    for (const auto& [text, joined] : cases) EXPECT_EQ(WordLists::Joined(list, text), joined) << text;
}

TEST_F(WordListTest, AWordThatTheListLacksAndAJoinByHandAreFound) {
    const WordList& list = Listed(Words);
    const auto read = [&](const char* text) {
        std::vector<std::string> found;
        for (const ListedWord& word : WordLists::WordsOf(list, text))
            found.push_back(word.Text + (word.IsListed ? "" : " unlisted") + (word.IsJoinedByHand ? " by hand" : ""));
        return found;
    };
    EXPECT_THAT(read("Xem đội ngũ {0} ngũ"), testing::ElementsAre("Xem", "đội ngũ", "ngũ unlisted"));
    EXPECT_THAT(read("đội\u00A0ngũ xem\u00A0video"),
                testing::ElementsAre("đội\u00A0ngũ by hand", "xem by hand", "video"));
    EXPECT_THAT(read("<color=#1d72cf>{0}</color> [1] 12%"), testing::IsEmpty());
}

TEST_F(WordListTest, AListWrittenOtherwiseThanInSmallLettersOnceEachIsRefused) {
    const std::pair<const char*, const char*> lists[] = {
        {"xa", "đội\nĐội ngũ\n"}, {"xb", "đội\n  đội \n"}, {"xc", "đội  ngũ\n"}};
    for (const auto& [language, words] : lists) {
        Engine::Assets::AddFile(fmt::format("Localizations/{}/Words.words", language), words);
        EXPECT_THROW(WordLists::Of(language), Engine::ContentError) << words;
    }
    EXPECT_EQ(WordLists::Of("en"), nullptr);
}

// The game's Vietnamese texts come out of their loading with their words whole, however their files write them: the
// video gallery's card once broke "đội / ngũ" at 540x960, where "đội" alone means "to wear".
TEST_F(WordListTest, TheVietnameseTextsAreLoadedWithTheirWordsWhole) {
    const std::map<std::string, std::string> texts = Enterprise::TextFiles::TextsOf("vi");
    EXPECT_THAT(texts.at("DEVICE_GALLERY_BODY"), testing::HasSubstr("đội\u00A0ngũ Brisklane"));
    EXPECT_THAT(texts.at("common.legal.privacy-policy.lowercase"),
                testing::HasSubstr("Chính\u00A0sách quyền\u00A0riêng\u00A0tư"));
    EXPECT_THAT(texts.at("obstacle_arena.title"), testing::HasSubstr("chướng\u00A0ngại\u00A0vật"));
    const std::vector<Enterprise::TextFiles::PlacedText> placed = Enterprise::TextFiles::PlacedTextsOf("vi");
    EXPECT_TRUE(
        std::ranges::none_of(placed, [](const auto& text) { return text.Text.find("\u00A0") != std::string::npos; }));
}

} // namespace
} // namespace Korvalen
