/*
 * Each test writes a small scene as text, lays it out on a screen of 1000 by 1000 whose origin is
 * the bottom left corner, and compares the x, y, width and height that its parts cover there. Show
 * puts the scene up, Part finds an element by its path, and OnScreen gives the rectangle to
 * compare. A write to a rectangle is checked straight after it, while a change to what a group or
 * a fitter arranges is first settled with Canvas::ForceUpdate or by running frames.
 */
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/ColumnsLayoutGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/text/Text.h"

namespace Korvalen::Engine {
namespace {

using CanvasLayout = CanvasFixture;

TEST_F(CanvasLayout, ShortFormPlacesTheRectangle) {
    // A place name sets the anchors and, where none is written, the pivot: "top 600x120 at 0 -40"
    // hangs from the middle of the top edge, so x is (1000 - 600) / 2 = 200 and y is 1000 - 40 -
    // 120 = 840. Margins and the numbers after fill run left, top, right, bottom. A margin counts
    // only along a stretched axis: "*x100 margin 50" narrows the width to 900 and leaves the
    // height at 100.
    const std::pair<std::string, Rect> cases[] = {
        {"fill", {0, 0, 1000, 1000}},
        {"fill 10 20 30 40", {10, 40, 960, 940}},
        {"top 600x120 at 0 -40", {200, 840, 600, 120}},
        {"bottom-right 96 at -4 4", {900, 4, 96, 96}},
        {"top *x100 at 0 -10 margin 50", {50, 890, 900, 100}},
        {"left 200x* margin 0 100 0 0", {0, 0, 200, 900}},
        {"top-left 100 pivot .5 .5", {-50, 950, 100, 100}},
        {"anchor 0 0 .5 .25", {0, 0, 500, 250}},
        {"center 100 scale 2", {400, 400, 200, 200}},
        {"{place: bottom 10, size: [200, 50], at: [0, 5]}", {400, 5, 200, 50}},
    };
    for (const auto& [form, expected] : cases) {
        Show("/A: {rect: " + form + "}");
        EXPECT_EQ(OnScreen("A"), expected) << form;
    }
    // A position needs both its numbers, and an unknown place name is refused rather than replaced
    // by a default.
    EXPECT_THROW(Show("/A: {rect: top 10 at 5}"), ContentError);
    EXPECT_THROW(Show("/A: {rect: middle}"), ContentError);
}

TEST_F(CanvasLayout, EveryViewOfARectangleFollowsAWriteAtOnce) {
    // Every write starts from {100, 100, 800, 800} with its pivot in the middle. Writing one
    // offset leaves the opposite edges alone, so OffsetMin {0, 50} keeps the top right corner at
    // 900, 900. A new pivot keeps the anchored position instead of the place: the bottom left
    // corner moves to where the middle's offsets held it, and the rectangle lands at 0, 0.
    const std::pair<void (*)(RectTransform&), Rect> cases[] = {
        {[](RectTransform& rect) { rect.SetAnchoredPosition({10, 20}); }, {110, 120, 800, 800}},
        {[](RectTransform& rect) { rect.SetSizeDelta({-400, 0}); }, {200, 0, 600, 1000}},
        {[](RectTransform& rect) { rect.SetOffsetMin({0, 50}); }, {0, 50, 900, 850}},
        {[](RectTransform& rect) { rect.SetOffsetMax({0, -500}); }, {100, 100, 900, 400}},
        {[](RectTransform& rect) { rect.SetAnchorMax({0.5f, 1}); }, {100, 100, 300, 800}},
        {[](RectTransform& rect) { rect.SetPivot({0, 0}); }, {0, 0, 800, 800}},
        {[](RectTransform& rect) { rect.SetSize(Horizontal, 100); }, {450, 100, 100, 800}},
        {[](RectTransform& rect) { rect.SetLocalPosition({-100, 0, 0}); }, {0, 100, 800, 800}},
        {[](RectTransform& rect) { rect.SetPosition({400, 400, 0}); }, {0, 0, 800, 800}},
    };
    for (const auto& [write, expected] : cases) {
        Show("/A: {rect: fill 100, /Corner: {rect: top-right 10}}");
        RectTransform& rect = Part("A");
        write(rect);
        EXPECT_EQ(OnScreen("A"), expected);
        EXPECT_EQ(rect.Size(), expected.Size());
        // An offset is the distance of a corner from its own anchor, and an anchor is a fraction
        // of the parent, here 1000 on each side.
        EXPECT_EQ(rect.OffsetMin(), expected.Min() - rect.AnchorMin() * 1000.0f);
        EXPECT_EQ(rect.OffsetMax(), expected.Max() - rect.AnchorMax() * 1000.0f);
        // The child sits in the parent's top right corner, so it shows that a write reaches the
        // elements below without a frame in between.
        EXPECT_EQ(OnScreen("A/Corner").Max(), expected.Max());
    }
}

TEST_F(CanvasLayout, ReparentingAndCloningKeepTheChosenPose) {
    Show("/A: {rect: top-left 200, /Item: {rect: top *x20 at 0 -10}}\n/B: {rect: bottom-right 400}");
    // The clone keeps the layout values, not the place: stretched across B it becomes 400 wide,
    // and its y is 400 - 10 - 20 = 370. It has to be made before the move below, which takes Item
    // away from A.
    Instantiate(&Part("A/Item").Owner(), &Part("B"))->Name = "Clone";
    EXPECT_EQ(OnScreen("B/Clone"), (Rect{600, 370, 400, 20}));
    // Keep::World does the opposite: the item stays where it was seen, with its width of 200,
    // though its new parent is 400 wide.
    Part("A/Item").SetParent(&Part("B"), Keep::World);
    EXPECT_EQ(OnScreen("B/Item"), (Rect{0, 970, 200, 20}));
}

TEST_F(CanvasLayout, CanvasesAndGraphicsFindWhatIsAboveThemAfterEveryMove) {
    Show("/Outer: {rect: fill, /Inner: {rect: fill, Canvas: , /Picture: {rect: fill, Image: }}}");
    const Ref<SceneObject> second = Spawn("rect: fill\nCanvas:\n/Slot: {rect: fill}");
    const Canvas& first = Part<Canvas>(".");
    const Canvas& other = *second->GetComponent<Canvas>();
    const Canvas& inner = Part<Canvas>("Outer/Inner");
    const Graphic& picture = Part<Image>("Outer/Inner/Picture");
    RectTransform& outer = Part("Outer");
    RectTransform& slot = *second->GetTransform().Find("Slot")->GetComponent<RectTransform>();
    // Checks the topmost canvas above the inner one and the nearest canvas above the picture. Each
    // question is put twice, so that a repeated answer has to be as right as the first.
    const auto expect = [&](const Canvas& root, const Canvas* above, const std::string& step) {
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_EQ(&inner.Root(), &root) << step;
            EXPECT_EQ(inner.IsRoot(), &root == &inner) << step;
            EXPECT_EQ(picture.Canvas(), above) << step;
        }
    };
    expect(first, &inner, "as shown");

    outer.SetParent(&slot);
    expect(other, &inner, "an ancestor moved to another canvas");
    const Ref<Canvas> added = outer.Owner().AddComponent<Canvas>();
    // The picture leaves the inner canvas and becomes its sibling, so from here on the two answers
    // change independently.
    picture.GetTransform().SetParent(&outer);
    expect(other, added.Get(), "a canvas added above, and the picture moved under it");
    DestroyNow(added);
    expect(other, &other, "that canvas destroyed");
    // The picture stays behind under Outer, so its canvas is still the second one while the inner
    // canvas becomes its own root.
    inner.GetTransform().SetParent(nullptr);
    expect(inner, &other, "the inner canvas a root of its own");
    Frames();
    expect(inner, &other, "a frame later");
}

TEST_F(CanvasLayout, ACameraCanvasCoversItsViewAndRescalesAtOnce) {
    const Ref<Camera> camera = Spawn("position: [3, 4, 5]\nrotation: [10, 40, 0]\nCamera:")->GetComponent<Camera>();
    Show("/A: {rect: top-right 100}");
    Canvas& canvas = Part<Canvas>(".");
    canvas.Mode = RenderMode::Camera;
    canvas.SetWorldCamera(camera);
    // At a scale of 2 the view of 1000 pixels measures 500 units, and an element of 100 units
    // covers 200 pixels.
    canvas.SetScaleFactor(2);
    EXPECT_EQ(Part(".").Size(), Vector2(500));
    EXPECT_NEAR(glm::distance(Part(".").Position(), camera->GetTransform().Position()), 100, 0.01);
    EXPECT_EQ(OnScreen("A"), (Rect{800, 800, 200, 200}));
    // The point is the middle of A, 100 pixels left of its pivot in the top right corner, which is
    // 50 units at this scale.
    EXPECT_NEAR(Part("A").ScreenToLocalPoint({900, 900}, camera.Get()).value().x, -50, 0.1);
}

TEST_F(CanvasLayout, GroupsArrangeTheirChildren) {
    struct Case {
        std::string Group, FirstExtras;
        Rect First, Second;
    };
    // In the first case the row takes 100 + 20 + 200 = 320 and is centred, so it starts at (1000 -
    // 320) / 2 = 340. A flexible child takes what its sibling leaves, and one that prefers 5000 is
    // cut to the same 800. An ignored child keeps its own rectangle and takes no room. Two grid
    // cells of 600 do not fit side by side, so the second goes down to 1000 - 100 - 10 - 100 =
    // 790.
    const Case cases[] = {
        {"HorizontalLayoutGroup: 20", "", {340, 475, 100, 50}, {460, 450, 200, 100}},
        {"HorizontalLayoutGroup: {Align: TopLeft, Padding: 10, Reverse: true}",
         "",
         {210, 940, 100, 50},
         {10, 890, 200, 100}},
        {"VerticalLayoutGroup: [10, BottomRight]", "", {900, 110, 100, 50}, {800, 0, 200, 100}},
        {"VerticalLayoutGroup: {Align: Top, ControlsWidth: true, ExpandsWidth: true}",
         "",
         {0, 950, 1000, 50},
         {0, 850, 1000, 100}},
        {"HorizontalLayoutGroup: 0", "LayoutElement: {FlexibleWidth: 1}", {0, 475, 800, 50}, {800, 450, 200, 100}},
        {"HorizontalLayoutGroup: 0",
         "LayoutElement: {MinWidth: 500, PreferredWidth: 5000}",
         {0, 475, 800, 50},
         {800, 450, 200, 100}},
        {"HorizontalLayoutGroup: 0", "LayoutElement: {IgnoreLayout: true}", {450, 475, 100, 50}, {400, 450, 200, 100}},
        {"GridLayoutGroup: {CellSize: [600, 100], Spacing: 10, Align: TopLeft}",
         "",
         {0, 900, 600, 100},
         {0, 790, 600, 100}},
        {"GridLayoutGroup: {CellSize: 100, Rows: 1}", "", {400, 450, 100, 100}, {500, 450, 100, 100}},
    };
    for (const Case& each : cases) {
        Show("/G: {" + each.Group + ", /A: {rect: 100x50, " + each.FirstExtras + "}, /B: {rect: 200x100}}");
        EXPECT_EQ(OnScreen("G/A"), each.First) << each.Group << each.FirstExtras;
        EXPECT_EQ(OnScreen("G/B"), each.Second) << each.Group << each.FirstExtras;
    }
}

TEST_F(CanvasLayout, ColumnsWrapWhenTheNextChildWouldPassTheBottom) {
    // B is drawn at half its size, and that is what it takes of its column.
    Show(R"(
/G:
  rect: top-right 400x500
  ColumnsLayoutGroup: {Spacing: [10, 20], Align: TopRight}
  /A: {rect: 100x200}
  /B: {rect: 200x100 scale .5}
  /Off: {active: false, rect: 100x100}
  /C: {rect: 60x300})");
    // A, B and C with their gaps would take 200 + 20 + 50 + 20 + 300 = 590 of a height of 500, so
    // C opens a second column to the left, at 900 - 10 - 60 = 830. Off is inactive and takes
    // neither room nor a gap.
    EXPECT_EQ(OnScreen("G/A"), (Rect{900, 800, 100, 200}));
    EXPECT_EQ(OnScreen("G/B"), (Rect{900, 730, 100, 50}));
    EXPECT_EQ(OnScreen("G/C"), (Rect{830, 700, 60, 300}));
    EXPECT_EQ(Part<ColumnsLayoutGroup>("G").ColumnCount(), 2);
    EXPECT_EQ(Layout::PreferredSize(Part("G"), Horizontal), 100 + 10 + 60);

    // Now the 590 fit, and C stands in the middle of a column 100 wide: 900 + (100 - 60) / 2 =
    // 920.
    Part("G").SetSize(Vertical, 600);
    Canvas::ForceUpdate();
    EXPECT_EQ(OnScreen("G/C"), (Rect{920, 410, 60, 300}));
    EXPECT_EQ(Part<ColumnsLayoutGroup>("G").ColumnCount(), 1);

    // A child too tall for any column still gets one of its own, and a column on the left grows rightwards.
    Part<ColumnsLayoutGroup>("G").SetChildAlignment(Alignment::TopLeft);
    // Off comes between B and C and is taller than the group, so C cannot share its column and
    // starts a third, at 600 + 100 + 10 + 100 + 10 = 820.
    Part("G/Off").Owner().SetActive(true);
    Part("G/Off").SetSizeDelta({100, 900});
    Canvas::ForceUpdate();
    EXPECT_EQ(Part<ColumnsLayoutGroup>("G").ColumnCount(), 3);
    EXPECT_EQ(OnScreen("G/A"), (Rect{600, 800, 100, 200}));
    EXPECT_EQ(OnScreen("G/Off"), (Rect{710, 100, 100, 900}));
    EXPECT_EQ(OnScreen("G/C"), (Rect{820, 700, 60, 300}));
}

TEST_F(CanvasLayout, FittersFollowTheirContent) {
    Show(R"(
/List:
  rect: top 300x0
  VerticalLayoutGroup: {Spacing: 10, ControlsWidth: true, ControlsHeight: true}
  ContentSizeFitter: height
  /A: {LayoutElement: [100, 40]}
  /B: {Text: [short, 50]}
/Frame: {rect: center 400x200, /In: {AspectRatioFitter: [FitInParent, 1]}, /Over: {AspectRatioFitter: [EnvelopeParent, 1]}})");
    // One line of text at size 50 is 60 high.
    EXPECT_EQ(Part("List").Height(), 40 + 10 + 60);
    Part<Text>("List/B").SetContent("a pair of longer lines");
    // An inactive child takes its gap with it, so the list is just the text, now two lines of 60.
    Part("List/A").Owner().SetActive(false);
    Canvas::ForceUpdate();
    EXPECT_EQ(Part("List").Height(), 120);
    EXPECT_EQ(Part("Frame/In").Size(), Vector2(200));
    EXPECT_EQ(Part("Frame/Over").Size(), Vector2(400));
}

TEST_F(CanvasLayout, AFitterGivesNoMoreThanItsMostAndTheTextShrinksToIt) {
    Show(R"(
/Pill:
  rect: center 0x80
  HorizontalLayoutGroup: {Spacing: 10}
  ContentSizeFitter: width
  /Icon: {rect: center 80}
  /Label: {rect: center 0x80, ContentSizeFitter: {fit: width, MaxSize: [300, 0]}, Text: {Text: short, Size: 40, Wrap: false}})");
    const float shortWidth = Part("Pill/Label").Width();
    EXPECT_LT(shortWidth, 300);
    // The pill's width rests on the label's, so both fitters have to settle in the same update.
    EXPECT_EQ(Part("Pill").Width(), 80 + 10 + shortWidth);
    Part<Text>("Pill/Label").SetContent("longer than it may take");
    Canvas::ForceUpdate();
    EXPECT_EQ(Part("Pill/Label").Width(), 300);
    EXPECT_EQ(Part("Pill").Width(), 80 + 10 + 300);
    EXPECT_LT(Part<Text>("Pill/Label").CurrentLayout().FontSizeUsed(), 40);
    EXPECT_LE(Part<Text>("Pill/Label").CurrentLayout().Size().x, 300);
}

TEST_F(CanvasLayout, ABeforeRenderHandlerCanUnhookItselfAndForceAnUpdate) {
    Show("/G: {rect: center, VerticalLayoutGroup: 0, ContentSizeFitter: height, /A: {LayoutElement: [10, 10]}}");
    std::vector<float> heights;
    // The handler goes on using its captures after it has removed itself, so the event has to keep
    // a running handler alive until it returns.
    Canvas::BeforeRender().Add(Root.Get(), [&] {
        Canvas::BeforeRender().RemoveAll(Root.Get());
        Part<LayoutElement>("G/A").SetPreferredHeight(70);
        Canvas::ForceUpdate();
        heights.push_back(Part("G").Height());
    });
    // The second frame would add another height if the handler were still hooked.
    Frames(2);
    EXPECT_THAT(heights, testing::ElementsAre(70));
}

} // namespace
} // namespace Korvalen::Engine
