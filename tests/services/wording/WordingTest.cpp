#include "services/wording/Wording.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "services/SupportedLanguages.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using Enterprise::TextFiles::PlacedText;
using testing::IsEmpty;

/// The game's own texts, as the content holds them, and the rules that the content check holds them to.
class WordingTest : public EngineTest {};

TEST_F(WordingTest, EveryLanguageKeepsToTheWordingRules) {
    for (const std::string_view language : SupportedLanguageCodes)
        EXPECT_THAT(Wording::MistakesIn(language, Enterprise::TextFiles::PlacedTextsOf(language)), IsEmpty());
}

// The quick loop's content check finds what the wording rules find, and a text for exactly one may write it in words.
TEST_F(WordingTest, TheContentCheckHoldsEveryLanguageToTheWordingRules) {
    Engine::Assets::AddFile("Localizations/en/Test.texts", "T_GO: Go!\nT_DAY-singular: '{0} day'\n");
    Engine::Assets::AddFile("Localizations/fr/Test.texts", "T_GO: Partez!\n");
    Engine::Assets::AddFile("Localizations/ar/Test.texts", "T_DAY-singular: يوم واحد\n");
    const std::vector<std::string> mistakes = Engine::CheckContent();
    EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr("fr/Test.texts:1: 'T_GO' has no no-break space")));
    EXPECT_THAT(mistakes, testing::Not(testing::Contains(testing::HasSubstr("ar/Test.texts"))));
}

TEST_F(WordingTest, EachRuleFindsTheMistakeThatItIsFor) {
    struct Case {
        const char* Language;
        std::vector<std::pair<const char*, const char*>> Texts;
        size_t Mistakes;
    };
    const Case cases[] = {
        // A form that readers found wrong, anywhere or in one key; another language may use it.
        {"ja", {{"any", "いっしょにおどろう"}}, 1},
        {"de", {{"any", "いっしょにおどろう"}}, 0},
        {"ar", {{"pause.give-up", "استسلم"}, {"obstacle_arena.pause.quit", "انسحب"}}, 2},
        {"tr", {{"world.sign.boss", "PATRON!"}, {"hud.boss", "PATRON"}}, 1},
        {"ru", {{"world.sign.go", "ГО!"}, {"world.sign.goal", "ГОЛ"}}, 1},
        {"vi", {{"world.sign.split", "CHẶNG"}, {"world.sign.saloon", "QUÁN RƯỢU"}}, 1},
        // Each syllable of a Vietnamese text lies in a word of its word list, whose loading joins them: a syllable of
        // a word that the list lacks ("ngũ" of "đội ngũ", here alone) is found, and so is a syllable joined by hand.
        {"vi", {{"any", "Không còn quảng cáo!"}, {"other", "Xem video từ đội ngũ Brisklane"}}, 0},
        {"vi", {{"any", "Xem ngũ"}, {"other", "Đội ngũ. Ngũ"}}, 2},
        {"vi", {{"any", "Mở\u00A0khóa sự kiện"}, {"other", "<color=#1d72cf>{0}</color> [1] quà"}}, 1},
        {"vi", {{"any", "Vé Dung Nham"}}, 1},
        // A prize is won, giành, where a rival is beaten, thắng.
        {"vi", {{"obstacle_arena.continue_and_win", "Cố lên để thắng {0}!"}, {"any", "Thắng 3 lượt"}}, 1},
        {"vi", {{"obstacle_arena.continue_and_win", "Cố lên để giành {0}!"}}, 0},
        // A runner to play is a nhân vật, and the player's name in the arena is a tên thi đấu.
        {"vi", {{"lava.select.title", "Chọn người chạy"}, {"obstacle_arena.your_name", "Tên đấu trường của bạn"}}, 2},
        {"vi", {{"lava.select.title", "Chọn nhân vật"}, {"obstacle_arena.your_name", "Tên thi đấu của bạn"}}, 0},
        // The settings' privacy row names the policy that it opens, as the legal links do.
        {"vi", {{"agegate.privacy_policy", "Quyền riêng tư"}}, 1},
        {"vi", {{"agegate.privacy_policy", "Chính sách quyền riêng tư"}}, 0},
        // The arena is one of obstacles, chướng ngại vật, where chướng ngại alone is a hindrance.
        {"vi",
         {{"obstacle_arena.title", "Đấu trường chướng ngại"},
          {"obstacle_arena.intro.title", "Đấu trường chướng ngại vật!"}},
         1},
        // The festive tree is decorated, not planted, and its hint names the same button.
        {"vi",
         {{"tokenevent.festive_fun.decorate", "Trồng cây!"}, {"tokenevent.festive_fun.hint", "Chạm “Trồng cây”"}},
         3},
        {"vi",
         {{"tokenevent.festive_fun.decorate", "Trang trí!"}, {"tokenevent.festive_fun.hint", "Chạm “Trang trí”"}},
         0},
        {"ru", {{"extraction.result.success", "Удалось сбежать!"}}, 1},
        {"zh-hant", {{"world.sign.saloon", "西部客棧"}}, 1},
        {"ru", {{"world.sign.go", "СТАРТ"}}, 0},
        {"ar", {{"common.timer.day-long-singular", "{0} يوم"}}, 1},
        {"ar", {{"common.timer.day-long-singular", "يوم واحد"}}, 0},
        // One word, one writing: the kana form of a word that the other texts write in kanji, and a hero who runs in
        // the player's place where he joins the team.
        {"ja", {{"any", "いまは見られません"}, {"other", "今は見られません"}}, 1},
        {"ru", {{"lava.pass.character.lava", "Ферро бежит за тебя."}}, 1},
        {"ru", {{"lava.pass.character.lava", "Ферро — теперь в твоей команде."}}, 0},
        // Each Chinese script keeps to its own characters, and leaves alone those that both write.
        {"zh-hant", {{"any", "这台裝置"}, {"other", "設定存在檔案裡"}}, 1},
        {"zh-hant", {{"any", "這台裝置的進度"}}, 0},
        {"zh", {{"any", "這台设备"}, {"other", "只差一点"}}, 1},
        {"zh", {{"any", "这台设备的进度"}}, 0},
        {"ja", {{"any", "这這"}}, 0},
        // A language of another script keeps no English but names and what its games show as it stands; markup,
        // values and a unit's letter are no words.
        {"ko", {{"any", "Tap 하기"}, {"other", "Brisklane의 VIP"}}, 1},
        {"ko", {{"any", "NEW"}}, 1},
        {"ja", {{"any", "NEW"}, {"other", "<color=#1d72cf>確率</color>を見る {0}K [1]"}}, 0},
        {"de", {{"any", "Tap"}}, 0},
        // A Korean particle after a runner's name goes by its last sound: 넬 ends in a consonant, 루미 in a vowel.
        {"ko",
         {{"customization.nell", "넬"}, {"customization.lumi", "루미"}, {"a", "넬를 도와요"}, {"b", "루미이 달려요"}},
         2},
        {"ko",
         {{"customization.nell", "넬"},
          {"customization.lumi", "루미"},
          {"a", "넬이 넬로 루미를"},
          {"b", "루미와 넬은"}},
         0},
        // A word that a text must hold, here a mark without which "build" reads "son".
        {"ar", {{"home.build", "ابن"}, {"game-over.build", "ابن"}}, 2},
        {"ar", {{"home.build", "ابنِ"}, {"game-over.build", "ابنِ"}}, 0},
        // A line read from the right draws an option's dashes after it where an Arabic word stands before it.
        {"ar", {{"any", "شغّل Brisklane مع --help لتراها."}}, 1},
        {"ar", {{"any", "شغّل Brisklane --help لتراها."}, {"other", "-{0}٪"}}, 0},
        // One button reads alike wherever it stands.
        {"tr", {{"dailycontest.retry", "Tekrar"}, {"dialog.coupon.retry", "Tekrar dene"}}, 1},
        {"tr", {{"dailycontest.retry", "Tekrar dene"}, {"dialog.coupon.retry", "Tekrar dene"}}, 0},
        // French puts a no-break space before its tall marks and inside its quotes, but not inside a time.
        {"fr", {{"any", "Partez !"}, {"other", "«\u00A0Oui\u00A0»"}}, 1},
        {"fr", {{"any", "Partez\u00A0!"}, {"other", "«Oui\u00A0»"}, {"time", "{0}:{1} 12:30"}}, 1},
        {"en", {{"any", "Go!"}}, 0},
        // German quotes open low and close high; the English closing mark reads wrong.
        {"de", {{"any", "Tippe auf “Bauen”!"}}, 1},
        {"de", {{"any", "Tippe auf „Bauen“!"}}, 0},
        // A plain space lets the percent sign start a line of its own, in any language.
        {"es", {{"any", "Estás en el {0} % de los mejores"}, {"other", "Top {0}\u00A0%"}}, 1},
        {"it", {{"any", "Sei nel top {0}%"}}, 0},
        {"tr", {{"any", "İlk %{0} içindesin"}, {"other", "Fiyat 5 %"}}, 1},
    };
    for (const auto& [language, texts, count] : cases) {
        std::vector<PlacedText> placed;
        for (const auto& [key, text] : texts) placed.push_back({key, text, "Localizations/x.texts:1"});
        const std::vector<std::string> mistakes = Wording::MistakesIn(language, placed);
        EXPECT_EQ(mistakes.size(), count) << language << " " << texts.front().second << "\n"
                                          << testing::PrintToString(mistakes);
        for (const std::string& mistake : mistakes) EXPECT_TRUE(mistake.starts_with("Localizations/x.texts:1: "));
    }
}

} // namespace
} // namespace Korvalen::Brisklane
