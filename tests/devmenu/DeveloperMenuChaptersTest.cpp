/*
 * Builds the developer menu's chapters with no game running and checks what their items show, keep
 * and record in that state. Most tests take a chapter's items from the registry, look one up by
 * its id and call its getter, setter or action. Actions that take effect appear in the menu
 * state's list of recent actions, which serves as the evidence of what ran. Other tests cover
 * section order, the text for time left, and a few helpers outside the registry: the stored loot
 * hater choice, the double-up window and the parsing of a time.
 */
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/UserPrefs.h"
#include "data/events/EventTime.h"
#include "devmenu/debug/controllers/CascadeOfferDebugController.h"
#include "devmenu/debug/controllers/TokenEventDebugController.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/shell/BrskDeveloperMenuState.h"
#include "engine/core/time/DateTime.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "support/BackendTest.h"

#include <set>

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using ChapterId = BrskDeveloperMenuChapterId;
using DeveloperMenuChaptersTest = BackendTest;

/// Every value that a page would read from an item, read once.
void ReadEverything(const BrskDeveloperMenuItemDefinition& item) {
    // An item carries only the getters that suit it, so each is tested before it is called.
    // ShouldShow is called without a test and must be callable on any item passed in.
    item.ShouldShow();
    if (item.GetLabelValue) item.GetLabelValue();
    if (item.GetToggleValue) item.GetToggleValue();
    if (item.GetIntValue) item.GetIntValue();
    if (item.GetFloatValue) item.GetFloatValue();
    if (item.GetChoiceValue) item.GetChoiceValue();
}

// The pointer is borrowed from the list, so the list has to outlive it: callers keep the items in
// a local variable or use the result within the same expression. An unknown id gives null, which
// some tests expect as the answer.
const BrskDeveloperMenuItemDefinition* Find(const BrskDeveloperMenuItems& items, const std::string& id) {
    for (const auto& item : items)
        if (item->Id == id) return item.get();
    return nullptr;
}

// A chapter that the registry does not offer for the Runner context gives an empty list, so a
// later Find in it returns null. Each call builds the items again.
BrskDeveloperMenuItems ItemsOf(ChapterId id) {
    const auto chapter = Registry::GetChapter(id, BrskDeveloperMenuContext::Runner);
    return chapter ? chapter->BuildItems() : BrskDeveloperMenuItems{};
}

/// The sections of the items, in the order in which they first appear.
std::vector<std::string> SectionsInOrder(const BrskDeveloperMenuItems& items) {
    // A section that comes back later is not listed again: items in A, B, A give A, B. The result
    // therefore shows the order of first appearance, not that a section's items stand together.
    std::vector<std::string> sections;
    for (const auto& item : items)
        if (std::ranges::find(sections, item->Section) == sections.end()) sections.push_back(item->Section);
    return sections;
}

} // namespace

TEST_F(DeveloperMenuChaptersTest, EveryChapterBuildsAndReadsWithoutAGameAndItsKeysAreUnique) {
    // Two scopes of uniqueness are checked: an Id may occur once across all these chapters, while
    // a UniqueKey, whose set starts empty for each chapter, has to be unique only within its own.
    std::set<std::string> everyId;
    for (const auto& chapter : Registry::GetChapters(BrskDeveloperMenuContext::Runner)) {
        const BrskDeveloperMenuItems items = chapter.BuildItems();
        EXPECT_FALSE(items.empty()) << chapter.Title << " has no items";
        std::set<std::string> keys;
        for (const auto& item : items) {
            ASSERT_TRUE(item);
            EXPECT_NO_THROW(ReadEverything(*item)) << item->Id;
            EXPECT_TRUE(keys.insert(item->UniqueKey).second) << "key used twice: " << item->UniqueKey;
            EXPECT_TRUE(everyId.insert(item->Id).second) << "id used twice: " << item->Id;
        }
    }
    // A lower bound rather than an exact count, so new items do not break the test but losing many
    // does.
    EXPECT_GT(everyId.size(), 380u);
}

TEST_F(DeveloperMenuChaptersTest, WithoutAGameItemsShowTheirFallbacksAndRecordOnlyWhatNeedsNoTarget) {
    struct Case {
        ChapterId Chapter;
        const char* Id;
        const char* Shown;
    };
    // Each row names a chapter, an item and the label it must show with no game behind it. Yes/no
    // labels fall back to "No", labels with no source to read show "Unavailable", and the last row
    // shows a real value.
    for (const Case& row : std::initializer_list<Case>{
             {ChapterId::Tutorial, "tutorial-initial-done", "No"},
             {ChapterId::Tutorial, "tutorial-run-count", "Unavailable"},
             {ChapterId::Dialogs, "dialogs-master-popup-opened", "Unavailable"},
             {ChapterId::ShopOffers, "shop-offers-loot-hater-state", "Unavailable"},
             {ChapterId::ShopOffers, "shop-offers-save-me-stages", "Unavailable"},
             {ChapterId::Competition, "competition-multiplayer-status", "Unavailable"},
             {ChapterId::Competition, "competition-multiplayer-singleplayer-button", "No"},
             {ChapterId::Competition, "competition-daily-contest-can-show-button", "No"},
             {ChapterId::Progression, "progression-achievements-unlocked", "Unavailable"},
             {ChapterId::Missions, "missions-easy", "Unavailable"},
             {ChapterId::Runner, "runner-ftue-ab-group", "FTUE: Grid"},
         }) {
        const BrskDeveloperMenuItems items = ItemsOf(row.Chapter);
        const auto* item = Find(items, row.Id);
        // Stops the test at an id that is not found, before the null pointer would be used below.
        ASSERT_TRUE(item) << row.Id;
        EXPECT_EQ(item->GetLabelValue(), row.Shown) << row.Id;
    }

    const BrskDeveloperMenuItems dialogs = ItemsOf(ChapterId::Dialogs);
    const auto* rate = Find(dialogs, "dialogs-system-rate-this-app");
    // A blocked item is still in the list and carries its reason; that is separate from
    // ShouldShow, which decides whether an item is shown.
    EXPECT_TRUE(rate->IsBlocked);
    EXPECT_EQ(rate->BlockedReason, "Unavailable");
    const BrskDeveloperMenuItems missions = ItemsOf(ChapterId::Missions);
    EXPECT_TRUE(Find(missions, "missions-complete-all")->IsBlocked);
    EXPECT_FALSE(Find(missions, "missions-next")->IsBlocked);
    EXPECT_FALSE(Find(missions, "missions-selected-mission-index")->ShouldShow());

    // Outside a game only the steps that need no target leave a record.
    for (const auto& [chapter, id] : std::initializer_list<std::pair<ChapterId, const char*>>{
             {ChapterId::Runner, "runner-speed-plus"},
             {ChapterId::Dialogs, "dialogs-system-toast"},
             {ChapterId::Progression, "progression-currency-plus-10-gc"},
             {ChapterId::Tutorial, "tutorial-skip-vault"},
             {ChapterId::Tutorial, "tutorial-reset-all"},
             {ChapterId::ShopOffers, "shop-offers-save-me-group-b"},
             {ChapterId::Competition, "competition-daily-contest-enable"},
             {ChapterId::Diagnostics, "diagnostics-disable-dbg"},
         }) {
        const BrskDeveloperMenuItems items = ItemsOf(chapter);
        Find(items, id)->ExecuteAction();
        // Checked inside the loop, so that the failure names the first id that left a record.
        EXPECT_TRUE(BrskDeveloperMenuState::RecentActions().empty()) << id;
    }
    const BrskDeveloperMenuItems dialogItems = ItemsOf(ChapterId::Dialogs);
    Find(dialogItems, "dialogs-shop-coupon-code")->ExecuteAction();
    const BrskDeveloperMenuItems progression = ItemsOf(ChapterId::Progression);
    Find(progression, "progression-yards-debug")->ExecuteAction();
    // The newest action comes first: the coupon dialog ran before the yards, yet stands second.
    EXPECT_EQ(BrskDeveloperMenuState::RecentActions(), (std::vector<std::string>{"Yard DBG", "Coupon Code Dialog"}));
}

TEST_F(DeveloperMenuChaptersTest, StaticSwitchesWorkWithoutAGameAndBothNoFillTogglesAgree) {
    // Both lists are built before either switch is touched. Setting through one and reading
    // through the other, in both directions, shows that the getters read one shared value at the
    // time of the call, not a copy taken when the items were built.
    const BrskDeveloperMenuItems tech = ItemsOf(ChapterId::GeneralTech);
    const BrskDeveloperMenuItems ads = ItemsOf(ChapterId::Ads);
    const auto* techNoFill = Find(tech, "general-tech-force-no-fill");
    const auto* adsNoFill = Find(ads, "ads-force-no-fill");
    techNoFill->SetToggleValue(true);
    EXPECT_TRUE(adsNoFill->GetToggleValue());
    adsNoFill->SetToggleValue(false);
    EXPECT_FALSE(techNoFill->GetToggleValue());

    const BrskDeveloperMenuItems ads2 = ItemsOf(ChapterId::Ads);
    const auto* jackpot = Find(ads2, "ads-force-jackpot");
    jackpot->SetToggleValue(true);
    EXPECT_FALSE(jackpot->GetToggleValue()) << "no video reward manager to keep it";
    EXPECT_EQ(Registry::GetGroupedSections(ChapterId::Ads, ads2),
              (std::vector<std::string>{"Core", "Build Store Features"}));

    const BrskDeveloperMenuItems diagnostics = ItemsOf(ChapterId::Diagnostics);
    // The space at the end belongs to the expected title.
    EXPECT_EQ(Find(diagnostics, "diagnostics-disable-dbg")->Title, "Disable DBG ");
    EXPECT_FALSE(Find(diagnostics, "diagnostics-input-min-distance")->ShouldShow()) << "outside a run";
    const auto* topOffset = Find(diagnostics, "diagnostics-misc-top-offset");
    // A negative offset is kept as given, even with no game. It is set back to 0 at the end so
    // that -120 does not stay behind.
    topOffset->SetFloatValue(-120);
    EXPECT_EQ(topOffset->GetFloatValue(), -120);
    topOffset->SetFloatValue(0);
}

TEST_F(DeveloperMenuChaptersTest, ProgressionItemsFollowTheirTablesAndSectionOrder) {
    const BrskDeveloperMenuItems items = ItemsOf(ChapterId::Progression);
    EXPECT_EQ(Find(items, "progression-achievement-high-achiever")->Title, "HighAchiever");
    EXPECT_EQ(Find(items, "progression-achievement-frosty-orrins-home")->Title, "FrostyOrrinsHome");
    // No item may exist for this id, so null is the wanted result here.
    EXPECT_FALSE(Find(items, "progression-achievement-mission-ace"));
    // Grouping puts sections in the chapter's own order, not the order in which items were built.
    // Achievements and Gacha Reward are built first, yet here Currency Quick leads and Gacha
    // Reward comes last.
    const auto sections = Registry::GetGroupedSections(ChapterId::Progression, items);
    EXPECT_EQ(sections.front(), "Currency Quick");
    EXPECT_EQ(sections.back(), "Gacha Reward");
    EXPECT_EQ(sections.size(), 13u);
}

TEST_F(DeveloperMenuChaptersTest, TimeLeftReadsInDaysFromADayOnAndExpiresAtItsEnd) {
    // The clock is set before the reference time is taken, and the exact texts below rely on it
    // standing still: with 5 seconds left, a clock that had moved on would already show 04.
    Engine::Clock::Set(DateTime::FromUnixMilliseconds(1'800'000'000'000));
    const EventTime now = EventTime::Now();
    const auto in = [&](int64_t seconds, int64_t milliseconds = 0) {
        return Registry::FormatTimeLeft(now + TimeSpan::FromMilliseconds(seconds * 1000.0 + milliseconds));
    };
    EXPECT_EQ(in(0), "Expired");
    EXPECT_EQ(in(-60), "Expired");
    // From one day on the seconds are dropped: 86400 + 7200 + 180 + 30 seconds read as 1 day, 2
    // hours and 3 minutes.
    EXPECT_EQ(in(86400 + 2 * 3600 + 3 * 60 + 30), "1d 02h 03m");
    // The remainder is cut, not rounded: 100 milliseconds short of a full day still reads in
    // hours, where rounding up would reach the day format.
    EXPECT_EQ(in(23 * 3600 + 59 * 60 + 59, 900), "23h 59m 59s");
    EXPECT_EQ(in(5), "00h 00m 05s");
    EXPECT_EQ(in(86400 + 30), "1d 00h 00m");
    // Hours, minutes and seconds are padded to two digits, while days are neither padded nor
    // limited to two.
    EXPECT_EQ(in(100 * 86400 + 30), "100d 00h 00m");
}

TEST_F(DeveloperMenuChaptersTest, WithoutAGameNoLiveOpsSectionIsActive) {
    // The names include a lower-case spelling, an empty text and a section without items; each
    // must simply give false.
    for (const char* section : {"Token Event", "token event", "Pending", "", "Floor Is Lava", "7 Days Signin"})
        EXPECT_FALSE(Registry::IsLiveOpsSectionActive(section)) << section;
    // The temporary list lives until the end of this statement, which is long enough for the
    // pointer that Find returns.
    EXPECT_EQ(Find(ItemsOf(ChapterId::LiveOps), "liveops-token-status")->GetLabelValue(), "Inactive");
    EXPECT_EQ(Registry::GetDoublerRouletteStatusLabel(), "Unavailable");
    EXPECT_EQ(Registry::GetRouletteProgressionTimeLeftLabel(), "Inactive");
}

TEST_F(DeveloperMenuChaptersTest, WithoutControllersTheLiveOpsItemsShowTheirFallbacksAndDoNothing) {
    const BrskDeveloperMenuItems items = ItemsOf(ChapterId::LiveOps);
    EXPECT_EQ(items.size(), 111u);
    const auto sections = Registry::GetGroupedSections(ChapterId::LiveOps, items);
    EXPECT_EQ(sections.size(), 11u);
    EXPECT_EQ(sections.front(), "Token Event");
    // Grouping leaves out a section that has no items, although the preferred order of this
    // chapter still names "Pending".
    EXPECT_EQ(std::ranges::find(sections, "Pending"), sections.end());
    for (const std::string& section : sections) {
        // Searching from the back finds the last item of the section. It can be dereferenced
        // because the section names were taken from these same items.
        const auto last =
            std::find_if(items.rbegin(), items.rend(), [&](const auto& item) { return item->Section == section; });
        EXPECT_EQ((*last)->Title, "Status") << section << " ends with its status";
    }

    struct Number {
        const char* Id;
        int Shown;
    };
    for (const Number& row : std::initializer_list<Number>{{"liveops-token-duration", 1},
                                                           {"liveops-cascade-end-in", 1},
                                                           {"liveops-extraction-stage-2-blocks", 24},
                                                           {"liveops-extraction-stage-3-blocks", 36},
                                                           {"liveops-seven-days-duration", 1}}) {
        const auto* item = Find(items, row.Id);
        EXPECT_EQ(item->GetIntValue(), row.Shown) << row.Id;
        // The value written differs from the one shown, so a setter that did store it would be
        // noticed: 24 is shown, 25 is written, and 24 must be read again.
        item->SetIntValue(row.Shown + 1);
        EXPECT_EQ(item->GetIntValue(), row.Shown) << row.Id << " keeps nothing without a controller";
    }
    EXPECT_EQ(Find(items, "liveops-floor-start-difficulty")->GetChoiceValue(), 2);
    EXPECT_EQ(Find(items, "liveops-token-choice")->GetChoiceValue(), 0);
    EXPECT_EQ(Find(items, "liveops-extraction-status")->GetLabelValue(), "Unavailable");
    EXPECT_EQ(Find(items, "liveops-obstacle-status")->GetLabelValue(), "Unavailable");
    EXPECT_EQ(Find(items, "liveops-floor-status")->GetLabelValue(), "Inactive");
    // These actions have no controller to act on, so they must neither fail nor leave a record.
    // Deleting the cached data below needs none and is recorded, which shows that the empty list
    // is not just a log that never fills.
    for (const char* id : {"liveops-token-activate", "liveops-floor-plus-1000", "liveops-digging-next-level",
                           "liveops-roulette-activate", "liveops-transport-set-mock", "liveops-premium-end-now"})
        Find(items, id)->ExecuteAction();
    EXPECT_TRUE(BrskDeveloperMenuState::RecentActions().empty());
    Find(items, "liveops-token-delete-cache")->ExecuteAction();
    EXPECT_EQ(BrskDeveloperMenuState::RecentActions(), std::vector<std::string>{"Delete Token Event Cached Data"});

    const auto* unlockAll = Find(items, "liveops-transport-unlock-all");
    EXPECT_TRUE(unlockAll->IsBlocked) << "a button that does nothing must not pass for one that worked";
    // The action itself is empty, so code that runs an item's action has to test it first, as with
    // the getters.
    EXPECT_FALSE(unlockAll->ExecuteAction);
}

TEST_F(DeveloperMenuChaptersTest, LiveOpsPickersListTheirChoicesByKeyInWords) {
    const BrskDeveloperMenuItems items = Registry::BuildLiveOpsChoiceItems();
    ASSERT_EQ(items.size(), 11u);
    // Collects the labels in the order of the options, so the comparisons below fix the order as
    // well as the wording.
    const auto labels = [&](const char* id) {
        std::vector<std::string> shown;
        for (const auto& option : Find(items, id)->ChoiceOptions) shown.push_back(option.Label);
        return shown;
    };
    EXPECT_EQ(labels("liveops-roulette-config"),
              (std::vector<std::string>{"Character", "Characternofallback", "Freevault", "Diamondvault", "Luckycards",
                                        "Min", "Max"}));
    EXPECT_EQ(labels("liveops-cascade-deals"),
              (std::vector<std::string>{"Preset A", "Preset B", "Preset C", "Preset D", "Preset Xmas"}));
    EXPECT_EQ(labels("liveops-cascade-choice"), (std::vector<std::string>{"Reward Track", "Xmas Reward Track"}));
    EXPECT_EQ(labels("liveops-token-force-end"),
              (std::vector<std::string>{"1 sec", "10 sec", "10 min", "1 hour", "12 hours"}));
    const auto& tokens = Find(items, "liveops-token-choice")->ChoiceOptions;
    ASSERT_EQ(tokens.size(), 36u);
    // Each option's value equals its position, 0 to 35, so a choice value can serve as an index
    // into the list.
    for (size_t index = 0; index < tokens.size(); ++index) EXPECT_EQ(tokens[index].Value, int(index));
}

TEST_F(DeveloperMenuChaptersTest, AStoredLootHaterChoiceOverridesTheBackendAndEachChangeFlipsIt) {
    VaultInfoDialogManager vaults;
    UserPrefs::Preferences().Set("userIsLootHater", true);
    EXPECT_TRUE(vaults.UserIsLootHater()) << "the stored choice is read, no backend needed";
    vaults.ChangeLootHaterState();
    EXPECT_FALSE(vaults.UserIsLootHater());
    // The second change is what proves a flip: true, false, then true again, where a method that
    // only cleared the choice would stop at false.
    vaults.ChangeLootHaterState();
    EXPECT_TRUE(vaults.UserIsLootHater());
}

TEST_F(DeveloperMenuChaptersTest, ADoubleUpWindowEndsAtMidnightRatherThanBeforeItsStart) {
    const auto at = [](int hours, int minutes, int seconds) {
        return TimeSpan::FromSeconds(hours * 3600 + minutes * 60 + seconds);
    };
    EXPECT_EQ(TokenEventDebugController::DoubleUpWindow(at(12, 0, 0)), std::pair(at(12, 0, 0), at(12, 30, 0)));
    // Half an hour after 23:45:10 would be 00:15:10 on the next day, which as a time of day lies
    // before the start. The end is held at 24:00:00 instead, a whole day, and so stays greater
    // than the start.
    const auto late = TokenEventDebugController::DoubleUpWindow(at(23, 45, 10));
    EXPECT_EQ(late.second, TimeSpan::FromDays(1));
    EXPECT_LT(late.first, late.second);
    EXPECT_EQ(CascadeOfferDebugController::TryParseTime("3"), TimeSpan::FromDays(3)) << "a bare number is days";
}

TEST_F(DeveloperMenuChaptersTest, TheModesPartsStandWhereTheChaptersHadThem) {
    EXPECT_EQ(SectionsInOrder(ItemsOf(ChapterId::Competition)),
              (std::vector<std::string>{"Weekly Racing", "Multiplayer", "Daily Contest"}));
    // The lava's tokens and the arena's tickets come between the shared balances and the powers.
    EXPECT_EQ(SectionsInOrder(ItemsOf(ChapterId::Progression)),
              (std::vector<std::string>{"Achievements", "Gacha Reward", "Currency Quick", "Gold Bars", "Diamonds",
                                        "Dynamite", "Tokens", "Live Ops Tokens", "Obstacle Arena Tickets", "Powers",
                                        "Vaults", "User Data", "Yards"}));
    // The races' skip stands between the missions' skips.
    std::vector<std::string> tutorialIds;
    // The ids are copied because the item list itself is gone after the loop.
    for (const auto& item : ItemsOf(ChapterId::Tutorial)) tutorialIds.push_back(item->Id);
    const auto multiplayer = std::ranges::find(tutorialIds, "tutorial-skip-multiplayer");
    ASSERT_NE(multiplayer, tutorialIds.end());
    // Stepping back with std::prev is valid only if the item found is not the first.
    ASSERT_NE(multiplayer, tutorialIds.begin());
    EXPECT_EQ(*std::prev(multiplayer), "tutorial-skip-missions");
    EXPECT_EQ(*std::next(multiplayer), "tutorial-skip-ftue-missions");
    EXPECT_EQ(tutorialIds.back(), "tutorial-reset-all");
    // The LiveOps chapter lists every section's pickers first, then the sections' other items.
    const BrskDeveloperMenuItems liveOps = ItemsOf(ChapterId::LiveOps);
    const BrskDeveloperMenuItems pickers = Registry::BuildLiveOpsChoiceItems();
    ASSERT_GE(liveOps.size(), pickers.size());
    // The size check above keeps the index within the chapter's list. Comparing ids position by
    // position proves that the pickers form its beginning, in the same order.
    for (size_t index = 0; index < pickers.size(); ++index) EXPECT_EQ(liveOps[index]->Id, pickers[index]->Id);
    EXPECT_EQ(SectionsInOrder(pickers),
              (std::vector<std::string>{"Token Event", "Cascade Offer", "Digging Event", "Floor Is Lava",
                                        "Obstacle Arena", "Roulette Progression"}));
    // Skips as many items as there are pickers, so that only the sections' other items remain.
    // Sections that have pickers occur here a second time, which the whole list's order of first
    // appearance would hide.
    const BrskDeveloperMenuItems rest(liveOps.begin() + static_cast<std::ptrdiff_t>(pickers.size()), liveOps.end());
    const std::vector<std::string> sections{"Token Event",
                                            "Doubler Roulette Event",
                                            "Premium Roulette Event",
                                            "Cascade Offer",
                                            "Digging Event",
                                            "Extraction Mode",
                                            "Floor Is Lava",
                                            "Obstacle Arena",
                                            "7 Days Signin",
                                            "Roulette Progression",
                                            "Transport Meta Collection"};
    EXPECT_EQ(SectionsInOrder(rest), sections);
    std::vector<std::string> preferred = sections;
    // The preferred order is the same eleven sections followed by "Pending", so a section added to
    // the chapter has to be placed in both orders.
    preferred.emplace_back("Pending");
    EXPECT_EQ(Registry::GetPreferredSectionOrder(ChapterId::LiveOps), preferred);
}

} // namespace Korvalen::Brisklane
