/*
 * Builds the token event's screen from made-up events and checks its rows, offer tiles, rung
 * strips, timers, claims and tutorial. The fixture keeps one shared event: a test fills or alters
 * it, then has the screen generate its list again from it. Row types can be read from the list's
 * data as soon as it is generated, but a row's view exists only while the row is near the visible
 * part, so tests scroll and run frames before they ask for one. The last suite repeats both kinds
 * of event in several sizes and languages and can save pictures of them.
 */
#include "data/common/CachedSprite.h"
#include "data/events/TokenEventData.h"
#include "desktop/plugins/DesktopActivity.h"
#include "desktop/plugins/PreferenceStore.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Cast.h"
#include "engine/input/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "platform/native/NativePlatformContext.h"
#include "support/ClockTurns.h"
#include "ui/events/token/ProgressionRows.h"
#include "ui/events/token/TokenEventProgressBarController.h"
#include "ui/events/token/TokenEventScrollerController.h"
#include "ui/events/token/TokenEventUiController.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/Localizer.h"

#include <algorithm>
#include <ranges>

namespace Korvalen::Brisklane {

namespace {

using testing::ElementsAre;

std::shared_ptr<Reward> Gold(int amount) {
    return std::make_shared<Reward>("bar-gold", amount);
}

// Makes a deal priced in tokens. The cell and its deal are shared pointers, so a test can still
// change the currency, the type or the check mark before it generates the list, and can see
// afterwards what the screen wrote into the record.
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
    // The platform pieces, screen size, clock and language are all in place before the screen is
    // spawned, so that it is built under them. The clock is set to a fixed noon, which makes the
    // times derived from it the same on each run.
    explicit TokenEventScreen(Vector2 size = {540, 960}, const char* language = "en") {
        Desktop::DesktopActivity::Install();
        Desktop::InstallPreferenceStore();
        NativePlatformContext::Init();
        Engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Engine::Clock::Set(DateTime(2027, 1, 4, 12, 0, 0));
        LoadLanguage(language);
        // The fixture's own root gives way to the game's whole frame, so paths in these tests
        // begin at "Screen/".
        DestroyNow(Root);
        Root = Spawn("/Screen: {from: UI/Kit/Screen, /Canvas/Content/Event: TemplatedScenes/DP_TokenEvent}");
        Frames();
        Screen = &Part<TokenEventUiController>("Screen/Canvas/Content/Event");
        // The object is made active before Init, and the tests call the Generate methods only
        // after both.
        Screen->Owner().SetActive(true);
        Screen->Init();
    }

    // Disposes of the event held at the end. A test that puts another event in its place has to
    // dispose of the earlier one itself.
    ~TokenEventScreen() override { Event->Dispose(); }

    TokenEventScrollerController& List() const { return *Screen->Scroller; }

    /// Six rungs of 10, 20, ... tokens, each paying gold.
    void MakeEvent(ProgressionTokenEventType type) {
        // Overwrites the type, end time, icon and header texts, so anything a test wants different
        // must be set after this call.
        Event->Id = "test";
        Event->Type = type;
        Event->IsProgressionEvent = type != ProgressionTokenEventType::None;
        Event->EndTime = EventTime::Now() + TimeSpan::FromHours(50);
        Event->TokenIconCreative = std::make_shared<CachedSprite>("Icons/Currency/Token");
        Event->MainScreenIcon = Event->TokenIconCreative;
        Event->HeaderTitleTextConfig = TextStyleConfig(TextStyleData{.LocKey = "tokenevent.next_prize"});
        Event->HeaderSubtitleTextConfig = Event->HeaderTitleTextConfig;
        // Rungs are appended, never replaced: a second call without clearing them first would
        // leave twelve. Index 2, for example, costs 30 tokens and pays 300 gold.
        for (int index = 0; index < 6; ++index) {
            auto rung = std::make_shared<TokenRung>();
            rung->PriceAmount = 10 * (index + 1);
            rung->Reward = Gold(100 * (index + 1));
            Event->Rungs.push_back(rung);
        }
    }

    // Gives each rung's cell a status by its place relative to the current one. With current 2,
    // cells 0 and 1 are completed, 2 is in progress and 3 to 5 are not completed. A current index
    // past the end would mark them all completed.
    std::vector<std::shared_ptr<TokenEventRungCellData>> Cells(int current) const {
        std::vector<std::shared_ptr<TokenEventRungCellData>> cells;
        for (int index = 0; index < static_cast<int>(Event->Rungs.size()); ++index) {
            auto cell = std::make_shared<TokenEventRungCellData>();
            cell->CurrencyType = CurrencyType::GoldBar;
            cell->RewardAmount = Event->Rungs[index]->Reward->Amount;
            cell->CellStatus = index < current    ? RungCellStatus::Completed
                               : index == current ? RungCellStatus::InProgress
                                                  : RungCellStatus::NotCompleted;
            cells.push_back(cell);
        }
        return cells;
    }

    // Makes an event only when there are no rungs, so a test may prepare its own first, or clear
    // the rungs to get a new set. The current index must be within the rungs, because the goal is
    // read from that rung: current 2 with 45 tokens gives a bar of 45/30.
    void BuildCarnival(int current, int tokens, bool tutorial = false) {
        if (Event->Rungs.empty()) MakeEvent(ProgressionTokenEventType::Carnival);
        std::vector deals{Deal(5, Gold(50)),   Deal(8, Gold(90)),   Deal(12, Gold(150)),
                          Deal(20, Gold(300)), Deal(30, Gold(500)), Deal(40, Gold(700))};
        Screen->GenerateProgressionList(Event, Cells(current), deals, nullptr, false, current,
                                        Event->Rungs[current]->PriceAmount, 0, tokens, false, false, false, tutorial,
                                        nullptr, nullptr, true, nullptr, true, false);
        Frames(2);
    }

    // Reads the list's data and not its views, so rows out of sight are included and no scrolling
    // is needed.
    std::vector<RowType> RowTypes() const {
        std::vector<RowType> types;
        for (const auto& row : List().Rows()) types.push_back(row->Type);
        return types;
    }

    // The result is empty while the progression row is scrolled out of sight, so tests check it or
    // scroll back before they use it.
    Ref<TokenEventReskinnableWorldProgressionRowView> Row() const {
        return List().GetReskinnableWorldProgressionRowView();
    }

    /// With RENDER_TEST_PICTURE set, leaves a picture of the screen there.
    static void Picture(const std::string& name) {
        if (const char* folder = std::getenv("RENDER_TEST_PICTURE"))
            Engine::Graphics::Screenshot().SavePng(std::string(folder) + "/" + name + ".png");
    }

    std::shared_ptr<TokenEventConfig> Event = std::make_shared<TokenEventConfig>();
    // Points into the tree under Root and does not own it, so it must not be used once that tree
    // is gone.
    TokenEventUiController* Screen = nullptr;
};

TEST_F(TokenEventScreen, AnOrdinaryEventListsItsDealsTwoToARowAndItsDoubleHoursOnlyWithBothTimes) {
    MakeEvent(ProgressionTokenEventType::None);
    std::vector top{Deal(5, Gold(50)), Deal(8, Gold(90)), Deal(12, Gold(150))};
    std::vector bottom{Deal(20, std::make_shared<Reward>("dynamite", 3))};
    auto video = std::make_shared<TokenDeal>();
    video->Type = TokenDealType::Free;
    // Only the start of the double hours is set here and the deal handed over as video is of the
    // Free type, so neither a DoubleUp nor a Video row may appear. The three top deals take two
    // rows, the second half empty, and the single bottom deal takes its own row after the Text
    // row.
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
    // The DoubleUp row is the last of nine, at index 8, and has a view to read only once the list
    // is scrolled to its end.
    List().GetScrollList().SetNormalizedScrollPosition(1);
    Frames(2);
    const auto doubleUp = List().GetScrollList().GetCellViewAtDataIndex(8).As<TokenEventDoubleUpView>();
    EXPECT_THAT(doubleUp->DescriptionText->Content(), testing::HasSubstr("9:05"));
    EXPECT_THAT(doubleUp->DescriptionText->Content(), testing::HasSubstr("21:30"));

    // Both double hours are still set from the step above, yet this type of event gets no DoubleUp
    // row. With no deals and no video, just the fixed rows and the Text row remain.
    Event->Type = ProgressionTokenEventType::GreenGameJam;
    Screen->GenerateNormalList(Event, {}, {}, nullptr, 0, false, true);
    EXPECT_THAT(RowTypes(), ElementsAre(Offset, Header, Timer, Text));
}

TEST_F(TokenEventScreen, AnEventThatIsOverListsNoWayToMoreTokens) {
    MakeEvent(ProgressionTokenEventType::None);
    auto video = std::make_shared<TokenDeal>();
    video->Type = TokenDealType::Video;
    Event->DoubleUpStartTime = TimeSpan::FromHours(9);
    Event->DoubleUpEndTime = TimeSpan::FromHours(21);
    using enum RowType;
    // The flag takes effect when the list is generated, so it is set before each build. The same
    // event with the same video and hours is built twice, which leaves the flag as the one cause
    // of the missing rows.
    Screen->ShowEventOver(true);
    Screen->GenerateNormalList(Event, {}, {}, video, 40, false, true);
    Frames(2);
    EXPECT_THAT(RowTypes(), ElementsAre(Offset, Header, Timer)) << "no get more, no video, no double tokens";
    Screen->ShowEventOver(false);
    Screen->GenerateNormalList(Event, {}, {}, video, 40, false, true);
    EXPECT_THAT(RowTypes(), ElementsAre(Offset, Header, Timer, Text, Video, DoubleUp));
}

TEST_F(TokenEventScreen, TheCarnivalsStripShowsTheRungsAheadLockedAndAfterTheFirstClaimAChecked) {
    BuildCarnival(2, 15);
    ASSERT_TRUE(Row());
    auto& strip = Engine::Need(Engine::CastTo<ReskinnableWorldTokenEventRungView>(&(Row()->GetRungs())));
    // Amounts identify the rungs, since a rung at index i pays 100 * (i + 1): 400 stands for index
    // 3. The current rung, index 2, is not in this strip.
    std::vector<int> amounts;
    for (const auto& cell : strip.RungTemplates) {
        EXPECT_EQ(cell->CompletionStatus(), RungCellStatus::NotCompleted);
        // The leading zero lets an empty label read as 0, where std::stoi would throw on an empty
        // string. It does not change other amounts, as "0400" still reads as 400.
        amounts.push_back(std::stoi("0" + cell->AmountText->Content()));
    }
    // Rungs 3, 4 and 5, then the second-to-last again; the last cell gives way to the check box.
    EXPECT_THAT(amounts, ElementsAre(400, 500, 600, 500));
    EXPECT_FALSE(strip.RungTemplates.back()->Owner().IsActiveInHierarchy());
    EXPECT_TRUE(strip.CheckboxPanel->IsActiveInHierarchy());
    Picture("carnival");
    List().GetScrollList().SetNormalizedScrollPosition(1);
    Frames(2);
    Picture("carnival-bottom");

    // Clearing the rungs makes BuildCarnival set up a new event, now at its first rung. The strip
    // taken from the first build is read again, so this also relies on the list keeping that row's
    // view through a rebuild. It proves that the last cell comes back and the check box goes.
    Event->Rungs.clear();
    BuildCarnival(0, 5);
    EXPECT_TRUE(strip.RungTemplates.back()->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(strip.CheckboxPanel->IsActiveInHierarchy());
}

TEST_F(TokenEventScreen, ARebuildAfterTheTutorialLeavesTheListUnderTheTopPanel) {
    // The first build is the tutorial's, the second an ordinary one at the next rung. If the
    // rebuild shifted the scroller again, or put it back to zero, the two positions would differ.
    BuildCarnival(0, 0, true);
    const Vector2 rest = Screen->ScrollerRect->AnchoredPosition();
    BuildCarnival(1, 0);
    EXPECT_EQ(Screen->ScrollerRect->AnchoredPosition(), rest);
    // Without this check the comparison above would also hold for a list that was never moved down
    // at all.
    EXPECT_NE(rest, Vector2(0));
}

TEST_F(TokenEventScreen, ACarnivalClaimRunsFromTheRowThroughTheDialogAndTheBarBackToTheState) {
    // Rung 1 costs 20 tokens, so 35 are enough and 15 are left over. That 15 is the amount handed
    // to the bar after the dialog, and 200 gold is what rung 1 pays.
    BuildCarnival(1, 35);
    int ready = 0;
    Screen->RewardReadyToClaim.Add(nullptr, [&] { ++ready; });
    // Enough for the rung: the row asks for the claim instead of offering a button.
    Row()->SetActiveProgressButtonAndAdMesh(Row()->GetProgressBar().EnoughTokensToClimb());
    EXPECT_EQ(ready, 1);

    int dialogs = 0;
    Screen->SetTouchBlockerActive(true);
    // The callback that opens the dialog comes within the call itself, as no frame runs before it
    // is counted. From here the row's button takes no more taps.
    Screen->ClimbBeforeRewardDialog(1, [&] { ++dialogs; }, false, false, 0, Gold(200));
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(Row()->ProgressBarButton->IsInteractable());

    bool settled = false;
    Screen->ShowPaidRung(Gold(200));
    // Moves the bar on to rung 2 with the 15 tokens left. The callback waits for the bar's
    // animation, hence the 1.6 seconds before it is checked.
    Screen->ClimbAfterRewardDialog(Event->Rungs[2], 15, false, [&] { settled = true; });
    RunFor(1.6f);
    EXPECT_TRUE(settled);
    // The blocker was switched on by the caller before the claim, and the caller takes it away
    // again after the claim has settled.
    Screen->SetTouchBlockerActive(false);
    EXPECT_FALSE(IsShown("Screen/Canvas/Content/Event/TouchBlocker"));
}

TEST_F(TokenEventScreen, TheCarnivalsTutorialFillsTheBarAndAsksForTheFirstClaimThreeSecondsLater) {
    // Starts with no tokens at all, so a full bar at the end can come only from the tutorial and
    // not from the player's balance.
    BuildCarnival(0, 0, true);
    int ready = 0, finished = 0;
    Screen->RewardReadyToClaim.Add(nullptr, [&] { ++ready; });
    Screen->ScrollToProgressionRowFinished.Add(nullptr, [&] { ++finished; });
    // Hidden before the scroll, while the row is still in view and can be asked for its button.
    Screen->TryHideReskinnableWorldEventAdButton();
    EXPECT_FALSE(Row()->AdButton->Owner().IsActiveInHierarchy());

    Screen->ResetScrollPositionToBottom();
    Frames();
    // The progression row is out of sight at the bottom of a long list, and the scroll finds it all the same.
    EXPECT_FALSE(Row());
    Screen->TryStartScrollToProgressionRow();
    RunFor(2);
    EXPECT_EQ(finished, 1);
    // The request for the claim is bracketed: none after 2.9 seconds, one after 3.1. The handlers
    // count instead of setting a flag, so a second request would fail the test too.
    Screen->TryTriggerReskinnableWorldEventTutorial();
    RunFor(2.9f);
    EXPECT_EQ(ready, 0);
    RunFor(0.2f);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Row()->GetProgressBar().EnoughTokensToClimb());
}

TEST_F(TokenEventScreen, OfferTilesShowWhatEachKindOfRewardCostsAndAnOwnedCharacterCannotBeBoughtAgain) {
    MakeEvent(ProgressionTokenEventType::None);
    auto owned = Deal(50, std::make_shared<Reward>("lumi", 1, RewardType::Character));
    // The mark in the cell's record is what makes the tile count as owned. Its button must then
    // refuse taps and show the check mark in place of the price panel.
    owned->CheckmarkActive = true;
    auto vault = Deal(40, std::make_shared<Reward>("diamond-vault", 1, RewardType::DiamondVault));
    auto cards = Deal(30, std::make_shared<Reward>("cards", 1, RewardType::LuckyCards));
    auto dynamite = Deal(3, Gold(100));
    // A price in dynamite shows the dynamite icon instead of the ordinary price icon, so the tile
    // must never show both.
    dynamite->Deal->PriceCurrency = CurrencyType::Dynamite;
    auto free = Deal(0, std::make_shared<Reward>("token", 20));
    free->Deal->Type = TokenDealType::Free;
    free->Deal->PriceCurrency = CurrencyType::None;
    auto claimed = Deal(0, std::make_shared<Reward>("token", 20));
    claimed->Deal->Type = TokenDealType::Free;
    claimed->Deal->PriceCurrency = CurrencyType::None;
    claimed->CheckmarkActive = true;
    // The four top deals fill rows 3 and 4, after Offset, Header and Timer. The two free deals
    // share the last DoubleColumn row.
    Screen->GenerateNormalList(Event, {owned, vault, cards, dynamite}, {free, claimed}, nullptr, 0, false, false);
    Frames(2);
    // Brings row 3 to the near edge of the view, so that rows 3 and 4 both have views before their
    // tiles are read.
    List().GetScrollList().SetScrollPosition(
        List().GetScrollList().GetScrollPositionForDataIndex(3, RecyclingList::CellEdge::Near));
    Frames(2);
    const auto first = List().GetScrollList().GetCellViewAtDataIndex(3).As<TokenEventDoubleRowView>();
    const auto second = List().GetScrollList().GetCellViewAtDataIndex(4).As<TokenEventDoubleRowView>();
    const TokenEventCellController& character = *first->CellTemplates[0];
    EXPECT_FALSE(character.CellButton->IsInteractable());
    EXPECT_TRUE(character.ButtonCheckmark->IsActiveInHierarchy());
    EXPECT_FALSE(character.ButtonBottom->IsActiveInHierarchy());
    const TokenEventCellController& diamondVault = *first->CellTemplates[1];
    EXPECT_TRUE(diamondVault.InfoLabelButton->Owner().IsActiveInHierarchy());
    EXPECT_EQ(diamondVault.CellButton->ClickGameAction, GameAction::BuyPremiumVault);
    EXPECT_TRUE(diamondVault.PriceIcon->Owner().IsActiveInHierarchy());
    const TokenEventCellController& luckyCards = *second->CellTemplates[0];
    EXPECT_EQ(luckyCards.TitleLocalizer->TextContent(), "Lucky cards");
    const TokenEventCellController& gold = *second->CellTemplates[1];
    EXPECT_EQ(gold.RewardText->Content(), "100");
    EXPECT_TRUE(gold.DynamiteIcon->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(gold.PriceIcon->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(gold.InfoLabelButton->Owner().IsActiveInHierarchy());
    EXPECT_EQ(gold.PriceText->Content(), "3");
    // A free deal says so rather than showing a price of nothing.
    const std::vector<RowType> types = RowTypes();
    // The bottom deals' row is found from the end of the list, so the test need not know which
    // rows stand between it and the top deals.
    const auto last = std::ranges::find(types | std::views::reverse, RowType::DoubleColumn);
    ASSERT_NE(last, types.rend());
    // Turns the reverse position into an ordinary index. If the last of seven rows is the match,
    // the distance to rend() is 7 and the index 6.
    const int freeRow = static_cast<int>(std::distance(last, types.rend())) - 1;
    List().GetScrollList().SetScrollPosition(
        List().GetScrollList().GetScrollPositionForDataIndex(freeRow, RecyclingList::CellEdge::Near));
    Frames(2);
    const auto bottom = List().GetScrollList().GetCellViewAtDataIndex(freeRow).As<TokenEventDoubleRowView>();
    ASSERT_TRUE(bottom);
    const TokenEventCellController& tokens = *bottom->CellTemplates[0];
    EXPECT_EQ(tokens.RewardText->Content(), "20");
    EXPECT_EQ(tokens.PriceText->Content(), "Free");
    EXPECT_FALSE(tokens.PriceIcon->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(tokens.DynamiteIcon->Owner().IsActiveInHierarchy());
    EXPECT_TRUE(tokens.CellButton->IsInteractable());
    EXPECT_FALSE(tokens.ButtonCheckmark->IsActiveInHierarchy());
    // Once claimed, the free deal shows its check mark and takes no tap, as an owned character's deal does.
    const TokenEventCellController& taken = *bottom->CellTemplates[1];
    EXPECT_TRUE(taken.ButtonCheckmark->IsActiveInHierarchy());
    EXPECT_FALSE(taken.CellButton->IsInteractable());

    // Bought meanwhile: the mark is kept in the row's record, so that it comes back with the row.
    auto lumi = Deal(50, std::make_shared<Reward>("lumi", 1, RewardType::Character));
    // The screen is given the very record that the test holds. The character is found by its
    // reward's id, and the mark written to that record is visible through the test's own pointer.
    Screen->GenerateNormalList(Event, {lumi}, {}, nullptr, 0, false, false);
    Screen->ResetScrollPositionToBottom();
    Frames(2);
    Screen->DisplayCharacterOfferCheckmark("lumi");
    EXPECT_TRUE(lumi->CheckmarkActive);
}

TEST_F(TokenEventScreen, TheTimerRowShowsTheEndedPanelOnceASecondOrLessIsLeft) {
    MakeEvent(ProgressionTokenEventType::None);
    // With 1.5 seconds left the text shows whole seconds, rounded down, so it reads 00:01 and not
    // 00:02.
    Event->EndTime = EventTime::Now() + TimeSpan::FromSeconds(1.5);
    Screen->GenerateNormalList(Event, {}, {}, nullptr, 0, false, false);
    Frames();
    const auto timer = List().GetScrollList().GetCellViewAtDataIndex(2).As<TokenEventTimerRowView>();
    EXPECT_TRUE(timer->TimerPanel->IsActiveInHierarchy());
    EXPECT_EQ(timer->TimerText->Content(), "00:01");
    // Takes the time left from 1.5 seconds to 0.9 at most, which is under the one-second limit, so
    // the panel changes before the end itself is reached.
    Engine::Clock::Advance(TimeSpan::FromSeconds(0.6));
    Frames();
    EXPECT_TRUE(timer->EventExpiredPanel->IsActiveInHierarchy());
    // Setting the clock back an hour must not bring the countdown back once the ended panel has
    // shown.
    Engine::Clock::Set(Engine::Clock::Now().AddHours(-1));
    Frames();
    EXPECT_TRUE(timer->EventExpiredPanel->IsActiveInHierarchy());
}

// The event's end on the device's clock, in each of its two layouts (its timer row, and the timer segment of a
// progression's row), through every move of the clock and zone: each shows what is left until the local clock reads
// the end, in the zone that the device is in now, and the ended panel once a second or less is left.
// Reaches: ProgressionSegments TokenEventRows
TEST_F(TokenEventScreen, BothLayoutsCountDownToTheEndsReadingThroughEveryMoveOfTheClock) {
    for (const ClockTurn& turn : ClockTurn::All()) {
        SCOPED_TRACE(turn.Name);
        // Puts the clock and zone at this turn's starting point. It is called again before the
        // second layout, because Make has moved them by then.
        turn.Begin();
        // Cleared so that each turn has six rungs and not six more than the turn before.
        Event->Rungs.clear();
        MakeEvent(ProgressionTokenEventType::Carnival);
        // Set after MakeEvent, which writes an end time of its own, and before BuildCarnival,
        // which leaves the event alone because it now has rungs.
        Event->EndTime = EventTime::FromLocal(ClockTurn::ReadingEnd());
        BuildCarnival(0, 0);
        ASSERT_TRUE(Row());
        const auto segments = Row()->GetComponentsInChildren<ProgressionTokenEventTimerView>();
        ASSERT_EQ(segments.size(), 1u);
        const Ref<ProgressionTokenEventTimerView> segment = segments.front();
        EXPECT_EQ(segment->TimerText->Content(), ClockTurn::Shown(turn.ReadingLeftAtStart));
        turn.Make();
        Frames();
        // An empty ReadingLeft stands for an event that is over at the new reading. Then the ended
        // panel shows and the timer panel does not; otherwise it is the other way round and the
        // text is compared as well.
        EXPECT_EQ(segment->EventExpiredPanel->IsActiveSelf(), !turn.ReadingLeft);
        EXPECT_EQ(segment->TimerPanel->IsActiveSelf(), turn.ReadingLeft.has_value());
        if (turn.ReadingLeft) EXPECT_EQ(segment->TimerText->Content(), ClockTurn::Shown(turn.ReadingLeft));

        turn.Begin();
        Event->EndTime = EventTime::FromLocal(ClockTurn::ReadingEnd());
        // The event is still of the Carnival type here. The method called, not the type, decides
        // that the list has a timer row, at index 2.
        Screen->GenerateNormalList(Event, {}, {}, nullptr, 0, false, false);
        Frames();
        const auto row = List().GetScrollList().GetCellViewAtDataIndex(2).As<TokenEventTimerRowView>();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->TimerText->Content(), ClockTurn::Shown(turn.ReadingLeftAtStart));
        turn.Make();
        Frames();
        EXPECT_EQ(row->EventExpiredPanel->IsActiveSelf(), !turn.ReadingLeft);
        if (turn.ReadingLeft) EXPECT_EQ(row->TimerText->Content(), ClockTurn::Shown(turn.ReadingLeft));
    }
}

TEST_F(TokenEventScreen, AStripPassesOverTheFirstRungAndKeepsItsLastCellForTheOneInProgress) {
    MakeEvent(ProgressionTokenEventType::None);
    // Doubles the list to twelve by sharing the same rungs, so index 9 pays the same 400 gold as
    // index 3.
    for (int index = 0; index < 6; ++index) Event->Rungs.push_back(Event->Rungs[index]);
    // Builds a strip by itself, without the screen: five cells with four lines of each kind
    // between them. The names in the lists are matched to the repeated children, so both must
    // change together.
    Root = Spawn(R"(
rect: fill
Canvas:
ProgressionTokenEventRungView: {Type: Rungs, RungTemplates: [C0, C1, C2, C3, C4], CompletedLines: [D0, D1, D2, D3], NotCompletedLines: [N0, N1, N2, N3]}
/C$i: {repeat: 5, from: UI/TokenEvent/Rows/RungCell}
/D$i: {repeat: 4, AtlasImage: }
/N$i: {repeat: 4, AtlasImage: }
)");
    auto& strip = *Root->GetComponent<ProgressionTokenEventRungView>();
    const auto shown = [&] {
        std::vector<std::pair<int, RungCellStatus>> cells;
        for (const auto& cell : strip.RungTemplates)
            cells.emplace_back(std::stoi("0" + cell->AmountText->Content()), cell->CompletionStatus());
        return cells;
    };
    using enum RungCellStatus;
    // The strip starts at index 1, which is completed and shows no amount, so it reads as 0. The
    // rung in progress, index 2, follows with 300, then the three ahead of it.
    ProgressionTokenEventRungData data;
    data.RungCells = Cells(2);
    data.CurrentRung = 2;
    strip.SetData(&data);
    EXPECT_THAT(shown(), ElementsAre(std::pair(0, Completed), std::pair(300, InProgress), std::pair(400, NotCompleted),
                                     std::pair(500, NotCompleted), std::pair(600, NotCompleted)));
    EXPECT_TRUE(strip.CompletedLines[0]->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(strip.CompletedLines[1]->Owner().IsActiveInHierarchy());

    // Near the end of the twelve rungs the one in progress sits in the last cell: index 9, with
    // 400.
    data.RungCells = Cells(9);
    data.CurrentRung = 9;
    strip.SetData(&data);
    EXPECT_EQ(shown().back(), std::pair(400, InProgress));

    // A claim of the last cell's rung: the cell shows the next one, without the check mark's effect.
    strip.UpdateRungBeforeRewardDialog();
    // The rung in progress already fills the last cell, index 4, so there is no cell further on
    // and the same one has to take the next rung.
    EXPECT_EQ(strip.NextRungIndex(), 4);
    TokenEventRungCellData next;
    next.CellStatus = InProgress;
    next.CurrencyType = CurrencyType::GoldBar;
    next.RewardAmount = 700;
    strip.UpdateRungAfterRewardDialog(next);
    EXPECT_EQ(shown().back(), std::pair(700, InProgress));
    EXPECT_FALSE(strip.RungTemplates.back()->CheckmarkCompleteVFX->IsActiveInHierarchy());

    // Five rungs remain for a strip of five cells that passes over the first, and the current rung
    // is still 9. SetData throws instead of showing a strip it cannot fill.
    data.RungCells.resize(5);
    EXPECT_THROW(strip.SetData(&data), Engine::Error);
}

/// The two events of the bundled schedule, in their own pictures and colours, at a phone's, a tablet's and a tall
/// phone's size, and in a language read from the right and one with its own script.
class TokenEventScreenLooks : public TokenEventScreen,
                              public testing::WithParamInterface<std::tuple<Vector2, const char*>> {
protected:
    // The parameters are read while the fixture is being built, because the size and language have
    // to be known before the base class spawns the screen.
    TokenEventScreenLooks() : TokenEventScreen(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

    // Copies an event's look over the made-up one and leaves its type, rungs and times as they
    // are. Call it after MakeEvent, which would otherwise overwrite the icon and the header texts.
    void Dress(const BaseTokenEventData& data) {
        // A reference that is not set gives a null picture, which later marks the partnership logo
        // as disabled.
        const auto picture = [](const Enterprise::AssetReference& path) {
            return path.IsValid() ? std::make_shared<CachedSprite>(path.ResourcePath) : nullptr;
        };
        Event->Id = data.Id;
        Event->TokenCreative = picture(data.TokenSprite);
        Event->TokenIconCreative = picture(data.TokenIconSprite);
        Event->BackgroundCreative = picture(data.BackgroundSprite);
        Event->HeaderTitleBackgroundCreative = picture(data.HeaderTitleBackgroundSprite);
        Event->HeaderTitleTextConfig = TextStyleConfig(data.HeaderTitleTextData);
        Event->HeaderSubtitleTextConfig = TextStyleConfig(data.HeaderSubtitleTextData);
        Event->HeaderColor = data.HeaderColor;
        Event->MoreTextColor = data.MoreTextColor;
        Event->MoreTextOutlineColor = data.MoreTextOutlineColor;
        Event->EventFinishedTextColor = data.EventFinishedTextColor;
        Event->EventFinishedTextOutlineColor = data.EventFinishedTextOutlineColor;
        Event->DoubleUpTitleTextColor = data.DoubleUpTitleTextColor;
        Event->DoubleUpTitleTextOutlineColor = data.DoubleUpTitleTextOutlineColor;
        Event->DoubleUpDescriptionTextColor = data.DoubleUpDescriptionTextColor;
        Event->DoubleUpDescriptionTextOutlineColor = data.DoubleUpDescriptionTextOutlineColor;
        Event->DoubleUpMultiplierIconColor = data.DoubleUpMultiplierIconColor;
        Event->DoubleUpMultiplierIconOutlineColor = data.DoubleUpMultiplierIconOutlineColor;
        // An ordinary event's data fails this cast, so the progression's pictures and colours stay
        // at their defaults.
        if (const auto* progression = Engine::CastTo<const ProgressionTokenEventData>(&data)) {
            Event->MainScreenIcon = picture(progression->MainScreenIcon);
            Event->TokenFillImage = picture(progression->TokenFillImage);
            Event->TokenGradientTexture = picture(progression->TokenGradientTexture);
            Event->PartnershipIcon = picture(progression->PartnershipIcon);
            Event->PartnershipLogoEnabled = Event->PartnershipIcon != nullptr;
            Event->ProgressBarTextColor = progression->ProgressBarTextColor;
            Event->ProgressBarTextOutlineColor = progression->ProgressBarTextOutlineColor;
            Event->HeaderBackgroundColor = progression->HeaderBackgroundColor;
        }
        // These calls take their values from the event, so they come after all of its pictures and
        // colours are filled in.
        Screen->SetBackground(SpriteOrNone(Event->BackgroundCreative), Event->Type);
        Screen->SetCurrencyBarIcon(SpriteOrNone(Event->TokenIconCreative));
        Screen->SetGoButton(*Event);
    }

    // Puts size and language into the name, so that the runs of the suite do not overwrite each
    // other's pictures.
    std::string Name(const std::string& event) const {
        const auto [size, language] = GetParam();
        return fmt::format("{}-{}x{}-{}", event, size.x, size.y, language);
    }
};

TEST_P(TokenEventScreenLooks, BothEventsBuildTheirScreensInTheirOwnLook) {
    MakeEvent(ProgressionTokenEventType::None);
    Dress(Engine::Assets::Require<BaseTokenEventData>("Data/TokenEvents/NeonRush"));
    Screen->SetHeaderGradientColor(Event->HeaderColor);
    Event->DoubleUpStartTime = TimeSpan::FromHours(18);
    Event->DoubleUpEndTime = TimeSpan::FromHours(20) + TimeSpan::FromMinutes(30);
    auto video = std::make_shared<TokenDeal>();
    video->Type = TokenDealType::Video;
    Screen->GenerateNormalList(Event, {Deal(5, Gold(250)), Deal(9, std::make_shared<Reward>("dynamite", 5))},
                               {Deal(15, std::make_shared<Reward>("diamond", 3)), Deal(25, Gold(1500))}, video, 0,
                               false, true);
    Frames(3);
    Picture(Name("neon-rush"));
    Screen->ResetScrollPositionToBottom();
    Frames(3);
    Picture(Name("neon-rush-bottom"));
    // A view for the last row proves that the scroll reached the real end at this size, and not
    // merely that it moved.
    EXPECT_TRUE(List().GetScrollList().GetCellViewAtDataIndex(static_cast<int>(List().Rows().size()) - 1));

    // The fixture's destructor sees just the event held last, so the first one is disposed of here
    // before it is replaced.
    Event->Dispose();
    Event = std::make_shared<TokenEventConfig>();
    MakeEvent(ProgressionTokenEventType::Carnival);
    Dress(Engine::Assets::Require<ReskinnableWorldTokenEventData>("Data/TokenEvents/Carnival"));
    BuildCarnival(2, 45);
    Frames(3);
    Picture(Name("carnival"));
    Screen->ResetScrollPositionToBottom();
    Frames(3);
    Picture(Name("carnival-bottom"));
    // The progression row has no view at the bottom of a long list, so the list returns to its
    // start before Row() is used.
    Screen->ResetScrollPosition();
    Frames();
    EXPECT_EQ(Row()->GetProgressBar().ProgressBarController->AmountText->Content(), "45/30");
    // Past a thousand both amounts are grouped, as every figure in these languages is.
    TokenEventProgressBarController& bar = *Row()->GetProgressBar().ProgressBarController;
    bar.SetTokenAmountText(1250, 2000);
    EXPECT_EQ(bar.AmountText->Content(), "1,250/2,000");
}

// Three sizes by three languages make nine runs, and the grouped amounts are expected to read the
// same in each of them.
INSTANTIATE_TEST_SUITE_P(Sizes, TokenEventScreenLooks,
                         testing::Combine(testing::Values(Vector2(540, 960), Vector2(1200, 1500), Vector2(1080, 2400)),
                                          testing::Values("en", "ar", "ja")));

} // namespace

} // namespace Korvalen::Brisklane
