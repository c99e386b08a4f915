/*
 * These tests run the same kind of scenes with the reading direction turned round, on the same
 * screen of 1000 by 1000. Positions are written as for left to right, and a mirrored element is
 * shown at the parent's width less its x and its own width. The direction is one setting shared by
 * all rectangles, while marks on single elements decide whether their children are mirrored.
 * Groups, text, images and sliders are then checked to follow it.
 */
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/Slider.h"

namespace Korvalen::Engine {
namespace {

/// Screens laid out for a language that reads from the right.
class MirroredLayout : public CanvasFixture {
protected:
    // The test framework builds a new fixture for each test, so the direction is set before any
    // scene is shown, also after a test that turned it back.
    MirroredLayout() { RectTransform::SetRightToLeft(true); }
};

TEST_F(MirroredLayout, EachElementTakesThePlaceOfItsMirrorImage) {
    // An x of 20 with a width of 100 becomes 1000 - 20 - 100 = 880, while y never changes. The
    // left and right numbers of fill change sides, so 10 is now kept free on the right. The mark
    // "ltr" does not touch the element's own place, only that of its children.
    const std::pair<std::string, Rect> cases[] = {
        {"top-left 100 at 20 -20", {880, 880, 100, 100}}, {"top-right 96 at -4 -4", {4, 900, 96, 96}},
        {"center 100 at 100 50", {350, 500, 100, 100}},   {"center 100 pivot 0 .5 at 10 0", {390, 450, 100, 100}},
        {"anchor 0 0 .25 1", {750, 0, 250, 1000}},        {"left 200x* margin 0 100 0 0", {800, 0, 200, 900}},
        {"fill 10 20 30 40", {30, 40, 960, 940}},         {"bottom 200x50 at 0 5", {400, 5, 200, 50}},
        {"top-left 100 ltr", {900, 900, 100, 100}},
    };
    for (const auto& [form, expected] : cases) {
        Show("/A: {rect: " + form + "}");
        EXPECT_EQ(OnScreen("A"), expected) << form;
        EXPECT_TRUE(Part("A").IsMirrored()) << form;
    }
}

TEST_F(MirroredLayout, ChildrenFollowTheirParentUnlessItKeepsLeftToRight) {
    Show(R"(
/Mirrored: {rect: top-left 400, /Item: {rect: left 100 at 10 0}}
/Kept: {rect: bottom-left 400 ltr, /Item: {rect: left 100 at 10 0}, /Inner: {rect: fill, /Item: {rect: left 50}}})");
    EXPECT_EQ(OnScreen("Mirrored"), (Rect{600, 600, 400, 400}));
    EXPECT_EQ(OnScreen("Mirrored/Item"), (Rect{890, 750, 100, 100}));
    EXPECT_EQ(OnScreen("Kept"), (Rect{600, 0, 400, 400}));
    // Kept is itself moved to the right, but its child is 10 from its left edge: 600 + 10. The
    // choice also passes through Inner, which has no mark of its own.
    EXPECT_EQ(OnScreen("Kept/Item"), (Rect{610, 150, 100, 100}));
    EXPECT_EQ(OnScreen("Kept/Inner/Item"), (Rect{600, 175, 50, 50}));
    // IsMirrored tells how the element itself is placed, MirrorsChildren how it places what it
    // holds.
    EXPECT_FALSE(Part("Kept/Item").IsMirrored());
    EXPECT_FALSE(Part("Kept").MirrorsChildren());

    // The children move at once, with no frame or update: the item is now 10 from the right edge,
    // at 1000 - 10 - 100 = 890.
    Part("Kept").SetKeepsLeftToRight(false);
    EXPECT_EQ(OnScreen("Kept/Item"), (Rect{890, 150, 100, 100}));
    EXPECT_EQ(OnScreen("Kept/Inner/Item"), (Rect{950, 175, 50, 50}));
}

TEST_F(MirroredLayout, AnElementThatFollowsReadingMirrorsItsChildrenAgainUnderOneThatKeepsLeftToRight) {
    Show(R"(
/Kept: {rect: fill ltr, /Row: {rect: top-left 400 reading, /Item: {rect: left 100 at 10 0}, /Digits: {rect: fill ltr, /Item: {rect: left 50}}}})");
    // The row itself stays where it is written; what it holds reads from the right, but for what keeps left to right.
    EXPECT_EQ(OnScreen("Kept/Row"), (Rect{0, 600, 400, 400}));
    EXPECT_TRUE(Part("Kept/Row").MirrorsChildren());
    // Within the row the item is mirrored, at 400 - 10 - 100 = 290, and Digits turns its own
    // children back, so theirs starts at 0.
    EXPECT_EQ(OnScreen("Kept/Row/Item"), (Rect{290, 750, 100, 100}));
    EXPECT_EQ(OnScreen("Kept/Row/Digits/Item"), (Rect{0, 775, 50, 50}));

    // Without its mark the row takes the choice of Kept again, and the item returns to 10 from the
    // left.
    Part("Kept/Row").SetFollowsReading(false);
    EXPECT_EQ(OnScreen("Kept/Row/Item"), (Rect{10, 750, 100, 100}));
}

TEST_F(MirroredLayout, GroupsRowsAndTextStartOnTheRight) {
    // The first child starts at the right, so the second ends a gap before it: 900 - 20 - 200 =
    // 680. Reverse still swaps the order, which here puts the second child rightmost. In the
    // columns case the column is 200 wide and lies against the right edge, with the first child
    // centred in it at 850.
    const std::tuple<std::string, Rect, Rect> cases[] = {
        {"HorizontalLayoutGroup: [20, Left]", {900, 475, 100, 50}, {680, 450, 200, 100}},
        {"HorizontalLayoutGroup: {Align: TopLeft, Padding: 10, Reverse: true}",
         {690, 940, 100, 50},
         {790, 890, 200, 100}},
        {"HorizontalLayoutGroup: 20", {560, 475, 100, 50}, {340, 450, 200, 100}},
        {"VerticalLayoutGroup: [10, BottomRight]", {0, 110, 100, 50}, {0, 0, 200, 100}},
        {"GridLayoutGroup: {CellSize: 100, Rows: 1, Align: Left}", {900, 450, 100, 100}, {800, 450, 100, 100}},
        {"ColumnsLayoutGroup: {Spacing: [10, 0], Align: TopLeft}", {850, 950, 100, 50}, {800, 850, 200, 100}},
    };
    for (const auto& [group, first, second] : cases) {
        Show("/G: {" + group + ", /A: {rect: 100x50}, /B: {rect: 200x100}}");
        EXPECT_EQ(OnScreen("G/A"), first) << group;
        EXPECT_EQ(OnScreen("G/B"), second) << group;
    }

    // Only the horizontal part of an alignment changes sides, and under a parent that keeps left
    // to right it stays as written.
    const std::pair<Alignment, Alignment> alignments[] = {
        {Alignment::TopLeft, Alignment::TopRight}, {Alignment::Left, Alignment::Right},
        {Alignment::Center, Alignment::Center},    {Alignment::BottomRight, Alignment::BottomLeft},
        {Alignment::Top, Alignment::Top},
    };
    Show("/T: {rect: 400x100, Text: [words, 40]}\n/Kept: {rect: fill ltr, /T: {rect: 400x100, Text: [words, 40]}}");
    for (const auto& [authored, shown] : alignments) {
        Part<Text>("T").SetAlignment(authored);
        Part<Text>("Kept/T").SetAlignment(authored);
        EXPECT_EQ(Part<Text>("T").Settings().Alignment, shown);
        EXPECT_EQ(Part<Text>("Kept/T").Settings().Alignment, authored);
    }
}

TEST_F(MirroredLayout, WritesInEitherViewAgreeAndTurningBackRestoresTheLayout) {
    Show("/A: {rect: top-left 100 at 20 -20}");
    RectTransform& rect = Part("A");
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(20, -20));
    // AnchoredPosition speaks in the terms of the layout as written, ShownAnchoredPosition in
    // those of the screen, where the anchor is the top right corner.
    EXPECT_EQ(rect.ShownAnchoredPosition(), Vector2(-20, -20));

    rect.SetAnchoredPosition({50, -20});
    EXPECT_EQ(OnScreen("A"), (Rect{850, 880, 100, 100}));
    // A world position places the pivot, which is shown at the top right: from 1000, 1000 to 500,
    // 500 is -500, -500 as shown, and 500, -500 as written.
    rect.SetPosition({500, 500, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(500, -500));
    rect.SetShownAnchoredPosition({-100, -100});
    EXPECT_EQ(OnScreen("A"), (Rect{800, 800, 100, 100}));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, -100));

    // Only the written values are kept through the turn, so x is 100 from the left here and 100
    // from the right again afterwards.
    RectTransform::SetRightToLeft(false);
    EXPECT_EQ(OnScreen("A"), (Rect{100, 800, 100, 100}));
    EXPECT_FALSE(rect.IsMirrored());
    RectTransform::SetRightToLeft(true);
    EXPECT_EQ(OnScreen("A"), (Rect{800, 800, 100, 100}));

    // A clone keeps the choice of its original.
    Show("/A: {rect: top-left 400 ltr, /Item: {rect: left 100}}\n/B: {rect: bottom-left 400}");
    // B would mirror its children, but the clone still holds its own from the left: its item is at
    // 600, not at 900.
    Instantiate(&Part("A").Owner(), &Part("B"))->Name = "Clone";
    EXPECT_EQ(OnScreen("B/Clone/Item"), (Rect{600, 150, 100, 100}));
}

TEST_F(MirroredLayout, BarsFillAndSlideFromTheRightAndArrowsTurnRound) {
    Show(R"(
/Bar: {rect: left 400x100, Image: {Color: red, Type: Filled, FillAmount: 0.25}}
/Arrow: {rect: top 100x50, Image: {Color: red, PointsAlongReading: true}}
/Still: {rect: bottom 100x50, Image: {Color: red}}
/Slider: {rect: center *x100, TouchArea: , Slider: {Value: 4, MaxValue: 10, Fill: Fill}, /Fill: {rect: fill}})");
    // The bar lies from 600 to 1000 on the screen, with its pivot on the right.
    const UiMesh& bar = Part<Image>("Bar").Mesh();
    ASSERT_EQ(bar.VertexCount(), 4);
    // Positions are relative to the pivot, so a quarter of 400 runs from -100 to 0. The picture is
    // cut and not flipped: what shows is its right quarter, from 0.75 on.
    EXPECT_EQ(bar.Vertices[0].Position.x, -100);
    EXPECT_EQ(bar.Vertices[1].Position.x, 0);
    EXPECT_EQ(bar.Vertices[0].Uv.x, 0.75f);

    const UiMesh& arrow = Part<Image>("Arrow").Mesh();
    ASSERT_EQ(arrow.VertexCount(), 4);
    // The arrow keeps its place and swaps the left and right of its picture. An image without the
    // mark is drawn as it is.
    EXPECT_EQ(arrow.Vertices[0].Position.x, -50);
    EXPECT_EQ(arrow.Vertices[0].Uv.x, 1);
    EXPECT_EQ(arrow.Vertices[1].Uv.x, 0);
    EXPECT_EQ(Part<Image>("Still").Mesh().Vertices[0].Uv.x, 0);

    EXPECT_EQ(OnScreen("Slider/Fill"), (Rect{600, 450, 400, 100}));
    // The tap is 800 from the right edge of a slider 1000 wide, which gives 8 of 10.
    Tap({200, 500});
    EXPECT_NEAR(Part<Slider>("Slider").Value(), 8, 0.01);
    EXPECT_EQ(OnScreen("Slider/Fill"), (Rect{200, 450, 800, 100}));
}

} // namespace
} // namespace Korvalen::Engine
