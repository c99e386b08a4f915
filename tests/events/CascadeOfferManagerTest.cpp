#include "events/cascade/CascadeOfferManager.h"
#include "backend/persistence/UserPrefs.h"
#include "data/common/DefaultGridConfig.h"
#include "data/events/CascadeOfferData.h"
#include "meta/collection/CharacterManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/ItemConfigEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "support/BackendTest.h"
#include "support/DamagedStamps.h"
#include "support/DocumentShapes.h"
#include "support/EventManagers.h"
#include "support/HostileDates.h"
#include "support/HostileForms.h"
#include "support/WiredPlayer.h"

#include <cstdlib>
#include <fmt/format.h>
#include <functional>
#include <gmock/gmock.h>
#include <regex>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

int64_t Millis(DateTime calendar) {
    return calendar.WithKind(DateTimeKind::Utc).ToUnixMilliseconds();
}

std::string Gold(int amount) {
    return fmt::format(R"({{"t": "CURRENCY", "v": "bar-gold", "a": {}}})", amount);
}

std::string Deal(const std::string& rewards, int videos = 0, int dynamite = 0) {
    return fmt::format(R"({{"vR": {}, "dR": {}, "r": [{}]}})", videos, dynamite, rewards);
}

/// Five deals of 100 to 500 gold, the second for two videos and the fourth for dynamite.
const std::string FiveDeals = Deal(Gold(100)) + "," + Deal(Gold(200), 2) + "," + Deal(Gold(300)) + "," +
                              Deal(Gold(400), 0, 10) + "," + Deal(Gold(500));

/// The shipped offer's look and tuning (six cards), with a player past the opening tutorials.
class CascadeOfferManagerTest : public BackendTest {
protected:
    CascadeOfferManagerTest() {
        Clock::Set(DateTime(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc));
        Characters.CustomizationsManager = &Player.Customizations;
        Characters.PersistenceManager = &Persistence();
        Tutorials.PersistenceManager = &Persistence();
        for (const auto step : {TutorialSecondaryStage::RunTutorial, TutorialSecondaryStage::TutorialVaultPickedUp,
                                TutorialSecondaryStage::VaultTutorial, TutorialSecondaryStage::CharacterTutorial})
            Tutorials.SetTutorialDone(step);
        Tutorials.SetTutorialsToDoneOnPurchase();
        Launch();
    }

    /// A new launch of the game on the stored preferences.
    void Launch() { LaunchEvent(Manager, Wiring(), ItemEvents, Global); }

    static std::string Entry(DateTime start, DateTime end, const std::string& deals = FiveDeals, int cycleStart = 2,
                             int days = 7, const std::string& id = "reward-track") {
        return fmt::format(R"({{"t": "{}", "sT": {}, "eT": {}, "dID": {}, "cSDI": {}, "d": [{}]}})", id, Millis(start),
                           Millis(end), days, cycleStart, deals);
    }
    void Schedule(const std::string& entries) { Deliver(R"({"ckv": {"loe": {"cOs": [)" + entries + "]}}}"); }
    void ScheduleOne(const std::string& deals = FiveDeals, int cycleStart = 2) {
        Schedule(
            Entry(Clock::Now() - TimeSpan::FromHours(1), Clock::Now() + TimeSpan::FromDays(20), deals, cycleStart));
    }
    int Claimed() { return Need(Manager->CascadeOfferConfig()).LastClaimedIndex; }
    std::vector<std::string> Reasons() {
        std::vector<std::string> reasons;
        for (const JSONNode& event : Events("error"))
            if (event["p1"].Value() == "cascade-offer") reasons.push_back(event["p2"].Value());
        return reasons;
    }
    bool Reported(const std::string& reason) { return std::ranges::count(Reasons(), reason) > 0; }
    /// The gold amounts of the cards shown, first card first.
    std::vector<int> Shown() {
        std::vector<int> amounts;
        for (const auto& deal : Manager->GetDealsToDisplay(*Manager->CascadeOfferConfig()))
            amounts.push_back(deal->Rewards.at(0)->Amount);
        return amounts;
    }

    EventWiring Wiring() { return {Configuration(), Persistence(), Player, Characters, Tutorials, Defaults}; }

    DefaultGridConfig& Defaults = Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
    GlobalCascadeOfferConfig& Global =
        Engine::Assets::Require<GlobalCascadeOfferConfig>("Data/GlobalCascadeOfferConfig");
    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    TutorialManager Tutorials;
    ItemConfigEventManager ItemEvents;
    std::optional<CascadeOfferManager> Manager;
};

TEST_F(CascadeOfferManagerTest, ADealIsPaidByTheActThatTakesItFromTheRoad) {
    ScheduleOne();
    ASSERT_TRUE(Manager->Enabled());
    const auto gold = [&] { return Player.Currencies.CurrencyState()->GetBalance("bar-gold"); };
    for (const int amount : {100, 200}) {
        const int before = gold();
        const int claimed = Claimed();
        Manager->ClaimDeal(*Manager->Allows("deal"), *Manager->GetNextDeal(), false);
        EXPECT_EQ(gold() - before, amount);
        EXPECT_NE(Claimed(), claimed) << "the road moves on with the payment";
    }
}

TEST_F(CascadeOfferManagerTest, TheChainRunsThroughTheDealsAndThenCyclesFromTheCycleStart) {
    ScheduleOne();
    ASSERT_TRUE(Manager->Enabled());
    std::vector<int> claimed{Claimed()};
    for (int i = 0; i < 9; ++i) {
        Manager->ClaimDeal(*Manager->Allows("deal"), *Manager->GetNextDeal(), false);
        claimed.push_back(Claimed());
    }
    EXPECT_EQ(claimed, (std::vector<int>{-1, 0, 1, 2, 3, 4, 2, 3, 4, 2}));
    // After the last deal the six cards wrap round the cycle, and only the first is open.
    Manager->CascadeOfferConfig()->LastClaimedIndex = 4;
    EXPECT_EQ(Shown(), (std::vector<int>{300, 400, 500, 300, 400, 500}));
    const auto deals = Manager->GetDealsToDisplay(*Manager->CascadeOfferConfig());
    EXPECT_FALSE(deals[0]->Locked);
    EXPECT_TRUE(deals[3]->Locked) << "a copy of the cycle's first deal stays locked further down";
    EXPECT_EQ(deals[0]->Rewards, Manager->CascadeOfferConfig()->Deals[2]->Rewards) << "copies share the rewards";
    EXPECT_EQ(deals[1]->Type, CascadeOfferRewardType::Dynamite);
}

TEST_F(CascadeOfferManagerTest, ABadEntryIsRefusedWithItsReasonAndClearsTheRunningOffer) {
    const std::string character = R"({"t": "ADDON", "v": "farmer_pip", "a": 1})";
    const struct {
        const char* Why;
        std::string Deals;
        int CycleStart;
        const char* Reason;
    } cases[] = {
        {"a cycle start past the last deal", FiveDeals, 5, "cycle-start-deal-out-of-range"},
        {"a negative cycle start", FiveDeals, -1, "cycle-start-deal-out-of-range"},
        {"videos and dynamite both", Deal(Gold(1), 1, 1), 0, "wrong-deals-data"},
        {"a negative price", Deal(Gold(1), -1), 0, "wrong-deals-data"},
        {"a currency before a character", Deal(Gold(1) + "," + character), 0, "wrong-deals-data"},
        {"more rewards than a card holds", Deal(Gold(1) + "," + Gold(2) + "," + Gold(3) + "," + Gold(4)), 0,
         "wrong-deals-data"},
        {"an unknown currency", Deal(R"({"t": "CURRENCY", "v": "pebbles", "a": 1})"), 0, "wrong-deals-data"},
        {"an unknown add-on", Deal(R"({"t": "ADDON", "v": "nobody", "a": 1})"), 0, "wrong-deals-data"},
        {"no deals", "", 0, "no-deals"},
    };
    for (const auto& entry : cases) {
        ScheduleOne();
        ASSERT_NE(Manager->CascadeOfferConfig(), nullptr) << entry.Why;
        Manager->ClaimDeal(*Manager->Allows("deal"), *Manager->GetNextDeal(), false);
        ScheduleOne(entry.Deals, entry.CycleStart);
        EXPECT_EQ(Manager->CascadeOfferConfig(), nullptr) << entry.Why;
        EXPECT_TRUE(Reported(entry.Reason)) << entry.Why;
        EXPECT_FALSE(UserPrefs::Preferences().HasKey(CascadeOfferManager::LastClaimedIndexKey)) << entry.Why;
    }
    // A character first and currencies after it is a card that pays both.
    ScheduleOne(Deal(character + "," + Gold(5)), 0);
    ASSERT_NE(Manager->CascadeOfferConfig(), nullptr);
    EXPECT_EQ(Manager->CascadeOfferConfig()->Deals[0]->Rewards[0]->Type, RewardType::Character);
}

// A deal that cannot be claimed (it gives nothing, pays in a currency that the game lacks, holds a value outside the
// rule, or asks two prices) is passed over alone and reported: the road keeps the others in their order, numbered
// afresh, and goes on from the deal that the offer's cycle names, or the first kept after it.
TEST_F(CascadeOfferManagerTest, ADealThatCannotBeClaimedIsPassedOverAloneAndTheRoadKeepsTheOthers) {
    const struct {
        const char* Why;
        std::string Bad;
    } cases[] = {
        {"no rewards", Deal("", 2)},
        {"rewards of null", R"({"vR": 2, "dR": 0, "r": null})"},
        {"no rewards sent", R"({"vR": 2, "dR": 0})"},
        {"a hole among the rewards", Deal("null", 2)},
        {"an unknown currency", Deal(R"({"t": "CURRENCY", "v": "pebbles", "a": 1})", 2)},
        {"an unknown reward", Deal(R"({"t": "GEMSTONE", "v": "diamond", "a": 1})", 2)},
        {"an amount written as a text", Deal(R"({"t": "CURRENCY", "v": "bar-gold", "a": "5"})", 2)},
        {"an amount of nothing", Deal(Gold(0), 2)},
        {"videos and dynamite both", Deal(Gold(7), 1, 1)},
        {"a hole for a deal", "null"},
        {"a deal of another form", "7"},
    };
    for (const auto& each : cases) {
        UserPrefs::Clear();
        Launch();
        Reports.clear();
        const std::string deals =
            Deal(Gold(100)) + "," + each.Bad + "," + Deal(Gold(300), 2) + "," + each.Bad + "," + Deal(Gold(500));
        ScheduleOne(deals, 3);
        ASSERT_NE(Manager->CascadeOfferConfig(), nullptr) << each.Why;
        const CascadeOfferConfig& offer = *Manager->CascadeOfferConfig();
        std::vector<int> amounts, positions;
        for (const auto& deal : offer.Deals) {
            ASSERT_FALSE(deal->Rewards.empty()) << each.Why;
            amounts.push_back(deal->Rewards[0]->Amount);
            positions.push_back(deal->DealPosition);
        }
        EXPECT_EQ(amounts, (std::vector<int>{100, 300, 500})) << each.Why;
        EXPECT_EQ(positions, (std::vector<int>{1, 2, 3})) << each.Why;
        EXPECT_EQ(offer.CycleStartIndex, 2) << each.Why << ": the cycle named the second bad deal";
        EXPECT_EQ(offer.Deals[1]->Type, CascadeOfferRewardType::Video) << each.Why;
        EXPECT_GE(Reports.size(), 2u) << each.Why << ": each deal passed over is told of";
        EXPECT_TRUE(Reported("wrong-deals-data")) << each.Why;
    }
    // A cycle that names the first deal kept stays where it was.
    ScheduleOne(Deal(Gold(100)) + "," + Deal("", 2) + "," + Deal(Gold(300)), 0);
    Launch();
    ASSERT_NE(Manager->CascadeOfferConfig(), nullptr);
    EXPECT_EQ(Manager->CascadeOfferConfig()->CycleStartIndex, 0);
}

TEST_F(CascadeOfferManagerTest, AnOfferWithAValueOutsideTheRuleIsRefusedAloneAndTheNextRuns) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const DateTime end = Clock::Now() + TimeSpan::FromDays(20);
    const std::pair<std::string, int> cases[] = {
        {Deal(Gold(-999'999'999)), 0},  {Deal(Gold(2147483647)), 0}, {Deal(Gold(1'000'000'001)), 0},
        {Deal(Gold(5), 2147483647), 0}, {Deal(Gold(5), 0, -5), 0},   {Deal(Gold(5)), 2147483647},
    };
    for (const auto& [deals, cycleStart] : cases) {
        Reports.clear();
        Schedule(Entry(start, end, deals, cycleStart) + "," + Entry(start + TimeSpan::FromMinutes(1), end));
        ASSERT_NE(Manager->CascadeOfferConfig(), nullptr) << deals;
        EXPECT_EQ(Manager->CascadeOfferConfig()->StartWindowTime(), start + TimeSpan::FromMinutes(1)) << deals;
        EXPECT_EQ(Reports.size(), 1) << deals;
    }
}

TEST_F(CascadeOfferManagerTest, AnOfferThatCannotBePaidOrEndsBeforeItStartsIsSaidAndTheNextRuns) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const DateTime end = Clock::Now() + TimeSpan::FromDays(20);
    const DateTime later = start + TimeSpan::FromMinutes(1);
    const struct {
        std::string Entry;
        const char* Said;
    } cases[] = {
        {Entry(start, end, Deal(R"({"t": "CURRENCY", "v": "Diamond", "a": 5})")), "Unknown reward currency Diamond"},
        {Entry(start, end, Deal(R"({"t": "ADDON", "v": "nobody", "a": 1})")), "Unknown reward value type nobody"},
        {Entry(start, end, Deal(R"({"t": "GEMSTONE", "v": "diamond", "a": 1})")), "Unknown reward type GEMSTONE"},
        {Entry(start, end, Deal(R"({"t": "CURRENCY", "a": 1})")),
         "Invalid offer reward given. Type: CURRENCY. Value: . Amount: 1"},
        {Entry(end, start), "before it starts"},
    };
    for (const auto& [entry, said] : cases) {
        Reports.clear();
        Schedule(entry + "," + Entry(later, end));
        ASSERT_NE(Manager->CascadeOfferConfig(), nullptr) << entry;
        EXPECT_EQ(Manager->CascadeOfferConfig()->StartWindowTime(), later) << entry;
        ASSERT_EQ(Reports.size(), 1) << entry;
        EXPECT_THAT(Reports[0], testing::HasSubstr(R"(The cascade offer "reward-track")")) << entry;
        EXPECT_THAT(Reports[0], testing::HasSubstr("was refused")) << entry;
        EXPECT_THAT(Reports[0], testing::HasSubstr(said)) << entry;
    }
}

TEST_F(CascadeOfferManagerTest, ARewardsCurrencyInAHostileFormRefusesItsOfferAloneAndIsSaid) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const DateTime end = Clock::Now() + TimeSpan::FromDays(20);
    const DateTime later = start + TimeSpan::FromMinutes(1);
    for (const HostileForm& form : HostileTo(FieldForm::Id)) {
        Reports.clear();
        const std::string deals = Deal(WithHostile(R"({"t": "CURRENCY", "v": @, "a": 5})", form));
        Schedule(Entry(start, end, deals) + "," + Entry(later, end));
        ASSERT_NE(Manager->CascadeOfferConfig(), nullptr) << form;
        EXPECT_EQ(Manager->CascadeOfferConfig()->StartWindowTime(), later) << form;
        EXPECT_EQ(Reports.size(), 1) << form;
    }
}

TEST_F(CascadeOfferManagerTest, EntriesWithoutTimesAreSkippedAndAnUnknownIdHasNoOffer) {
    const DateTime now = Clock::Now();
    Schedule(R"({"t": "reward-track", "sT": 0, "eT": 5, "dID": 7, "cSDI": 0, "d": [)" + Deal(Gold(1)) + "]}," +
             Entry(now - TimeSpan::FromHours(1), now + TimeSpan::FromDays(2)));
    ASSERT_NE(Manager->CascadeOfferConfig(), nullptr);
    EXPECT_TRUE(Reported("no-start-time"));

    Schedule(Entry(now - TimeSpan::FromHours(1), now + TimeSpan::FromDays(2), FiveDeals, 2, 7, "no-such-offer"));
    EXPECT_EQ(Manager->CascadeOfferConfig(), nullptr);
    EXPECT_TRUE(Reported("no-data-for-id"));
}

// A start before 1970 is no start: the entry that sends one is passed over, told, and the next one runs, where it had
// taken the place of every entry after it and never opened.
TEST_F(CascadeOfferManagerTest, AnEntryStartingBefore1970IsPassedOverToldAndTheNextRuns) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const DateTime end = Clock::Now() + TimeSpan::FromDays(20);
    for (const char* before : {"-1", "-86400000"}) {
        UserPrefs::Clear();
        Launch();
        const std::string early =
            std::regex_replace(Entry(start, end), std::regex(R"("sT": \d+)"), fmt::format(R"("sT": {})", before));
        Schedule(early + "," + Entry(start + TimeSpan::FromMinutes(1), end));
        ASSERT_NE(Manager->CascadeOfferConfig(), nullptr) << before;
        EXPECT_EQ(Manager->CascadeOfferConfig()->StartWindowTime(), start + TimeSpan::FromMinutes(1)) << before;
        EXPECT_TRUE(Manager->Enabled()) << before;
        EXPECT_TRUE(Reported("no-start-time")) << before;
    }
}

TEST_F(CascadeOfferManagerTest, AnEntryWhoseDatesLeaveTheCalendarIsRefusedAloneAndReported) {
    const DateTime now = Clock::Now();
    const DateTime start = now - TimeSpan::FromHours(1);
    size_t reports = 0;
    for (const HostileDates& hostile : HostileDateEntries(now)) {
        Reports.clear();
        if (hostile.ByLead) continue; // taken from its start on
        Schedule(WithDates(Entry(now, now), hostile) + "," + Entry(start, now + TimeSpan::FromDays(20)));
        ASSERT_NE(Manager->CascadeOfferConfig(), nullptr) << hostile.Name;
        EXPECT_EQ(Manager->CascadeOfferConfig()->StartWindowTime(), start) << hostile.Name;
        if (hostile.ByDuration) // longer than any event may last: refused as the entry is read, before its dates
            EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr(R"("dID": a count is)"))) << hostile.Name;
        else
            EXPECT_GT(RefusedForDates(Events("error"), "cascade-offer"), reports) << hostile.Name;
        reports = RefusedForDates(Events("error"), "cascade-offer");
    }
}

// The claimed position is kept twice: damaged alone, in any shape, it comes back from its copy, reported, and the deal
// that the player took is not paid again; with both damaged no deal is paid again.
TEST_F(CascadeOfferManagerTest, ADamagedClaimedPositionPaysNoDealAgain) {
    ScheduleOne();
    const auto gold = [&] { return Player.Currencies.CurrencyState()->GetBalance("bar-gold"); };
    Manager->ClaimDeal(*Manager->Allows("deal"), *Manager->GetNextDeal(), false);
    ASSERT_EQ(Claimed(), 0);
    const std::string copy = "StoredKeys.Copy." + std::string(CascadeOfferManager::LastClaimedIndexKey);
    for (const std::string& key : {std::string(CascadeOfferManager::LastClaimedIndexKey), copy}) {
        for (const char* stored : {"-2", "-7", "5", "99", "first", "[1]", ""}) {
            SCOPED_TRACE(key + " = " + stored);
            UserPrefs::Preferences().Set(key, std::string(stored));
            const size_t before = Reports.size();
            Launch();
            ASSERT_NE(Manager->CascadeOfferConfig(), nullptr);
            EXPECT_EQ(Claimed(), 0);
            EXPECT_EQ(Shown().front(), 200) << "the first card shown is the deal after the one taken";
            EXPECT_EQ(Reports.size(), before + 1);
        }
    }
    UserPrefs::Preferences().Remove(CascadeOfferManager::LastClaimedIndexKey);
    Launch();
    EXPECT_EQ(Claimed(), 0) << "the key gone";

    UserPrefs::Preferences().Set(CascadeOfferManager::LastClaimedIndexKey, std::string("first"));
    UserPrefs::Preferences().Set(copy, std::string("[1]"));
    Launch();
    EXPECT_EQ(Claimed(), 4) << "both copies damaged: every deal reads as claimed";
    const int before = gold();
    Manager->ClaimDeal(*Manager->Allows("deal"), *Manager->GetNextDeal(), false);
    EXPECT_NE(gold() - before, 100) << "the free gift is not paid again";

    UserPrefs::Preferences().Set(CascadeOfferManager::LastClaimedIndexKey, 3);
    UserPrefs::Preferences().Remove(copy);
    Launch();
    EXPECT_EQ(Claimed(), 3) << "a save of an earlier version, with no copy yet";
}

// The offer's digest damaged alone into another number, as another entry's would read, or gone: its copy still names
// the running offer, so the deal taken stays taken, and the free gift at the road's start is not paid again. The
// damage is told. A new entry, whose digest neither copy names, starts the road afresh.
TEST_F(CascadeOfferManagerTest, AnOffersDigestDamagedIntoAnotherEntrysKeepsTheRoad) {
    ScheduleOne();
    const auto gold = [&] { return Player.Currencies.CurrencyState()->GetBalance("bar-gold"); };
    Manager->ClaimDeal(*Manager->Allows("deal"), *Manager->GetNextDeal(), false);
    ASSERT_EQ(Claimed(), 0);
    const std::string key = CascadeOfferManager::HashKey;
    const int64_t running = Need(Manager->CascadeOfferConfig()).Hash;
    for (const std::optional<std::string>& damaged :
         {std::optional(std::to_string(running + 1)), std::optional<std::string>("0"), std::optional<std::string>("-5"),
          std::optional<std::string>()}) {
        SCOPED_TRACE(damaged.value_or("gone"));
        if (damaged)
            UserPrefs::Preferences().Set(key, *damaged);
        else
            UserPrefs::Preferences().Remove(key);
        const size_t before = SetBacksOf(Reports, key);
        Launch();
        ASSERT_NE(Manager->CascadeOfferConfig(), nullptr);
        EXPECT_EQ(Claimed(), 0);
        EXPECT_EQ(Shown().front(), 200) << "the first card shown is the deal after the one taken";
        const int paid = gold();
        Manager->ClaimDeal(*Manager->Allows("deal"), *Manager->GetNextDeal(), false);
        EXPECT_NE(gold() - paid, 100) << "the free gift is not paid again";
        EXPECT_EQ(SetBacksOf(Reports, key), before + 1) << "the damage is told";
        EXPECT_EQ(UserPrefs::Preferences().GetStringOrNull(key), std::to_string(running));
        // The next case takes the road from the same place.
        UserPrefs::Preferences().Set(CascadeOfferManager::LastClaimedIndexKey, 0);
        UserPrefs::Preferences().Set("StoredKeys.Copy." + std::string(CascadeOfferManager::LastClaimedIndexKey), 0);
    }
}

// The player's start damaged alone, in any shape, is told and read as meeting the offer now: it stays at home with
// the deal taken, and its days never end before they would have.
TEST_F(CascadeOfferManagerTest, ADamagedStartKeepsTheRunningOfferAndIsTold) {
    ScheduleOne();
    Manager->ClaimDeal(*Manager->Allows("deal"), *Manager->GetNextDeal(), false);
    const DateTime end = Need(Manager->CascadeOfferConfig()).EndTime;
    Clock::Advance(TimeSpan::FromDays(2));
    const std::string key = CascadeOfferManager::StartTimeKey;
    auto& preferences = UserPrefs::Preferences();
    // What the player is told of: the start set back, once each launch it is damaged.
    const auto setBack = [&] { return SetBacksOf(Reports, key); };
    for (const auto& [name, damage] : DamagedStamps()) {
        damage(preferences, key, false);
        const auto before = setBack();
        const auto named = ReportsNaming(Reports, key);
        Launch();
        ASSERT_NE(Manager->CascadeOfferConfig(), nullptr) << name;
        EXPECT_TRUE(Manager->Enabled()) << name << ": the offer stays at home";
        EXPECT_GE(Manager->CascadeOfferConfig()->EndTime, end) << name;
        EXPECT_EQ(Claimed(), 0) << name;
        EXPECT_EQ(setBack(), before + 1) << name << ": the damage is told";
        EXPECT_EQ(ReportsNaming(Reports, key), named + 1) << name << ": and reported once";
    }
    const auto before = setBack();
    Launch();
    EXPECT_EQ(setBack(), before) << "the start put right is the player's own";
}

TEST_F(CascadeOfferManagerTest, ARelaunchKeepsThePositionAndTheStartEastAndWestOfUtc) {
    const struct {
        const char* Zone;
        TimeSpan Offset;
    } zones[] = {{"east", TimeSpan::FromHours(9)}, {"west", TimeSpan::FromHours(-8)}};
    for (const auto& zone : zones) {
        UserPrefs::Preferences().Clear();
        Clock::SetZone(zone.Offset);
        // The window opened a day ago and the player first saw the offer now, so it ends for them in three days.
        const std::string entry =
            Entry(Clock::Now() - TimeSpan::FromDays(1), Clock::Now() + TimeSpan::FromDays(9), FiveDeals, 2, 3);
        Launch();
        Schedule(entry);
        const DateTime personalEnd = Clock::Now() + TimeSpan::FromDays(3);
        const auto seconds = [](DateTime date) { return date.Ticks() / TimeSpan::TicksPerSecond; };
        EXPECT_EQ(seconds(Need(Manager->CascadeOfferConfig()).EndTime), seconds(personalEnd))
            << zone.Zone << ": the player's days run on the local clock";
        EXPECT_TRUE(Manager->ShouldSendStartEvent()) << zone.Zone;
        Manager->TrySendStartEvent();
        Manager->ClaimDeal(*Manager->Allows("deal"), *Manager->GetNextDeal(), false);
        Manager->ClaimDeal(*Manager->Allows("deal"), *Manager->GetNextDeal(), false);

        Clock::Advance(TimeSpan::FromHours(5));
        Launch();
        Schedule(entry);
        ASSERT_NE(Manager->CascadeOfferConfig(), nullptr) << zone.Zone;
        EXPECT_EQ(Claimed(), 1) << zone.Zone;
        EXPECT_FALSE(Manager->ShouldSendStartEvent()) << zone.Zone;
        EXPECT_EQ(seconds(Manager->CascadeOfferConfig()->EndTime), seconds(personalEnd))
            << zone.Zone << ": the stored start is read back on the local clock";
        EXPECT_TRUE(Manager->Enabled()) << zone.Zone;
        Clock::Advance(TimeSpan::FromDays(3));
        EXPECT_FALSE(Manager->Enabled()) << zone.Zone << ": closed at the personal end, before the window's";
    }
}

TEST_F(CascadeOfferManagerTest, AChangedEntryWaitsForTheNextLaunchAndThenStartsAfresh) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    ScheduleOne();
    Manager->TrySendStartEvent();
    Manager->ClaimDeal(*Manager->Allows("deal"), *Manager->GetNextDeal(), false);
    // Same id and window start: the running offer is kept as it is.
    Schedule(Entry(start, Clock::Now() + TimeSpan::FromDays(30)));
    EXPECT_EQ(Claimed(), 0);
    Launch();
    Schedule(Entry(start, Clock::Now() + TimeSpan::FromDays(30)));
    EXPECT_EQ(Claimed(), -1) << "another hash starts the road again";
    EXPECT_TRUE(Manager->ShouldSendStartEvent());
}

TEST_F(CascadeOfferManagerTest, AnOwnedCharacterShowsTheFallbackAndIsNeverOfferedOnTheCards) {
    const std::string owned = R"({"t": "ADDON", "v": "orrin", "a": 1})";
    const std::string other = R"({"t": "ADDON", "v": "farmer_pip", "a": 1})";
    ScheduleOne(Deal(owned) + "," + Deal(other), 0);
    const auto deals = Manager->GetDealsToDisplay(*Manager->CascadeOfferConfig());
    EXPECT_EQ(deals[0]->Rewards[0], Global.CharacterFallbackReward);
    EXPECT_EQ(deals[1]->Rewards[0]->CurrencyId, "farmer_pip");
    EXPECT_EQ(Manager->CascadeOfferConfig()->Deals[0]->Rewards[0]->CurrencyId, "orrin") << "the offer keeps its own";
    EXPECT_EQ(Manager->GetCascadeOfferRewardsCharactersSkinsIds(), (std::vector<std::string>{"orrin", "farmer_pip"}));
}

TEST_F(CascadeOfferManagerTest, TheOfferWaitsForTheOpeningTutorials) {
    ScheduleOne();
    ASSERT_TRUE(Manager->Enabled());
    Tutorials.UnsetTutorialDone(TutorialSecondaryStage::VaultTutorial);
    EXPECT_FALSE(Manager->Enabled());
}

// Every shape of an offer's entry (four deals: free gold, two videos for gold and dynamite, ten dynamite for diamonds,
// free gold again), its road walked twice over as the screen claims it: no shape ends the game, each deal asks what
// its card says (a video only for a deal that pays, dynamite taken before it pays) and pays its rewards once, a claim
// outlives a relaunch, and an offer that the server sent but the road cannot show is told of.
TEST_F(CascadeOfferManagerTest, EveryShapeOfAnEntryPaysEachStepOnceForItsOwnPriceOrIsTold) {
    const std::string currency = R"({"t": "CURRENCY", "v": "dynamite", "a": 5})";
    const std::string diamonds = R"({"t": "CURRENCY", "v": "diamond", "a": 3})";
    const std::string entry = Entry(Clock::Now() - TimeSpan::FromHours(1), Clock::Now() + TimeSpan::FromDays(20),
                                    Deal(Gold(100)) + "," + Deal(Gold(200) + "," + currency, 2) + "," +
                                        Deal(diamonds, 0, 10) + "," + Deal(Gold(400)),
                                    1);
    CurrencyState& balances = *Player.Currencies.CurrencyState();
    const auto balance = [&](const std::string& id) { return balances.GetBalance(id); };
    // The offer's faults told, counted as they are sent: the whole list of events read at every shape would cost more
    // than the sweep.
    int faults = 0;
    Enterprise::BigQueryEventBuilder::OnAddEvent() = [&](const std::string& envelope) {
        if (envelope.find(CascadeOfferManager::FeatureId) != std::string::npos &&
            JSON::Parse(envelope)["eid"].Value() == "error")
            ++faults;
    };
    // The shapes played here, for the playtest that serves them to the offer's road (a line each: the section, the
    // shape's name and its text, apart by tabs).
    Config::PlayedShapes written;
    int shapes = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(entry)) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        written.Write("cOs", shape);
        UserPrefs::Clear();
        Reports.clear();
        // A prize at the cap of a balance leaves no room for the next shape's.
        for (const char* id : {"bar-gold", "diamond", "dynamite"})
            Player.Currencies.TakeCurrencyWithoutAnalytics(id, balance(id));
        const int told = faults;
        ASSERT_NO_THROW(Schedule(shape.Text));
        ASSERT_NO_THROW(Launch());
        const bool unsent = shape.Name.ends_with(": null") || shape.Name.ends_with(": left out");
        const auto offer = Manager->CascadeOfferConfig();
        if (!offer || !Manager->Enabled()) {
            if (!unsent) EXPECT_TRUE(!Reports.empty() || faults > told) << "the offer is gone unsaid";
            continue;
        }
        ASSERT_FALSE(offer->Deals.empty());
        for (int step = 0; step < 2 * std::ssize(offer->Deals); ++step) {
            const auto deal = Manager->GetNextDeal();
            ASSERT_NE(deal, nullptr) << step;
            ASSERT_FALSE(deal->Rewards.empty()) << step << ": a card of nothing";
            std::map<std::string, int> owed;
            for (const auto& reward : deal->Rewards) {
                EXPECT_GE(reward->Amount, 1) << step;
                ASSERT_TRUE(BrskCurrencyManager::IsValidCurrency(reward->CurrencyId)) << step;
                owed[reward->CurrencyId] += reward->Amount;
            }
            switch (deal->Type) {
            case CascadeOfferRewardType::Free:
                EXPECT_EQ(deal->VideosRequired + deal->DynamitesRequired, 0) << step;
                break;
            case CascadeOfferRewardType::Video:
                EXPECT_GE(deal->VideosRequired, 1) << step;
                EXPECT_EQ(deal->DynamitesRequired, 0) << step;
                break;
            case CascadeOfferRewardType::Dynamite:
                EXPECT_GE(deal->DynamitesRequired, 1) << step << ": a priced deal for nothing";
                EXPECT_EQ(deal->VideosRequired, 0) << step;
                break;
            }
            std::map<std::string, int> before;
            for (const auto& [id, amount] : owed) before[id] = balance(id);
            const int dynamite = balance("dynamite");
            const auto leave = Manager->Allows("deal");
            ASSERT_TRUE(leave) << step;
            if (deal->Type == CascadeOfferRewardType::Dynamite) {
                // The price given first and taken as the screen takes it, where the balance can hold it.
                Player.Currencies.GotFreeCurrency("dynamite", deal->DynamitesRequired, "test");
                if (balance("dynamite") != dynamite + deal->DynamitesRequired) break;
                Player.Currencies.TakeCurrency(*leave, "dynamite", deal->DynamitesRequired, "test");
                ASSERT_EQ(balance("dynamite"), dynamite);
            }
            const int claimed = Claimed();
            bool paid = false;
            ASSERT_NO_THROW(paid = Manager->ClaimDeal(*leave, *deal, deal->Type == CascadeOfferRewardType::Video))
                << step;
            // A step is paid whole, or, where the cap of a balance would cut it, not claimed at all.
            for (const auto& [id, amount] : owed)
                EXPECT_EQ(balance(id), paid ? before[id] + amount : before[id]) << step << " " << id;
            if (!paid) {
                EXPECT_EQ(Claimed(), claimed) << step << ": a step refused is not claimed";
                EXPECT_TRUE(std::ranges::any_of(owed,
                                                [&](const auto& prize) {
                                                    return int64_t{before[prize.first]} + prize.second >
                                                           Enterprise::Outside::Cap;
                                                }))
                    << step << ": refused with room for it";
                break;
            }
            ASSERT_NE(Claimed(), claimed) << step << ": the road stays on a deal paid";
        }
        const int walked = Claimed();
        Launch();
        EXPECT_EQ(Claimed(), walked) << "a relaunch gives a deal again";
    }
    EXPECT_GT(shapes, 200);
}

} // namespace
} // namespace Korvalen::Brisklane
