#include "engine/canvas/text/Text.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/text/DrawingOrder.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/InstalledFonts.h"
#include "engine/canvas/text/Typeface.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/core/text/OutsideText.h"
#include "engine/core/text/Unicode.h"

#include <fmt/format.h>
#include <unicode/uchar.h>

namespace Korvalen::Engine {
namespace {

using CanvasText = CanvasFixture;

std::vector<int> LineStarts(std::string_view text, float width) {
    TextLayout layout;
    layout.Populate(text, {.FontSize = 100, .BestFit = false, .Extents = {width, 0}});
    std::vector<int> starts;
    for (const TextLine& line : layout.Lines()) starts.push_back(line.StartCharacter);
    return starts;
}

TEST_F(CanvasText, LinesBreakWhereTheScriptAllows) {
    using testing::ElementsAre;
    EXPECT_THAT(LineStarts("one two", 1000), ElementsAre(0));
    EXPECT_THAT(LineStarts("one two", 250), ElementsAre(0, 4));
    EXPECT_THAT(LineStarts("one\r\ntwo\n", 1000), ElementsAre(0, 5, 9));
    EXPECT_THAT(LineStarts("<b>one</b> two", 250), ElementsAre(0, 11));
    EXPECT_THAT(LineStarts("奔跑跳跃。", 420), ElementsAre(0, 3)) << "a full stop starts no line";
    EXPECT_THAT(LineStarts("走走走走走走走走走跳", 920), ElementsAre(0, 5))
        << "no letter is left alone on the last line";
    EXPECT_THAT(LineStarts("一二三四五六七八九 十", 920), ElementsAre(0, 10)) << "what follows a blank is a word";
    EXPECT_THAT(LineStarts("走走走走走走走走跳跳跳", 920), ElementsAre(0, 6));
    EXPECT_THAT(LineStarts("おかしの宮殿を完成させると解放", 920), ElementsAre(0, 7))
        << "Japanese breaks between phrases";
    EXPECT_THAT(LineStarts("広告もなくなります", 520), ElementsAre(0, 5)) << "or inside one too long for the line";
    // No word is left alone under a line of several: Vietnamese writes one with spaces between its syllables, and
    // "cáo!" alone reads as "a fox!".
    for (float width = 400; width <= 1600; width += 20) {
        const std::vector<int> starts = LineStarts("Không còn quảng cáo!", width);
        if (starts.size() == 2) EXPECT_THAT(starts, ElementsAre(0, 10)) << width;
    }
    // Where the last word is too long to share a line narrowed for the paragraph, the word before it goes down to it,
    // on a line of their own where the two do not fit on one: "Больше никакой / рекламы!" could not narrow to
    // "Больше / никакой рекламы!".
    for (const std::string_view text : {"Больше никакой рекламы!", "Vérifie ta connexion.", "Проверь подключение.",
                                        "Wir sind gleich zurück, versprochen!"}) {
        for (float width = 300; width <= 2400; width += 10) {
            TextLayout layout;
            layout.Populate(text, {.FontSize = 100, .BestFit = false, .Extents = {width, 0}});
            const size_t lines = layout.Lines().size();
            if (lines < 2 || layout.LineAsRead(lines - 2).find(' ') == std::string::npos) continue;
            EXPECT_NE(layout.LineAsRead(lines - 1).find(' '), std::string::npos)
                << text << " at " << width << ": \"" << layout.LineAsRead(lines - 1) << "\" alone under \""
                << layout.LineAsRead(lines - 2) << "\"";
        }
    }
    // A sign that French holds to its word with a no-break space makes no word of its own: "débloquer / Bodo
    // Policier !" once left "Policier !" alone under the rest, which no measure narrower than the label's could mend.
    for (const std::string_view text :
         {"Ramasse des engrenages pour débloquer Bodo Policier\u00A0!", "Continue à ramasser pour gagner plus\u202F!",
          "Tu sors avec ton butin, ou tu continues pour en avoir plus\u00A0?", "Appuie sur «\u00A0Jouer\u00A0»"}) {
        for (float width = 300; width <= 4000; width += 10) {
            TextLayout layout;
            layout.Populate(text, {.FontSize = 100, .BestFit = false, .Extents = {width, 0}});
            const size_t lines = layout.Lines().size();
            // A measure narrower than a word splits it, as a label that shrinks its letters to fit never does.
            const bool splits = std::ranges::any_of(layout.Lines(), [&](const TextLine& line) {
                return line.StartCharacter > 0 && !layout.Characters()[line.StartCharacter].CanStartLine;
            });
            if (splits || lines < 2 || layout.LineAsRead(lines - 2).find(' ') == std::string::npos) continue;
            EXPECT_NE(layout.LineAsRead(lines - 1).find(' '), std::string::npos)
                << text << " at " << width << ": \"" << layout.LineAsRead(lines - 1) << "\" alone under \""
                << layout.LineAsRead(lines - 2) << "\"";
        }
    }
    // Nor beside a picture: an amount and its currency's icon under the words that ask for it read as the amount alone.
    const std::string missing = "Get the missing 999,999,500 <quad width=1/>";
    for (float width = 1300; width <= 2300; width += 20) {
        TextLayout layout;
        layout.Populate(missing, {.FontSize = 100, .BestFit = false, .Extents = {width, 0}});
        const size_t lines = layout.Lines().size();
        if (lines > 1) EXPECT_NE(layout.LineAsRead(lines - 1), "999,999,500") << width;
    }
    EXPECT_THAT(LineStarts("Xin chào", 300), ElementsAre(0, 4)) << "but one word may stand under another";
    EXPECT_THAT(LineStarts("Không còn quảng\u00A0cáo", 800), ElementsAre(0, 10))
        << "a no-break space holds the syllables of a word together";
    EXPECT_THAT(LineStarts("Quảng\u00A0cáo", 420), ElementsAre(0, 6))
        << "and lets them apart before a syllable is split, where the word is too long for the line";
    EXPECT_THAT(LineStarts("가나다 라마바사", 450), ElementsAre(0, 4)) << "Korean breaks between words";
    EXPECT_THAT(LineStarts("가나다라마바사", 450), ElementsAre(0, 4)) << "or inside one too long for the line";
    // Nor under a line of its own paragraph, where a hard break follows: German's "doppelt" alone between the two.
    for (float width = 600; width <= 2600; width += 20) {
        const std::vector<int> starts = LineStarts("Jede Marke zählt doppelt\nvon 18:00 bis 20:00 Uhr!", width);
        if (starts.size() == 3) EXPECT_THAT(starts, ElementsAre(0, 11, 25)) << width;
        if (starts.size() == 4) EXPECT_THAT(starts, ElementsAre(0, 11, 25, 39)) << width;
        EXPECT_THAT(starts, testing::Contains(25)) << width;
    }
    // What the player is to type starts a line whole: an option after its dashes and a path after a slash, in a
    // sentence of words or of Japanese.
    const auto typedWordWhole = [](std::string_view text, std::string_view word) {
        const int first = static_cast<int>(text.find(word));
        for (float width = 300; width <= 2400; width += 10) {
            if (LineStarts(word, width).size() > 1) continue;
            TextLayout layout;
            layout.Populate(text, {.FontSize = 100, .BestFit = false, .Extents = {width, 0}});
            const int from = layout.CharacterAtByte(first);
            const int to = layout.CharacterAtByte(first + static_cast<int>(word.size()));
            for (const TextLine& line : layout.Lines())
                EXPECT_FALSE(line.StartCharacter > from && line.StartCharacter < to) << text << " at " << width;
        }
    };
    typedWordWhole("Brisklane を --help 付きで起動すると一覧が出ます。", "--help");
    typedWordWhole("Start Brisklane with --help to see them.", "--help");
    typedWordWhole("The file ~/.config/brisklane/settings.conf holds zone=Europe/Berlin.",
                   "~/.config/brisklane/settings.conf");
    EXPECT_THAT(LineStarts("well-known", 420), ElementsAre(0, 5)) << "a hyphen inside a word still lets it break";
    EXPECT_THAT(LineStarts("WW", 10), ElementsAre(0, 1));
    EXPECT_THAT(LineStarts("", 10), ElementsAre(0));
}

float MiddleOf(const CharacterBox& character) {
    return (character.Min.x + character.Max.x) / 2;
}

// Shaped Arabic in drawing order: a final noon with its kasra, and a tah with a shadda and a fatha on it.
TEST_F(CanvasText, AMarkIsDrawnOnTheMiddleOfItsLetterAndASecondOnTopOfTheFirst) {
    TextLayout layout;
    layout.Populate("\uFEE6\u0650 \uFEC1\u0651\u064E", {.FontSize = 100, .BestFit = false});
    const std::vector<CharacterBox>& shown = layout.Characters();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_NEAR(MiddleOf(shown[1]), MiddleOf(shown[0]), 0.5f);
    EXPECT_LT(shown[1].Max.y, shown[0].Min.y) << "the kasra goes under the letter's ink";
    EXPECT_NEAR(MiddleOf(shown[4]), MiddleOf(shown[3]), 0.5f);
    EXPECT_NEAR(MiddleOf(shown[5]), MiddleOf(shown[3]), 0.5f);
    EXPECT_GT(shown[4].Min.y, shown[3].Max.y) << "the shadda sits on the letter";
    EXPECT_GT(shown[5].Min.y, shown[4].Max.y) << "and the fatha on the shadda";
    EXPECT_FLOAT_EQ(layout.Size().x, shown[0].Advance + shown[2].Advance + shown[3].Advance) << "marks take no room";
}

TEST_F(CanvasText, BestFitTakesTheLargestSizeThatSplitsNoWord) {
    Show("/A: {rect: center 200x400, Text: [Unbreakable word, 100]}");
    Text& text = Part<Text>("A");
    const float size = text.CurrentLayout().FontSizeUsed();
    EXPECT_LE(text.CurrentLayout().Size().x, 200);
    TextLayout larger;
    larger.Populate("Unbreakable", {.FontSize = size + 1, .BestFit = false});
    EXPECT_GT(larger.Size().x, 200);
    text.SetContent("Go");
    EXPECT_EQ(text.CurrentLayout().FontSizeUsed(), 100);
}

// A path too long for a line of its own, as a deep data folder is, comes apart after its slashes and nowhere else, and
// best fit keeps the size that it gives: no name of it is split.
TEST_F(CanvasText, APathTooLongForItsLineBreaksAfterItsSlashesAndKeepsItsSize) {
    const std::string path = "/home/somebody/games/brisklane/a-folder-of-their-own/and-another/still-deeper/saves";
    const std::string text = "The data folder " + path + " cannot be used: stores.db is not a file.";
    for (const float width : {1400.0f, 2000.0f, 2600.0f}) {
        TextLayout layout;
        layout.Populate(text, {.FontSize = 100, .BestFit = false, .Extents = {width, 0}});
        const int first = layout.CharacterAtByte(static_cast<int>(text.find(path)));
        const int last = layout.CharacterAtByte(static_cast<int>(text.find(path) + path.size()));
        int starts = 0;
        for (const TextLine& line : layout.Lines()) {
            if (line.StartCharacter <= first || line.StartCharacter >= last) continue;
            ++starts;
            EXPECT_EQ(layout.Characters().at(line.StartCharacter - 1).Codepoint, U'/') << width;
        }
        EXPECT_GT(starts, 0) << width;
    }
    Show("/A: {rect: center 900x900, Text: [x, 60]}");
    Text& label = Part<Text>("A");
    label.SetContent(text);
    EXPECT_EQ(label.CurrentLayout().FontSizeUsed(), 60);
    label.SetContent("Start it with --an-option-far-too-long-for-its-line-of-text");
    EXPECT_LT(label.CurrentLayout().FontSizeUsed(), 60) << "an option is never broken";
}

TEST_F(CanvasText, ASoftSignStandsApartFromAnExclamationMark) {
    // In Comfortaa the two close up into a letter of their own, "ы".
    const auto width = [](std::string_view text) {
        TextLayout layout;
        layout.Populate(text, {.FontSize = 100, .BestFit = false});
        return layout.Size().x;
    };
    for (const std::string_view sign : {"ь", "Ь", "ъ"}) {
        const std::string word = fmt::format("Зажеч{}", sign);
        EXPECT_GT(width(word + "!"), width(word) + width("!") + 10) << sign;
        EXPECT_NEAR(width(word + "."), width(word) + width("."), 1) << "other marks stand as they are";
    }
}

TEST_F(CanvasText, AFontsLineGapPutsRoomBetweenLinesOnly) {
    // Arabic's dots under one line would meet the hamzas over the next.
    Font spaced, close;
    spaced.Faces = close.Faces = {{.Pattern = "Noto Sans Arabic UI:bold"}};
    spaced.LineGap = 0.1f;
    const auto laidOut = [](Font& font, std::string_view text) {
        TextLayout layout;
        layout.Populate(text, {.Font = &font, .FontSize = 100, .BestFit = false});
        return layout;
    };
    EXPECT_EQ(laidOut(spaced, "بأ").Size(), laidOut(close, "بأ").Size()) << "one line keeps its size";
    const TextLayout two = laidOut(spaced, "ب\nأ"), twoClose = laidOut(close, "ب\nأ");
    ASSERT_EQ(two.Lines().size(), 2);
    EXPECT_NEAR(two.Lines()[0].Top - two.Lines()[1].Top, twoClose.Lines()[0].Top - twoClose.Lines()[1].Top + 10, 0.01);
    EXPECT_NEAR(two.Size().y, twoClose.Size().y + 10, 0.01);
}

TEST_F(CanvasText, EveryCharacterHasAQuadAndTagsStyleThem) {
    Show("/A: {Text: {Size: 50}}");
    Text& text = Part<Text>("A");
    text.SetContent("é<quad name=Star width=2/><color=#f00>r</color><size=100>r</size><x>\xff");
    const UiMesh& mesh = text.Mesh();
    const auto sizeOf = [&](int quad) {
        return Vector2(mesh.Vertices[quad * 4 + 1].Position - mesh.Vertices[quad * 4 + 3].Position);
    };
    ASSERT_EQ(mesh.QuadCount(), ToUtf32(text.Content()).size());
    EXPECT_EQ(glm::round(sizeOf(1)), Vector2(100, 50));
    EXPECT_EQ(sizeOf(2), Vector2(0));
    EXPECT_EQ(mesh.Vertices[38 * 4].Color, (Color{1, 0, 0, 1}));
    EXPECT_NEAR(sizeOf(57).y, sizeOf(38).y * 2, 0.01);
    EXPECT_GT(sizeOf(65).x, 0) << "an unknown tag is text";
}

/// What a label draws, left to right: the letters of its layout without those of the tags that it understands.
std::u32string Drawn(Text& text) {
    std::u32string drawn;
    for (const CharacterBox& character : text.CurrentLayout().Characters()) {
        if (!character.IsMarkup) drawn += character.Codepoint;
    }
    return drawn;
}

// A name from a server or from the player's keyboard is no markup, and reads in its own script whatever the language.
TEST_F(CanvasText, TextFromOutsideIsDrawnAsItWasWritten) {
    Show("/A: {rect: center 2000x100, Text: {Size: 40, BestFit: false, Wrap: false}}");
    Text& text = Part<Text>("A");
    const std::pair<std::string_view, std::u32string_view> names[] = {
        {"<color=red>Admin</color> <b>OFFICIAL</b>", U"<color=red>Admin</color> <b>OFFICIAL</b>"},
        {"<color=#ff000000>x", U"<color=#ff000000>x"},
        {"<size=300>Big</size><quad width=9/>", U"<size=300>Big</size><quad width=9/>"},
        {"Zed", U"Zed"},
        {"زيد الحربي", U"\uFEF2\uFE91\uFEAE\uFEA4\uFEDF\uFE8D \uFEAA\uFEF3\uFEAF"},
        {"زيد 42", U"42 \uFEAA\uFEF3\uFEAF"},
        {"زَيد", U"\uFEAA\uFEF3\uFEAF\u064E"},
        {"Zed زيد", U"Zed \uFEAA\uFEF3\uFEAF"},
        {"(زيد) <b>", U"<b> (\uFEAA\uFEF3\uFEAF)"},
        {"لا", U"\uFEFB"},
        {"שלום", U"םולש"},
        {"\u202Ezed", U"dez"},
    };
    for (const auto& [written, drawn] : names) {
        text.SetPlainContent(OutsideText(std::string(written)));
        EXPECT_EQ(text.Content(), written);
        EXPECT_EQ(Drawn(text), drawn) << written;
        for (const CharacterBox& character : text.CurrentLayout().Characters()) {
            EXPECT_FALSE(character.HasColor || character.Bold || character.RelativeSize != 1) << written;
        }
    }
    text.SetContent("<color=red>Admin</color>");
    EXPECT_EQ(Drawn(text), U"Admin") << "the game's own texts keep their markup";
    EXPECT_TRUE(text.CurrentLayout().Characters()[11].HasColor);
}

// A name from a server may stack marks without end on a letter; it keeps two on each, as many as a letter of any of
// the game's languages carries, the marks of a letter written as one character counted too, and draws within its
// line. The nickname box refuses a name that stacks more.
TEST_F(CanvasText, ANameFromOutsideCarriesNoMoreMarksThanItsLineHasRoomFor) {
    Show("/A: {rect: center 600x100, Text: {Size: 40, BestFit: false, Wrap: false}}");
    Text& text = Part<Text>("A");
    const auto repeated = [](std::string_view mark, int count) {
        std::string marks;
        for (int index = 0; index < count; ++index) marks += mark;
        return marks;
    };
    const std::string acute = "\u0301";
    struct Case {
        std::string Written;
        std::string_view Kept;
        bool Stacks;
    };
    const Case cases[] = {
        {"Z" + repeated(acute, 10'000), "\u0179\u0301", true},
        {"Z" + repeated(acute, 15), "\u0179\u0301", true},
        {"\u0179" + repeated(acute, 2), "\u0179\u0301", true},
        {"Z" + repeated(acute, 2), "\u0179\u0301", false},
        {"Nguy\u1EC5n Th\u1ECB", "Nguy\u1EC5n Th\u1ECB", false},
        {"Nguye\u0302\u0303n", "Nguy\u1EC5n", false},
        {"\u1EC7\u0301", "\u1EC7", true},
        {"زيدَّ", "زيدَّ", false},
        {"Zed", "Zed", false},
    };
    for (const auto& [written, kept, stacks] : cases) {
        EXPECT_EQ(WithMarksBounded(written), kept) << written.substr(0, 12);
        EXPECT_EQ(StacksMarks(written), stacks) << written.substr(0, 12);
    }
    const auto inkTop = [&](std::string_view name, bool plain = true) {
        plain ? text.SetPlainContent(OutsideText(std::string(name))) : text.SetContent(name);
        float top = std::numeric_limits<float>::lowest();
        for (const CharacterBox& character : text.CurrentLayout().Characters()) {
            if (character.Glyph) top = std::max(top, character.Max.y);
        }
        return top;
    };
    const float twoMarks = inkTop("Z" + repeated(acute, 2));
    EXPECT_EQ(inkTop(cases[0].Written), twoMarks);
    EXPECT_EQ(text.Content(), cases[0].Written) << "what it was given is kept as it came";
    const TextLine& line = text.CurrentLayout().Lines().front();
    EXPECT_LT(twoMarks, line.Top + line.Height / 2) << "clear of the middle of a line above, " << line.Top;

    // The line itself holds a letter to as many, however the label was given its text: a name put into one of the
    // game's own texts stacks no column either, and a letter written as one character counts its own marks.
    const float twoApart = inkTop("Z" + repeated(acute, 2), false);
    EXPECT_GT(twoApart, inkTop("Z" + acute, false)) << "both marks are drawn";
    EXPECT_EQ(inkTop("Z" + repeated(acute, 10'000), false), twoApart);
    EXPECT_EQ(inkTop("\u0179" + repeated(acute, 5), false), inkTop("\u0179" + acute, false));
    EXPECT_EQ(inkTop("\u1EC7" + repeated(acute, 3), false), inkTop("\u1EC7", false));
    EXPECT_LT(twoApart, line.Top + line.Height / 2);
}

std::string Spaced(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// However narrow the line, a paragraph in Arabic is broken as it is read: its lines, read from the top, each from its
// right, give the paragraph from its first word, also around a number, a Latin word, brackets, marks and a paragraph
// of its own, and a run of Arabic inside a line of Latin letters.
TEST_F(CanvasText, AWrappedRightToLeftParagraphIsBrokenAsItIsRead) {
    const std::string_view paragraphs[] = {
        "زيد الحربي",
        "لا يمكن الوصول إلى مركز المساعدة\nمن هذا الحاسوب.",
        "على الهاتف، ستظهر هنا آخر الأخبار من صانعي Brisklane.",
        "اجمع 12.5 ألف قطعة (ذهب) قبل الغد",
        "ابنِ بيتاً جميلاً هنا",
        "Zed زيد الحربي من الرياض",
        "Brisklane يعود قريباً إلى الهاتف",
    };
    for (const std::string_view paragraph : paragraphs) {
        // From the width of the longest word on.
        for (float width = 240; width <= 720; width += 40) {
            TextLayout layout;
            layout.Populate(InDrawingOrder(paragraph), {.FontSize = 40, .BestFit = false, .Extents = {width, 0}});
            std::string read;
            for (size_t line = 0; line < layout.Lines().size(); ++line) {
                read += (line > 0 ? " " : "") + layout.LineAsRead(line);
            }
            EXPECT_EQ(read, Spaced(std::string(paragraph))) << "at " << width;
            for (size_t line = 0; line < layout.Lines().size(); ++line) {
                if (!ReadsRightToLeft(layout.LineAsRead(line))) continue;
                const int start = layout.Lines()[line].StartCharacter;
                const auto& order = layout.ReadingOrder();
                const int end = line + 1 < layout.Lines().size() ? layout.Lines()[line + 1].StartCharacter
                                                                 : static_cast<int>(order.size());
                std::vector<float> inked;
                for (int index = start; index < end; ++index) {
                    const CharacterBox& character = layout.Characters()[order[index]];
                    if (character.Glyph) inked.push_back(MiddleOf(character));
                }
                ASSERT_FALSE(inked.empty()) << paragraph;
                EXPECT_EQ(inked.front(), std::ranges::max(inked))
                    << "read from its right: " << paragraph << " at " << width;
            }
        }
    }
    TextLayout name;
    name.Populate(InDrawingOrder("زيد الحربي"), {.FontSize = 40, .BestFit = false, .Extents = {150, 0}});
    ASSERT_EQ(name.Lines().size(), 2);
    EXPECT_EQ(name.LineAsRead(0), "زيد");
    EXPECT_EQ(name.LineAsRead(1), "الحربي");
}

// A label that does not wrap, as a price on its button, lays its line out as it is drawn: read back, each of its lines
// reads as its reader reads it, from the right where it reads right to left, a figure or a Latin word within it from
// its left, and as written where nothing in it reads right to left.
TEST_F(CanvasText, ALineThatIsNotWrappedReadsInItsReadersOrder) {
    const std::string_view lines[] = {
        "68 يوان", "يوان 68", "اجمع 12.5 ألف قطعة (ذهب)", "Brisklane يعود", "US$ 1.99 يوان",
        "$1.99",   "Go!",     "68 يوان\nاجمع (ذهب)",
    };
    for (const std::string_view text : lines) {
        TextLayout layout;
        layout.Populate(InDrawingOrder(text), {.FontSize = 40, .Wrap = false, .BestFit = false});
        std::string read;
        for (size_t line = 0; line < layout.Lines().size(); ++line) {
            read += (line > 0 ? "\n" : "") + layout.LineAsRead(line);
        }
        EXPECT_EQ(read, text);
    }
}

TEST_F(CanvasText, WhatThePlayerTypesIsShownJoinedWithTheCaretWhereTheNextLetterGoes) {
    Show("/Field: {rect: center 600x100, TouchArea: , InputField: {Label: Label}, /Label: {Text: {Size: 40}}}");
    Tap({500, 500});
    InputFeed::Type("زيد <b>");
    Frames(2);
    Text& label = Part<Text>("Field/Label");
    const auto caret = [&] { return Part("Field/Label/Caret").LocalPosition().x; };
    EXPECT_EQ(Part<InputField>("Field").Content(), "زيد <b>");
    EXPECT_EQ(ToUtf32(label.ShownText()), U"\u200F<b> \uFEAA\uFEF3\uFEAF");
    EXPECT_LT(caret(), label.CurrentLayout().Characters().front().Pen.x) << "a name in Arabic goes on to the left";
    Part<InputField>("Field").SetContent("Zed");
    Frames(2);
    EXPECT_GT(caret(), label.CurrentLayout().Characters().back().Pen.x);
}

TEST_F(CanvasText, TheDefaultFontCoversEveryLanguage) {
    for (const char32_t character : std::u32string_view(U"ßœñãğİışỏậữĐЁяї€×…奔條ジ走괴؟ﺍﺐﻼ٣ ")) {
        EXPECT_TRUE(Font::Default().Covers(character)) << std::hex << static_cast<int>(character);
    }
}

// What none of the game's faces has (a store's price in Myanmar, Khmer, Sinhala or Ethiopic, the lari's and the dram's
// signs) is drawn with an installed font that has it; only what no installed font has stands as a box, and that is the
// letter that counts as showing nothing.
TEST_F(CanvasText, ALetterThatNoFaceHasIsDrawnByAnInstalledFontThatHasIt) {
    const std::pair<char32_t, bool> cases[] = {
        {U'\u1041', true},      {U'\u1000', true},      {U'\u17DB', true},  {U'\u17E4', true},
        {U'\u0DBB', true},      {U'\u0DD4', true},      {U'\u1265', true},  {U'\u20BE', true},
        {U'\u058F', true},      {U'\U00011EE0', false}, {U'\uE000', false}, {U'\uF8FF', false},
        {U'\U000F0000', false}, {U'\U0010FFFD', false}, {U'\u0378', false}, {U'\U0002FFFE', false},
    };
    for (const auto& [character, drawn] : cases) {
        SCOPED_TRACE(fmt::format("U+{:04X}", static_cast<uint32_t>(character)));
        EXPECT_EQ(Font::Default().Covers(character), drawn);
        EXPECT_EQ(IsUndrawnLetter(character), !drawn);
    }
}

// A script that an interface cut draws (Myanmar, Sinhala, Devanagari, Urdu's yeh barree) is drawn by it, which sits on
// a line as the game's faces do, and not by a taller cut for reading that the same fonts bring; what only a reading
// cut has (the lari's sign, Ethiopic) is drawn by that.
TEST(InstalledFonts, AnInterfaceCutDrawsWhatItHasBeforeAReadingCut) {
    const auto fileOf = [](char32_t character) {
        const std::optional<InstalledFonts::FaceFile> face = InstalledFonts::Drawing(character);
        return face ? face->File : std::string("none");
    };
    for (const char32_t character : {U'\u1041', U'\u0D9A', U'\u0915', U'\u06D2'}) {
        const std::string file = fileOf(character);
        EXPECT_TRUE(file.find("UI-") != std::string::npos) << std::hex << static_cast<int>(character) << ": " << file;
    }
    for (const char32_t character : {U'\u20BE', U'\u1265'}) EXPECT_NE(fileOf(character), "none");
    EXPECT_EQ(fileOf(U'\U00011EE0'), "none");
}

/// A glyph that a label draws, and the corners of its ink, as its mesh holds them.
struct DrawnGlyph {
    const Glyph* Drawn = nullptr;
    Vector2 Min{0};
    Vector2 Max{0};
};

/// The glyphs that a label draws, from left to right.
std::vector<DrawnGlyph> DrawnGlyphs(Text& label) {
    std::vector<DrawnGlyph> drawn;
    const std::vector<UiVertex>& vertices = label.Mesh().Vertices;
    for (size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        if (!vertices[quad].Glyph) continue;
        Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (size_t corner = quad; corner < quad + 4; ++corner) {
            min = glm::min(min, Vector2(vertices[corner].Position));
            max = glm::max(max, Vector2(vertices[corner].Position));
        }
        drawn.push_back({vertices[quad].Glyph, min, max});
    }
    std::ranges::sort(drawn, {}, [](const DrawnGlyph& glyph) { return glyph.Min.x; });
    return drawn;
}

bool Draws(const std::vector<DrawnGlyph>& drawn, char32_t character) {
    const Glyph* own = Font::Default().Find(character).Glyph;
    return std::ranges::any_of(drawn, [&](const DrawnGlyph& glyph) { return glyph.Drawn == own; });
}

// A name or a price in a script that the game's faces lack is drawn by the installed font that has it, shaped by that
// font's rules as a reader of the script writes it: a vowel sign that follows its consonant in the text stands before
// it, a consonant under a virama joins the next one into a conjunct, and marks stack over each other.
TEST_F(CanvasText, ANameInAScriptThatTheFacesLackIsShapedAsItsReadersWriteIt) {
    Show("/Name: {rect: center 900x120, Text: {Size: 60, BestFit: false, Wrap: false}}");
    Text& label = Part<Text>("Name");
    struct Case {
        std::string_view Name;
        /// The sign that goes before the consonant that it follows, or none.
        char32_t GoesBefore = 0;
        /// The virama or stacker that joins two consonants and is not drawn as itself, or none.
        char32_t Joins = 0;
        /// The marks stack: no two glyphs' ink meets.
        bool Stacks = false;
    };
    const Case cases[] = {
        {"प्रिया", U'\u093F', U'\u094D'},   // Devanagari: a name
        {"सिर्फ़ ₹९९", U'\u093F'},           // Devanagari: a price
        {"মৌমিতা", U'\u09CC'},             // Bengali: the two parts of ৌ go either side of its consonant
        {"ক্ষমা", 0, U'\u09CD'},            // Bengali
        {"ਗਿੱਲ", U'\u0A3F'},                // Gurmukhi
        {"કિરણ", U'\u0ABF'},               // Gujarati
        {"କେଶବ", U'\u0B47'},               // Oriya
        {"கொடி", U'\u0BCA'},               // Tamil
        {"శ్రీను", 0, U'\u0C4D'},            // Telugu
        {"ಶ್ರೀಧರ", 0, U'\u0CCD'},           // Kannada
        {"കെവിൻ", U'\u0D46'},              // Malayalam
        {"ශ්‍රී", 0, U'\u0DCA'}, // Sinhala, joined by its joiner
        {"සේන", U'\u0DDA'},                // Sinhala
        {"မောင်", U'\u1031'},               // Myanmar: a name
        {"ငွေ ၁,၀၀၀", U'\u1031'},           // Myanmar: a price
        {"မင်္ဂလာ", 0, U'\u1039'},           // Myanmar: its kinzi
        {"កើត សុខា", U'\u17BE'},            // Khmer
        {"ស្រី", 0, U'\u17D2'},              // Khmer: its subscript
        {"ที่", 0, 0, true},                 // Thai: a tone over a vowel
        {"น้ำ ๙๙ ฿", 0, 0, true},           // Thai: a price
        {"ກີ້", 0, 0, true},                 // Lao
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        label.SetPlainContent(OutsideText(std::string(test.Name)));
        const std::vector<DrawnGlyph> drawn = DrawnGlyphs(label);
        ASSERT_FALSE(drawn.empty());
        EXPECT_FALSE(std::ranges::any_of(drawn, [](const DrawnGlyph& glyph) { return glyph.Drawn->Index == 0; }));
        const std::u32string letters = ToUtf32(test.Name);
        if (test.GoesBefore) {
            const size_t sign = letters.find(test.GoesBefore);
            ASSERT_NE(sign, letters.npos);
            // The consonant that the sign follows in the text: its glyph is drawn after the first glyph.
            const Glyph* consonant = Font::Default().Find(letters[sign - 1]).Glyph;
            const auto at = std::ranges::find(drawn, consonant, &DrawnGlyph::Drawn);
            if (at != drawn.end()) {
                EXPECT_TRUE(std::any_of(drawn.begin(), at, [&](const DrawnGlyph& glyph) {
                    return glyph.Min.x < at->Min.x - 0.05f * 60;
                })) << "a glyph stands before the consonant";
            }
            EXPECT_NE(drawn.front().Drawn, Font::Default().Find(letters.front()).Glyph)
                << "the name is not drawn from its first letter on";
        }
        if (test.Joins) EXPECT_FALSE(Draws(drawn, test.Joins)) << "the virama joins, and is not drawn as itself";
        if (test.Stacks) {
            for (size_t first = 0; first < drawn.size(); ++first) {
                for (size_t second = first + 1; second < drawn.size(); ++second) {
                    const Vector2 low = glm::max(drawn[first].Min, drawn[second].Min);
                    const Vector2 high = glm::min(drawn[first].Max, drawn[second].Max);
                    EXPECT_FALSE(high.x > low.x && high.y > low.y + 0.05f * 60) << first << " meets " << second;
                }
            }
        }
        // What is measured is what is drawn: the ink lies within the width that the layout gives the line.
        const float width = label.CurrentLayout().Size().x;
        const float left = label.CurrentLayout().Characters().front().Pen.x;
        for (const DrawnGlyph& glyph : drawn) {
            EXPECT_GE(glyph.Min.x, left - 0.1f * 60);
            EXPECT_LE(glyph.Max.x, left + width + 0.1f * 60);
        }
    }
}

// A joiner asks for the joined form: Sinhala's "Sri" written with one is a single conjunct, where without it the two
// consonants stand apart, the first under a visible virama.
TEST_F(CanvasText, AJoinerInAShapedScriptJoinsTheConsonantsEitherSide) {
    Show("/Name: {rect: center 900x120, Text: {Size: 60, BestFit: false, Wrap: false}}");
    Text& label = Part<Text>("Name");
    const auto width = [&](std::string_view name) {
        label.SetPlainContent(OutsideText(std::string(name)));
        return label.CurrentLayout().Size().x;
    };
    EXPECT_LT(width("ශ්‍රී"), 0.8f * width("ශ්රී"));
    EXPECT_LT(width("ශ්‍රී ලංකා"), 0.9f * width("ශ්රී ලංකා")) << "beside another word too";
}

// An Urdu or Persian name holds letters that the game's face for Arabic lacks, or that its own joining knows no forms
// for: such a word is joined whole by the font that has every letter of it, as that font's shaper joins it, and not
// drawn in two fonts that do not meet.
TEST_F(CanvasText, AnArabicWordThatTheGameCannotJoinIsShapedByTheFontThatHasItsLetters) {
    Show("/Name: {rect: center 900x120, Text: {Size: 60, BestFit: false, Wrap: false}}");
    Text& label = Part<Text>("Name");
    const auto sorted = [](std::vector<const Glyph*> glyphs) {
        std::ranges::sort(glyphs);
        return glyphs;
    };
    for (const std::string_view name : {"عائشہ", "ہے", "بڑے", "بػب", "سیّدہ", "پاکستانی", "ىب", "بىب", "لا", "بژ"}) {
        for (const bool wraps : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", name, wraps ? "wrapped" : "on one line"));
            label.SetWraps(wraps);
            label.SetPlainContent(OutsideText(std::string(name)));
            std::vector<const Glyph*> game;
            for (const DrawnGlyph& glyph : DrawnGlyphs(label)) game.push_back(glyph.Drawn);
            ASSERT_FALSE(game.empty());
            const Typeface* face = game.front()->Face;
            EXPECT_TRUE(std::ranges::all_of(game, [&](const Glyph* glyph) { return glyph->Face == face; }))
                << "one face draws the word";
            std::vector<const Glyph*> shaper;
            for (const ShapedGlyph& glyph : const_cast<Typeface*>(face)->Shape(ToUtf32(name))) {
                if (glyph.Glyph->HasInk()) shaper.push_back(glyph.Glyph);
            }
            EXPECT_EQ(sorted(game), sorted(shaper)) << "the word draws the glyphs that its font's shaper joins it with";
        }
    }
}

// Every letter of Arabic script, alone, first, inside and last in a word and after a lam, draws what the shaper of the
// font that draws it joins it with: the game's own forms where they are the same, the shaper's where they are not.
TEST_F(CanvasText, EveryArabicLetterInEveryPlaceDrawsWhatItsFontsShaperJoins) {
    Show("/Name: {rect: center 900x120, Text: {Size: 60, BestFit: false, Wrap: false}}");
    Text& label = Part<Text>("Name");
    const auto sorted = [](std::vector<unsigned> glyphs) {
        std::ranges::sort(glyphs);
        return glyphs;
    };
    std::u32string letters;
    for (char32_t letter = 0x0620; letter <= 0x06FF; ++letter) {
        if (u_isalpha(static_cast<UChar32>(letter)) && IsVisibleLetter(letter)) letters += letter;
    }
    int words = 0;
    for (const char32_t letter : letters) {
        const char32_t beh = U'\u0628', lam = U'\u0644';
        for (const std::u32string& word :
             {std::u32string{letter}, std::u32string{letter, beh}, std::u32string{beh, letter, beh},
              std::u32string{beh, letter}, std::u32string{lam, letter}}) {
            SCOPED_TRACE(ToUtf8(word));
            label.SetPlainContent(OutsideText(ToUtf8(word)));
            const std::vector<DrawnGlyph> drawn = DrawnGlyphs(label);
            ASSERT_FALSE(drawn.empty());
            Typeface* face = const_cast<Typeface*>(drawn.front().Drawn->Face);
            std::vector<unsigned> game, shaper;
            for (const DrawnGlyph& glyph : drawn) {
                EXPECT_EQ(glyph.Drawn->Face, face) << "one font draws the word";
                game.push_back(glyph.Drawn->Index);
            }
            for (const ShapedGlyph& glyph : face->Shape(word)) {
                if (glyph.Glyph->HasInk()) shaper.push_back(glyph.Glyph->Index);
            }
            // A form that the game picks by its code may be the shaper's glyph under another name: what counts is the
            // drawing.
            if (sorted(game) != sorted(shaper)) {
                std::vector<std::tuple<int, int, std::vector<Pixel>>> gameFields, shaperFields;
                const auto field = [&](unsigned index) {
                    const Glyph* glyph = nullptr;
                    for (const DrawnGlyph& each : drawn) glyph = each.Drawn->Index == index ? each.Drawn : glyph;
                    for (const ShapedGlyph& each : face->Shape(word))
                        glyph = each.Glyph->Index == index ? each.Glyph : glyph;
                    const Bitmap bitmap = face->RenderField(*glyph);
                    return std::tuple(bitmap.Width, bitmap.Height, bitmap.Pixels);
                };
                for (const unsigned index : game) gameFields.push_back(field(index));
                for (const unsigned index : shaper) shaperFields.push_back(field(index));
                // Two outlines that a reader cannot tell apart: the same size, and hardly a texel of their fields
                // apart.
                const auto alike = [](const auto& first, const auto& second) {
                    const auto& [width, height, pixels] = first;
                    const auto& [otherWidth, otherHeight, otherPixels] = second;
                    if (width != otherWidth || height != otherHeight) return false;
                    size_t apart = 0;
                    for (size_t at = 0; at < pixels.size(); ++at)
                        apart += std::abs(pixels[at].A - otherPixels[at].A) > 32;
                    return apart * 100 <= pixels.size();
                };
                EXPECT_TRUE(std::is_permutation(gameFields.begin(), gameFields.end(), shaperFields.begin(),
                                                shaperFields.end(), alike))
                    << "the word draws as its font's shaper joins it";
            }
            ++words;
        }
    }
    EXPECT_GT(words, 400);
}

// A line of a shaped script starts where a cluster does: never on a vowel sign or a mark, nor after a virama that
// joins the consonants either side, whatever the width.
TEST_F(CanvasText, AShapedScriptBreaksBetweenItsClusters) {
    // Myanmar's asat kills the vowel of the consonant that it stands on, and ends a syllable; its other viramas join.
    constexpr char32_t Asat = 0x103A;
    const auto joined = [](char32_t before, char32_t after) {
        return (U_GET_GC_MASK(static_cast<UChar32>(after)) & U_GC_M_MASK) != 0 ||
               (u_getCombiningClass(static_cast<UChar32>(before)) == 9 && before != Asat) || before == 0x200D;
    };
    for (const std::string_view text : {"प्रियाप्रियाप्रियाप्रियाप्रिया", "မောင်မောင်မောင်မောင်",
                                        "ශ්‍රීමතීශ්‍රීමතීශ්‍රීමතී",
                                        "ที่น้ำที่น้ำที่น้ำที่น้ำ", "កើតកើតកើតកើតកើត"}) {
        const std::u32string letters = ToUtf32(text);
        for (float width = 60; width <= 400; width += 7) {
            TextLayout layout;
            layout.Populate(text, {.FontSize = 60, .BestFit = false, .Extents = {width, 0}});
            for (const TextLine& line : layout.Lines()) {
                const int start = line.StartCharacter;
                if (start == 0) continue;
                EXPECT_FALSE(joined(letters[start - 1], letters[start]))
                    << text << " at " << width << ": a line starts at " << start;
            }
        }
    }
}

// Whatever counts as drawn in these scripts draws ink from its installed font, alone or on its letter, and nothing is
// drawn as a box: the check that a name shows something agrees with what its label draws.
TEST_F(CanvasText, EveryLetterOfAShapedScriptThatCountsAsDrawnDrawsInk) {
    Show("/Name: {rect: center 900x120, Text: {Size: 40, BestFit: false, Wrap: false}}");
    Text& label = Part<Text>("Name");
    const std::pair<char32_t, char32_t> blocks[] = {
        {0x0900, 0x097F}, {0x0980, 0x09FF}, {0x0A00, 0x0A7F}, {0x0A80, 0x0AFF}, {0x0B00, 0x0B7F},
        {0x0B80, 0x0BFF}, {0x0C00, 0x0C7F}, {0x0C80, 0x0CFF}, {0x0D00, 0x0D7F}, {0x0D80, 0x0DFF},
        {0x0E00, 0x0E7F}, {0x0E80, 0x0EFF}, {0x1000, 0x109F}, {0x1780, 0x17FF},
    };
    int drawnLetters = 0;
    for (const auto& [first, last] : blocks) {
        // The first letter of the block that draws, to carry its marks.
        char32_t base = first;
        while (base <= last && !(IsVisibleLetter(base) && u_isalpha(static_cast<UChar32>(base)))) ++base;
        for (char32_t character = first; character <= last; ++character) {
            const bool mark = (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
            if (!IsVisibleLetter(character) && !(mark && !IsUndrawnLetter(character))) continue;
            SCOPED_TRACE(fmt::format("U+{:04X}", static_cast<uint32_t>(character)));
            const std::u32string shown = mark ? std::u32string{base, character} : std::u32string{character};
            label.SetPlainContent(OutsideText(ToUtf8(shown)));
            const std::vector<DrawnGlyph> drawn = DrawnGlyphs(label);
            EXPECT_FALSE(drawn.empty());
            EXPECT_FALSE(std::ranges::any_of(drawn, [](const DrawnGlyph& glyph) { return glyph.Drawn->Index == 0; }));
            drawnLetters += !mark;
        }
    }
    EXPECT_GT(drawnLetters, 1000) << "the fonts of these scripts are installed";
}

} // namespace
} // namespace Korvalen::Engine
