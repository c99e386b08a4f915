#include "desktop/plugins/DesktopActivity.h"
#include "desktop/plugins/PreferenceStore.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "events/token/TokenEventProgressBarController.h"
#include "platform/native/NativePlatformContext.h"
#include "ui/events/token/ProgressionRows.h"
#include "ui/events/token/TokenEventScrollerController.h"
#include "ui/events/token/TokenEventUiController.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/CachedSprite.h"

namespace Korvalen::Brisklane {

namespace {

using testing::ElementsAre;

std::shared_ptr<Reward> Gold(int amount) {
    return std::make_shared<Reward>("bar-gold", amount);
}

std::shared_ptr<TokenEventDealCellData> Deal(int price, std::shared_ptr<Reward> reward) {
    auto deal = std::make_shared<TokenDeal>();
    deal->PriceCurrency = CurrencyType::Token;
    deal->PriceAmount = price;
    deal->Reward = std::move(reward);
    auto cell = std::make_shared<TokenEventDealCellData>();
    cell->Deal = deal;
    return cell;
}

/// The token-event screen in the game's frame, with an event made up on the spot.
class TokenEventScreen : public ToolkitFixture {
protected:
    TokenEventScreen() {
        Desktop::DesktopActivity::Install();
        Desktop::InstallPreferenceStore();
        NativePlatformContext::Init();
        Engine::Screen::SetSize(540, 960);
        Engine::Clock::Set(DateTime(2027, 1, 4, 12, 0, 0));
        Engine::Assets::AddFile("Localizations/en/Test.texts",
                                "tokenevent.double_up_description: \"Every token counts twice\\nfrom [1] to [2]!\"");
        LoadLanguage("en");
        DestroyNow(Root);
        Root = Spawn("/Screen: {from: UI/Kit/Screen, /Canvas/Content/Event: TemplatedScenes/DP_TokenEvent}");
        Frames();
        Screen = &Part<TokenEventUiController>("Screen/Canvas/Content/Event");
        Screen->Owner().SetActive(true);
        Screen->Init();
    }

    ~TokenEventScreen() override { Event->Dispose(); }

    TokenEventScrollerController& List() const { return *Screen->Scroller; }

    /// Six milestones of 10, 20, ... tokens, each paying gold.
    void MakeEvent(ProgressionTokenEventType type) {
        Event->Id = "test";
        Event->Type = type;
        Event->IsProgressionEvent = type != ProgressionTokenEventType::None;
        Event->EndTime = Engine::Clock::Now().AddHours(50);
        Event->TokenIconCreative = std::make_shared<CachedSprite>("Icons/Currency/Token");
        Event->MainScreenIcon = Event->TokenIconCreative;
        Event->HeaderTitleTextConfig = TextStyleConfig(TextStyleData{.LocKey = "tokenevent.next_prize"});
        Event->HeaderSubtitleTextConfig = Event->HeaderTitleTextConfig;
        for (int index = 0; index < 6; ++index) {
            auto milestone = std::make_shared<TokenMilestone>();
            milestone->PriceAmount = 10 * (index + 1);
            milestone->Reward = Gold(100 * (index + 1));
            Event->Milestones.push_back(milestone);
        }
    }

    std::vector<std::shared_ptr<TokenEventMilestoneCellData>> Cells(int current) const {
        std::vector<std::shared_ptr<TokenEventMilestoneCellData>> cells;
        for (int index = 0; index < static_cast<int>(Event->Milestones.size()); ++index) {
            auto cell = std::make_shared<TokenEventMilestoneCellData>();
            cell->CurrencyType = CurrencyType::GoldBar;
            cell->RewardAmount = Event->Milestones[index]->Reward->Amount;
            cell->CellStatus = index < current    ? MilestoneCellStatus::Completed
                               : index == current ? MilestoneCellStatus::InProgress
                                                  : MilestoneCellStatus::NotCompleted;
            cells.push_back(cell);
        }
        return cells;
    }

    void BuildCarnival(int current, int tokens, bool tutorial = false) {
        MakeEvent(ProgressionTokenEventType::Carnival);
        std::vector deals{Deal(5, Gold(50)),   Deal(8, Gold(90)),   Deal(12, Gold(150)),
                          Deal(20, Gold(300)), Deal(30, Gold(500)), Deal(40, Gold(700))};
        Screen->GenerateProgressionList(Event, Cells(current), deals, nullptr, false, current,
                                        Event->Milestones[current]->PriceAmount, 0, tokens, false, false, false,
                                        tutorial, nullptr, nullptr, true, nullptr, true, false);
        Frames(2);
    }

    std::vector<RowType> RowTypes() const {
        std::vector<RowType> types;
        for (const auto& row : List().Rows()) types.push_back(row->Type);
        return types;
    }

    Ref<TokenEventReskinnableWorldProgressionRowView> Row() const {
        return List().GetReskinnableWorldProgressionRowView();
    }

    /// With RENDER_TEST_PICTURE set, leaves a picture of the screen there.
    static void Picture(const std::string& name) {
        if (const char* folder = std::getenv("RENDER_TEST_PICTURE"))
            Engine::Graphics::Screenshot().SavePng(std::string(folder) + "/" + name + ".png");
    }

    std::shared_ptr<TokenEventConfig> Event = std::make_shared<TokenEventConfig>();
    TokenEventUiController* Screen = nullptr;
};

TEST_F(TokenEventScreen, AnOrdinaryEventListsItsDealsTwoToARowAndItsDoubleHoursOnlyWithBothTimes) {
    MakeEvent(ProgressionTokenEventType::None);
    std::vector top{Deal(5, Gold(50)), Deal(8, Gold(90)), Deal(12, Gold(150))};
    std::vector bottom{Deal(20, std::make_shared<Reward>("dynamite", 3))};
    auto video = std::make_shared<TokenDeal>();
    video->Type = TokenDealType::Free;
    Event->DoubleUpStartTime = TimeSpan::FromHours(9) + TimeSpan::FromMinutes(5);
    Screen->GenerateNormalList(Event, top, bottom, video, 40, false, true);
    Frames(2);
    using enum RowType;
    EXPECT_THAT(RowTypes(), ElementsAre(Offset, Header, Timer, DoubleColumn, DoubleColumn, Text, DoubleColumn));

    Event->DoubleUpEndTime = TimeSpan::FromHours(21) + TimeSpan::FromMinutes(30);
    video->Type = TokenDealType::Video;
    Screen->GenerateNormalList(Event, top, bottom, video, 40, false, true);
    Frames(2);
    EXPECT_THAT(RowTypes(),
                ElementsAre(Offset, Header, Timer, DoubleColumn, DoubleColumn, Text, DoubleColumn, Video, DoubleUp));
    Picture("ordinary");
    List().GetScrollList().SetNormalizedScrollPosition(1);
    Frames(2);
    const auto doubleUp = List().GetScrollList().GetCellViewAtDataIndex(8).As<TokenEventDoubleUpView>();
    EXPECT_THAT(doubleUp->DescriptionText->Content(), testing::HasSubstr("9:05"));
    EXPECT_THAT(doubleUp->DescriptionText->Content(), testing::HasSubstr("21:30"));

    Event->Type = ProgressionTokenEventType::GreenGameJam;
    Screen->GenerateNormalList(Event, {}, {}, nullptr, 0, false, true);
    EXPECT_THAT(RowTypes(), ElementsAre(Offset, Header, Timer, Text));
}

TEST_F(TokenEventScreen, TheCarnivalsStripShowsTheMilestonesAheadLockedAndAfterTheFirstClaimAChecked) {
    BuildCarnival(2, 15);
    ASSERT_TRUE(Row());
    auto& strip = dynamic_cast<ReskinnableWorldTokenEventMilestoneView&>(Row()->GetMilestones());
    std::vector<int> amounts;
    for (const auto& cell : strip.MilestoneTemplates) {
        EXPECT_EQ(cell->CompletionStatus(), MilestoneCellStatus::NotCompleted);
        amounts.push_back(std::stoi("0" + cell->AmountText->Content()));
    }
    // Milestones 3, 4 and 5, then the second-to-last again; the last cell gives way to the check box.
    EXPECT_THAT(amounts, ElementsAre(400, 500, 600, 500));
    EXPECT_FALSE(strip.MilestoneTemplates.back()->Owner().IsActiveInHierarchy());
    EXPECT_TRUE(strip.CheckboxPanel->IsActiveInHierarchy());
    Picture("carnival");
    List().GetScrollList().SetNormalizedScrollPosition(1);
    Frames(2);
    Picture("carnival-bottom");

    BuildCarnival(0, 5);
    EXPECT_TRUE(strip.MilestoneTemplates.back()->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(strip.CheckboxPanel->IsActiveInHierarchy());
}

TEST_F(TokenEventScreen, ACarnivalClaimRunsFromTheRowThroughTheDialogAndTheBarBackToTheState) {
    BuildCarnival(1, 35);
    int ready = 0;
    Screen->RewardReadyToClaim.Add(nullptr, [&] { ++ready; });
    // Enough for the milestone: the row asks for the claim instead of offering a button.
    Row()->SetActiveProgressButtonAndAdMesh(Row()->GetProgressBar().EnoughTokensToProgress());
    EXPECT_EQ(ready, 1);

    int dialogs = 0;
    Screen->SetTouchBlockerActive(true);
    Screen->ProgressStageBeforeRewardDialog(1, [&] { ++dialogs; }, false, false, 0, Gold(200));
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(Row()->ProgressBarButton->IsInteractable());

    bool settled = false;
    Screen->RewardUserForProgression(Gold(200));
    Screen->ProgressStageAfterRewardDialog(Event->Milestones[2], 15, false, [&] { settled = true; });
    RunFor(1.6f);
    EXPECT_TRUE(settled);
    Screen->SetTouchBlockerActive(false);
    EXPECT_FALSE(IsShown("Screen/Canvas/Content/Event/TouchBlocker"));
}

TEST_F(TokenEventScreen, TheCarnivalsTutorialFillsTheBarAndAsksForTheFirstClaimThreeSecondsLater) {
    BuildCarnival(0, 0, true);
    int ready = 0, finished = 0;
    Screen->RewardReadyToClaim.Add(nullptr, [&] { ++ready; });
    Screen->ScrollToProgressionRowFinished.Add(nullptr, [&] { ++finished; });
    Screen->TryHideReskinnableWorldEventAdButton();
    EXPECT_FALSE(Row()->AdButton->Owner().IsActiveInHierarchy());

    Screen->ResetScrollPositionToBottom();
    Frames();
    // The progression row is out of sight at the bottom of a long list, and the scroll finds it all the same.
    EXPECT_FALSE(Row());
    Screen->TryStartScrollToProgressionRow();
    RunFor(2);
    EXPECT_EQ(finished, 1);
    Screen->TryTriggerReskinnableWorldEventTutorial();
    RunFor(2.9f);
    EXPECT_EQ(ready, 0);
    RunFor(0.2f);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Row()->GetProgressBar().EnoughTokensToProgress());
}

} // namespace

} // namespace Korvalen::Brisklane
