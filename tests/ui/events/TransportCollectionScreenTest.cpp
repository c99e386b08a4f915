/*
 * Feeds made-up rides to the transport collection's screen and checks how they are split into
 * rows, which action each one offers, and how the video bar, cells and tabs behave. Show passes
 * the rides to Init and lets two frames go by; a test then reads the list's row data, or the
 * buttons and cells in view. One screen serves all the cases of a test, so each case also proves
 * that nothing stays behind from the one before.
 */
#include "desktop/plugins/DesktopActivity.h"
#include "desktop/plugins/PreferenceStore.h"
#include "engine/core/Cast.h"
#include "engine/input/Screen.h"
#include "platform/native/NativePlatformContext.h"
#include "ui/events/transports/TransportMetaCollectionUiController.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

namespace Korvalen::Brisklane {
namespace {

using State = TransportMetaCollectionTransportState;

// Every ride has the same localization key whatever its id or type, so the title reads "City Bike"
// for any of them. By default a ride is locked, with no price and no videos to watch.
std::shared_ptr<TransportConfig> Ride(std::string id, TransportType type, State state = State::Locked, int price = 0,
                                      int videos = 0) {
    auto ride = std::make_shared<TransportConfig>();
    ride->Id = std::move(id);
    ride->TransportType = type;
    ride->State = state;
    ride->Price = price;
    ride->PriceCurrencyId = "bar-gold";
    ride->VideosRequired = videos;
    ride->LocalizationKey = "transport.city_bike";
    return ride;
}

/// The rows as "3 3 H 2": cells rows by their number of cells, headers as H.
std::string Layout(const TransportMetaCollectionScrollerController& list) {
    // Reads the row data, so rows out of sight count as well. A row that is not a cells row is
    // taken for a header.
    std::string layout;
    for (const auto& row : list.Data) {
        if (!layout.empty()) layout += ' ';
        const auto* cells = Engine::CastTo<const TransportMetaCollectionTransportCellsRowData>(row.get());
        layout += cells ? std::to_string(cells->Cells.size()) : "H";
    }
    return layout;
}

/// The collection's screen in the game's frame, fed made-up rides.
class TransportCollectionScreen : public ToolkitFixture {
protected:
    // As the screen is built under them, the platform pieces, size and language come first. The
    // fixture's own root is then replaced by the game's whole frame.
    TransportCollectionScreen() {
        Desktop::DesktopActivity::Install();
        Desktop::InstallPreferenceStore();
        NativePlatformContext::Init();
        Engine::Screen::SetSize(540, 960);
        LoadLanguage("en");
        DestroyNow(Root);
        Root =
            Spawn("/Screen: {from: UI/Kit/Screen, /Canvas/Content/Rides: TemplatedScenes/DP_TransportMetaCollection}");
        Frames();
        Screen = &Part<TransportMetaCollectionUiController>("Screen/Canvas/Content/Rides");
    }

    // Hides the base fixture's Show, which takes a layout, so within this class the name means
    // feeding rides. The arena set holds ids of rides, and arenaOpen decides whether those rides
    // offer the arena or stay locked.
    void Show(const std::vector<std::shared_ptr<TransportConfig>>& rides, std::set<std::string, std::less<>> arena = {},
              bool arenaOpen = false) {
        Screen->Init(rides, {}, nullptr, nullptr, std::move(arena), arenaOpen);
        Frames(2);
    }

    /// Which of the action row's choices shows.
    std::string Shown() const {
        // Collects all the choices that are active and not just the first. Two at once would give
        // "select,buy", which matches no expected name and so fails.
        std::vector<std::string> shown;
        const auto add = [&](const char* name, const Engine::SceneObject& object) {
            if (object.IsActiveSelf()) shown.emplace_back(name);
        };
        add("riding", *Screen->SelectedPanel);
        add("select", Screen->SelectButton->Owner());
        add("buy", Screen->BuyButton->Owner());
        add("watch", Screen->WatchAdButton->Owner());
        add("watch-many", Screen->WatchMultipleAdsButton->Owner());
        add("locked", *Screen->LockedButton);
        add("arena", Screen->ObstacleArenaButton->Owner());
        return fmt::format("{}", fmt::join(shown, ","));
    }

    TransportMetaCollectionUiController* Screen = nullptr;
};

TEST_F(TransportCollectionScreen, RowsHoldThreeOfAKindWithAHeaderBeforeEachLaterKind) {
    using T = TransportType;
    // A header marks each change of type along the list, and rides are not sorted first: a
    // bicycle, a skate and a bicycle give "1 H 1 H 1". The None type is the exception, as it
    // shares rows with the bicycles: one None and three bicycles give "3 1" with no header
    // between.
    const struct {
        std::vector<T> Types;
        const char* Layout;
    } cases[] = {
        {{}, ""},
        {{T::Bicycle, T::Bicycle, T::Bicycle, T::Bicycle, T::Bicycle, T::Bicycle, T::Bicycle}, "3 3 1"},
        {{T::Bicycle, T::Bicycle, T::Bicycle, T::Bicycle, T::Bicycle, T::Bicycle, T::Bicycle, T::Skate, T::Skate},
         "3 3 1 H 2"},
        {{T::Bicycle, T::Skate, T::Bicycle}, "1 H 1 H 1"},
        {{T::None, T::Bicycle, T::Bicycle, T::Bicycle, T::Skate, T::Skate}, "3 1 H 2"},
    };
    for (const auto& test : cases) {
        std::vector<std::shared_ptr<TransportConfig>> rides;
        for (const T type : test.Types) rides.push_back(Ride(fmt::format("r{}", rides.size()), type));
        Show(rides);
        EXPECT_EQ(Layout(*Screen->Scroller), test.Layout);
    }
    // The list still holds the last case, "3 1 H 2", so index 0 is a row of cells and index 2 a
    // header. Their heights differ, and the list needs the right one for each row to place the
    // rest.
    TransportMetaCollectionScrollerController& list = *Screen->Scroller;
    RecyclingList& view = *list.ScrollList;
    EXPECT_EQ(list.GetCellViewSize(view, 0), 290);
    EXPECT_EQ(list.GetCellViewSize(view, 2), 100);
}

TEST_F(TransportCollectionScreen, TheActionRowFitsThePreviewedRide) {
    const std::set<std::string, std::less<>> arena{"arena_bike"};
    // The order of the cases shows which rule wins. A locked ride at price 0 shows the select
    // button, but that button fires Buy. An arena ride is locked or sends the player to the arena
    // whatever its price, yet one that asks for videos offers those even when the arena is open.
    const struct {
        std::shared_ptr<TransportConfig> Ride;
        bool ArenaOpen;
        const char* Shown;
        GameAction Fires;
    } cases[] = {
        {Ride("bike", TransportType::Bicycle, State::Selected), false, "riding", GameAction::None},
        {Ride("bike", TransportType::Bicycle, State::Unlocked, 500), false, "select", GameAction::Select},
        {Ride("bike", TransportType::Bicycle, State::Locked, 500), false, "buy", GameAction::Buy},
        {Ride("bike", TransportType::Bicycle, State::Locked, 0), false, "select", GameAction::Buy},
        {Ride("bike", TransportType::Bicycle, State::Locked, 0, 1), false, "watch", GameAction::WatchVideo},
        {Ride("bike", TransportType::Bicycle, State::Locked, 0, 3), false, "watch-many", GameAction::WatchVideo},
        {Ride("arena_bike", TransportType::Bicycle, State::Locked, 900), false, "locked", GameAction::None},
        {Ride("arena_bike", TransportType::Bicycle, State::Locked, 900), true, "arena", GameAction::ObstacleArena},
        {Ride("arena_bike", TransportType::Bicycle, State::Locked, 0, 2), true, "watch-many", GameAction::WatchVideo},
    };
    for (const auto& test : cases) {
        Show({test.Ride}, arena, test.ArenaOpen);
        Screen->ShowAppropriateButton(test.Ride, 0);
        EXPECT_EQ(Shown(), test.Shown) << test.Ride->Id << " " << test.Shown;
        // Checks the action of whichever button is in sight. For "riding" and "locked" none of
        // these five is, so there is nothing to compare.
        const std::vector<GameActionButtonPlus*> buttons{
            Screen->SelectButton.Get(), Screen->BuyButton->Button.Get(), Screen->WatchAdButton.Get(),
            Screen->WatchMultipleAdsButton->Button.Get(), Screen->ObstacleArenaButton.Get()};
        for (GameActionButtonPlus* button : buttons)
            if (button->Owner().IsActiveInHierarchy()) EXPECT_EQ(button->ClickGameAction, test.Fires) << test.Shown;
    }
    EXPECT_EQ(Screen->LockedButtonText->TextContent(), "Win it in the arena");
}

TEST_F(TransportCollectionScreen, TheVideoBarHasASegmentPerVideoAndRefusesMoreThanItHolds) {
    const auto ride = Ride("bike", TransportType::Bicycle, State::Locked, 0, 3);
    Show({ride});
    // The second argument is the number of videos already watched: 1 of 3 fills a third of the
    // bar.
    Screen->ShowAppropriateButton(ride, 1);
    TransportMetaCollectionMultipleVideosButtonController& bar = *Screen->WatchMultipleAdsButton;
    EXPECT_NEAR(bar.ProgressBar->Value(), 1.f / 3, 1e-4);
    ASSERT_EQ(bar.ActiveSections().size(), 3u);
    // Separators stand between segments, so three segments have two and the last one has none.
    EXPECT_TRUE(bar.ActiveSections()[0]->SeparatorImage->IsActiveSelf());
    EXPECT_TRUE(bar.ActiveSections()[1]->SeparatorImage->IsActiveSelf());
    EXPECT_FALSE(bar.ActiveSections()[2]->SeparatorImage->IsActiveSelf());

    // The fill grows to the next video over its animation.
    bar.StartProgressBarAnimation(2);
    // Sixty frames are enough for the animation to end, so the fill can be checked at its final
    // two thirds.
    Frames(60);
    EXPECT_FALSE(bar.IsUpdateAnimationPlaying());
    EXPECT_NEAR(bar.ProgressBar->Value(), 2.f / 3, 1e-4);

    // Six videos are more than the bar has segments for. This counts as an error in the content
    // and throws, instead of showing a bar with too few segments.
    const auto greedy = Ride("greedy", TransportType::Bicycle, State::Locked, 0, 6);
    EXPECT_THROW(Screen->ShowAppropriateButton(greedy, 0), Engine::ContentError);
}

TEST_F(TransportCollectionScreen, CellsShowTheirRideAndItsMarks) {
    // The three rides fit into one row because the None type gets no header of its own, which is
    // why they are cells 0, 1 and 2 below.
    auto walking = Ride("no_transport", TransportType::None, State::Unlocked);
    auto riding = Ride("premium", TransportType::Bicycle, State::Selected);
    riding->IsPremium = true;
    auto other = Ride("other", TransportType::Bicycle, State::Unlocked);
    Show({walking, riding, other});
    // Previewing a ride does not put it to use: "premium" keeps its Selected state while "other"
    // takes the preview's frame. The two marks have to be told apart on the cells.
    Screen->SelectTransportCell(other, 0);
    Frames();
    const auto rows = Screen->Scroller->GetVisibleRows();
    ASSERT_FALSE(rows.empty());
    auto& row = Engine::Need(Engine::CastTo<TransportMetaCollectionTransportCellsRowController>(rows[0].Get()));
    TransportMetaCollectionTransportCellController& foot = *row.TransportCells[0];
    TransportMetaCollectionTransportCellController& premium = *row.TransportCells[1];
    TransportMetaCollectionTransportCellController& previewed = *row.TransportCells[2];
    // The walking entry has no icon, so it shows its own picture and no mark.
    EXPECT_TRUE(foot.NoTransportImage->IsActiveSelf());
    EXPECT_FALSE(foot.UnlockedCheckmarkImage->IsActiveSelf());
    // The ride in use, while another is previewed: pressed premium card and the in-use frame.
    EXPECT_TRUE(premium.PremiumPressedBackgroundImage->IsActiveSelf());
    EXPECT_TRUE(premium.SelectedUnlockedPanel->IsActiveSelf());
    EXPECT_TRUE(premium.SelectedCheckmarkImage->IsActiveSelf());
    EXPECT_FALSE(premium.SelectedPanel->IsActiveSelf());
    EXPECT_TRUE(previewed.SelectedPanel->IsActiveSelf());
    EXPECT_TRUE(previewed.RegularPressedBackgroundImage->IsActiveSelf());
    EXPECT_EQ(Screen->TitleText->TextContent(), "City Bike");
}

TEST_F(TransportCollectionScreen, AJumpToAKindLightsItsTabAtOnceAndChecksNoRowUntilItEnds) {
    std::vector<std::shared_ptr<TransportConfig>> rides;
    // Nine bicycles fill three rows and the skates follow after a header, which puts the first
    // skate row at index 4 and gives the jump some distance to cover.
    for (int index = 0; index < 9; ++index) rides.push_back(Ride(fmt::format("b{}", index), TransportType::Bicycle));
    for (int index = 0; index < 3; ++index) rides.push_back(Ride(fmt::format("s{}", index), TransportType::Skate));
    Show(rides);
    TransportMetaCollectionScrollerController& list = *Screen->Scroller;
    Screen->TryScrollToFirstRowOfType(TransportType::Skate);
    // No frame has run since the call, so the tab has to change at the start of the jump and not
    // when the row arrives.
    EXPECT_TRUE(Screen->Tabs[1]->ActivePanel->IsActiveSelf());
    EXPECT_FALSE(Screen->Tabs[0]->ActivePanel->IsActiveSelf());
    EXPECT_FALSE(list.CanCheckCurrentlyViewedRow);
    // While the jump runs, rows passing by must not change the viewed row, or the tabs would
    // flicker through the kinds in between. The second request, for bicycles, comes in that time
    // and has no effect: once the frames have run, the list stands at the skates.
    const auto during = list.CurrentlyViewedRowData;
    Screen->TryScrollToFirstRowOfType(TransportType::Bicycle);
    EXPECT_EQ(list.CurrentlyViewedRowData, during);
    Frames(60);
    EXPECT_TRUE(list.CanCheckCurrentlyViewedRow);
    EXPECT_EQ(list.CurrentlyViewedRowData->TransportType, TransportType::Skate);

    // A ride that no row holds moves nothing.
    const float before = list.ScrollList->ScrollPosition();
    // The new ride's id is in no row, although its type is in the list, so a search by type alone
    // would move the list here. The positions are compared exactly, as nothing may have moved.
    list.TryScrollToTransportImmediately(*Ride("elsewhere", TransportType::Skate));
    EXPECT_EQ(list.ScrollList->ScrollPosition(), before);
}

} // namespace
} // namespace Korvalen::Brisklane
