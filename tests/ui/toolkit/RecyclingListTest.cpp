/*
 * Checks a list that asks a source for the count, heights and views of its rows, and reuses views
 * as rows scroll past. Source picks one of two templates by row index and stamps the row's index
 * on the view it hands back, so the tests can compare what a view shows with what the list says it
 * holds. A change to the source's count reaches the list through ReloadData, which the tests call
 * before reading anything.
 */
#include "ui/toolkit/lists/RecyclingList.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/scene/SceneObject.h"
#include "ui/toolkit/ToolkitFixture.h"

#include <set>

namespace Korvalen::Brisklane {

namespace {

using testing::ElementsAre;

struct TallRow : RecyclingCellView {
    // Stays -1 until Source hands the view out for a row.
    int Shows = -1;
    int Refreshes = 0;

    void RefreshCellView() override { ++Refreshes; }
};
// Derives from TallRow so that one search finds both kinds and Source can stamp either, while a
// cast to ShortRow still tells them apart.
struct ShortRow : TallRow {};

DESCRIBE(TallRow, RecyclingCellView) {}
DESCRIBE(ShortRow, TallRow) {}

/// Every third row is tall (300), the others short (100).
class Source : public IRecyclingListSource {
public:
    int Count = 30;
    Ref<RecyclingCellView> Tall;
    Ref<RecyclingCellView> Short;
    // Counts requests, whether the list answers them with a new view or a pooled one.
    int ViewsAsked = 0;

    int GetNumberOfCells(RecyclingList&) override { return Count; }
    float GetCellViewSize(RecyclingList&, int index) override { return index % 3 == 0 ? 300 : 100; }
    Ref<RecyclingCellView> GetCellView(RecyclingList& list, int index, int) override {
        ++ViewsAsked;
        // The choice of template must follow the same rule as GetCellViewSize, or a row would get
        // the height of the other kind.
        const Ref<RecyclingCellView> view = list.GetCellView(index % 3 == 0 ? Tall : Short);
        // Written on each request, because a reused view still carries the index of its former
        // row.
        view.As<TallRow>()->Shows = index;
        return view;
    }
};

class RecyclingLists : public ToolkitFixture {
protected:
    RecyclingLists() {
        // Both templates are 10 high, unlike the 300 and 100 of the source, and the positions
        // expected below follow the source.
        AddContent("Tall", "rect: top *x10\nTallRow:");
        AddContent("Short", "rect: top *x10\nShortRow:");
        Show("/List: {from: UI/Kit/RecyclingList, with: {spacing: 10}, rect: top *x500}");
        Rows.Tall = Engine::Assets::Load<Engine::SceneObject>("Tall")->GetComponent<RecyclingCellView>();
        Rows.Short = Engine::Assets::Load<Engine::SceneObject>("Short")->GetComponent<RecyclingCellView>();
        // The templates are in place before the list learns of the source, so a request for a view
        // finds them.
        List().SetSource(&Rows);
    }

    RecyclingList& List() const { return Part<RecyclingList>("List"); }

    /// The rows that have views, and the views that exist at all, shown or pooled.
    std::vector<int> Shown() const {
        // The set sorts the indices, so front and back are the first and last row whatever the
        // order of the children.
        std::set<int> rows;
        for (const auto& view : Part("List/Content").GetComponentsInChildren<TallRow>()) rows.insert(view->Shows);
        return {rows.begin(), rows.end()};
    }
    size_t Made() const { return Root->GetComponentsInChildren<TallRow>(Engine::Search::IncludeInactive).size(); }

    Source Rows;
};

TEST_F(RecyclingLists, RowsOfDifferentHeightsHaveViewsOnlyInSightAndReuseThoseOfTheirTemplate) {
    List().ReloadData();
    Frames();
    // 300 + 10 + 100 + 10 + 100 reach 520: rows 0 to 2 meet the 500 of the view, and row 3 starts below it.
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
    // Rows 0 to 2 and the three gaps after them take 300 + 100 + 100 + 30 = 530; the far edge adds
    // the 300 of row 3 itself.
    EXPECT_EQ(List().GetScrollPositionForDataIndex(3, RecyclingList::CellEdge::Near), 530);
    EXPECT_EQ(List().GetScrollPositionForDataIndex(3, RecyclingList::CellEdge::Far), 830);
    // Ten tall rows, twenty short ones and 29 gaps make 5290, less the view's 500: 4790 is the
    // furthest scroll.
    EXPECT_FLOAT_EQ(List().ScrollSize(), 10 * 300 + 20 * 100 + 29 * 10 - 500);
    EXPECT_FALSE(List().GetCellViewAtDataIndex(3));
    EXPECT_TRUE(List().GetCellViewAtDataIndex(2));
    EXPECT_EQ(Part("List/Content").GetComponentsInChildren<ShortRow>().size(), 2u);

    for (int step = 0; step < 40; ++step) {
        // Steps of 140 are shorter than the view, so no row is skipped. The last ones, up to 5460,
        // ask for more than the 4790 there is, and the list must still show rows.
        List().SetScrollPosition(step * 140.0f);
        Frames();
    }
    const std::vector<int> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), List().StartDataIndex());
    EXPECT_EQ(shown.back(), List().EndDataIndex());
    // A handful of each template serves the whole way down.
    EXPECT_LE(Made(), 8u);
    // Far more requests than views made means that views were reused.
    EXPECT_GT(Rows.ViewsAsked, 25);
    for (const auto& view : Part("List/Content").GetComponentsInChildren<TallRow>()) {
        // A pooled view must return to a row of its own template: short ones where the index is
        // not a multiple of 3.
        EXPECT_EQ(Engine::CastTo<ShortRow>(view.Get()) != nullptr, view->Shows % 3 != 0) << view->Shows;
        EXPECT_EQ(view->DataIndex(), view->Shows);
    }
}

TEST_F(RecyclingLists, ReloadsAtAPositionJumpsToARowAndReportsDrags) {
    List().ReloadData(1);
    Frames();
    EXPECT_FLOAT_EQ(List().NormalizedScrollPosition(), 1);
    EXPECT_EQ(Shown().back(), Rows.Count - 1);

    Rows.Count = 2;
    List().ReloadData(0);
    Frames();
    EXPECT_THAT(Shown(), ElementsAre(0, 1));
    // Two rows take 300 + 10 + 100 = 410, less than the view, so the scroll size is 0 and not -90.
    EXPECT_EQ(List().ScrollSize(), 0);

    Rows.Count = 30;
    List().ReloadData();
    bool done = false;
    List().JumpToDataIndex(12, 0, 0, 0.5f, [&] { done = true; });
    RunFor(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(List().ScrollPosition(), List().GetScrollPositionForDataIndex(12, RecyclingList::CellEdge::Near));
    // Row 12 starts at 4 * 300 + 8 * 100 + 12 * 10 = 2120, and row 11 ends at 2110, just out of
    // sight.
    EXPECT_EQ(Shown().front(), 12);

    List().RefreshActiveCellViews();
    // Exactly one: the reloads and the jump before it did not count as refreshes of these views.
    for (const auto& view : Part("List/Content").GetComponentsInChildren<TallRow>()) EXPECT_EQ(view->Refreshes, 1);

    int drags = 0;
    List().UserBeganDrag.Add(nullptr, [&] { ++drags; });
    Drag({500, 700}, {500, 900}, 6);
    // Six frames of dragging are one drag, reported once at its beginning.
    EXPECT_EQ(drags, 1);
}

} // namespace

} // namespace Korvalen::Brisklane
