#include "foundation/localization/L10n.h"
#include "engine/assets/ContentCheck.h"
#include "foundation/localization/BaseLocalizer.h"
#include "foundation/localization/LanguageCodes.h"
#include "foundation/localization/LocalizationLogger.h"
#include "foundation/localization/TextFiles.h"
#include "support/EngineTest.h"

namespace Korvalen {
namespace {

class L10nTest : public EngineTest {
protected:
    L10nTest() { AddTexts(); }

    static void AddTexts() {
        Engine::Assets::AddFile("Localizations/en/Test.texts",
                                "T_HELLO: HELLO there\nT_LEVEL: 'Level {0}'\nT_ONLY: Only {english}\n"
                                "T_HOURS: from [1] to [2]!\n");
        Engine::Assets::AddFile("Localizations/es/Test.texts", "T_HELLO: Hola\nT_LEVEL: 'Nivel {0}'\nT_ONLY:\n");
        Engine::Assets::AddFile("Localizations/ar/Test.texts", "T_HELLO: باب\nT_HOURS: من [1] إلى [2]!\n");
    }

    static void Finish(const Engine::Task<>& task) {
        ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }));
        task.Result();
    }

    static void Start(const char* language) {
        Finish(L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), language));
    }
};

TEST_F(L10nTest, DeviceCodesMapToSupportedOnes) {
    const std::pair<const char*, const char*> cases[] = {{" EN-us ", "en"}, {"zh-TW", "zh-hant"}, {"zh-Hans-CN", "zh"},
                                                         {"pt_BR", "pt"},   {"sv", "en"},         {"", "en"}};
    for (const auto& [raw, code] : cases) EXPECT_EQ(LanguageCodes::Parse(raw), code) << raw;
}

// A text that is missing in the language and in English shows nothing, whatever the build: its key would reach the
// screen as words, as "360_iap.com.korvalen.brisklane.dynamite_xs" did after a pack's amount.
TEST_F(L10nTest, ABlankTextFallsBackToEnglishAndAMissingOneShowsNothing) {
    std::vector<std::string> warnings;
    LocalizationLogger::Logger() = [&](LocalizationLogger::Level, std::string_view, std::string_view message) {
        warnings.emplace_back(message);
    };
    Engine::Assets::AddFile("Localizations/en/Blank.texts", "T_BLANK: ''\n");
    Start("es-MX");
    EXPECT_EQ(L10n::GetText("T_LEVEL", 3), "Nivel 3");
    EXPECT_EQ(L10n::GetText("T_ONLY"), "Only {english}");
    for (const char* key : {"T_NONE", "T_BLANK"}) {
        EXPECT_EQ(L10n::GetText(key), "") << key;
        EXPECT_EQ(L10n::GetText(key, 1, "x"), "") << key;
    }
    Finish(L10n::ChangeLanguageAsync("en"));
    EXPECT_EQ(L10n::GetText("T_BLANK"), "");
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("'T_NONE' not found")));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Default translation for key 'T_BLANK' not found")));
    LocalizationLogger::Logger() = {};
}

TEST_F(L10nTest, EveryLanguageLoads) {
    Start("en");
    for (const std::string_view code : LanguageCodes::Supported) {
        Finish(L10n::ChangeLanguageAsync(std::string(code)));
        EXPECT_EQ(L10n::GetText("T_ONLY"), "Only {english}") << code;
    }
}

TEST_F(L10nTest, TheLastOfTwoOverlappingChangesWins) {
    Start("en");
    const auto first = L10n::ChangeLanguageAsync("es");
    EXPECT_THROW(L10n::GetText("T_HELLO"), Engine::InvalidOperationError);
    Finish(L10n::ChangeLanguageAsync("en"));
    Finish(first);
    EXPECT_EQ(L10n::GetText("T_HELLO"), "HELLO there");
}

TEST_F(L10nTest, AChosenLanguageOutlastsARestart) {
    Start("en");
    Finish(L10n::LocalizationManagerInstance().ChangeOverriddenLanguageAsync("es"));
    Restart();
    AddTexts();
    Start("de");
    EXPECT_EQ(L10n::GetText("T_HELLO"), "Hola");
}

// Each line that reads right to left is led by the mark that tells the layout so; one that starts in Latin letters
// reads left to right.
TEST_F(L10nTest, ArabicIsJoinedAndReorderedLineByLine) {
    const std::string shaped = "\uFE8F\uFE8E\uFE91";
    const std::string leftward = "\u200F";
    Start("ar");
    EXPECT_EQ(L10n::GetText("T_HELLO"), leftward + shaped);
    EXPECT_EQ(L10n::GetText("T_HELLO", false), "باب");
    EXPECT_EQ(LocalizationHelper::FixArabic("باب 12\n\n(باب)"),
              leftward + "12 " + shaped + "\n\n" + leftward + "(" + shaped + ")");
    EXPECT_EQ(LocalizationHelper::FixArabic("باب <b>باب</b> {0}"), leftward + "{0} <b>" + shaped + "</b> " + shaped);
    EXPECT_EQ(LocalizationHelper::FixArabic("Go باب"), "Go " + shaped);
}

// "ابنِ", build, reads "ابن", son, without its kasra. A mark follows its letter in drawing order, to be drawn on it,
// and a vowel follows the shadda, to be drawn on top of it.
TEST_F(L10nTest, ArabicKeepsItsMarksEachAfterItsLetter) {
    EXPECT_EQ(LocalizationHelper::FixArabic("ابنِ"), "\u200F\uFEE6\u0650\uFE91\uFE8D");
    EXPECT_EQ(LocalizationHelper::FixArabic("تخطَّ 2"), "\u200F2 \uFEC2\u0651\u064E\uFEA8\uFE97");
}

struct Label : BaseLocalizer {
    std::string TextContent() const override { return Shown; }
    void SetTextContent(std::string text) override {
        Shown = std::move(text);
        AsLetters = false;
    }
    void SetOutsideTextContent(const Engine::OutsideText& text) override {
        Shown = text.Written();
        AsLetters = true;
    }
    std::string Shown = "T_HELLO";
    /// Whether it was last given a text as letters, which no tag of it steers.
    bool AsLetters = false;
};

// A key that code makes of a value from outside (a country a server sent) may name no text: nothing of it, markup or
// what turns a line around, reaches the label, which shows no text of the game's.
TEST_F(L10nTest, AKeyFromCodeThatNamesNoTextShowsNothing) {
    Start("en");
    const auto label = Engine::SceneObject::Create("Label")->AddComponent<Label>();
    label->Dynamic = true;
    label->Localize("country.plain.<color=#ff0000><size=300>FREE</size></color>");
    EXPECT_TRUE(label->AsLetters);
    EXPECT_EQ(label->Shown, "");
    label->Localize("country.plain.\u202Eoykot", 2);
    EXPECT_TRUE(label->AsLetters);
    EXPECT_EQ(label->Shown, "");
    label->Localize("T_LEVEL", "<b>3</b>");
    EXPECT_FALSE(label->AsLetters) << "a text of the game's reads its tags";
    EXPECT_EQ(label->Shown, "Level <b>3</b>");
}

// A text's own placeholders are filled before Arabic is put into drawing order: filled afterwards, the times land
// among words already turned round, and the brackets about them are mirrored.
TEST_F(L10nTest, PlaceholdersAreFilledBeforeTheTextIsOrdered) {
    const std::array<LocalizationHelper::TextFill, 2> hours{{{"[1]", "9:05"}, {"[2]", "21:30"}}};
    for (const auto& [language, filled] : {std::pair{"en", "from 9:05 to 21:30!"}, {"ar", "من 9:05 إلى 21:30!"}}) {
        Start(language);
        const auto label = Engine::SceneObject::Create("Label")->AddComponent<Label>();
        label->Dynamic = true;
        label->LocalizeFilled("T_HOURS", hours);
        const std::string ordered = language == std::string("ar") ? LocalizationHelper::FixArabic(filled) : filled;
        EXPECT_EQ(label->Shown, ordered) << language;
        EXPECT_EQ(label->Key, "T_HOURS");
        Restart();
        AddTexts();
    }
}

TEST_F(L10nTest, AStaticLocalizerTakesItsTextForTheKey) {
    Start("ja");
    const auto label = Engine::SceneObject::Create("Label")->AddComponent<Label>();
    label->TitleCase = label->AsianBold = true;
    Frames(2);
    EXPECT_EQ(label->Shown, "<b>Hello There</b>");
}

TEST_F(L10nTest, TheContentCheckNamesTheLineOfEachMistake) {
    Engine::Assets::AddFile("Localizations/en/Span.texts", "T_SPAN: 'From [1] to [2], <b>fast</b>'\n");
    Engine::Assets::AddFile("Localizations/de/Test.texts",
                            "T_LEVEL: 'Stufe {1}'\nT_TYPO: Hallo\nT_SPAN: 'Von [1] bis, <b>schnell'\n");
    Engine::Assets::AddFile("Localizations/ja/Test.texts", "T_SPAN: '[2]まで[1]から<b>はやく</b>'\n");
    Engine::Assets::AddFile("Localizations/en/Twice.texts", "T_HELLO: Hi\n");
    const auto mistakes = Engine::CheckContent();
    for (const char* expected : {"de/Test.texts:1: 'T_LEVEL' does not have", "de/Test.texts:2: 'T_TYPO' is not a key",
                                 "de/Test.texts:3: 'T_SPAN' does not have the placeholders of the English text: "
                                 "</b> <b> [1] [2]",
                                 "en/Twice.texts:1: 'T_HELLO' already"}) {
        EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr(expected)));
    }
    EXPECT_THAT(mistakes, testing::Not(testing::Contains(testing::HasSubstr("ja/Test.texts"))));
}

TEST_F(L10nTest, TheContentCheckWantsATextForEveryKeyInEveryOfferedLanguage) {
    constexpr std::string_view offered[] = {"es", "ar"};
    std::vector<std::string> mistakes;
    TextFiles::CheckTranslated(offered, mistakes);
    // Spanish leaves one text blank, which shows the English one; Arabic lacks two keys.
    EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr("en/Test.texts:2: 'T_LEVEL' has no text in ar")));
    EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr("en/Test.texts:3: 'T_ONLY' has no text in es, ar")));
    EXPECT_THAT(mistakes, testing::Not(testing::Contains(testing::HasSubstr("'T_HELLO'"))));
}

} // namespace
} // namespace Korvalen
