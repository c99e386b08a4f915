/*
 * Drives scroll lists, carousels, a selector and a list held above a panel with simulated frames
 * and drags, and checks which items end up on screen. Filled shows a list from its textual
 * description, gives it items numbered from 0 and runs two frames before a test touches it. Shown
 * and Centred then read those numbers back from the cell controllers in the scene, not from the
 * list's own state. Tests that move a list run more frames before reading, since dragging,
 * snapping and animated centring take time.
 */
#include "engine/assets/Describe.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/lists/HorizontalItemSelector.h"
#include "ui/toolkit/lists/InfiniteScrollViewController.h"
#include "ui/toolkit/lists/ListBounds.h"
#include "ui/toolkit/lists/ScrollViewController.h"

namespace Korvalen::Brisklane {

namespace {

using testing::ElementsAre;

struct NumberCellData : AbstractCellData {
    explicit NumberCellData(int number) : Number(number) {}

    int Number;
};

// Has no behaviour of its own: it marks the cells, so that a search by this type finds them and
// their data can be read back.
struct NumberCellController : AbstractCellController {};

DESCRIBE(NumberCellController, AbstractCellController) {}

class Lists : public ToolkitFixture {
protected:
    Lists() {
        // A row is 100 high, which with the zero spacing and padding of Rows puts row n at 100 * n
        // from the top of the content.
        AddContent("Row", "rect: center *x100\nNumberCellController:");
        AddContent("Page", "rect: fill\nNumberCellController:");
    }

    template <class List>
    List& Filled(const std::string& list, int count) {
        Show(list);
        List& filled = Part<List>("List");
        // The number equals the index at first, so a test can name a cell by its index until it
        // inserts or removes items.
        for (int number = 0; number < count; ++number) filled.Add(std::make_shared<NumberCellData>(number));
        filled.RefreshView();
        Frames(2);
        return filled;
    }

    // The view is 450 high, four and a half rows, so at the top it shows rows 0 to 4.
    ScrollViewController& Rows(int count) {
        return Filled<ScrollViewController>(
            "/List: {from: UI/Kit/List, with: {spacing: 0, padding: 0}, rect: top *x450, ScrollViewController: Row}",
            count);
    }

    // The options are pasted inside the braces of the controller's settings, right after
    // SnapSpeed, so a non-empty string has to begin with a comma. Five containers carry the pages,
    // whatever the count of items.
    InfiniteScrollViewController& Carousel(int count, const std::string& options = "") {
        return Filled<InfiniteScrollViewController>(R"(
/List:
  TouchRectTransform:
  InfiniteScrollRect: Content
  InfiniteScrollViewController: {Cells: Page, Snap: true, SnapSpeed: 10)" +
                                                        options + R"(}
  /Content: {rect: center 0x*, HorizontalLayoutGroup: , ContentSizeFitter: width, /C$i: {repeat: 5, rect: 100, LayoutElement: }}
)",
                                                    count);
    }

    /// In the order of their containers.
    std::vector<int> Shown() const {
        std::vector<int> numbers;
        // The search leaves out inactive cells; the count in the first test asks for them
        // explicitly.
        for (const auto& cell : Part("List/Content").GetComponentsInChildren<NumberCellController>())
            numbers.push_back(cell->DataAs<NumberCellData>()->Number);
        return numbers;
    }

    int Centred() const {
        for (const auto& cell : Part("List/Content").GetComponentsInChildren<NumberCellController>()) {
            // A page counts as centred within one unit of x 500, so one that stopped between two
            // places is not accepted.
            if (std::abs(cell->GetTransform().Position().x - 500) < 1) return cell->DataAs<NumberCellData>()->Number;
        }
        // No item has this number, so a list at rest off centre fails the comparison instead of
        // passing for page 0.
        return -1;
    }
};

TEST_F(Lists, AHundredRowsNeedCellsOnlyForThoseInView) {
    ScrollViewController& list = Rows(100);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4));

    Drag({500, 600}, {500, 900}, 5);
    // The first row at the moment of release is the baseline: what is gained after it comes from
    // the list's own momentum, not from the finger.
    const int atRelease = Shown().front();
    RunFor(3);
    EXPECT_GT(Shown().front(), atRelease + 3);

    list.CenterOnCell(50);
    Frames();
    // The middle of row 50 lies at 5050, so the view covers 4825 to 5275, which cuts rows 48 and
    // 52 and holds the three between them whole.
    EXPECT_THAT(Shown(), ElementsAre(48, 49, 50, 51, 52));
    list.CenterOnCellAnimated(99, true);
    RunFor(3);
    // Row 99 cannot reach the middle: the content ends at 10000, so the view stops at 9550 and row
    // 95 is the first in it.
    EXPECT_THAT(Shown(), ElementsAre(95, 96, 97, 98, 99));
    EXPECT_TRUE(list.IsTouchRectTransformNullOrEnabled());
    // A view of 450 can touch six rows of 100 at once, for example from 75 to 525. Counting the
    // inactive cells too shows that the long jumps left no others behind.
    EXPECT_LE(Root->GetComponentsInChildren<NumberCellController>(Engine::Search::IncludeInactive).size(), 6u);
}

TEST_F(Lists, RowsFollowChangesOfTheItems) {
    ScrollViewController& list = Rows(10);
    list.Insert(1, std::make_shared<NumberCellData>(77));
    // Indices follow the insertion: the items are now 0, 77, 1, 2, so index 3 removes number 2.
    // The rows are read below without a refresh or a frame in between.
    list.RemoveAt(3);
    list.Set(0, std::make_shared<NumberCellData>(88));
    EXPECT_THAT(Shown(), ElementsAre(88, 77, 1, 3, 4));

    // Scrolling to the end first makes the list shrink from a position that one item no longer
    // has; the remaining row must still come into view.
    list.CenterOnCell(9);
    Frames();
    list.Clear();
    list.Add(std::make_shared<NumberCellData>(5));
    list.RefreshView();
    Frames();
    EXPECT_THAT(Shown(), ElementsAre(5));
    EXPECT_EQ(list.SpawnedCellControllers().size(), 1u);
}

TEST_F(Lists, PagesSnapBackAfterASlowDragAndTurnAfterAFling) {
    Filled<ScrollViewController>("/List: {from: UI/Kit/RowList, with: {spacing: 0, padding: 0}, ScrollViewController: "
                                 "{Cells: Page, Snap: true, FullScreen: true}}",
                                 5);
    // Distance, frames and the page expected afterwards. Each drag starts from the page where the
    // last one ended: a slow 300 falls back to 0, a slow 700 passes the half and turns to 1, a
    // quick 300 turns to 2, and the same the other way returns to 1.
    const std::tuple<float, int, int> drags[] = {{-300, 60, 0}, {-700, 90, 1}, {-300, 8, 2}, {300, 8, 1}};
    for (const auto& [distance, frames, page] : drags) {
        Drag({500 - distance / 2, 500}, {500 + distance / 2, 500}, frames);
        RunFor(3);
        EXPECT_EQ(Centred(), page) << distance << " in " << frames;
    }
}

TEST_F(Lists, ACarouselGoesRound) {
    InfiniteScrollViewController& carousel = Carousel(100);
    // The current page stands in the middle container with two on either side, so at item 0 the
    // indices wrap round to 98 and 99.
    EXPECT_THAT(Shown(), ElementsAre(98, 99, 0, 1, 2));
    Drag({900, 500}, {100, 500}, 120);
    RunFor(2);
    EXPECT_THAT(Shown(), ElementsAre(99, 0, 1, 2, 3));
    EXPECT_EQ(Centred(), 1);

    carousel.Previous();
    RunFor(2);
    EXPECT_EQ(Centred(), 0);
    // From 0 these go far ahead, a little back, then to the last item, next to 0 across the seam.
    for (const int target : {40, 38, 99}) {
        carousel.CenterOnCellAnimated(target, false);
        RunFor(3);
        EXPECT_EQ(carousel.CurrentIndex(), target);
        EXPECT_EQ(Centred(), target);
        EXPECT_FALSE(carousel.IsBusy());
    }
}

TEST_F(Lists, AFiniteCarouselStopsAtBothEnds) {
    InfiniteScrollViewController& carousel = Carousel(7, ", FiniteLogic: true");
    std::vector<int> visited;
    // Starts with a step back from the first page, then takes seven steps forward over seven
    // pages: the first step and the seventh forward one must change nothing, which gives the
    // leading 0 and the repeated 6.
    for (const int direction : {-1, 1, 1, 1, 1, 1, 1, 1, -1}) {
        direction > 0 ? carousel.Next() : carousel.Previous();
        RunFor(2);
        visited.push_back(Centred());
    }
    EXPECT_THAT(visited, ElementsAre(0, 1, 2, 3, 4, 5, 6, 6, 5));
}

TEST_F(Lists, ASelectorSlidesToItsItemAndKeepsTheSelectionInsideItsData) {
    AddContent("Item", "rect: 200");
    Show("/List: {HorizontalItemSelector: {ItemTemplate: Item, ItemContainer: Strip}, /Strip: {HorizontalLayoutGroup: "
         "20}}");
    auto& selector = Part<HorizontalItemSelector>("List");
    std::vector<int> selected;
    selector.OnItemSelected.Add(&selector, [&](int index) { selected.push_back(index); });
    selector.SetData({1, 2, 3, 4});
    Frames();
    selector.Next();
    // Index 10 is held to the last one, 3. It overtakes the step to 1 before a frame has run, and
    // that step is not among the reported selections.
    selector.SetSelected(10);
    RunFor(1.1f);
    // Index 3 no longer exists among three items, so the selection falls to 2 and is reported.
    selector.SetData({1, 2, 3});
    EXPECT_THAT(selected, ElementsAre(3, 2));
    // Items are 200 wide and 20 apart, so the middle of item 2 is at 2 * 220 + 100 = 540, and the
    // strip moves left by that much.
    EXPECT_EQ(selector.GetContainerPos(), -540);
}

TEST_F(Lists, AListEndsAboveThePanelPinnedOverItsFootWhileItShows) {
    // A ranking's rows over the whole screen below its tabs, and the player's own row pinned at the foot.
    auto& list = Filled<ScrollViewController>(R"(
/List:
  from: UI/Kit/List
  with: {spacing: 0, padding: 0}
  rect: fill 0 100 0 0
  ScrollViewController: Row
  ListBounds: {Foot: ../Player, Gap: 8}
/Player: {rect: bottom *x130 at 0 16, Image: {Color: 203040}}
)",
                                              20);
    // The panel's offset, its height and the gap add up to 154, measured from the foot of the
    // screen.
    EXPECT_EQ(OnScreen("List").y, 16 + 130 + 8);
    // At its end, the last row stands whole above the panel.
    list.GetScrollRect()->SetVerticalNormalizedPosition(0);
    Frames(2);
    EXPECT_GE(OnScreen("List/Content").y, OnScreen("List").y - 1);

    Part("Player").Owner().SetActive(false);
    Frames(2);
    // With the panel hidden, neither its height nor the gap is kept free.
    EXPECT_EQ(OnScreen("List").y, 0);
    Part("Player").Owner().SetActive(true);
    Frames(2);
    EXPECT_EQ(OnScreen("List").y, 16 + 130 + 8);
}

} // namespace

} // namespace Korvalen::Brisklane
