#include "engine/canvas/text/Text.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/core/text/Unicode.h"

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
    EXPECT_THAT(LineStarts("가나다 라마바사", 450), ElementsAre(0, 4)) << "Korean breaks between words";
    EXPECT_THAT(LineStarts("가나다라마바사", 450), ElementsAre(0, 4)) << "or inside one too long for the line";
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

TEST_F(CanvasText, TheDefaultFontCoversEveryLanguage) {
    for (const char32_t character : std::u32string_view(U"ßœñãğİışỏậữĐЁяї€×…奔條ジ走괴؟ﺍﺐﻼ٣ ")) {
        EXPECT_TRUE(Font::Default().Covers(character)) << std::hex << static_cast<int>(character);
    }
}

} // namespace
} // namespace Korvalen::Engine
