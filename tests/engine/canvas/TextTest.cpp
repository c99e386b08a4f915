#include "engine/canvas/text/Text.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/text/DrawingOrder.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/core/text/OutsideText.h"
#include "engine/core/text/Unicode.h"

#include <fmt/format.h>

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

// What none of the game's faces has (a store's price in Myanmar, Khmer or Sinhala) is drawn with an installed font
// that has it; only what no installed font has stands as a box, and that is the letter that counts as showing nothing.
TEST_F(CanvasText, ALetterThatNoFaceHasIsDrawnByAnInstalledFontThatHasIt) {
    const std::pair<char32_t, bool> cases[] = {
        {U'\u1041', true},      {U'\u1000', true},      {U'\u17DB', true},  {U'\u17E4', true},      {U'\u0DBB', true},
        {U'\u0DD4', true},      {U'\u1265', false},     {U'\u20BE', false}, {U'\uE000', false},     {U'\uF8FF', false},
        {U'\U000F0000', false}, {U'\U0010FFFD', false}, {U'\u0378', false}, {U'\U0002FFFE', false},
    };
    for (const auto& [character, drawn] : cases) {
        SCOPED_TRACE(fmt::format("U+{:04X}", static_cast<uint32_t>(character)));
        EXPECT_EQ(Font::Default().Covers(character), drawn);
        EXPECT_EQ(IsUndrawnLetter(character), !drawn);
    }
}

} // namespace
} // namespace Korvalen::Engine
