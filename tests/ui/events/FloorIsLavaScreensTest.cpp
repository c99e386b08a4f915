/*
 * Checks the views of the lava event: the ladder of rungs with its scrolled cells, the bar shown
 * in a run, the pass list and the dialog at the end. A test spawns one view, hands it linked
 * milestones or prizes, and reads back bars, texts and sprites. The lists keep views for rows in
 * sight, so tests scroll and let frames pass before they ask for a cell. Spawned views die when
 * Root is replaced.
 */
#include "data/common/CachedSprite.h"
#include "data/events/FloorIsLavaConfig.h"
#include "data/shop/IapPack.h"
#include "desktop/plugins/DesktopActivity.h"
#include "desktop/plugins/PreferenceStore.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Screen.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "platform/native/NativePlatformContext.h"
#include "ui/events/lava/FloorIsLavaDialogControllers.h"
#include "ui/events/lava/FloorIsLavaPassUiController.h"
#include "ui/events/lava/FloorIsLavaProgressBarController.h"
#include "ui/events/lava/FloorIsLavaProgressionScroller.h"
#include "ui/events/lava/FloorIsLavaProgressionUiController.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

namespace Korvalen::Brisklane {

namespace {

using Cell = FloorIsLavaProgressionMilestoneCellController;

/// A ladder of rungs that need these tokens; the last is the end.
std::vector<std::shared_ptr<FloorIsLavaMilestone>> Ladder(std::vector<int> required) {
    std::vector<std::shared_ptr<FloorIsLavaMilestone>> ladder;
    for (size_t i = 0; i < required.size(); ++i) {
        auto milestone = std::make_shared<FloorIsLavaMilestone>();
        milestone->MilestoneIndex = static_cast<int>(i);
        milestone->RequiredTokens = required[i];
        // The place in the ladder decides the type, tested from the front: {0, 100, 300, 600}
        // gives Start, Regular, Penultimate, End. A single rung meets the first test and is a
        // Start, with no End.
        milestone->MilestoneType = i == 0                     ? FloorIsLavaMilestoneType::Start
                                   : i + 1 == required.size() ? FloorIsLavaMilestoneType::End
                                   : i + 2 == required.size() ? FloorIsLavaMilestoneType::Penultimate
                                                              : FloorIsLavaMilestoneType::Regular;
        milestone->FirstReward = std::make_shared<FloorIsLavaReward>("bar-gold", 10 * (static_cast<int>(i) + 1));
        milestone->SecondReward = std::make_shared<FloorIsLavaReward>("diamond", 1, RewardType::Currency, true);
        // Links the rung before to this one, so the last rung is left with no next one. The run
        // bar is handed plain pointers to these rungs, so its test keeps the returned list alive.
        if (!ladder.empty()) ladder.back()->NextMilestone = milestone;
        ladder.push_back(std::move(milestone));
    }
    return ladder;
}

class FloorIsLavaScreens : public ToolkitFixture {
protected:
    FloorIsLavaScreens() {
        Desktop::DesktopActivity::Install();
        Desktop::InstallPreferenceStore();
        NativePlatformContext::Init();
        Engine::Screen::SetSize(540, 960);
        LoadLanguage("en");
    }

    template <class T>
    T& Open(const char* scene) {
        // The earlier screen is destroyed first, so references from a previous Open are dead after
        // this line.
        DestroyNow(Root);
        Root = Spawn(std::string("/Screen: {from: UI/Kit/Screen, /Canvas/Content/Event: ") + scene + "}");
        Frames();
        T& screen = Part<T>("Screen/Canvas/Content/Event");
        screen.Owner().SetActive(true);
        return screen;
    }
};

TEST_F(FloorIsLavaScreens, TheLadderRunsEachCellFromHalfwayBelowItsRungToHalfwayAbove) {
    auto& screen = Open<FloorIsLavaProgressionUiController>("TemplatedScenes/DP_FloorIsLavaProgression");
    screen.Init(Ladder({0, 100, 300, 600}), 0, 0.5f, 0, nullptr);
    const auto& records = screen.Scroller->Records();
    // Four rungs make three records: the end has no cell of its own and is kept as the last
    // milestone.
    ASSERT_EQ(records.size(), 3u);
    struct Expected {
        int required;
        int64_t bottom, top;
    };
    // Records run from the top rung down. The cell of 100 goes from (0 + 100) / 2 = 50 to (100 +
    // 300) / 2 = 200; the top cell runs all the way to the end's 600, and the bottom one starts at
    // 0.
    const Expected expected[] = {{300, 200, 600}, {100, 50, 200}, {0, 0, 50}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i].ProgressBarValueMiddle, expected[i].required);
        EXPECT_EQ(records[i].ProgressBarValueBottom, expected[i].bottom);
        EXPECT_EQ(records[i].ProgressBarValueTop, expected[i].top);
    }
    // Beyond either end lands on the top or the bottom cell.
    EXPECT_EQ(screen.Scroller->GetMilestoneCellIndex(3), 0);
    // Milestone indices rise while row indices fall, so rung 0 is row 2, and an index below it is
    // held there.
    EXPECT_EQ(screen.Scroller->GetMilestoneCellIndex(-1), 2);
    EXPECT_EQ(screen.LastMilestone()->RequiredTokens, 600);
}

TEST_F(FloorIsLavaScreens, ACellWhoseRungNeedsNothingIsFullNotBroken) {
    // The first rung needs 0 tokens, so its lower bar has no height at all.
    EXPECT_EQ(Cell::Fraction(0, 0, 0), 1.f);
    // With equal bounds there is no range to divide by: a value at the bound counts as full, one
    // below it as empty.
    EXPECT_EQ(Cell::Fraction(-1, 0, 0), 0.f);
    EXPECT_FLOAT_EQ(Cell::Fraction(150, 100, 200), 0.5f);

    auto& screen = Open<FloorIsLavaProgressionUiController>("TemplatedScenes/DP_FloorIsLavaProgression");
    screen.Init(Ladder({0, 100, 300, 600}), 0, 0.5f, -1, nullptr);
    // The bottom cell has a controller while it is in sight, so the list is scrolled to rung 0 and
    // given frames to build it.
    screen.ScrollToMilestoneImmediately(0);
    Frames(3);
    const auto first = screen.Scroller->GetMilestoneCellController(screen.Scroller->Records()[2].Milestone.get());
    ASSERT_TRUE(first);
    screen.UpdateProgress(0);
    EXPECT_EQ(first->BottomProgressBar->NormalizedValue(), 1.f);
    // The upper bar runs from 0 to 50 and does have a height, so 0 tokens leave it empty.
    EXPECT_EQ(first->TopProgressBar->NormalizedValue(), 0.f);
    EXPECT_TRUE(first->PanelUnlocked->IsActiveSelf());
}

// A rung whose character's portrait came to nothing is offered all the same: the cell, which the list reuses, showed
// there the diamond of the rung it last drew, a prize that the rung does not pay.
TEST_F(FloorIsLavaScreens, ARungWhosePortraitDidNotComeShowsNoOtherRungsPrize) {
    auto& screen = Open<FloorIsLavaProgressionUiController>("TemplatedScenes/DP_FloorIsLavaProgression");
    screen.Init(Ladder({0, 100, 300, 600}), 0, 0.5f, -1, nullptr);
    screen.ScrollToMilestoneImmediately(0);
    Frames(3);
    FloorIsLavaProgressionMilestoneCellData record = screen.Scroller->Records()[2];
    const auto cell = screen.Scroller->GetMilestoneCellController(record.Milestone.get());
    ASSERT_TRUE(cell);
    // The cell must hold a picture first, or an empty one afterwards would say nothing about
    // clearing.
    ASSERT_NE(cell->SecondRewardImage->Sprite(), nullptr) << "the diamond of the pass's prize";

    auto portrait =
        std::make_shared<CachedSprite>("http://127.0.0.1:9/Nell.png", DataFolder().string() + "/", nullptr, true);
    // Waits until the load has failed, so SetData meets a portrait that did not come rather than
    // one still on its way.
    ASSERT_TRUE(RunUntil([&] { return portrait->Failed(); }));
    // The record is a copy, but its milestone is shared with the ladder, so the milestone is
    // copied too before its prize is changed.
    record.Milestone = std::make_shared<FloorIsLavaMilestone>(*record.Milestone);
    record.Milestone->SecondReward = std::make_shared<FloorIsLavaReward>("nell", 1, RewardType::Character, true);
    record.Milestone->SecondReward->CachedSprite = portrait;
    cell->SetData(record);
    EXPECT_EQ(cell->SecondRewardImage->Sprite(), nullptr);
    EXPECT_NE(cell->FirstRewardImage->Sprite(), nullptr) << "the free track's bars";
}

TEST_F(FloorIsLavaScreens, TheRunBarPassesOneRungForEachNewCount) {
    const auto ladder = Ladder({10, 20, 30});
    DestroyNow(Root);
    Root = Spawn("/Lava: UI/Run/LavaBar");
    Frames();
    auto& bar = Part<FloorIsLavaProgressBarController>("Lava");
    bar.Owner().SetActive(true);

    bar.Init(ladder[0].get(), nullptr, false);
    EXPECT_EQ(bar.NextMilestone(), ladder[0].get());
    bar.SetProgressBarValue(5);
    // 5 of the 10 tokens to the first rung, on a scale of 0 to 100.
    EXPECT_FLOAT_EQ(bar.ProgressBar->Value(), 50);
    // 25 is past two rungs: it passes the first, shows the bar full, and waits for the next count.
    bar.SetProgressBarValue(25);
    EXPECT_EQ(bar.NextMilestone(), ladder[1].get());
    EXPECT_EQ(bar.ProgressBar->Value(), 100);
    bar.TrySetProgressBarValue(26);
    EXPECT_EQ(bar.NextMilestone(), ladder[2].get());
    // The bar fills from rung to rung and not from 0: (26 - 20) / (30 - 20) is 60 percent.
    EXPECT_FLOAT_EQ(bar.ProgressBar->Value(), 60);

    // With the last rung reached there is nothing to fill towards.
    bar.Init(ladder[0].get(), ladder[2].get(), true);
    EXPECT_EQ(bar.NextMilestone(), nullptr);
    bar.SetProgressBarValue(40);
    EXPECT_EQ(bar.ProgressBar->Value(), 100);
    EXPECT_TRUE(bar.CheckmarkIcon->Owner().IsActiveSelf());
}

TEST_F(FloorIsLavaScreens, APassPackThatArrivesWhileItsRowIsOutOfSightIsShownWhenItComesBack) {
    auto& screen = Open<FloorIsLavaPassUiController>("TemplatedScenes/DP_FloorIsLavaPass");
    const auto ladder = Ladder({10, 20, 30});
    screen.Init(nullptr, true, false, 150, true, ladder.back(), nullptr);
    Frames();
    FloorIsLavaPassScrollerController& list = *screen.Scroller;
    ASSERT_EQ(list.Data().size(), 4u);
    list.SetScrollPosition(list.ScrollSize());
    Frames(2);
    ASSERT_FALSE(list.GetCellViewAtDataIndex(0));

    Enterprise::IapPack iap;
    iap.Id = "com.korvalen.brisklane.lava_pass";
    auto pack = std::make_shared<Enterprise::PurchasePack>(
        &iap, nullptr,
        std::make_shared<Enterprise::StoreIapPack>(
            "lava_pass", Enterprise::StorePrice::Read(Engine::OutsideText("4,99 €")).value()));
    // Row 0 has no cell view at this point, so the pack has to be remembered until scrolling back
    // builds the row again.
    screen.TryUpdateOverviewCell(pack, false, 150);
    list.SetScrollPosition(0);
    Frames(2);
    const auto overview = list.GetCellViewAtDataIndex(0).As<FloorIsLavaPassOverviewCellController>();
    ASSERT_TRUE(overview);
    // The price is shown as the store wrote it, with its comma, although the language is English.
    EXPECT_EQ(overview->ActivateLavaPassButton->LavaPassPrice->Content(), "4,99 €");
    EXPECT_TRUE(overview->ActivateLavaPassButton->EnabledPanel->IsActiveSelf());
}

TEST_F(FloorIsLavaScreens, TheFinishedEventShowsCardsFirstThenOnePanelForEachCurrencyByWorth) {
    DestroyNow(Root);
    Root = Spawn("/Dialog: UI/Dialogs/FloorIsLavaEventFinishedDialog");
    Frames();
    auto& dialog = Part<FloorIsLavaEventFinishedDialogController>("Dialog");
    const auto reward = [](const char* currency, int amount, RewardType type = RewardType::Currency) {
        return std::make_shared<FloorIsLavaReward>(currency, amount, type);
    };
    // Six prizes in five currencies and a pack of cards, for four panels; the second gold is not shown.
    dialog.SetupUi({reward("helmet", 2), reward("bar-gold", 300), reward("magnet", 4), reward("diamond", 7),
                    reward("bar-gold", 900), reward("", 1, RewardType::LuckyCards)});
    std::vector<std::string> amounts;
    for (size_t i = 0; i < dialog.RewardPanels.size(); ++i)
        if (dialog.RewardPanels[i]->IsActiveSelf()) amounts.push_back(dialog.RewardAmountTexts[i]->Content());
    // Cards lead, then diamond, gold and magnet. Helmets, though first in the input, come last and
    // find no panel; gold shows its first 300 and not the sum of 1,200.
    EXPECT_EQ(amounts, (std::vector<std::string>{"1", "7", "300", "4"}));
    // The text counts all six prizes, including those with no panel.
    EXPECT_NE(dialog.UnclaimedRewardsText->TextContent().find('6'), std::string::npos);
}

} // namespace

} // namespace Korvalen::Brisklane
