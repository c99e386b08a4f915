/*
 * Plays the digging event through simulated launches: a schedule document is delivered, the
 * manager picks an entry from it, and the tests then dig, claim, save and launch again. Stored
 * preferences, currencies, tutorials and characters belong to the fixture and outlive each launch,
 * so a second Launch followed by the same schedule stands for a player who comes back. A launch
 * must come before its schedule, and a test waits in Enabled() before it touches the levels.
 * Several tests play many cases in one loop and therefore clear the stored state or count reports
 * anew in each round.
 */
#include "events/digging/DiggingEventManager.h"
#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/DefaultGridConfig.h"
#include "data/events/DiggingEventData.h"
#include "data/events/MetEvent.h"
#include "data/events/digging/ChestData.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "support/BackendTest.h"
#include "support/DamagedStamps.h"
#include "support/DocumentShapes.h"
#include "support/EventManagers.h"
#include "support/HostileDates.h"
#include "support/MeetingTrips.h"
#include "support/ReportLog.h"
#include "support/WiredPlayer.h"

#include <fmt/format.h>
#include <functional>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

// The calendar fields are relabelled as UTC, not converted, so a schedule carries wall-clock
// digits. With the device nine hours ahead and its clock at 21:00, the entry says 21:00 UTC
// although the true moment is 12:00 UTC. Tests that change the zone depend on this.
int64_t Millis(DateTime calendar) {
    return calendar.WithKind(DateTimeKind::Utc).ToUnixMilliseconds();
}

/// The shipped pirate treasures with their levels and tuning, for a player past the opening tutorials.
class DiggingEventManagerTest : public BackendTest {
protected:
    // The order matters: the clock is fixed before anything reads the time, the managers get their
    // persistence before any tutorial is marked done, and the launch comes last so that it sees a
    // player with the opening tutorials behind them.
    DiggingEventManagerTest() {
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
    void Launch() { LaunchEvent(Manager, Wiring(), Doubler, Global); }

    // Here days is the player's own run, counted from the moment they meet the event, while start
    // and end bound the window for everybody. The doubled braces are how fmt writes a literal
    // brace.
    static std::string Entry(DateTime start, DateTime end, int days = 14, const std::string& id = "pirate-treasures") {
        return fmt::format(R"({{"t": "{}", "sT": {}, "eT": {}, "dID": {}}})", id, Millis(start), Millis(end), days);
    }
    // Takes the inside of the list, so several entries are passed as one string joined by commas,
    // and their order is the order in which the manager considers them.
    static std::string Document(const std::string& entries) {
        return R"({"ckv": {"loe": {"dEC": [)" + entries + "]}}}";
    }
    void Schedule(const std::string& entries) { Deliver(Document(entries)); }
    // The window is worked out from the current time at each call. A test that moves the clock
    // between launches builds its schedule string once instead, because a second call here would
    // describe a window with another start.
    void ScheduleOne(int days = 14) {
        Schedule(Entry(Clock::Now() - TimeSpan::FromHours(1), Clock::Now() + TimeSpan::FromDays(20), days));
    }
    // An event may be configured before it is ready, so this runs the game until it is. The state
    // is read again for the return value, which lets a caller stop at ASSERT_TRUE instead of going
    // on to levels that are not there.
    bool Enabled() {
        EXPECT_TRUE(RunUntil([&] { return Manager->Enabled(); })) << "the event never became enabled";
        return Manager->Enabled();
    }
    int Tokens() { return Player.Currencies.CurrencyState()->GetBalance("token"); }
    // Follows the current index, so the same call gives the next level once MarkLevelFinished or
    // ClaimChest has moved on.
    LevelData& Level() { return *Manager->GetCurrentLevelData(); }
    /// Breaks every tile of the current level.
    void DigOut() {
        // Tiles break first, as that is what frees the artifacts; the loop then unlocks them one
        // by one until the check returns null. Afterwards IsLevelFinished() holds, but rewards are
        // still uncollected and the index has not moved: that takes MarkLevelFinished or
        // ClaimChest.
        for (const auto& tile : Level().Tiles) tile->DestroyBlock();
        while (const auto artifact = Manager->CheckForUnlockedArtifact()) artifact->UnlockArtifact();
    }

    // Made afresh for each launch from the fixture's members, which is how a new manager finds the
    // balances, tutorials and characters that the last one left.
    EventWiring Wiring() { return {Configuration(), Persistence(), Player, Characters, Tutorials, Defaults}; }

    DefaultGridConfig& Defaults = Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
    GlobalDiggingEventConfig& Global =
        Engine::Assets::Require<GlobalDiggingEventConfig>("Data/GlobalDiggingEventConfig");
    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    TutorialManager Tutorials;
    DoublerRouletteEventManager Doubler;
    // Each Launch hands this same slot to LaunchEvent. The tests fetch Level() and its tiles again
    // after a launch instead of keeping references across it.
    std::optional<DiggingEventManager> Manager;
};

TEST_F(DiggingEventManagerTest, AnEntryIsHeldTwoDaysAheadAndStartsOnceWithItsIntroAndTutorial) {
    // 47 hours lies just inside the two days, so the entry is already held as the configuration
    // while the event stays disabled.
    const DateTime opens = Clock::Now() + TimeSpan::FromHours(47);
    const std::string schedule = Entry(opens, opens + TimeSpan::FromDays(14));
    // Marked done beforehand so that the later check proves something: the event's start has to
    // take the mark away again.
    Tutorials.SetTutorialDone(TutorialManager::Stage::DiggingEventTutorial);
    Schedule(schedule);
    ASSERT_NE(Manager->DiggingEventConfig(), nullptr);
    EXPECT_FALSE(Manager->Enabled());
    EXPECT_FALSE(Manager->IntroEnabled());

    Clock::Set(opens.WithKind(DateTimeKind::Utc));
    // The same text is delivered a second time without a launch, so the manager that already holds
    // the entry is the one that starts it.
    Schedule(schedule);
    ASSERT_TRUE(Enabled());
    EXPECT_TRUE(Manager->IntroEnabled());
    EXPECT_TRUE(Manager->ForceRouletteTokenReward());
    EXPECT_FALSE(Tutorials.IsDiggingEventTutorialDone()) << "a new event plays the tutorial again";
    EXPECT_EQ(Manager->DiggingEventConfig()->EndTime, opens + TimeSpan::FromDays(14));
    ASSERT_EQ(Events("event-start").size(), 1);
    EXPECT_EQ(Events("event-start")[0]["p4"].Value(), "25");
    // Enabled() is asked over and over while the game runs, so a further call must leave the count
    // of start events at one.
    Manager->Enabled();
    EXPECT_EQ(Events("event-start").size(), 1) << "the start is sent once per event start";

    // The token event steps aside for as long as the window is open, whether or not this event is ready yet.
    const auto running = Json::Deserialize<Config::GameBackendConfiguration>(Document(schedule));
    const MetEvent met(UserPrefs::Preferences(), MetEvent::TokenLine);
    const DiggingEventDataConfig* events = Defaults.DiggingEventDataConfig.get();
    EXPECT_TRUE(DiggingEventManager::HasActiveDiggingEventConfiguration(running, met, events));
    // The window excludes its end: at exactly opens plus 14 days the event no longer counts as
    // active.
    Clock::Set((opens + TimeSpan::FromDays(14)).WithKind(DateTimeKind::Utc));
    EXPECT_FALSE(DiggingEventManager::HasActiveDiggingEventConfiguration(running, met, events));
    // A configuration without any schedule must answer false as well.
    EXPECT_FALSE(DiggingEventManager::HasActiveDiggingEventConfiguration({}, met, events));
}

TEST_F(DiggingEventManagerTest, AnEntryThatTheGameCannotRunIsPassedOverForTheRunningOneAfterIt) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const DateTime end = start + TimeSpan::FromDays(14);
    const MetEvent met(UserPrefs::Preferences(), MetEvent::TokenLine);
    for (const std::string id : {"no-such-event", ""}) {
        SCOPED_TRACE(id);
        // Without this the second round would find the event of the first already met, and would
        // no longer show how a new player gets past the bad entry.
        UserPrefs::Clear();
        Launch();
        Reports.clear();
        // The entry that cannot run stands first, so reaching the good one proves that the manager
        // goes on down the list after a refusal.
        const std::string entries = Entry(start, end, 14, id) + "," + Entry(start, end);
        Schedule(entries);
        ASSERT_TRUE(Enabled()) << "the event after the one that the game lacks is gone";
        EXPECT_EQ(Manager->DiggingEventConfig()->Id, "pirate-treasures");
        EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr(fmt::format(R"(The digging event "{}")", id))));
        // Alone, it withdraws no token event: neither event would run.
        const auto alone = Json::Deserialize<Config::GameBackendConfiguration>(Document(Entry(start, end, 14, id)));
        EXPECT_FALSE(
            DiggingEventManager::HasActiveDiggingEventConfiguration(alone, met, Defaults.DiggingEventDataConfig.get()));
    }
}

TEST_F(DiggingEventManagerTest, AnEventThatStartsBeforeTheTutorialsAreRestoredStillPlaysItsTutorial) {
    // At launch the events start before the tutorials are read back from the player's record.
    Tutorials.SetTutorialDone(TutorialManager::Stage::DiggingEventTutorial);
    // A second tutorial manager on the same persistence that has not run Init yet, which is its
    // state early in a launch. The event's start has to leave its reset where the later Init will
    // find it.
    TutorialManager launching;
    launching.PersistenceManager = &Persistence();
    Manager->TutorialManager = &launching;
    ScheduleOne();
    ASSERT_NE(Manager->DiggingEventConfig(), nullptr);
    // Init must bring back the finished opening tutorial and still leave the digging one open. The
    // first check shows that the record was read at all; without it the second could pass on an
    // empty manager.
    launching.Init();
    EXPECT_TRUE(launching.IsRunTutorialDone());
    EXPECT_FALSE(launching.IsDiggingEventTutorialDone());
}

TEST_F(DiggingEventManagerTest, ARelaunchKeepsTheTokensTheBoardAndThePlayersEndInAnotherZone) {
    // The zone is set before the schedule is built, since the entry is written from the local
    // clock.
    Clock::SetZone(TimeSpan::FromHours(9));
    // Three days against a window with twenty left, so it is the player's own end that applies and
    // gets compared below.
    const std::string schedule = Entry(Clock::Now() - TimeSpan::FromDays(1), Clock::Now() + TimeSpan::FromDays(20), 3);
    Schedule(schedule);
    ASSERT_TRUE(Enabled());
    Player.Currencies.GotFreeCurrencyWithoutAnalytics("token", 40);
    // A single hit breaks this tile, which the IsBroken check after the relaunch relies on.
    Level().Tiles[0]->DecreaseDurability();
    Manager->SaveUserState();
    // Turned into UTC while the first zone still stands; after the zone changes, the same digits
    // would mean another moment. Met at 21:00 on 5 May, nine hours ahead, the run ends at 12:00
    // UTC on 8 May, which a clock seven hours behind shows as 05:00.
    const DateTime end = Manager->DiggingEventConfig()->EndTime.Time().ToUniversalTime();

    // West of UTC the same moment shows another wall-clock time; the player's three days still end when they did.
    Clock::SetZone(TimeSpan::FromHours(-7));
    Launch();
    Schedule(schedule);
    ASSERT_TRUE(Enabled());
    // Times are compared as they stand with the local clock, so the end must be that moment on this zone's clock.
    EXPECT_EQ(Manager->DiggingEventConfig()->EndTime.Time().Ticks() / TimeSpan::TicksPerSecond,
              end.ToLocalTime().Ticks() / TimeSpan::TicksPerSecond);
    EXPECT_EQ(Tokens(), 40);
    Manager->SetCurrentTilesDataFromSavePrefs();
    EXPECT_TRUE(Level().Tiles[0]->IsBroken());
    // The count covers both launches, so the relaunch took up the running event and did not start
    // it again.
    EXPECT_EQ(Events("event-start").size(), 1);
}

// The player's three days run from the moment that they began: a relaunch in the hour that the clocks show twice
// starts them there, and one after the zone has changed its clocks, there or in another zone, ends them 72 hours on,
// where the first launch showed their end.
TEST_F(DiggingEventManagerTest, ThePersonalStartIsTheMomentOfTheMeetingWhateverTheClocksShowSince) {
    // Both ends are compared as moments, so the text stays the same whatever zone the device is in
    // when it is made.
    const auto shown = [&] {
        const auto& config = *Manager->DiggingEventConfig();
        return config.StartTime.Moment().ToString("o") + " to " + config.EndTime.Moment().ToString("o");
    };
    for (const MeetingTrip& c : MeetingTrips()) {
        UserPrefs::Clear();
        // The zone comes before the schedule because the window starts at a local midnight, which
        // differs from zone to zone.
        Clock::SetZone(c.Met);
        Clock::Set(c.MetAt);
        // The window opens at yesterday's midnight and lasts ten days. A meeting today plus three
        // days falls well inside it, so the window's end never shortens the player's run.
        const DateTime windowStart = Clock::Now().Date().AddDays(-1);
        const std::string schedule = Entry(windowStart, windowStart + TimeSpan::FromDays(10), 3);
        Launch();
        Schedule(schedule);
        ASSERT_TRUE(Enabled()) << c.Name;
        // Worked out from the moment of the meeting as a plain 72 hours, with no local calendar
        // involved, so a day of 23 or 25 hours in between cannot move it.
        const std::string expected = c.MetAt.ToString("o") + " to " + (c.MetAt + TimeSpan::FromDays(3)).ToString("o");
        EXPECT_EQ(shown(), expected) << c.Name;

        Clock::SetZone(c.Relaunched);
        Clock::Set(c.RelaunchedAt);
        Launch();
        Schedule(schedule);
        ASSERT_TRUE(Enabled()) << c.Name;
        EXPECT_EQ(shown(), expected) << c.Name;
    }
}

TEST_F(DiggingEventManagerTest, AnEventMetKeepsItsTokensAndBoardAcrossItsSwitchWhereverTheDeviceGoes) {
    // Two of its fortnights, on the device's clock; the second is met a few minutes in, fourteen hours ahead of UTC.
    const DateTime turn(2031, 5, 19, 0, 0, 0);
    const TimeSpan fortnight = TimeSpan::FromDays(14);
    // The windows touch: the first runs from 5 May to 19 May, the second from 19 May to 2 June,
    // and the turn belongs to the second.
    const std::string schedule = Entry(turn - fortnight, turn) + "," + Entry(turn, turn + fortnight);
    // After the second launch at 10:10 UTC on 18 May, the device shows 00:10 on 19 May at 14 hours
    // ahead, 23:10 on 17 May at 11 behind and 19:10 on 18 May at 9 ahead. In the last two the
    // first fortnight looks open again, and the event already met must win over it.
    for (const int hours : {14, -11, 9}) {
        UserPrefs::Preferences().Clear();
        // The balance lives in the fixture's player and not in the preferences, so the 40 tokens
        // of the last round are taken back separately; otherwise the check for exactly 40 would
        // fail.
        Player.Currencies.TakeBackAtEnd("token", "reset", "reset");
        Clock::SetZone(TimeSpan::FromHours(14));
        // Five minutes past the turn on a clock 14 hours ahead is 10:05 UTC on 18 May.
        Clock::Set((turn + TimeSpan::FromMinutes(5) - TimeSpan::FromHours(14)).WithKind(DateTimeKind::Utc));
        Launch();
        Schedule(schedule);
        ASSERT_TRUE(Enabled()) << hours;
        Player.Currencies.GotFreeCurrencyWithoutAnalytics("token", 40);
        Level().Tiles[0]->DecreaseDurability();
        Manager->SaveUserState();
        const DateTime end = Manager->DiggingEventConfig()->EndTime.Time().ToUniversalTime();
        const DateTime met = Clock::UtcNow();

        Clock::SetZone(TimeSpan::FromHours(hours));
        Clock::Advance(TimeSpan::FromMinutes(5));
        Launch();
        Schedule(schedule);
        ASSERT_NE(Manager->DiggingEventConfig(), nullptr) << hours;
        EXPECT_TRUE(Manager->Enabled()) << hours << ": the event met runs on at once";
        EXPECT_EQ(Manager->DiggingEventConfig()->ScheduledStart(), turn.WithKind(DateTimeKind::Utc)) << hours;
        // The player's own days run from the moment met, up to the window's end where it ends later.
        EXPECT_GE(Manager->DiggingEventConfig()->EndTime.Time().ToUniversalTime(), end) << hours;
        // At the first launch the window's end cuts the run at 10:00 UTC on 1 June, five minutes
        // short of the full fortnight. Further west the same wall-clock end comes later, so the
        // run may grow to 10:05 UTC, its 14 days from the meeting, and no further.
        EXPECT_LE(Manager->DiggingEventConfig()->EndTime.Time().ToUniversalTime(), met + fortnight) << hours;
        EXPECT_EQ(Tokens(), 40) << hours;
        Manager->SetCurrentTilesDataFromSavePrefs();
        EXPECT_TRUE(Level().Tiles[0]->IsBroken()) << hours;
    }
}

TEST_F(DiggingEventManagerTest, AChestIsPaidWithWhatItsTilesStillHeldByTheActThatFinishesItsLevel) {
    ScheduleOne();
    ASSERT_TRUE(Enabled());
    DigOut();
    // Added up by currency because several tiles and the chest may pay in the same one, and a
    // balance shows only the sum.
    std::map<std::string, int> owed;
    for (const auto& tile : Manager->GetAllTilesWithUncollectedMiniRewards())
        if (tile->Reward) owed[tile->Reward->CurrencyId] += tile->Reward->Amount;
    // Taken before the claim: claiming moves to the next level, after which Level() would name
    // another chest. A chest may also hold something other than currency, and then it adds nothing
    // to the sums.
    const auto chest = Manager->GetLevelReward(Level());
    if (chest->DiggingRewardType == DiggingRewardType::Currency) owed[chest->CurrencyId] += chest->Amount;
    ASSERT_FALSE(owed.empty());
    // The balances are noted before the claim, so the check is on what was added and does not
    // depend on what the player began with.
    std::map<std::string, int> before;
    for (const auto& [currency, amount] : owed)
        before[currency] = Player.Currencies.CurrencyState()->GetBalance(currency);

    const auto paid = Manager->ClaimChest();
    ASSERT_NE(paid, nullptr);
    // The claim returns the very reward that GetLevelReward had announced, so what is shown to the
    // player and what is paid agree.
    EXPECT_EQ(paid, chest);
    for (const auto& [currency, amount] : owed)
        EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance(currency) - before[currency], amount) << currency;
    EXPECT_EQ(Manager->CurrentLevelIndex(), 1) << "the level is finished by the same act";
    EXPECT_TRUE(Manager->Levels()[0]->IsCompleted);
}

TEST_F(DiggingEventManagerTest, ADugTileIsPaidOnceByTheActThatCollectsItAndNotOnceItsLevelIsFinished) {
    ScheduleOne();
    ASSERT_TRUE(Enabled());
    const auto balance = [&](const std::string& currency) {
        return Player.Currencies.CurrencyState()->GetBalance(currency);
    };
    // The first tile is used for the single collect and the second is left for the finished level,
    // which is why at least two are needed.
    std::vector<std::shared_ptr<Tile>> rewards;
    for (const auto& tile : Level().Tiles)
        if (tile->IsGivenType(Tile::TileType::Reward) && tile->Reward) rewards.push_back(tile);
    ASSERT_GE(rewards.size(), 2u) << "the first level hides at least two rewards";
    Tile& tile = *rewards[0];
    const std::string currency = tile.Reward->CurrencyId;
    const int amount = tile.Reward->Amount;
    ASSERT_GT(amount, 0);

    const int before = balance(currency);
    // The refusal must come with an unchanged balance, since a false result alone would not show
    // that nothing was paid.
    EXPECT_FALSE(Manager->CollectTileReward(tile)) << "a tile still standing holds its reward";
    EXPECT_EQ(balance(currency), before);
    tile.DestroyBlock();
    EXPECT_TRUE(Manager->CollectTileReward(tile));
    EXPECT_EQ(balance(currency) - before, amount) << "the tile pays what it holds, once";
    EXPECT_TRUE(tile.IsRewardCollected);
    // IsRewardCollected is what stops the second payment: the tile is still broken and still has
    // its Reward.
    EXPECT_FALSE(Manager->CollectTileReward(tile)) << "a second tap on the dug tile";
    EXPECT_EQ(balance(currency) - before, amount);

    // Once every tile is out, the chest pays what the rest still held: a tile's own collect then pays nothing more.
    DigOut();
    // This tile is broken and uncollected, just as the first was when it paid. The one difference
    // is that the level is now finished, so its reward is owed through the chest, and paying here
    // too would give it twice.
    Tile& other = *rewards[1];
    ASSERT_FALSE(other.IsRewardCollected);
    ASSERT_TRUE(Manager->IsLevelFinished());
    const int held = balance(other.Reward->CurrencyId);
    EXPECT_FALSE(Manager->CollectTileReward(other));
    EXPECT_EQ(balance(other.Reward->CurrencyId), held);
}

TEST_F(DiggingEventManagerTest, NoDigIsMadeWhileTheCapWouldCutAPrizeThatTheLevelStillHolds) {
    ScheduleOne();
    ASSERT_TRUE(Enabled());
    // What the level holds, added up by its balance: the tiles' prizes and the chest's.
    std::map<std::string, int64_t> held;
    // Sums are kept by currency because the cap applies to a balance: two prizes that each fit may
    // not fit together.
    for (const auto& tile : Manager->GetAllTilesWithUncollectedMiniRewards())
        if (tile->Reward) held[tile->Reward->CurrencyId] += tile->Reward->Amount;
    const auto chest = Manager->GetLevelReward(Level());
    if (chest->DiggingRewardType == DiggingRewardType::Currency) held[chest->CurrencyId] += chest->Amount;
    ASSERT_FALSE(held.empty());
    const auto setBalance = [&](const std::string& currency, int64_t value) {
        Player.Currencies.CurrencyDebug(currency, 0);
        Player.Currencies.CurrencyDebug(currency, static_cast<int>(value));
    };
    EXPECT_TRUE(Manager->LevelPaysWhole());
    for (const auto& [currency, amount] : held) {
        SCOPED_TRACE(currency);
        // Kept and put back at the end of the round, so that one currency at its cap does not make
        // the check fail for the next.
        const int kept = Player.Currencies.CurrencyState()->GetBalance(currency);
        // Tries no room at all and room for one less than the prize. With 5 held, room for 0 or 4
        // must forbid the dig, and room for exactly 5 must allow it.
        for (const int64_t short_ : {int64_t{0}, amount - 1}) {
            setBalance(currency, Enterprise::Outside::Cap - short_);
            EXPECT_FALSE(Manager->LevelPaysWhole()) << "room for " << short_;
        }
        setBalance(currency, Enterprise::Outside::Cap - amount);
        EXPECT_TRUE(Manager->LevelPaysWhole()) << "room for it all";
        setBalance(currency, kept);
    }
}

TEST_F(DiggingEventManagerTest, ANewWindowResetsTheTokensTheLevelAndTheFinish) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry(start, start + TimeSpan::FromDays(14)));
    ASSERT_TRUE(Enabled());
    Player.Currencies.GotFreeCurrencyWithoutAnalytics("token", 40);
    DigOut();
    Manager->MarkLevelFinished();
    Manager->SaveUserState();
    // The finish is saved on top of a level index of 1 and 40 tokens, so the new window has all
    // three to clear.
    Manager->SetIsFinished(true);
    EXPECT_FALSE(Manager->Enabled()) << "a finished event is over for the player";

    Launch();
    // One hour after the first start is the time at which the test began, so this window has just
    // opened. Id and length are the same as before; the start alone makes it a new event.
    const DateTime next = start + TimeSpan::FromHours(1);
    Schedule(Entry(next, next + TimeSpan::FromDays(14)));
    ASSERT_TRUE(Enabled());
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(Manager->CurrentLevelIndex(), 0);
    // The stored key itself must be gone: an index of 0 in memory would not show that a later
    // launch cannot pick up the old level.
    EXPECT_FALSE(UserPrefs::Preferences().HasKey(DiggingEventManager::LevelIndexKey));
    EXPECT_EQ(Persistence().UserEntity()->LastActiveTokenId.value_or(""), "pirate-treasures");
}

TEST_F(DiggingEventManagerTest, EntriesThatCannotRunAreSkippedReportedAndTheCurrentEventStays) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const DateTime end = start + TimeSpan::FromDays(14);
    ReportLog log;
    // The length is accepted from 1 to 365, and the rows lie just outside each end and far beyond.
    // Each pairs an entry with a part of the message it must cause.
    const std::pair<std::string, const char*> refused[] = {
        {Entry(start, end, 0), R"("dEC"[0]."dID" was refused: a count is 0, outside 1 to 365)"},
        {Entry(start, end, -3), R"("dID" was refused: a count is -3)"},
        {Entry(start, end, 366), R"("dID" was refused: a count is 366, outside 1 to 365)"},
        {Entry(start, end, 123456789), R"("dID" was refused: a count is 123456789)"},
        {Entry(start, end, 14, "no-such-event"), "The digging event"},
        {Entry(start, end, 14, ""), "The digging event"}};
    for (const auto& [entry, said] : refused) {
        // Cleared in each round, so a message left by an earlier entry cannot satisfy the check
        // for this one.
        log.Messages.clear();
        Schedule(entry);
        EXPECT_EQ(Manager->DiggingEventConfig(), nullptr) << entry;
        EXPECT_THAT(log.Messages, testing::Contains(testing::HasSubstr(said))) << entry;
    }
    // An entry without its times is no event yet, and no fault.
    log.Messages.clear();
    Schedule(R"({"t": "pirate-treasures", "sT": 0, "eT": 1, "dID": 14})");
    EXPECT_EQ(Manager->DiggingEventConfig(), nullptr);
    EXPECT_THAT(log.Messages, testing::IsEmpty());
    Schedule(Entry(start, end));
    ASSERT_TRUE(Enabled());
    // The document now offers nothing that can run, and yet the event in progress must not be
    // dropped in the middle of play.
    Schedule(Entry(start, end, 0));
    EXPECT_NE(Manager->DiggingEventConfig(), nullptr) << "the running event ends by its own times";
    // A relaunch that meets the event with its length refused runs the event that the player met to its window's end.
    Player.Currencies.GotFreeCurrencyWithoutAnalytics("token", 40);
    // No schedule follows this launch, so the new manager works from the one delivered last, in
    // which the length is 0.
    Launch();
    ASSERT_TRUE(Enabled());
    // With no usable length the duration is empty, and the window's end is what limits the event.
    EXPECT_EQ(Manager->DiggingEventConfig()->Duration, std::nullopt);
    EXPECT_EQ(Tokens(), 40);
}

// The schedule in every shape of its list: two entries of the event running at once, the first of which is the one
// played, so that each damaged place of one leaves the other. The event runs in each (only the list itself emptied or
// gone leaves none), and always one that the game has, within its window, whose board takes a dig that breaks its
// tile; an entry passed over is told of. The shapes played here are written for the playtest that serves
// them to the board (a line each: the section, the shape's name and its text, apart by tabs).
TEST_F(DiggingEventManagerTest, EveryShapeOfTheScheduleRunsAnEventThatTheGameHasOrIsTold) {
    const DateTime now = Clock::Now();
    // The two entries share id and length and differ in their times, so the scheduled start tells
    // afterwards which of them was picked.
    const std::string schedule = "[" + Entry(now - TimeSpan::FromHours(1), now + TimeSpan::FromDays(14)) + "," +
                                 Entry(now - TimeSpan::FromHours(2), now + TimeSpan::FromDays(13)) + "]";
    Config::PlayedShapes written;
    int shapes = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(schedule)) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        written.Write("dEC", shape);
        // A launch that has met no event, on a configuration that schedules none.
        Deliver("{}");
        // Each shape needs a player who has met nothing. The empty configuration is delivered
        // before the clear, and the tokens are taken separately because they are not part of the
        // preferences.
        UserPrefs::Clear();
        Player.Currencies.TakeCurrencyWithoutAnalytics("token", Tokens());
        Launch();
        Reports.clear();
        ASSERT_NO_THROW(Deliver(R"({"ckv": {"loe": {"dEC": )" + shape.Text + "}}}"));
        // Damage to the list as a whole may leave no event, so such shapes need only load without
        // throwing. The two exceptions alter only the end of the list and must still run an event.
        const bool none = shape.Name.starts_with("the document: ");
        if (none && shape.Name != "the document: a hole at its end" &&
            shape.Name != "the document: a stranger at its end")
            continue;
        // A failure is recorded and the loop goes on, where an ASSERT would end the test and leave
        // the remaining shapes neither played nor written.
        if (!Manager->DiggingEventConfig() || !Manager->Enabled()) {
            ADD_FAILURE() << "no event runs";
            continue;
        }
        const DiggingEventConfig& event = *Manager->DiggingEventConfig();
        EXPECT_EQ(event.Id, "pirate-treasures");
        EXPECT_LE(event.StartTime.Moment(), Clock::UtcNow());
        EXPECT_GT(event.EndTime.Moment(), Clock::UtcNow());
        // The second entry runs only where the first was passed over, which is told, unless it has no time or no
        // length: a time before 1970 is none, and an entry of none is no event yet, and no fault.
        const bool second = event.ScheduledStart() == (now - TimeSpan::FromHours(2)).WithKind(DateTimeKind::Utc);
        // These are the cases in which silence is right: a value left out, 0 or -1 may mean that
        // the entry has no time or length, and damage outside the first entry gives no reason to
        // report that one.
        const bool quiet = shape.Name.ends_with(": left out") || shape.Name.ends_with(": 0") ||
                           shape.Name.ends_with(": -1") || !shape.Name.starts_with("[0]");
        if (second && !quiet)
            EXPECT_FALSE(Reports.empty() && Events("error").empty()) << "the first entry was passed over unsaid";
        // Allows gives the leave that HitTile has to be handed, so a board that refuses digs shows
        // here as an empty result.
        const auto leave = Manager->Allows("dig");
        if (!leave) {
            ADD_FAILURE() << "the board takes no dig";
            continue;
        }
        Tile& tile = *Level().Tiles[0];
        const int durability = tile.Durability;
        Manager->HitTile(*leave, tile);
        EXPECT_EQ(tile.Durability, durability - 1);
    }
    // Guards the loop itself: if the shapes ran out or were few, every check above would pass
    // without having tested much.
    EXPECT_GT(shapes, 50);
    EXPECT_TRUE(written.Written());
}

TEST_F(DiggingEventManagerTest, AnEntryWhoseDatesLeaveTheCalendarIsRefusedAloneAndReported) {
    const DateTime now = Clock::Now();
    const DateTime start = now - TimeSpan::FromHours(1);
    // Recorded events pile up through the whole test, unlike Reports, which is cleared in each
    // round. A new refusal is therefore seen as a count higher than the last one.
    size_t reports = 0;
    for (const HostileDates& hostile : HostileDateEntries(now)) {
        Reports.clear();
        // The damaged entry stands first and a sound one follows, so the start checked below shows
        // that the refusal cost only the entry at fault.
        Schedule(WithDates(Entry(now, now), hostile) + "," + Entry(start, start + TimeSpan::FromDays(14)));
        ASSERT_NE(Manager->DiggingEventConfig(), nullptr) << hostile.Name;
        EXPECT_EQ(Manager->DiggingEventConfig()->StartWindowTime(), start.WithKind(DateTimeKind::Utc)) << hostile.Name;
        // A start before 1970 counts as none, which is no fault of the calendar's.
        if (hostile.ByDuration) // longer than any event may last: refused as the entry is read, before its dates
            EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr(R"("dID" was refused: a count is)")))
                << hostile.Name;
        else if (hostile.Start > 0)
            EXPECT_GT(RefusedForDates(Events("error"), "digging-event"), reports) << hostile.Name;
        // Updated after every case, also those that add nothing, so that the next comparison
        // starts from the true count.
        reports = RefusedForDates(Events("error"), "digging-event");
    }
    EXPECT_TRUE(Enabled());
}

TEST_F(DiggingEventManagerTest, LevelsComeFromTheFileWithChestsByThresholdAndTheLastByTheTuning) {
    ScheduleOne();
    ASSERT_TRUE(Enabled());
    ASSERT_EQ(Manager->Levels().size(), 25);
    // Indexes count from 0, and the pairs sit on both sides of each change: 8 is the last Normal,
    // 9 the first Silver, 23 the last Silver, and 24, the last of 25 levels, is Gold.
    const std::vector<std::pair<int, ChestTypes>> chests{{0, ChestTypes::Normal},
                                                         {8, ChestTypes::Normal},
                                                         {9, ChestTypes::Silver},
                                                         {23, ChestTypes::Silver},
                                                         {24, ChestTypes::Gold}};
    for (const auto& [index, type] : chests) EXPECT_EQ(Manager->Levels()[index]->Chest->Type, type) << index;
    EXPECT_TRUE(Manager->Levels()[24]->IsLastLevel);
    EXPECT_FALSE(Manager->Levels()[23]->IsLastLevel);
    for (const auto& level : Manager->Levels()) {
        EXPECT_LE(level->ArtifactList.size(), 7) << level->Index;
        for (const auto& artifact : level->ArtifactList) EXPECT_NE(artifact->Image, nullptr) << artifact->Id;
    }
    EXPECT_EQ(Manager->ProgressBarData().CellDatas.size(), 25);
}

TEST_F(DiggingEventManagerTest, ABombsLinesRunOutwardsToTheEdgesNearestFirst) {
    ScheduleOne();
    ASSERT_TRUE(Enabled());
    const LevelData& level = Level(); // 4 x 4
    // Mind the order: the steps are given column first, the position row first.
    struct Case {
        int Row, Column, ColumnStep, RowStep;
        std::vector<std::pair<int, int>> Expected;
    };
    // From row 1, column 0, a column step of 1 gives columns 1, 2 and 3 and stops at the edge of
    // the four. The starting tile is not part of its line, a step off the board gives an empty
    // line, and so does a step of 0 and 0, which would otherwise have no end.
    const std::vector<Case> cases{
        {1, 0, -1, 0, {}}, {1, 0, 1, 0, {{1, 1}, {1, 2}, {1, 3}}},
        {3, 2, 0, 1, {}},  {3, 2, 0, -1, {{2, 2}, {1, 2}, {0, 2}}},
        {1, 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> line;
        // X is compared with the row and Y with the column, as the expected pairs are written.
        for (const auto& tile : Manager->BreakTilesInDirection(*level.TileAt(c.Row, c.Column), c.ColumnStep, c.RowStep))
            line.emplace_back(tile->X, tile->Y);
        EXPECT_EQ(line, c.Expected) << c.Row << "," << c.Column << " step " << c.ColumnStep << "," << c.RowStep;
    }
}

TEST_F(DiggingEventManagerTest, TheSavedBoardResumesMidEventAndOneThatDoesNotFitIsDropped) {
    ScheduleOne();
    ASSERT_TRUE(Enabled());
    for (int i = 0; i < 2; ++i) {
        DigOut();
        Manager->MarkLevelFinished();
    }
    EXPECT_EQ(Manager->CurrentLevelIndex(), 2);
    // One tile is broken with its reward uncollected and another is marked collected while not
    // broken, so the two flags have to be saved and restored independently.
    Level().Tiles[0]->DestroyBlock();
    Level().Tiles[1]->IsRewardCollected = true;
    Manager->SaveUserState();

    Launch();
    ScheduleOne();
    ASSERT_TRUE(Enabled());
    // The levels and the board are restored by two separate calls, the first for finished levels
    // and claimed chests, the second for the tiles of the current level.
    Manager->SetLevelsDataFromSavePrefs();
    Manager->SetCurrentTilesDataFromSavePrefs();
    EXPECT_EQ(Manager->CurrentLevelIndex(), 2);
    EXPECT_TRUE(Manager->Levels()[0]->IsCompleted && Manager->Levels()[1]->Chest->IsClaimed);
    EXPECT_TRUE(Manager->ProgressBarData().CellDatas[1].IsClaimed);
    EXPECT_TRUE(Level().Tiles[0]->IsBroken());
    EXPECT_TRUE(Level().Tiles[1]->IsRewardCollected);

    // A board saved by another set of levels, or an index past the last level, starts the level afresh.
    for (const auto& [index, state] : std::vector<std::pair<std::string, std::string>>{
             {"2", "10;0"}, {"2", "abc"}, {"25", "1;1"}, {"-1", "1;1"}, {"two", "1;1"}}) {
        // Written straight into the preferences to stand for a save that the game cannot use. The
        // levels run from 0 to 24, so 25 is one too far, -1 is below the first, and a word is no
        // index at all.
        UserPrefs::Preferences().Set(DiggingEventManager::LevelIndexKey, index);
        UserPrefs::Preferences().Set(DiggingEventManager::LevelStateKey, state);
        Launch();
        ScheduleOne();
        ASSERT_TRUE(Enabled());
        Manager->SetLevelsDataFromSavePrefs();
        Manager->SetCurrentTilesDataFromSavePrefs();
        EXPECT_LE(Manager->CurrentLevelIndex(), 24) << index;
        // An untouched first tile is the sign that the unusable board was dropped as a whole and
        // not applied in part.
        EXPECT_FALSE(Level().Tiles[0]->IsBroken()) << index << " " << state;
    }
}

TEST_F(DiggingEventManagerTest, AKeyThatTheTokenEventsShareDamagedAloneKeepsTheBoardAndTheTokens) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string schedule = Entry(start, start + TimeSpan::FromDays(20));
    Schedule(schedule);
    ASSERT_TRUE(Enabled());
    Player.Currencies.GotFreeCurrencyWithoutAnalytics("token", 40);
    for (int tile = 0; tile < 4; ++tile) Level().Tiles[tile]->DestroyBlock();
    Manager->SaveUserState();

    auto& preferences = UserPrefs::Preferences();
    // Each row spoils one stored value and leaves the rest. The event must know its window by its
    // own keys, since these ones may also be written by the token events.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"the shared start far behind",
         [&] { preferences.Set(DiggingEventManager::StartWindowTimeKey, DateTime(2001, 1, 1)); }},
        {"the shared start far ahead",
         [&] { preferences.Set(DiggingEventManager::StartWindowTimeKey, DateTime(2090, 1, 1)); }},
        {"the shared start -5", [&] { preferences.Set(DiggingEventManager::StartWindowTimeKey, "-5"); }},
        {"the shared start no date", [&] { preferences.Set(DiggingEventManager::StartWindowTimeKey, "plenty"); }},
        {"the record's last event an unknown id",
         [&] { Persistence().UserEntity()->LastActiveTokenId = "no-such-event"; }},
    };
    for (const auto& [name, damage] : damages) {
        damage();
        Launch();
        Schedule(schedule);
        ASSERT_TRUE(Enabled()) << name;
        Manager->SetCurrentTilesDataFromSavePrefs();
        EXPECT_EQ(std::ranges::count_if(Level().Tiles, [](const auto& tile) { return tile->IsBroken(); }), 4) << name;
        EXPECT_EQ(Tokens(), 40) << name;
        // The record is put right by the launch as well, so the last row's unknown id does not
        // remain in it.
        EXPECT_EQ(Persistence().UserEntity()->LastActiveTokenId.value_or(""), "pirate-treasures") << name;
    }

    // A new entry still starts afresh, whatever the shared keys say.
    Launch();
    // The control case: ignoring the shared keys must not go so far that a truly new window is
    // taken for the old one.
    const DateTime next = start + TimeSpan::FromHours(1);
    Schedule(Entry(next, next + TimeSpan::FromDays(20)));
    ASSERT_TRUE(Enabled());
    EXPECT_EQ(Tokens(), 0);
    Manager->SetCurrentTilesDataFromSavePrefs();
    EXPECT_FALSE(Level().Tiles[0]->IsBroken());
}

// The mark of the window that the player started, damaged alone into another window's or gone, is made whole from its
// copy and told: the running event is not started a second time, so its forced token prize on the wheel, its intro,
// its tutorial and the player's start are not given again, and the board keeps its dug tiles.
TEST_F(DiggingEventManagerTest, TheEventsOwnMarkDamagedAloneStartsNothingAgain) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string schedule = Entry(start, start + TimeSpan::FromDays(20));
    Schedule(schedule);
    ASSERT_TRUE(Enabled());
    // A start turns both of these on, so switching them off makes a second start visible.
    Manager->SetForceRouletteTokenReward(false);
    Manager->SetIntroEnabled(false);
    for (int tile = 0; tile < 4; ++tile) Level().Tiles[tile]->DestroyBlock();
    Manager->SaveUserState();
    const DateTime end = Manager->DiggingEventConfig()->EndTime;
    // Two days pass so that a restart would show in the end as well: met on 5 May, the 14 days end
    // on 19 May, while a start given again now would end them on 21 May.
    Clock::Advance(TimeSpan::FromDays(2));
    auto& preferences = UserPrefs::Preferences();
    const std::string key = DiggingEventManager::HashIdKey;
    const std::string mark = *preferences.GetStringOrNull(key);
    // An empty optional stands for the key being removed, the other value for a mark that belongs
    // to a different window.
    for (const std::optional<std::string>& damaged : {std::optional<std::string>("7"), std::optional<std::string>()}) {
        SCOPED_TRACE(damaged.value_or("gone"));
        if (damaged)
            preferences.Set(key, *damaged);
        else
            preferences.Remove(key);
        // Counted before the launch, because the reports of both rounds collect in the same list.
        const size_t before = SetBacksOf(Reports, key);
        Launch();
        Schedule(schedule);
        ASSERT_TRUE(Enabled());
        EXPECT_FALSE(Manager->ForceRouletteTokenReward()) << "the forced token prize is not given again";
        EXPECT_FALSE(Manager->IntroEnabled());
        EXPECT_EQ(Manager->DiggingEventConfig()->EndTime, end) << "the player's start stays theirs";
        Manager->SetCurrentTilesDataFromSavePrefs();
        EXPECT_EQ(std::ranges::count_if(Level().Tiles, [](const auto& tile) { return tile->IsBroken(); }), 4);
        EXPECT_EQ(SetBacksOf(Reports, key), before + 1) << "told";
        // The stored mark must be back to its first value, not merely tolerated, which also gives
        // the next round an intact one to damage.
        EXPECT_EQ(preferences.GetStringOrNull(key), mark);
    }
}

// The player's own start damaged alone, in any shape, is told and read as meeting the event now: the board stays open
// with its dug tiles, and the player's days never end before they would have.
TEST_F(DiggingEventManagerTest, ADamagedStartKeepsTheRunningEventOpenAndIsTold) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    // Seven days in a window with twenty left, so a run that is counted anew still has room before
    // the window closes.
    const std::string schedule = Entry(start, start + TimeSpan::FromDays(20), 7);
    Schedule(schedule);
    ASSERT_TRUE(Enabled());
    Player.Currencies.GotFreeCurrencyWithoutAnalytics("token", 40);
    for (int tile = 0; tile < 4; ++tile) Level().Tiles[tile]->DestroyBlock();
    Manager->SaveUserState();
    const DateTime end = Manager->DiggingEventConfig()->EndTime;
    // With the start lost, meeting the event now gives seven days from 8 May, so the end moves
    // from 12 May to 15 May. That is why the end is checked as no earlier, and not as equal.
    Clock::Advance(TimeSpan::FromDays(3));

    const std::string key = DiggingEventManager::UserStartDateKey;
    auto& preferences = UserPrefs::Preferences();
    // What the player is told of: the start set back, once each launch it is damaged.
    const auto setBack = [&] { return SetBacksOf(Reports, key); };
    for (const auto& [name, damage] : DamagedStamps()) {
        damage(preferences, key, true);
        const auto before = setBack();
        // Two counts are kept because setting the value back and naming the key in a report are
        // checked separately, and each must grow by exactly one.
        const auto named = ReportsNaming(Reports, key);
        Launch();
        Schedule(schedule);
        ASSERT_TRUE(Enabled()) << name << ": the event is not held";
        EXPECT_GE(Manager->DiggingEventConfig()->EndTime, end) << name;
        Manager->SetCurrentTilesDataFromSavePrefs();
        EXPECT_EQ(std::ranges::count_if(Level().Tiles, [](const auto& tile) { return tile->IsBroken(); }), 4) << name;
        EXPECT_EQ(Tokens(), 40) << name;
        EXPECT_EQ(setBack(), before + 1) << name << ": the damage is told";
        EXPECT_EQ(ReportsNaming(Reports, key), named + 1) << name << ": and reported once";
    }
    // One more launch without damage: the last repair was stored, so there is nothing left to set
    // back or to tell.
    const auto before = setBack();
    Launch();
    Schedule(schedule);
    EXPECT_TRUE(Enabled());
    EXPECT_EQ(setBack(), before) << "the start put right is the player's own";
}

TEST_F(DiggingEventManagerTest, ARelaunchStandsOnTheSavedLevelBeforeTheBoardIsOpened) {
    ScheduleOne();
    ASSERT_TRUE(Enabled());
    DigOut();
    Manager->MarkLevelFinished();
    Manager->SaveUserState();
    Level().Tiles[0]->DestroyBlock();
    // Saved a second time after the tile breaks, so the stored board is that of the second level
    // with its first tile gone.
    Manager->SaveUserState();

    Launch();
    ScheduleOne();
    ASSERT_TRUE(Enabled());
    // Neither of the two restoring calls has been made here: index, finished level and tiles must
    // already be in place once the event is enabled.
    EXPECT_EQ(Manager->CurrentLevelIndex(), 1);
    EXPECT_TRUE(Manager->Levels()[0]->IsCompleted);
    EXPECT_TRUE(Level().Tiles[0]->IsBroken());
}

TEST_F(DiggingEventManagerTest, AnOwnedCharacterPaysTheFallbackAndTheLastLevelStaysPut) {
    ScheduleOne();
    ASSERT_TRUE(Enabled());
    const LevelData& tenth = *Manager->Levels()[9];
    EXPECT_EQ(Manager->GetLevelReward(tenth)->CurrencyId, "relic_nell");
    // The reward is asked for again afterwards because it is chosen at the time of the call: once
    // the character is owned, the same level gives 200 of the fallback currency.
    Characters.UnlockCharacterCustomization("relic_nell");
    EXPECT_EQ(Manager->GetLevelReward(tenth)->CurrencyId, "dynamite");
    EXPECT_EQ(Manager->GetLevelReward(tenth)->Amount, 200);

    while (Manager->CanSetNextLevel()) Manager->SetNextLevel();
    DigOut();
    Manager->MarkLevelFinished();
    // On the last level finishing marks it completed but leaves the index at 24, as 25 would point
    // past the end of the levels.
    EXPECT_EQ(Manager->CurrentLevelIndex(), 24);
    EXPECT_TRUE(Level().IsCompleted);
}

TEST_F(DiggingEventManagerTest, ABlastLandsOnlyTheHitsThatTheDigWhichSetItOffPlanned) {
    ScheduleOne();
    ASSERT_TRUE(Enabled());
    const LevelData& level = Level();
    Tile& planned = *level.TileAt(1, 1);
    Tile& other = *level.TileAt(2, 2);
    const int durability = planned.Durability;
    const int otherDurability = other.Durability;
    ASSERT_GT(durability, 0);

    // The leave for a dig is what pays for the blast, and the list names the tiles that it may
    // hit, here one tile for one hit.
    Manager->PlanBlast(*Manager->Allows("dig"), {level.TileAt(1, 1)});
    // Refused while a plan is still open, so a hit is matched to its own tile and not merely to a
    // blast being under way.
    EXPECT_FALSE(Manager->DealBlastHit(other)) << "a blast that no dig planned digs nothing";
    EXPECT_EQ(other.Durability, otherDurability);
    EXPECT_TRUE(Manager->DealBlastHit(planned));
    EXPECT_EQ(planned.Durability, durability - 1);
    // The landed hit is used up. Durability is checked again since a refused hit must not wear the
    // tile down either.
    EXPECT_FALSE(Manager->DealBlastHit(planned)) << "each planned hit lands once";
    EXPECT_EQ(planned.Durability, durability - 1);
}

} // namespace
} // namespace Korvalen::Brisklane
