#include "app/StartUpController.h"
#include "engine/core/text/Unicode.h"
#include "engine/io/Files.h"
#include "foundation/localization/LocalizationHelper.h"
#include "foundation/localization/TextFiles.h"
#include "services/TimerTextHelper.h"
#include "support/ClockTurns.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/text/AtlasText.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/ImageTextController.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/NarrowToFit.h"
#include "ui/toolkit/text/RichText.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/text/TextTimerController.h"

#include <fmt/format.h>
#include <unicode/uchar.h>

#include <regex>

namespace Korvalen::Brisklane {

namespace {

class Texts : public ToolkitFixture {
protected:
    /// The names of the sprites that a row shows, without the digits' prefix.
    std::string Pictures(std::string_view path) const {
        std::string names;
        for (const auto& image : Part(path).GetComponentsInChildren<Engine::Image>()) {
            const std::string& name = image->Sprite()->Name;
            names += name == "Comma" ? ',' : name == "Dot" ? '.' : name.back();
        }
        return names;
    }
};

TEST_F(Texts, AmountsAreShortenedWithoutRoundingUp) {
    const std::pair<int, const char*> amounts[] = {{9999, "9,999"},       {10'000, "10K"},      {15'599, "15.5K"},
                                                   {999'999, "999K"},     {1'000'000, "1M"},    {1'999'999, "1.9M"},
                                                   {123'456'789, "123M"}, {1'000'000'000, "1B"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountShort(amount), text);
    EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountSemiShort(999'999), "999,999");
    EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountGainedSemiShort(999'999), "+999,999");
    EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountGainedSemiShort(1'500'000), "+1.5M");
    // A power's button holds the balance against the price in a few figures, a price of the cap too.
    LoadLanguage("en");
    const std::tuple<int, int, const char*> progress[] = {{300, 120, "300/120"},
                                                          {12'345, 120, "12.3K/120"},
                                                          {500, 1'000'000'000, "500/1B"},
                                                          {999'999'999, 35, "999M/35"}};
    for (const auto& [done, goal, text] : progress)
        EXPECT_EQ(StringFormatHelper::FormatProgressShort(done, goal), text);
}

TEST_F(Texts, TimersShowTheirLargestUnits) {
    LoadLanguage("en");
    const std::tuple<TimeSpan, const char*, const char*> spans[] = {{{0, 0, -5}, "00:00", "00:00"},
                                                                    {{0, 59, 59}, "59:59", "59:59"},
                                                                    {{3, 4, 5}, "03:04:05", "03:04"},
                                                                    {{23, 59, 59}, "23:59:59", "23:59"}};
    for (const auto& [span, full, reduced] : spans) {
        EXPECT_EQ(TimerTextHelper::GetFormattedTimerText(span), full);
        EXPECT_EQ(TimerTextHelper::GetReducedFormattedTimerText(span), reduced);
    }
    EXPECT_EQ(TimerTextHelper::GetTimeText({27, 0, 5}), "27:00:05");
}

// A player who trusts "2 days" and comes back a day and a half later must not find the event over.
TEST_F(Texts, ACountdownCountsOnlyTheWholeDaysLeft) {
    // At, just under and just over each whole day, and the days that it reads.
    const std::pair<TimeSpan, int> spans[] = {
        {TimeSpan(0, 23, 59, 59), 0}, {TimeSpan(1, 0, 0, 0), 1}, {TimeSpan(1, 0, 0, 55), 1}, {TimeSpan(1, 12, 0, 0), 1},
        {TimeSpan(1, 23, 59, 59), 1}, {TimeSpan(2, 0, 0, 0), 2}, {TimeSpan(2, 0, 0, 1), 2},  {TimeSpan(6, 12, 0, 0), 6},
        {TimeSpan(6, 23, 59, 59), 6}, {TimeSpan(7, 0, 0, 0), 7}, {TimeSpan(7, 0, 0, 1), 7},
    };
    struct Language {
        const char* Code;
        const char* OneDay;
        const char* TwoDays;
        const char* SixDays;
        const char* SevenDays;
    };
    const Language languages[] = {
        {"en", "1 day", "2 days", "6 days", "7 days"},
        {"ar", "يوم واحد", "الأيام: 2", "الأيام: 6", "الأيام: 7"},
        {"vi", "1 ngày", "2 ngày", "6 ngày", "7 ngày"},
        {"ru", "1 день", "2 дн.", "6 дн.", "7 дн."},
    };
    for (const Language& language : languages) {
        LoadLanguage(language.Code);
        for (const auto& [span, days] : spans) {
            const std::string expected = days == 0   ? "23:59:59"
                                         : days == 1 ? language.OneDay
                                         : days == 2 ? language.TwoDays
                                         : days == 6 ? language.SixDays
                                                     : language.SevenDays;
            const std::string shown = TimerTextHelper::GetFormattedTimerText(span);
            EXPECT_EQ(shown, LocalizationHelper::FixArabic(expected))
                << language.Code << " with " << span.ToString() << " left";
            EXPECT_EQ(TimerTextHelper::GetReducedFormattedTimerText(span), days == 0 ? "23:59" : shown)
                << language.Code << " with " << span.ToString() << " left";
        }
    }
}

TEST_F(Texts, DigitRowsShowJustTheNumber) {
    Show("/Score: UI/Kit/Digits");
    const std::pair<int, const char*> scores[] = {{1'234'567, "1,234,567"}, {1000, "1,000"}, {0, "0"}, {-2, ""}};
    for (const auto& [score, shown] : scores) {
        Part<ImageTextController>("Score").SetValue(score);
        EXPECT_EQ(Pictures("Score"), shown);
    }
}

TEST_F(Texts, RoundingADecimalNumberCarriesIntoItsWholePart) {
    Show(R"(
/Row:
  AtlasFloat:
    UseNumberGroupSeparator: true
    TextCharacters: "012."
    CharacterSprites: [UI/Digits/D0, UI/Digits/D1, UI/Digits/D2, UI/Digits/Dot]
    AtlasImages: [S0, S1, S2, S3, S4, S5, S6, S7]
  /S$i: {repeat: 8, AtlasImage: }
)");
    const std::pair<float, const char*> numbers[] = {{0.999f, "1.00"}, {0.125f, "0.12"}, {1200.01f, "1.200.01"}};
    for (const auto& [number, shown] : numbers) {
        Part<AtlasFloat>("Row").SetNumber(number);
        EXPECT_EQ(Pictures("Row"), shown);
    }
}

TEST_F(Texts, IconsStandWhereTheirTagsWereUntilTheImagesRunOut) {
    Show("/Price: {RichText: {Size: 60, SpritesInfo: Icons/Currency/Gold}, /Icon: UI/Kit/AtlasIcon}");
    RichText& price = Part<RichText>("Price");
    price.SetContent("[x] [7] 250 [0]");
    Frames();
    EXPECT_GT(OnScreen("Price/Icon").x, 600);
    EXPECT_NEAR(OnScreen("Price/Icon").height, 59.5, 1);

    price.SetContent("[0] and [0]");
    Frames();
    EXPECT_LT(OnScreen("Price/Icon").x, 400);
    EXPECT_TRUE(price.ShownText().ends_with("/> and [0]"));
    price.SetContent("free");
    EXPECT_FALSE(Part<AtlasImage>("Price/Icon").IsEnabled());
}

Engine::Font& FontOf(std::string_view code) {
    const auto& fonts = *Engine::Assets::Load<ExtraFontsConfig>("Fonts/ExtraFontsConfig");
    const auto entry = std::ranges::find(fonts.LocalizedAssets, code, &ExtraFontsConfig::LocalizedFont::LanguageCode);
    return entry == fonts.LocalizedAssets.end() ? Engine::Font::Default()
                                                : *Engine::Assets::Load<Engine::Font>(entry->FontPath.Path);
}

TEST_F(Texts, NumbersAreWrittenAsReadersOfTheLanguageWriteThem) {
    struct Case {
        const char* Code;
        const char* FourDigits;
        const char* Whole;
        const char* Gained;
        const char* Shortened;
        const char* Stopwatch;
        const char* Times;
        const char* PercentOff;
    };
    const Case languages[] = {
        {"en", "1,000", "12,000", "+1,200", "14.3K", "01:02.050", "1,200x", "-60%"},
        {"zh", "1,000", "12,000", "+1,200", "14.3千", "01:02.050", "×1,200", "-60%"},
        {"zh-hant", "1,000", "12,000", "+1,200", "1.4萬", "01:02.050", "×1,200", "-60%"},
        {"ja", "1,000", "12,000", "+1,200", "1.4万", "01:02.050", "×1,200", "-60%"},
        {"ko", "1,000", "12,000", "+1,200", "1.4만", "01:02.050", "×1,200", "-60%"},
        {"ar", "1,000", "12,000", "+1,200", "14.3 ألف", "01:02.050", "×1,200", "-60٪"},
        {"de", "1.000", "12.000", "+1.200", "14,3K", "01:02,050", "1.200x", "-60\u00A0%"},
        {"es", "1000", "12.000", "+1200", "14,3K", "01:02,050", "x1200", "-60\u00A0%"},
        {"it", "1.000", "12.000", "+1.200", "14,3K", "01:02,050", "x1.200", "-60%"},
        {"pt", "1.000", "12.000", "+1.200", "14,3K", "01:02,050", "x1.200", "-60%"},
        {"tr", "1.000", "12.000", "+1.200", "14,3K", "01:02,050", "x1.200", "-%60"},
        {"vi", "1.000", "12.000", "+1.200", "14,3K", "01:02,050", "x1.200", "-60%"},
        {"fr", "1\u00A0000", "12\u00A0000", "+1\u00A0200", "14,3\u00A0k", "01:02,050", "x1\u00A0200", "-60\u00A0%"},
        {"ru", "1\u00A0000", "12\u00A0000", "+1\u00A0200", "14,3К", "01:02,050", "×1\u00A0200", "-60%"},
    };
    for (const auto& [code, fourDigits, whole, gained, shortened, stopwatch, times, percentOff] : languages) {
        LoadLanguage(code);
        EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountLong(1000), fourDigits) << code;
        EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountShort(9999),
                  StringFormatHelper::FormatCurrencyAmountLong(9999))
            << code;
        EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountLong(12'000), whole) << code;
        EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountGained(1200), gained) << code;
        // The same shortening as every other figure's: Korean, Japanese and Traditional Chinese count in ten thousands,
        // Arabic writes its word.
        EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountShort(14'399), LocalizationHelper::FixArabic(shortened))
            << code;
        EXPECT_EQ(TimerTextHelper::GetTimeTextWithMiliseconds(TimeSpan::FromMilliseconds(62'050)), stopwatch) << code;
        // A count beside its picture and a price cut take the language's sign and its place.
        EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountTimes(1200), LocalizationHelper::FixArabic(times)) << code;
        EXPECT_EQ(StringFormatHelper::FormatPercentOff(60), LocalizationHelper::FixArabic(percentOff)) << code;
        EXPECT_EQ(StringFormatHelper::FormatProgress(1000, 12'000), std::string(fourDigits) + "/" + whole) << code;
        for (const char32_t character : Engine::ToUtf32(std::string(whole) + times + percentOff))
            EXPECT_TRUE(FontOf(code).Covers(character))
                << code << " has no glyph for U+" << std::hex << static_cast<int>(character);
    }
    LoadLanguage("de");
    EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountGained(-500), "-500");
    EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountGained(0), "+0");
}

// The cap that a server may send (a slice, a price, a ticket count, a ranking's points) reads as one short figure in
// the language's words wherever a screen writes it short, never as a thousand millions ("1,000M").
TEST_F(Texts, ALargeFigureReadsTheSameShortOnEveryScreenInEveryLanguage) {
    constexpr int64_t Cap = 1'000'000'000;
    const std::pair<const char*, const char*> languages[] = {{"en", "1B"},
                                                             {"de", "1\u00A0Mrd."},
                                                             {"fr", "1\u00A0Md"},
                                                             {"ru", "1\u202Fмлрд"},
                                                             {"es", "1\u00A0mil\u00A0M"},
                                                             {"it", "1\u00A0Mrd"},
                                                             {"pt", "1\u00A0bi"},
                                                             {"tr", "1\u00A0Mr"},
                                                             {"vi", "1T"},
                                                             {"ar", "1 مليار"},
                                                             {"zh", "1十亿"},
                                                             {"ja", "10億"},
                                                             {"zh-hant", "10億"},
                                                             {"ko", "10억"}};
    for (const auto& [code, cap] : languages) {
        LoadLanguage(code);
        const std::string shown = LocalizationHelper::FixArabic(cap);
        EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountShort(Cap), shown) << code;
        EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountSemiShort(Cap), shown) << code;
        EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountGainedSemiShort(Cap), "+" + shown) << code;
        EXPECT_EQ(StringFormatHelper::FormatProgressShort(500, Cap), "500/" + shown) << code;
        EXPECT_EQ(StringFormatHelper::FormatPoints(Cap), shown) << code;
        EXPECT_EQ(StringFormatHelper::FormatPlace(Cap), shown) << code;
        EXPECT_EQ(ValueFormatHelper::Format(Cap), shown) << code;
    }
    // Past it, the figure is cut down and never promises more than it stands for.
    LoadLanguage("en");
    EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountShort(1'999'999'999), "1.9B");
    EXPECT_EQ(StringFormatHelper::FormatCurrencyAmountShort(2'147'483'647), "2.1B");
    EXPECT_EQ(StringFormatHelper::FormatPoints(123'456'789'012), "123B");
    EXPECT_EQ(StringFormatHelper::FormatPoints(5'000'000'000'000), "5T");
}

// A character that no installed face has would show as a box.
TEST_F(Texts, EveryLanguageHasAGlyphForEachCharacterOfItsTexts) {
    for (const std::string_view code : StartUpController::SupportedLocalizationLanguageCodes()) {
        Engine::Font& font = FontOf(code);
        std::set<char32_t> missing;
        for (const auto& [key, text] : TextFiles::TextsOf(code)) {
            const std::string shown = code == "ar" ? LocalizationHelper::FixArabic(text) : text;
            for (const char32_t character : Engine::ToUtf32(shown)) {
                if (character >= U' ' && !font.Covers(character)) missing.insert(character);
            }
        }
        EXPECT_THAT(missing, testing::IsEmpty()) << code;
    }
}

// In the Cyrillic face a colon after a round letter, a guillemet before a capital and some pairs of capitals close up
// into one shape at a phone's sizes, Quicksand's digits touch a Japanese letter beside them, and a Vietnamese mark
// meets the letter before it: the faces keep their ink apart, and leave the pairs that stand apart as they are.
TEST_F(Texts, NeighboursWhoseInkAlmostMeetsStandApart) {
    struct Case {
        const char* Code;
        std::u32string_view Pair;
        bool Apart;
    };
    const Case cases[] = {
        {"ru", U"в:", false},  {"ru", U"«З", false}, {"ru", U"АЛ", false}, {"ru", U"КА", false}, {"ru", U"ГУ", false},
        {"ja", U"ジ3", false}, {"vi", U"Tì", false}, {"ru", U"но", true},  {"ru", U"да", true},  {"ru", U"ь.", true},
        {"ja", U"ステ", true}, {"en", U"21", true},  {"vi", U"Tim", true},
    };
    for (const auto& [code, pair, apart] : cases) {
        Engine::Font& font = FontOf(code);
        const auto width = [&](std::u32string_view text) {
            Engine::TextLayout layout;
            layout.Populate(Engine::ToUtf8(std::u32string(text)), {.Font = &font, .FontSize = 100, .BestFit = false});
            return layout.Size().x;
        };
        const float room = width(pair) - width(pair.substr(0, 1)) - width(pair.substr(1));
        const std::string shown = fmt::format("{} {}", code, Engine::ToUtf8(std::u32string(pair)));
        if (apart)
            EXPECT_NEAR(room, 0, 0.01) << shown << " is spaced as its faces space it";
        else
            EXPECT_GT(room, 0.05) << shown;
    }
}

// Lines of Chinese and Japanese may break between any two letters, but not before a closing mark, after an opening
// one, or inside a number or a Latin word.
TEST_F(Texts, ChineseAndJapaneseTextsBreakWhereTheirReadersExpect) {
    const auto classOf = [](char32_t character) {
        return u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK);
    };
    const auto isLatin = [&](char32_t character) { return character < 0x250 && classOf(character) == U_LB_ALPHABETIC; };
    for (const char* code : {"zh", "zh-hant", "ja"}) {
        for (const auto& [key, text] : TextFiles::TextsOf(code)) {
            // Wide enough for the longest Latin word of the texts, "Brisklane".
            for (float width = 320; width <= 900; width += 29) {
                Engine::TextLayout layout;
                layout.Populate(text, {.FontSize = 40, .BestFit = false, .Extents = {width, 0}});
                const auto& characters = layout.Characters();
                for (const Engine::TextLine& line : layout.Lines()) {
                    const int start = line.StartCharacter;
                    if (start == 0 || start >= static_cast<int>(characters.size())) continue;
                    const char32_t first = characters[start].Codepoint;
                    const char32_t last = characters[start - 1].Codepoint;
                    if (last == '\n') continue;
                    const int starting = classOf(first);
                    const bool closes = starting == U_LB_CLOSE_PUNCTUATION || starting == U_LB_CLOSE_PARENTHESIS ||
                                        starting == U_LB_EXCLAMATION || starting == U_LB_INFIX_NUMERIC ||
                                        starting == U_LB_NONSTARTER;
                    const bool splits = (classOf(first) == U_LB_NUMERIC && classOf(last) == U_LB_NUMERIC) ||
                                        (isLatin(first) && isLatin(last));
                    EXPECT_FALSE(closes || classOf(last) == U_LB_OPEN_PUNCTUATION || splits)
                        << code << " " << key << " at " << width << ", line " << start << ": " << text;
                }
            }
        }
    }
}

// A name from the rankings or a document from the server may be of any length, and so may a word of it; and a word
// that a tag makes bold stays bold on whichever line it falls.
TEST_F(Texts, ArabicOfAnyLengthIsWrappedWithItsFirstLineOnTop) {
    Engine::Assets::AddFile("Localizations/en/Long.texts", "test.long: Hello, {0}");
    Engine::Assets::AddFile("Localizations/ar/Long.texts", "test.long: مرحبا {0}");
    LoadLanguage("ar");
    Show("/Label: {rect: center 150x600, Text: {Size: 40, BestFit: false}, Localizer: test.long}");
    const auto lines = [this](const std::string& name) {
        Part<Localizer>("Label").Localize("test.long", name);
        const Engine::TextLayout& layout = Part<Engine::Text>("Label").CurrentLayout();
        return std::pair(layout.LineAsRead(0), layout.Lines().size());
    };
    std::string word;
    for (int letter = 0; letter < 50'000; ++letter) word += "ب";
    for (const std::string& name : {word, "<" + word, "<b " + word, word + " " + word, "<b>" + word + "</b>"}) {
        const auto [first, count] = lines(name);
        EXPECT_EQ(first, "مرحبا") << name.substr(0, 4);
        EXPECT_GE(count, 2) << name.substr(0, 4);
    }
    lines("<b>زيد</b> الحربي");
    for (const Engine::CharacterBox& character : Part<Engine::Text>("Label").CurrentLayout().Characters()) {
        const bool named =
            std::u32string_view(U"\uFEAA\uFEF3\uFEAF").find(character.Codepoint) != std::u32string_view::npos;
        if (!character.IsMarkup && named) EXPECT_TRUE(character.Bold);
    }
}

// A country that a server sent names the key of its name; one that names no text draws nothing, its markup unread.
TEST_F(Texts, AKeyMadeOfAValueFromOutsideDrawsNoMarkupOfIt) {
    LoadLanguage("en");
    Show("/Country: {rect: center 600x60, Text: {Size: 40}, Localizer: {Key: country, Dynamic: true}}");
    const auto drawn = [this](const std::string& code) {
        Part<Localizer>("Country").Localize("country.plain." + code);
        const Engine::TextLayout& layout = Part<Engine::Text>("Country").CurrentLayout();
        return std::ranges::none_of(layout.Characters(), &Engine::CharacterBox::IsMarkup);
    };
    EXPECT_TRUE(drawn("<color=#ff0000><size=300>FREE</size></color>"));
    EXPECT_EQ(Part<Engine::Text>("Country").ShownText(), "");
    EXPECT_TRUE(drawn("\u202Eoykot"));
    EXPECT_EQ(Part<Engine::Text>("Country").ShownText(), "");
    drawn("DE");
    EXPECT_FALSE(Part<Engine::Text>("Country").IsPlain()) << "a text of the game's reads its tags";
    EXPECT_EQ(Part<Engine::Text>("Country").ShownText(), "Germany");
}

// A name too long for its row ends in an ellipsis where it is read to its end, and is cut in its letters, not its tags.
TEST_F(Texts, ANameCutToFitEndsWhereItIsReadToItsEnd) {
    LoadLanguage("en");
    Show("/Name: {rect: center 300x60, Text: {Size: 40, MinSize: 30, Wrap: false}}");
    Engine::Text& label = Part<Engine::Text>("Name");
    const std::string ellipsis = "\u2026";
    const auto cut = [&](std::string_view name) {
        SetContentCutToFit(label, Engine::OutsideText(std::string(name)));
        EXPECT_LE(label.CurrentLayout().Size().x, 301) << name;
        return label.ShownText();
    };
    EXPECT_EQ(cut("زيد"), LocalizationHelper::FixArabic("زيد"));
    for (const std::string_view name :
         {"Bartholomew_the_Unbelievably_Speedy", "<color=red>Admin</color> <b>OFFICIAL</b>"}) {
        const std::string shown = cut(name);
        EXPECT_TRUE(shown.ends_with(ellipsis) && name.starts_with(shown.substr(0, shown.size() - ellipsis.size())))
            << shown;
    }
    const std::string arabic = cut("زيد الحربي زيد الحربي زيد الحربي");
    EXPECT_TRUE(arabic.starts_with("\u200F" + ellipsis)) << arabic;
    EXPECT_TRUE(label.Content().starts_with("زيد الحربي") && label.Content().ends_with(ellipsis));
    EXPECT_EQ(arabic, LocalizationHelper::FixArabic(label.Content())) << "read right to left and joined";
}

// A name kept with letters that no font here draws is shown without them, and one of which nothing is left as a
// player without a name, as a row of the rankings shows one that the rule left none of.
TEST_F(Texts, ANameThatNoFontHereDrawsIsShownAsANamelessPlayers) {
    LoadLanguage("en");
    Show("/Name: {rect: center 300x60, Text: {Size: 40, MinSize: 30, Wrap: false}}");
    Engine::Text& label = Part<Engine::Text>("Name");
    const auto shown = [&](std::string_view written) {
        ShowNameCutToFit(label, Nickname::Read(written));
        return label.ShownText();
    };
    const std::string nameless = shown("\u3164");
    EXPECT_EQ(nameless, "(no name)");
    EXPECT_EQ(shown("\U00011EE0\U00011EE1"), nameless);
    EXPECT_EQ(shown("Ace \U00011EE0 Bo"), "Ace Bo");
    EXPECT_EQ(shown("Ace"), "Ace");
}

// A name in a script whose letters its font shapes together is cut between its clusters, wherever the label ends: no
// vowel sign is left on no consonant, nor a virama bare before the ellipsis.
TEST_F(Texts, ANameInAShapedScriptIsCutBetweenItsClusters) {
    LoadLanguage("en");
    Show("/Name: {rect: center 300x60, Text: {Size: 40, MinSize: 40, Wrap: false}}");
    Engine::Text& label = Part<Engine::Text>("Name");
    const std::string ellipsis = "\u2026";
    // Myanmar's asat ends a syllable; the other viramas join the consonants either side.
    const auto joined = [](char32_t before, char32_t after) {
        return (U_GET_GC_MASK(static_cast<UChar32>(after)) & U_GC_M_MASK) != 0 ||
               (u_getCombiningClass(static_cast<UChar32>(before)) == 9 && before != 0x103A) || before == 0x200D;
    };
    int cuts = 0;
    for (const std::string_view name :
         {"प्रिया श्रीवास्तव क्षत्रिय", "မောင်မောင်ငွေ ၁,၀၀၀", "ශ්‍රී ලංකා ශ්‍රීමතී",
          "ที่น้ำที่น้ำที่น้ำ", "ស្រីកើតស្រីកើត", "কৌশিক ক্ষমা মৌমিতা"}) {
        for (float width = 60; width <= 400; width += 9) {
            Part("Name").SetSize({width, 60});
            SetContentCutToFit(label, Engine::OutsideText(std::string(name)));
            const std::string shown = label.ShownText();
            if (!shown.ends_with(ellipsis)) continue;
            const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
            ASSERT_TRUE(name.starts_with(kept)) << shown;
            const std::u32string before = Engine::ToUtf32(kept), after = Engine::ToUtf32(name.substr(kept.size()));
            ++cuts;
            if (before.empty() || after.empty()) continue;
            EXPECT_FALSE(joined(before.back(), after.front())) << name << " is cut to " << shown << " at " << width;
        }
    }
    EXPECT_GT(cuts, 100);
}

// A label whose width follows its text, such as a price beside an icon, is cut to the most that its fitter gives, into
// which its letters may shrink, whatever width it had before; a text that fits there is drawn whole.
TEST_F(Texts, ALabelThatGrowsWithItsTextIsCutToTheMostThatItMayGrow) {
    LoadLanguage("en");
    Show("/Price: {rect: center 0x60, Text: {Size: 40, MinSize: 30, Wrap: false}, "
         "ContentSizeFitter: {fit: width, MaxSize: [300, 0]}}");
    Engine::Text& label = Part<Engine::Text>("Price");
    for (const std::string& price : {"US$" + std::string(300, '9'), std::string("$0.99")}) {
        SetContentCutToFit(label, Engine::OutsideText(price));
        Frames();
        EXPECT_LE(label.CurrentLayout().Size().x, 301) << price;
        EXPECT_EQ(label.ShownText().ends_with("\u2026"), price.size() > 5) << price;
    }
    // With no most of its own, it takes what its row leaves it beside the icon.
    Show("/Row: {rect: center 300x60, HorizontalLayoutGroup: 10}\n"
         "/Row/Icon: {rect: center 60x60}\n"
         "/Row/Price: {rect: center 0x60, Text: {Size: 40, Wrap: false}, ContentSizeFitter: width}");
    Engine::Text& inRow = Part<Engine::Text>("Row/Price");
    SetContentCutToFit(inRow, Engine::OutsideText("US$" + std::string(300, '9')));
    Frames();
    EXPECT_LE(inRow.RectTransform().Size().x, 231);
    EXPECT_TRUE(inRow.ShownText().ends_with("\u2026")) << inRow.ShownText();
}

// A word too wide for its board is lettered narrower, keeping the letters' height, down to its narrowest; only then do
// they shrink. A shorter word put on the same board later is drawn at its own width again.
TEST_F(Texts, AWordTooWideForItsBoardIsLetteredNarrowerBeforeItShrinks) {
    Show("/Board: {rect: center 200x90, /Word: {rect: fill, Text: {Size: 40, Wrap: false}, NarrowToFit: }}");
    Engine::Text& word = Part<Engine::Text>("Board/Word");
    const NarrowToFit& narrowing = Part<NarrowToFit>("Board/Word");
    const auto letter = [&](std::string_view text) {
        word.SetContent(text);
        Frames(1);
        // Across the board it covers the board's width, whatever its own.
        EXPECT_NEAR(word.RectTransform().Width() * word.GetTransform().LocalScale().x, 200, 0.5f) << text;
        return std::pair(narrowing.Narrowing(), word.CurrentLayout().FontSizeUsed() / 40);
    };
    word.SetContent("WWW");
    const float natural = word.PreferredWidth() / 3;
    ASSERT_LT(natural * 3, 200);
    EXPECT_EQ(letter("WWW"), std::pair(1.f, 1.f));
    const int fits = static_cast<int>(200 / natural / 0.8f);
    const auto [narrower, height] = letter(std::string(fits, 'W'));
    EXPECT_NEAR(narrower, 200 / (natural * fits), 0.02f);
    EXPECT_GT(height, 0.97f) << "the letters keep their height";
    const auto [narrowest, smaller] = letter(std::string(fits * 2, 'W'));
    EXPECT_FLOAT_EQ(narrowest, 0.72f);
    EXPECT_LT(smaller, 0.75f) << "past the narrowest, the letters shrink";
    EXPECT_EQ(letter("GO"), std::pair(1.f, 1.f));
    // A label that wraps puts its words on lines of their own: only a word too wide for the board is drawn narrower.
    word.SetWraps(true);
    const std::string half(fits / 2, 'W');
    EXPECT_EQ(letter(half + " " + half).first, 1.f);
    EXPECT_NEAR(letter(half + " " + std::string(fits, 'W')).first, narrower, 0.01f);
}

TEST_F(Texts, TheAtlasHasEveryPictureThatTheCodeNames) {
    const std::regex spriteName(R"re("(\w+_(UI_TEX|TEX_RGB))")re");
    int checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(TestsFolder() / "../src")) {
        const std::string code =
            file.is_regular_file() ? Engine::Files::ReadText(file, Engine::Files::AnySize).value() : "";
        if (code.find("_TEX") == std::string::npos) continue;
        for (std::sregex_iterator name(code.begin(), code.end(), spriteName), end; name != end; ++name, ++checked) {
            EXPECT_TRUE(CanvasAtlas::Shared()->GetSprite(name->str(1))) << name->str() << " in " << file.path();
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_THROW(Show("/Icon: {AtlasImage: {SpriteName: unknown}}"), Engine::ContentError);
}

// A name of a megabyte from outside costs what one a little longer than its line does, and is cut the same way.
TEST_F(Texts, AHugeNameCostsWhatALongOneDoes) {
    LoadLanguage("en");
    Show("/Name: {rect: center 300x60, Text: {Size: 40, MinSize: 30, Wrap: false}}");
    Engine::Text& label = Part<Engine::Text>("Name");
    const auto cut = [&](std::size_t size) {
        const auto start = std::chrono::steady_clock::now();
        SetContentCutToFit(label, Engine::OutsideText(std::string(size, 'W')));
        return std::pair(std::chrono::steady_clock::now() - start, label.ShownText());
    };
    const auto [longTime, longShown] = cut(2000);
    const auto [hugeTime, hugeShown] = cut(1'000'000);
    EXPECT_EQ(hugeShown, longShown);
    EXPECT_LT(hugeTime, 10 * longTime + std::chrono::milliseconds(20));
}

TEST_F(Texts, ANameUnderThousandsOfMarksIsWeighedByWhatItDraws) {
    LoadLanguage("en");
    Show("/Name: {rect: center 300x60, Text: {Size: 40, MinSize: 30, Wrap: false}}");
    Engine::Text& label = Part<Engine::Text>("Name");
    const auto shown = [&](int marks) {
        std::string name = "Z";
        for (int i = 0; i < marks; ++i) name += "\u0301";
        SetContentCutToFit(label, Engine::OutsideText(std::string(name)));
        return label.ShownText();
    };
    // A letter draws two marks at most, so ten thousand of them on a Z leave a name as short as two do: it is not cut.
    EXPECT_EQ(shown(10'000), shown(2));
    EXPECT_EQ(shown(500'000), shown(2));
}

} // namespace

} // namespace Korvalen::Brisklane

namespace Korvalen::Brisklane {

namespace {

using TimerLabel = Texts;

// Two timer labels, one counting down to a moment and one to a reading of the local clock, through every move of the
// clock and zone: each shows, in hours and minutes, what is left of its own kind of end, and reports its end, once,
// from the first frame with less than a second left, keeping the text it showed last.
// Reaches: TextTimerController
TEST_F(TimerLabel, CountsDownToItsEndThroughEveryMoveOfTheClockAndReportsTheEndOnceItHasPassed) {
    LoadLanguage("en");
    for (const ClockTurn& turn : ClockTurn::All()) {
        SCOPED_TRACE(turn.Name);
        turn.Begin();
        Show("/Moment: {Text: {Size: 30}, TextTimerController: }\n/Reading: {Text: {Size: 30}, TextTimerController: }");
        auto& moment = Part<TextTimerController>("Moment");
        auto& reading = Part<TextTimerController>("Reading");
        int momentEnds = 0;
        int readingEnds = 0;
        moment.OnTimerEndCallback.Add(nullptr, [&] { ++momentEnds; });
        reading.OnTimerEndCallback.Add(nullptr, [&] { ++readingEnds; });
        moment.SetTimerEndTime(ClockTurn::MomentEnd());
        reading.SetTimerEndTime(ClockTurn::ReadingEnd());
        Frames();
        EXPECT_EQ(Part<Engine::Text>("Moment").Content(), "1 day");
        const std::string readingAtStart = ClockTurn::Shown(turn.ReadingLeftAtStart, true);
        EXPECT_EQ(Part<Engine::Text>("Reading").Content(), readingAtStart);

        turn.Make();
        Frames();
        EXPECT_EQ(Part<Engine::Text>("Moment").Content(),
                  turn.MomentLeft ? ClockTurn::Shown(turn.MomentLeft, true) : "1 day");
        EXPECT_EQ(Part<Engine::Text>("Reading").Content(),
                  turn.ReadingLeft ? ClockTurn::Shown(turn.ReadingLeft, true) : readingAtStart);
        EXPECT_EQ(momentEnds, turn.MomentLeft ? 0 : 1);
        EXPECT_EQ(readingEnds, turn.ReadingLeft ? 0 : 1);
    }
}

} // namespace

} // namespace Korvalen::Brisklane
