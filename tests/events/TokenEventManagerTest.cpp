/*
 * Exercises a token event manager through whole schedules: a test builds JSON entries with Entry,
 * delivers them with Schedule, and reads back the event, balances, stored preferences and reports.
 * The clock and zone are set by hand, and a manager notices that an event has opened when a
 * document is delivered or when Wire initialises it. Wiring a second manager to the same
 * preferences, currencies and collection stands for a relaunch. Spending and claiming need the
 * leave that Allows returns while the event runs. Derived fixtures swap in another ladder or move
 * the device between zones.
 */
#include "events/token/TokenEventManager.h"
#include "backend/persistence/UserPrefs.h"
#include "data/collection/CharacterData.h"
#include "data/common/DefaultGridConfig.h"
#include "data/events/TokenEventDealDefaults.h"
#include "data/events/TokenEventsIdRepo.h"
#include "engine/core/Cast.h"
#include "events/token/TokenEventCharacters.h"
#include "events/token/TokenEventScreens.h"
#include "foundation/localization/L10n.h"
#include "foundation/util/OutsideValues.h"
#include "meta/EventSources.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/RentManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/ItemConfigEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "services/BrskBackendHelper.h"
#include "support/BackendTest.h"
#include "support/DamagedCopies.h"
#include "support/DamagedStamps.h"
#include "support/DocumentShapes.h"
#include "support/EventPlayer.h"
#include "support/HostileDates.h"
#include "support/MeetingTrips.h"
#include "support/WiredPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <functional>
#include <stdexcept>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;
using testing::HasSubstr;

// Takes the calendar reading as it stands and counts it as if it were UTC, with no shift for the
// zone. A reading of 10:00 thus becomes the milliseconds of 10:00 UTC wherever the device is,
// which is how the schedule's start and end times are written here.
int64_t Millis(DateTime calendar) {
    return calendar.WithKind(DateTimeKind::Utc).ToUnixMilliseconds();
}

/// A manager with the shipped event data, the player's currencies and collection, and every opening tutorial done.
class TokenEventManagerTest : public BackendTest {
protected:
    // The clock is set before anything reads it, the texts are run to completion before a manager
    // reads a deal's title, and the manager is wired last, when the player, characters, transports
    // and tutorials that it points to have been set up.
    TokenEventManagerTest() {
        Clock::Set(DateTime(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc)); // a Monday
        const Engine::Task<> texts = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), "en");
        EXPECT_TRUE(RunUntil([&] { return texts.IsDone(); }));
        SetUpEventPlayer(Player, Characters, Transports, Tutorials, Persistence());

        Wire(Manager);
    }

    // Points the manager at the fixture's own objects and then initialises it. Init comes last
    // because it already reads the delivered document with these collaborators: several tests look
    // at a second manager's event straight after Wire, with no new Schedule. The objects are
    // shared, not copied, so a second manager sees the same balances and preferences as the first,
    // which stays live beside it.
    void Wire(TokenEventManager& manager) {
        manager.BackendConfigurationManager = &Configuration();
        manager.CharacterManager = &Characters;
        manager.DefaultGridConfig = &Defaults;
        manager.CurrencyManager = &Player.Currencies;
        manager.TutorialManager = &Tutorials;
        manager.BackendHelper = &Backend;
        manager.Preferences = &UserPrefs::Preferences();
        manager.TransportMetaCollectionManager = &Transports;
        manager.PersistenceManager = &Persistence();
        manager.VaultManager = &Vaults;
        manager.Init(nullptr);
    }

    /// Delivers a document whose token events are these entries.
    void Schedule(const std::string& entries) { Deliver(R"({"ext": {"tLOEs": [)" + entries + "]}}"); }

    // Writes one entry as a JSON object; the doubled braces are fmt's escape for single ones. The
    // last argument is pasted in after the length and before the closing brace, so it has to be
    // empty or begin with a comma. The times go through Millis and so carry calendar readings, not
    // moments.
    static std::string Entry(const std::string& id, DateTime start, DateTime end, int days = 7,
                             const std::string& more = {}) {
        return fmt::format(R"({{"t": "{}", "sT": {}, "eT": {}, "dID": {}{}}})", id, Millis(start), Millis(end), days,
                           more);
    }

    int Tokens() { return Player.Currencies.CurrencyState()->GetBalance("token"); }
    // Adds nothing once the event is over, as the test of tokens won after the end shows for the
    // same call, so tests give tokens after scheduling an event and while it still runs.
    void GiveTokens(int amount) { Player.Currencies.GotFreeCurrencyWithoutAnalytics("token", amount); }

    // A reference to the loaded asset, not a copy of it: what a test changes here is changed in
    // the asset itself, so a fixture that replaces part of it has to put that part back.
    DefaultGridConfig& Defaults = Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    TransportMetaCollectionManager Transports;
    TutorialManager Tutorials;
    VaultManager Vaults;
    BrskBackendHelper Backend;
    // Declared after the members that Wire points it to, so it is constructed after them and
    // destroyed before them, and its raw pointers to them stay valid for its whole life.
    TokenEventManager Manager;
};

// 47 hours falls inside the two days for which an entry is held ahead, so the configuration exists
// while the event is not enabled. Reaching the opening time changes nothing by itself: the same
// document has to be delivered again before Enabled turns true, and by then exactly one start
// event has been sent.
TEST_F(TokenEventManagerTest, AnEntryIsHeldTwoDaysAheadAndRunsOnceItsWindowOpensAndIsRefreshed) {
    const DateTime opens = Clock::Now() + TimeSpan::FromHours(47);
    const std::string schedule = Entry("neon-rush", opens, opens + TimeSpan::FromDays(7));
    Schedule(schedule);
    ASSERT_NE(Manager.Configuration(), nullptr);
    EXPECT_FALSE(Manager.Enabled());

    Clock::Set(opens.WithKind(DateTimeKind::Utc));
    EXPECT_FALSE(Manager.Enabled()) << "nothing has registered the start yet";
    Schedule(schedule);
    EXPECT_TRUE(Manager.Enabled());
    EXPECT_TRUE(Manager.IntroEnabled());
    // Met at the very opening, the player's own seven days and the window's seven days end
    // together.
    EXPECT_EQ(Manager.Configuration()->EndTime, opens + TimeSpan::FromDays(7));
    EXPECT_EQ(Events("event-start").size(), 1);
}

TEST_F(TokenEventManagerTest, TheFirstRunningEntryWinsAndEntriesWithoutTimesAreSkipped) {
    const DateTime now = Clock::Now();
    const DateTime end = now + TimeSpan::FromDays(3);
    // The first entry's window is the first millisecond of 1970, which counts as no times at all,
    // so it must not take the event's place. The two others run at once with the same end, and
    // only their order in the list decides between them.
    Schedule(R"({"t": "carnival", "sT": 0, "eT": 1})"
             "," +
             Entry("neon-rush", now - TimeSpan::FromDays(1), end) + "," +
             Entry("carnival", now - TimeSpan::FromDays(1), end));
    ASSERT_TRUE(Manager.Enabled());
    EXPECT_EQ(Manager.Configuration()->Id, "neon-rush");
    EXPECT_FALSE(Manager.IsProgressionEvent());
}

// An entry that ends before it starts, or as it starts, could never run: it is passed over and said as the document is
// read, where it was passed over without a word, and the next entry runs.
TEST_F(TokenEventManagerTest, AnEntryThatEndsBeforeItStartsIsRefusedAloneAndReported) {
    const DateTime now = Clock::Now();
    const std::string good = Entry("neon-rush", now - TimeSpan::FromHours(1), now + TimeSpan::FromDays(7));
    // One end lies a day before the start and the other falls exactly on it, so the edge of the
    // rule that the end must be later is tried as well as its plain breach.
    for (const DateTime end : {now - TimeSpan::FromDays(2), now - TimeSpan::FromDays(1)}) {
        Reports.clear();
        Schedule(Entry("carnival", now - TimeSpan::FromDays(1), end) + "," + good);
        ASSERT_TRUE(Manager.Enabled());
        EXPECT_EQ(Manager.Configuration()->Id, "neon-rush");
        ASSERT_EQ(Reports.size(), 1u);
        // The refused entry stands first in the list, hence index 0; the good entry at index 1
        // brings no report of its own.
        EXPECT_THAT(Reports[0], testing::HasSubstr(R"("ext"."tLOEs"[0] was refused)"));
        EXPECT_THAT(Reports[0], testing::HasSubstr("lacks an end after its start"));
    }
}

TEST_F(TokenEventManagerTest, AnEntryWhoseDatesLeaveTheCalendarIsRefusedAloneAndReported) {
    const DateTime now = Clock::Now();
    const std::string good = Entry("neon-rush", now - TimeSpan::FromHours(1), now + TimeSpan::FromDays(7));
    // A running total of the refusals found among the error events, which are not emptied with
    // Reports. Each pass that is judged by its dates has to raise the total above what the last
    // pass left, and the total is taken again at the end of every pass.
    size_t reports = 0;
    for (const HostileDates& hostile : HostileDateEntries(now)) {
        Reports.clear();
        Schedule(WithDates(Entry("carnival", now, now), hostile) + "," + good);
        ASSERT_NE(Manager.Configuration(), nullptr) << hostile.Name;
        EXPECT_EQ(Manager.Configuration()->Id, "neon-rush") << hostile.Name;
        EXPECT_TRUE(Manager.Enabled()) << hostile.Name;
        if (hostile.ByDuration) // longer than any event may last: refused as the entry is read, before its dates
            EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr(R"("dID" was refused: a count is)")))
                << hostile.Name;
        else
            EXPECT_GT(RefusedForDates(Events("error"), "token-event"), reports) << hostile.Name;
        reports = RefusedForDates(Events("error"), "token-event");
    }
}

TEST_F(TokenEventManagerTest,
       AnEventsLengthIsAWholeCountOfDaysWithinItsBoundsOrRefusedReportedAndTheMetEventRunsToItsEnd) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    // Takes the length as raw JSON text, so a quoted number, a fraction or null can be sent as
    // well as a whole number. An omitted start stands for the shared one; the end stays seven days
    // after the shared start whichever start is given.
    const auto entry = [&](const std::string& id, const std::string& days, DateTime from = {}) {
        from = from == DateTime() ? start : from;
        return fmt::format(R"({{"t": "{}", "sT": {}, "eT": {}, "dID": {}}})", id, Millis(from),
                           Millis(start + TimeSpan::FromDays(7)), days);
    };
    const std::string running = entry("neon-rush", "7");
    Schedule(running);
    ASSERT_TRUE(Manager.Enabled());
    GiveTokens(100);
    for (const char* days : {"-3", "0", "366", "123456789", "2.5", "\"7\"", "null"}) {
        Reports.clear();
        // The same event again with a length that no player can have: it runs on as it was, tokens and all.
        Schedule(entry("neon-rush", days));
        EXPECT_TRUE(Manager.Enabled()) << days;
        // The refused length leaves the seven days that the event was met with, rather than no
        // length or the value sent.
        EXPECT_EQ(Manager.Configuration()->Duration, TimeSpan::FromDays(7)) << days;
        EXPECT_EQ(Tokens(), 100) << days;
        ASSERT_EQ(Reports.size(), 1) << days;
        EXPECT_THAT(Reports[0], HasSubstr("\"dID\"")) << days;
    }

    // A relaunch that meets the event with its length refused runs the event that the player met to its window's
    // end, tokens and all, and says why.
    TokenEventManager relaunched;
    Reports.clear();
    // The document with the refused length is delivered before the new manager is wired, so that
    // manager has only this document and what was stored at the meeting to go on. It recognises
    // the event, has no length to cut it by, and so ends it with the window, seven days after the
    // start.
    Schedule(entry("neon-rush", "-3"));
    Wire(relaunched);
    ASSERT_TRUE(relaunched.Enabled());
    EXPECT_EQ(relaunched.Configuration()->Duration, std::nullopt);
    EXPECT_EQ(relaunched.Configuration()->EndTime, start + TimeSpan::FromDays(7));
    EXPECT_EQ(relaunched.TokenBalance(), 100);
    EXPECT_THAT(Reports, testing::ElementsAre(HasSubstr(R"("dID" was refused: a count is -3, outside 1 to 365)")));

    // 1 and 365 are the two ends of the accepted range, so both count as lengths, and the
    // carnival, listed first, takes over from the running event.
    for (const int days : {1, 365}) {
        Schedule(entry("carnival", std::to_string(days)) + "," + running);
        EXPECT_EQ(Manager.Configuration()->Id, "carnival") << "the first running entry wins, and " << days << " is one";
    }
    // An entry that the player has not met, one of another start, is no event without its length.
    for (const char* days : {"-3", "null"}) {
        Reports.clear();
        // The start two hours earlier makes this another event than the one the player met, so no
        // stored meeting can make up for the refused length.
        Schedule(entry("neon-rush", days, start - TimeSpan::FromHours(2)));
        TokenEventManager fresh;
        Wire(fresh);
        EXPECT_EQ(fresh.Configuration(), nullptr) << days;
        EXPECT_THAT(Reports, testing::Contains(HasSubstr(R"("dID")"))) << days;
        // It gives way to the next entry, and a digging entry of the same kind does not withdraw the token event.
        const std::string digging = fmt::format(R"({{"t": "pirate-treasures", "sT": {}, "eT": {}, "dID": {}}})",
                                                Millis(start), Millis(start + TimeSpan::FromDays(7)), days);
        // One document carries both a token list and a digging list. The carnival entry and the
        // digging entry share the refused length and the good entry stands between them, so the
        // loss of either neighbour must leave it standing.
        Deliver(fmt::format(R"({{"ext": {{"tLOEs": [{}, {}]}}, "ckv": {{"loe": {{"dEC": [{}]}}}}}})",
                            entry("carnival", days, start - TimeSpan::FromHours(2)), running, digging));
        TokenEventManager next;
        Wire(next);
        ASSERT_NE(next.Configuration(), nullptr) << days;
        EXPECT_EQ(next.Configuration()->Id, "neon-rush") << days;
        EXPECT_TRUE(next.Enabled()) << days;
    }
}

// An event is known by its window: a second delivery of the same entry a day later keeps the
// balance and the personal start, while the same id with a start one day later counts as new. By
// then the clock is an hour past that later start, so the new window is already open and the
// change shows at once.
TEST_F(TokenEventManagerTest, TheSameWindowKeepsTheTokensAndANewWindowResetsThem) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string first = Entry("neon-rush", start, start + TimeSpan::FromDays(7));
    Schedule(first);
    GiveTokens(120);
    const DateTime personalStart = *Manager.Configuration()->StartTime;

    Clock::Advance(TimeSpan::FromDays(1));
    Schedule(first);
    EXPECT_EQ(Tokens(), 120);
    EXPECT_EQ(*Manager.Configuration()->StartTime, personalStart);

    const DateTime next = start + TimeSpan::FromDays(1);
    Schedule(Entry("neon-rush", next, next + TimeSpan::FromDays(7)));
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(Manager.Configuration()->StartWindowTime, next.WithKind(DateTimeKind::Utc));
    EXPECT_EQ(Persistence().UserEntity()->LastActiveTokenId.value_or(""), "neon_bolt");
}

TEST_F(TokenEventManagerTest, AKeyThatTheDiggingEventSharesDamagedAloneKeepsTheTokens) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string schedule = Entry("neon-rush", start, start + TimeSpan::FromDays(7));
    Schedule(schedule);
    GiveTokens(120);

    auto& preferences = UserPrefs::Preferences();
    // Each change hits one stored value and leaves the others whole, and a new manager is wired
    // after it. The tokens would go if any one of these values were taken by itself as proof of a
    // new event.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"the shared start far behind", [&] { preferences.Set("TokenEventStartWindowTime", DateTime(2001, 1, 1)); }},
        {"the shared start far ahead", [&] { preferences.Set("TokenEventStartWindowTime", DateTime(2090, 1, 1)); }},
        {"the shared start -5", [&] { preferences.Set("TokenEventStartWindowTime", "-5"); }},
        {"the record's last event an unknown id",
         [&] { Persistence().UserEntity()->LastActiveTokenId = "no-such-token"; }},
    };
    for (const auto& [name, damage] : damages) {
        damage();
        TokenEventManager relaunched;
        Wire(relaunched);
        Schedule(schedule);
        ASSERT_TRUE(relaunched.Configuration()) << name;
        EXPECT_EQ(Tokens(), 120) << name;
        // The id is put right as well as tolerated: after the last case the record names the
        // running event's token again.
        EXPECT_EQ(Persistence().UserEntity()->LastActiveTokenId.value_or(""), "neon_bolt") << name;
    }
}

// The mark of the window that the player started, damaged alone into another window's or gone, is made whole from its
// copy and told: the running event is not started again, so its forced token prize on the wheel and its intro are not
// given again, and the player's end stays where it was.
TEST_F(TokenEventManagerTest, TheEventsOwnMarkDamagedAloneStartsNothingAgain) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string schedule = Entry("neon-rush", start, start + TimeSpan::FromDays(7), 3);
    Schedule(schedule);
    ASSERT_TRUE(Manager.Configuration());
    // Both marks are switched off, as they stand for a player who has used them. Starting the
    // event again would switch them back on, which is how the relaunches below would give it away.
    Manager.SetForceRouletteTokenReward(false);
    Manager.SetIntroEnabled(false);
    GiveTokens(120);
    const DateTime end = Manager.Configuration()->EndTime;
    Clock::Advance(TimeSpan::FromDays(1));
    auto& preferences = UserPrefs::Preferences();
    const std::string key = "TokenEventHashId";
    // Dereferenced at once, so the first schedule has to have written the mark. Its text is what
    // every relaunch below must bring back.
    const std::string mark = *preferences.GetStringOrNull(key);
    for (const std::optional<std::string>& damaged : {std::optional<std::string>("7"), std::optional<std::string>()}) {
        SCOPED_TRACE(damaged.value_or("gone"));
        if (damaged)
            preferences.Set(key, *damaged);
        else
            preferences.Remove(key);
        // Counted after the damage and before the relaunch, so the one new set-back is this
        // relaunch's and not one from the pass before.
        const size_t before = SetBacksOf(Reports, key);
        TokenEventManager relaunched;
        Wire(relaunched);
        Schedule(schedule);
        ASSERT_TRUE(relaunched.Configuration());
        EXPECT_FALSE(relaunched.ForceRouletteTokenReward()) << "the forced token prize is not given again";
        EXPECT_FALSE(relaunched.IntroEnabled());
        EXPECT_EQ(relaunched.Configuration()->EndTime, end) << "the player's days stay theirs";
        EXPECT_EQ(Tokens(), 120);
        EXPECT_EQ(SetBacksOf(Reports, key), before + 1) << "told";
        EXPECT_EQ(preferences.GetStringOrNull(key), mark);
    }
}

// The clock stands at noon on 5 May, so the window runs from 27 April to noon on 7 May. Three days
// of the player's own would reach noon on 8 May, and the window's end, which comes first, is the
// end that holds.
TEST_F(TokenEventManagerTest, APlayerGetsTheirOwnDaysButNeverPastTheWindow) {
    const DateTime windowStart = Clock::Now() - TimeSpan::FromDays(8);
    const DateTime windowEnd = windowStart + TimeSpan::FromDays(10);
    Schedule(Entry("neon-rush", windowStart, windowEnd, 3));
    EXPECT_EQ(Manager.Configuration()->EndTime, windowEnd.WithKind(DateTimeKind::Utc));
}

// With the zone two hours ahead the device reads 14:00 at the meeting, so the three days end at
// 14:00 on 8 May. A stored local reading taken for UTC, or the reverse, would move that end by two
// hours.
TEST_F(TokenEventManagerTest, TheStoredPersonalStartSurvivesARelaunchInEachStoredForm) {
    Clock::SetZone(TimeSpan::FromHours(2));
    const DateTime windowStart = Clock::Now() - TimeSpan::FromDays(1);
    const std::string schedule = Entry("neon-rush", windowStart, windowStart + TimeSpan::FromDays(10), 3);
    Schedule(schedule);
    const DateTime firstSeen = *Manager.Configuration()->StartTime;
    const DateTime expectedEnd = firstSeen + TimeSpan::FromDays(3);
    const struct {
        const char* Form;
        std::function<void()> Store;
    } forms[] = {
        {"as the moment", [] {}},
        // The released game kept the local clock's reading, as milliseconds of its calendar.
        {"as the local clock's milliseconds",
         [&] { UserPrefs::Preferences().Set("TokenEventUserStartDate", Millis(firstSeen)); }},
        {"as a local date", [&] { UserPrefs::Preferences().Set("TokenEventUserStartDate", firstSeen); }},
    };
    // The untouched form has to come first, since it rests on what the first launch stored; the
    // later forms overwrite that key. No document is delivered again: the new manager reads the
    // last one in Wire.
    for (const auto& form : forms) {
        form.Store();
        TokenEventManager relaunched;
        Wire(relaunched);
        ASSERT_NE(relaunched.Configuration(), nullptr);
        // Dividing by the ticks of a second drops the fraction, so a stored form that keeps less
        // than a full tick still matches.
        EXPECT_EQ(relaunched.Configuration()->EndTime.Time().Ticks() / TimeSpan::TicksPerSecond,
                  expectedEnd.Ticks() / TimeSpan::TicksPerSecond)
            << form.Form;
        EXPECT_TRUE(relaunched.Enabled()) << form.Form;
    }
}

// The player's three days run from the moment that they began, kept as that moment: a relaunch in the hour that the
// clocks show twice starts them there, and one after the zone has changed its clocks, there or in another zone, ends
// them 72 hours on, where the first launch showed their end.
TEST_F(TokenEventManagerTest, ThePersonalStartIsTheMomentOfTheMeetingWhateverTheClocksShowSince) {
    for (const MeetingTrip& c : MeetingTrips()) {
        // Preferences outlive a pass of the loop, so the meeting stored on the trip before would
        // otherwise be taken for this one's.
        UserPrefs::Clear();
        Clock::SetZone(c.Met);
        Clock::Set(c.MetAt);
        // Midnight of the day before on the calendar of the zone where the event is met, so the
        // window is already open and its ten days leave the player's three uncut.
        const DateTime windowStart = Clock::Now().Date().AddDays(-1);
        TokenEventManager met;
        Wire(met);
        Schedule(Entry("neon-rush", windowStart, windowStart + TimeSpan::FromDays(10), 3));
        ASSERT_TRUE(met.Enabled()) << c.Name;
        // Both sides are written out as absolute moments, so a change of offset between the two
        // launches can neither hide a difference in the end nor make one appear.
        EXPECT_EQ(met.Configuration()->EndTime.Moment().ToString("o"), (c.MetAt + TimeSpan::FromDays(3)).ToString("o"))
            << c.Name;

        Clock::SetZone(c.Relaunched);
        Clock::Set(c.RelaunchedAt);
        TokenEventManager relaunched;
        Wire(relaunched);
        ASSERT_TRUE(relaunched.Enabled()) << c.Name;
        EXPECT_EQ(relaunched.Configuration()->StartTime->Moment().ToString("o"), c.MetAt.ToString("o")) << c.Name;
        EXPECT_EQ(relaunched.Configuration()->EndTime.Moment().ToString("o"),
                  (c.MetAt + TimeSpan::FromDays(3)).ToString("o"))
            << c.Name;
    }
}

TEST_F(TokenEventManagerTest, ADamagedPersonalStartKeepsTheRunningEventWithItsTokensAndIsTold) {
    const DateTime windowStart = Clock::Now() - TimeSpan::FromHours(1);
    const std::string schedule = Entry("neon-rush", windowStart, windowStart + TimeSpan::FromDays(10), 7);
    Schedule(schedule);
    GiveTokens(120);
    const EventTime end = Manager.Configuration()->EndTime;
    // Two days on, a start taken anew from the present would differ from the true one, so the
    // checks on the end and on the set-back have something to tell apart.
    Clock::Advance(TimeSpan::FromDays(2));

    const std::string key = "TokenEventUserStartDate";
    for (const auto& [name, damage] : DamagedStamps()) {
        damage(UserPrefs::Preferences(), key, true);
        const auto before = SetBacksOf(Reports, key);
        TokenEventManager relaunched;
        Wire(relaunched);
        Schedule(schedule);
        ASSERT_NE(relaunched.Configuration(), nullptr) << name;
        EXPECT_TRUE(relaunched.Enabled()) << name << ": the event runs on";
        // The end may move later but not earlier: a start that cannot be read back must cost the
        // player no time, while the tokens have to stay exact.
        EXPECT_GE(relaunched.Configuration()->EndTime, end) << name;
        EXPECT_EQ(Tokens(), 120) << name;
        EXPECT_EQ(SetBacksOf(Reports, key), before + 1) << name << ": the damage is told";
    }
    // One more relaunch with no new damage finds nothing to set back, which shows that the value
    // put right was stored and not just used for the launch that noticed.
    const auto before = SetBacksOf(Reports, key);
    TokenEventManager relaunched;
    Wire(relaunched);
    Schedule(schedule);
    EXPECT_TRUE(relaunched.Enabled());
    EXPECT_EQ(SetBacksOf(Reports, key), before) << "the start put right is the player's own";
}

// Two hours ahead of UTC, the device reads 10:00 when UTC reads 08:00. The entry's 10:00 is
// written by Millis as 10:00 UTC but is compared with the device's own reading, so the window
// opens at 08:00 UTC and is still shut a minute before.
TEST_F(TokenEventManagerTest, WindowsCompareTheLocalCalendarWithTheSchedulesUtcCalendar) {
    Clock::SetZone(TimeSpan::FromHours(2));
    const DateTime tenOClock(2031, 5, 5, 10, 0, 0);
    Clock::Set(DateTime(2031, 5, 5, 7, 59, 0, DateTimeKind::Utc)); // 09:59 on the device
    const std::string schedule = Entry("neon-rush", tenOClock, tenOClock + TimeSpan::FromDays(7));
    Schedule(schedule);
    EXPECT_FALSE(Manager.Enabled());
    Clock::Set(DateTime(2031, 5, 5, 8, 0, 0, DateTimeKind::Utc)); // 10:00 on the device
    Schedule(schedule);
    EXPECT_TRUE(Manager.Enabled());
}

// Gives the first free deal that the event offers, or null if there is none or the event carries
// no deals; the manager must have an event. The list is copied by value_or, but its shared
// pointers still lead to the event's own deals, so the caller holds the very deal on offer.
std::shared_ptr<TokenDeal> FreeDeal(const TokenEventManager& manager) {
    for (const auto& deal : manager.Configuration()->Deals.value_or(std::vector<std::shared_ptr<TokenDeal>>{}))
        if (deal->Type == TokenDealType::Free) return deal;
    return nullptr;
}

TEST_F(TokenEventManagerTest, AFreeDealPaysOnceInEachEventAndARelaunchFindsItClaimed) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string first = Entry("neon-rush", start, start + TimeSpan::FromDays(7));
    Schedule(first);
    const auto deal = FreeDeal(Manager);
    ASSERT_NE(deal, nullptr);
    ASSERT_GT(deal->Reward->Amount, 0);
    EXPECT_FALSE(Manager.FreeDealClaimed(*deal));

    // The leave is asked for anew at each claim and dereferenced unchecked. That holds only while
    // the event runs, since Allows gives an empty result once it is over.
    EXPECT_TRUE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *deal));
    EXPECT_EQ(Tokens(), deal->Reward->Amount);
    EXPECT_TRUE(Manager.FreeDealClaimed(*deal));
    EXPECT_FALSE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *deal));
    EXPECT_EQ(Tokens(), deal->Reward->Amount) << "a second tap pays nothing";

    TokenEventManager relaunched;
    Wire(relaunched);
    Schedule(first);
    const auto again = FreeDeal(relaunched);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(relaunched.FreeDealClaimed(*again));
    EXPECT_FALSE(relaunched.ClaimFreeDeal(*relaunched.Allows("deal"), *again));
    EXPECT_EQ(Tokens(), deal->Reward->Amount);

    const DateTime next = start + TimeSpan::FromDays(8);
    // An hour into a window that opens eight days after the first, and so a day after the first
    // one's seven days have ended.
    Clock::Set(next.WithKind(DateTimeKind::Utc) + TimeSpan::FromHours(1));
    // The relaunched manager is still alive and takes this delivery too, so it moves to the new
    // event without being wired again.
    Schedule(Entry("neon-rush", next, next + TimeSpan::FromDays(7)));
    const auto fresh = FreeDeal(relaunched);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(relaunched.FreeDealClaimed(*fresh)) << "the next event offers the deal again";
    EXPECT_TRUE(relaunched.ClaimFreeDeal(*relaunched.Allows("deal"), *fresh));
    EXPECT_EQ(Tokens(), fresh->Reward->Amount) << "the new event's tokens start from nothing";
}

// The free deals claimed are kept twice: either copy damaged alone, in any shape or gone, a claimed deal stays claimed
// and pays nothing again, and the claims are made whole; both damaged, they are whole again with every free deal of the
// event in them, told once.
TEST_F(TokenEventManagerTest, AFreeDealClaimedStaysClaimedWhileOneCopyOfTheClaimsIsWhole) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7)));
    const auto deal = FreeDeal(Manager);
    ASSERT_NE(deal, nullptr);
    ASSERT_TRUE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *deal));
    const int paid = Tokens();
    const std::string key = "TokenEventFreeDealsClaimed";
    const std::string copy = "StoredKeys.Copy." + key;
    // The sound text of the claims, kept so that every damage can start from a whole pair.
    const std::string whole = UserPrefs::GetString(key);
    // The first function checks the outcome of a damage and is told which of the two keys was hit,
    // so it can see that very key made whole. The second writes the sound text back to both keys,
    // so no damage adds to the one before.
    DamageEachCopyAlone(
        UserPrefs::Preferences(), key, DamagedListShapes,
        [&](const std::string& damaged, const auto&) {
            EXPECT_TRUE(Manager.FreeDealClaimed(*deal));
            EXPECT_FALSE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *deal));
            EXPECT_EQ(Tokens(), paid);
            EXPECT_THAT(UserPrefs::GetString(damaged), HasSubstr(deal->DealName)) << "made whole";
        },
        [&] {
            UserPrefs::SetString(key, whole);
            UserPrefs::SetString(copy, whole);
        });
    // Neither text is a list, one being a number and the other an object, so no copy is left to
    // restore from. The manager then counts the deal as claimed instead of paying for it a second
    // time.
    UserPrefs::SetString(key, "7");
    UserPrefs::SetString(copy, "{}");
    EXPECT_TRUE(Manager.FreeDealClaimed(*deal)) << "both damaged";
    EXPECT_FALSE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *deal));
    EXPECT_EQ(Tokens(), paid);
    EXPECT_THAT(UserPrefs::GetString(key), HasSubstr(deal->DealName));
    EXPECT_EQ(UserPrefs::GetString(copy), UserPrefs::GetString(key)) << "whole again";
    const size_t told = Reports.size();
    EXPECT_TRUE(Manager.FreeDealClaimed(*deal));
    EXPECT_EQ(Reports.size(), told) << "told once";
}

// The claims name their event within the list, so the key beside it that earlier versions read can be damaged in any
// shape, or gone, and nothing is paid again. A list written before it named its event still takes that key's word
// where the key names another event; a key that names none reads the list as the running event's, told.
TEST_F(TokenEventManagerTest, AFreeDealClaimedStaysClaimedWhateverTheKeyNamingItsEventHolds) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7)));
    const auto deal = FreeDeal(Manager);
    ASSERT_NE(deal, nullptr);
    ASSERT_TRUE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *deal));
    const int paid = Tokens();
    const std::string key = "TokenEventFreeDealsClaimed";
    const std::string copy = "StoredKeys.Copy." + key;
    const std::string eventKey = "TokenEventFreeDealsEvent";
    // A run of an event is written as its id, an at sign and the scheduled start in milliseconds,
    // so two runs of the same id can be told apart.
    const int64_t startMillis = Manager.Configuration()->ScheduledStart.Time().ToUnixMilliseconds();
    const std::string instance = "neon-rush@" + std::to_string(startMillis);
    const std::string named = UserPrefs::GetString(key);
    EXPECT_THAT(named, HasSubstr(instance)) << "the list names its event";
    const std::string unnamed = fmt::format(R"(["{}"])", deal->DealName); // as this version's first builds wrote it
    // A week in milliseconds, 7 times 86,400,000 or 604,800,000, is taken off the start, which
    // gives the same id in a run one week before.
    const std::string earlier = "neon-rush@" + std::to_string(startMillis - 7 * 86'400'000);

    // None of these names a run of an event: plain values, an id with a word after the at sign, an
    // id with nothing after it, and no key at all.
    const std::optional<std::string> shapes[] = {"7", "plenty", "", "carnival@soon", "neon-rush@", std::nullopt};
    for (const bool listNamesItsEvent : {true, false}) {
        for (const std::optional<std::string>& shape : shapes) {
            SCOPED_TRACE(fmt::format("{} beside a list that {} its event", shape.value_or("(gone)"),
                                     listNamesItsEvent ? "names" : "does not name"));
            UserPrefs::SetString(key, listNamesItsEvent ? named : unnamed);
            UserPrefs::SetString(copy, listNamesItsEvent ? named : unnamed);
            if (shape)
                UserPrefs::SetString(eventKey, *shape);
            else
                UserPrefs::Preferences().Remove(eventKey);
            const size_t reports = Reports.size();
            EXPECT_TRUE(Manager.FreeDealClaimed(*deal));
            EXPECT_FALSE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *deal));
            EXPECT_EQ(Tokens(), paid);
            // A list that names its event needs nothing from the key, so nothing is told. Without
            // that name the key is asked, names no event, and one report is made. The list is then
            // rewritten with its event, so the claim that follows the first read adds no second
            // report.
            EXPECT_EQ(Reports.size(), reports + (listNamesItsEvent ? 0 : 1)) << "told once where it was read";
            EXPECT_THAT(UserPrefs::GetString(copy), HasSubstr(instance)) << "the list names its event from then on";
        }
    }

    // Now the key does name a run, but the one a week before. Beside a list that names its own
    // event the key is passed over; beside the unnamed list further down it decides, the claim
    // there belongs to the earlier run, and the deal pays once more.
    UserPrefs::SetString(eventKey, earlier);
    UserPrefs::SetString(key, named);
    UserPrefs::SetString(copy, named);
    EXPECT_TRUE(Manager.FreeDealClaimed(*deal)) << "the list's own word holds over the key beside it";
    EXPECT_FALSE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *deal));
    EXPECT_EQ(Tokens(), paid);
    UserPrefs::SetString(key, unnamed);
    UserPrefs::SetString(copy, unnamed);
    const size_t reports = Reports.size();
    EXPECT_FALSE(Manager.FreeDealClaimed(*deal)) << "another event's claims, as the older key says";
    EXPECT_TRUE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *deal));
    EXPECT_EQ(Tokens(), paid + deal->Reward->Amount);
    EXPECT_EQ(Reports.size(), reports);
}

// A save of the versions that wrote the claims one a line is read as it was written, with no word of damage, and the
// claims are kept twice from then on.
TEST_F(TokenEventManagerTest, AFreeDealClaimedInASaveOfAnEarlierVersionStaysClaimedAndTheOthersPayOnce) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7)));
    const auto deal = FreeDeal(Manager);
    ASSERT_NE(deal, nullptr);
    const std::string key = "TokenEventFreeDealsClaimed";
    const std::string copy = "StoredKeys.Copy." + key;
    const int64_t startMillis = Manager.Configuration()->ScheduledStart.Time().ToUnixMilliseconds();
    const std::string instance = "neon-rush@" + std::to_string(startMillis);
    const std::string earlier = "neon-rush@" + std::to_string(startMillis - 7 * 86'400'000);
    // Each save pairs the event key with the older text, one deal name to a line. A claim counts
    // only where the key names this run and the deal's own line is there: the line of another
    // gift, or a run a week before, leaves the deal to be claimed.
    const struct {
        std::string Event;
        std::string Lines;
        bool Claimed;
    } saves[] = {
        {instance, deal->DealName + "\n", true},
        {instance, "starter-gift\n" + deal->DealName + "\n", true},
        {instance, "starter-gift\n", false},
        {earlier, deal->DealName + "\n", false},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.Event + " " + save.Lines);
        UserPrefs::SetString("TokenEventFreeDealsEvent", save.Event);
        UserPrefs::SetString(key, save.Lines);
        // A save of that form has no second copy, so the copy left by the pass before would mix
        // newer text into the older save.
        UserPrefs::Preferences().Remove(copy);
        const int before = Tokens();
        const size_t reports = Reports.size();
        EXPECT_EQ(Manager.FreeDealClaimed(*deal), save.Claimed);
        // Either the save already holds the claim or the deal can be claimed now, so this result
        // is the opposite of the one above. The next claim is refused in both cases, and the
        // balance rises by one reward at most.
        EXPECT_EQ(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *deal), !save.Claimed);
        EXPECT_FALSE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *deal)) << "paid once";
        EXPECT_EQ(Tokens(), before + (save.Claimed ? 0 : deal->Reward->Amount));
        EXPECT_EQ(Reports.size(), reports) << "no damage";
        EXPECT_EQ(UserPrefs::GetString(copy), UserPrefs::GetString(key)) << "kept twice from then on";
        EXPECT_THAT(UserPrefs::GetString(key), HasSubstr(instance));
        if (save.Event == instance && save.Lines.starts_with("starter-gift"))
            EXPECT_THAT(UserPrefs::GetString(key), HasSubstr("starter-gift")) << "the older claims are kept";
    }
}

TEST_F(TokenEventManagerTest, WhatTheSharedScreensSellForTokensIsRefusedOnceTheEventIsOver) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7)));
    ASSERT_TRUE(Manager.Enabled());
    TokenEventScreens screens;
    screens.TokenEventManager = &Manager;
    screens.CurrencyManager = &Player.Currencies;
    auto deal = std::make_shared<TokenDeal>();
    deal->PriceCurrency = CurrencyType::Token;
    deal->PriceAmount = 100;
    GiveTokens(1000);

    // The document is not delivered again: a wheel or the lucky cards left open hold the event past its end.
    const DateTime end = Manager.Configuration()->EndTime.Time().WithKind(DateTimeKind::Utc);
    // The end is exclusive: a second before it both sales go through, and at the end itself
    // neither does.
    for (const auto& [at, live] : {std::pair{end - TimeSpan::FromSeconds(1), true}, std::pair{end, false}}) {
        Clock::Set(at);
        const int before = Tokens();
        EXPECT_EQ(screens.PaySpin(*deal), live) << at.ToString();
        EXPECT_EQ(Manager.TakeGachaCurrency(Payload(deal)), live) << at.ToString();
        EXPECT_TRUE(Manager.TakeGachaCurrency(Payload())) << "cards that a rung has paid for turn whenever they do";
        // While the event is live, the spin and the cards each take 100, so 1000 becomes 800; the
        // payload without a deal takes nothing. At the end the balance stays at 800.
        EXPECT_EQ(Tokens(), before - (live ? 200 : 0)) << at.ToString();
    }
}

// The balance runs as follows: 1000 given, still 1000 after two refused spends and a negative
// gift, 900 after the spend with leave, 800 after the server's adjustment once the event is over,
// and 0 after the taking back.
TEST_F(TokenEventManagerTest, TheEventsTokensAreSpentOnlyWithItsLeaveAndTakenBackWithoutOneAtTheEnd) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7)));
    GiveTokens(1000);
    auto& currencies = Player.Currencies;
    const std::string token = BrskCurrencyManager::TokenCurrencyId;

    EXPECT_THROW(currencies.TakeCurrency(token, 100, "items"), std::logic_error) << "a spend that did not ask";
    EXPECT_THROW(currencies.TakeCurrencyWithoutAnalytics(token, 100), std::logic_error);
    currencies.GotFreeCurrency(token, -100, "items");
    EXPECT_EQ(Tokens(), 1000) << "a debit dressed as a gift takes nothing";
    currencies.TakeCurrency(*Manager.Allows("deal"), token, 100, "items");
    EXPECT_EQ(Tokens(), 900);
    // Gold is given and spent with no leave, so the guard is on the event's token and not on
    // spending as such.
    currencies.GotFreeCurrency(BrskCurrencyManager::GoldBarCurrencyId, 50, "items");
    currencies.TakeCurrency(BrskCurrencyManager::GoldBarCurrencyId, 50, "items");

    Clock::Set(Manager.Configuration()->EndTime.Time().WithKind(DateTimeKind::Utc));
    EXPECT_FALSE(Manager.Allows("deal")) << "no leave once the event is over";
    currencies.AdjustCurrency(token, -100, true, true);
    EXPECT_EQ(Tokens(), 800) << "what the server takes back is no sale";
    currencies.TakeBackAtEnd(token, "reset", "reset");
    EXPECT_EQ(Tokens(), 0);
}

TEST_F(TokenEventManagerTest, TheLadderLoopsBackAfterItsLastRung) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("carnival", start, start + TimeSpan::FromDays(7)));
    ASSERT_TRUE(Manager.IsProgressionEvent());
    ASSERT_EQ(Manager.Configuration()->Rungs.size(), 10);
    ASSERT_EQ(Manager.ProgressionEventLastUniqueRungIndex(), 6);

    // Ten rungs have the indices 0 to 9, and those from 6 on are the part that repeats. From 9 the
    // next rung is 6, and setting 10 lands on 6 as well, after which 7 follows.
    Manager.SetCurrentRungIndex(9);
    EXPECT_EQ(Manager.CurrentRungIndex(), 9);
    EXPECT_EQ(Manager.NextRungIndex(), 6);
    EXPECT_TRUE(Manager.MaxRungReached());
    Manager.SetCurrentRungIndex(10);
    EXPECT_EQ(Manager.CurrentRungIndex(), 6);
    EXPECT_EQ(Manager.NextRungIndex(), 7);
}

TEST_F(TokenEventManagerTest, ASavedRungThatTheLadderLacksIsSetBackToTheFirstAndReported) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string schedule = Entry("carnival", start, start + TimeSpan::FromDays(7));
    Schedule(schedule);
    Manager.SetCurrentRungIndex(3);
    // With indices 0 to 9, 10 is the first one past the ladder. Setting 10 through the manager
    // wraps round to 6, but a stored 10 is taken for damage and goes back to 0, as a negative
    // number or a word does.
    for (const char* stored : {"9999", "10", "-3", "third"}) {
        UserPrefs::Preferences().Set("TokenEventProgressionCurrentMilestone", std::string(stored));
        const size_t before = Reports.size();
        TokenEventManager relaunched;
        Wire(relaunched);
        ASSERT_TRUE(relaunched.IsProgressionEvent()) << stored;
        EXPECT_EQ(relaunched.CurrentRungIndex(), 0) << stored;
        EXPECT_EQ(relaunched.CurrentRung(), relaunched.Configuration()->Rungs.front()) << stored;
        EXPECT_EQ(Reports.size(), before + 1) << stored;
    }
    UserPrefs::Preferences().Set("TokenEventProgressionCurrentMilestone", 9);
    TokenEventManager relaunched;
    Wire(relaunched);
    EXPECT_EQ(relaunched.CurrentRungIndex(), 9) << "the last rung is on the ladder";
}

TEST_F(TokenEventManagerTest, ANewProgressionWindowStartsTheLadderAgain) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("carnival", start, start + TimeSpan::FromDays(7)));
    Manager.SetCurrentRungIndex(4);
    Manager.SetProgressionTokenEventTutorialDone(true);
    // The second window opens 30 minutes after the first and 30 minutes before the present, so it
    // is already running. It shares its id and its end with the first; the start alone makes it
    // new.
    Schedule(Entry("carnival", start + TimeSpan::FromMinutes(30), start + TimeSpan::FromDays(7)));
    EXPECT_EQ(Manager.CurrentRungIndex(), 0);
    EXPECT_FALSE(Manager.ProgressionTokenEventTutorialDone());
}

TEST_F(TokenEventManagerTest, ARungIsPaidByTheActThatTakesItsTokensAndMovesTheLadderOn) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("carnival", start, start + TimeSpan::FromDays(7)));
    GiveTokens(45);
    const auto balance = [&](const char* currency) { return Player.Currencies.CurrencyState()->GetBalance(currency); };
    // The first rung costs 10 tokens and the second 30, so 45 falls to 35 and then to 5. The
    // amounts are what each payment adds to the balance of the currency it names.
    const struct {
        const char* Paid;
        int Amount;
        int TokensLeft;
    } rungs[] = {{"bar-gold", 500, 35}, {"dynamite", 5, 5}};
    for (const auto& rung : rungs) {
        const int before = balance(rung.Paid);
        const auto paid = Manager.ClaimRung(*Manager.Allows("rung"));
        ASSERT_NE(paid, nullptr) << rung.Paid;
        EXPECT_EQ(paid->CurrencyId, rung.Paid);
        EXPECT_EQ(balance(rung.Paid) - before, rung.Amount) << rung.Paid;
        EXPECT_EQ(Tokens(), rung.TokensLeft) << rung.Paid;
    }
    // Two payments have moved the index to 2. The new manager has only the stored value to go by,
    // so each claim has to have written it.
    TokenEventManager relaunched;
    Wire(relaunched);
    EXPECT_EQ(relaunched.CurrentRungIndex(), 2) << "the ladder moved on with each payment, and keeps its place";
}

// The tokens may go between the tap on Go and the end of the climb: a rung one token short pays nothing.
TEST_F(TokenEventManagerTest, ARungThatTheTokensCannotPayIsNotHadAndTakesNoToken) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("carnival", start, start + TimeSpan::FromDays(7)));
    // Read from the rung itself, so the test stands one token below the price and then exactly on
    // it, whatever the ladder charges.
    const int price = Manager.CurrentRung()->PriceAmount;
    const int gold = Player.Currencies.CurrencyState()->GetBalance("bar-gold");
    GiveTokens(price - 1);
    EXPECT_EQ(Manager.ClaimRung(*Manager.Allows("rung")), nullptr);
    EXPECT_EQ(Tokens(), price - 1);
    EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("bar-gold"), gold) << "nothing given for it";
    EXPECT_EQ(Manager.CurrentRungIndex(), 0);
    GiveTokens(1);
    ASSERT_NE(Manager.ClaimRung(*Manager.Allows("rung")), nullptr);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(Manager.CurrentRungIndex(), 1);
}

TEST_F(TokenEventManagerTest, ARungWhoseRewardTheCapWouldCutTakesNoTokenAndKeepsTheLadderWhereItIs) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("carnival", start, start + TimeSpan::FromDays(7)));
    GiveTokens(45);
    const auto setGold = [&](int value) {
        Player.Currencies.CurrencyDebug("bar-gold", 0);
        Player.Currencies.CurrencyDebug("bar-gold", value);
    };
    // The first rung pays 500 bars for 10 tokens.
    for (const int room : {0, 499}) {
        // Room is how far the balance stands below the cap. At 499 the 500 bars would lose one, so
        // nothing moves; at 500, tried after the loop, they land exactly on the cap and the rung
        // is paid in full.
        setGold(Enterprise::Outside::Cap - room);
        EXPECT_FALSE(Manager.RungLandsWhole()) << room;
        EXPECT_EQ(Manager.ClaimRung(*Manager.Allows("rung")), nullptr) << room;
        EXPECT_EQ(Tokens(), 45) << room;
        EXPECT_EQ(Manager.CurrentRungIndex(), 0) << room;
        EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("bar-gold"), Enterprise::Outside::Cap - room);
    }
    setGold(Enterprise::Outside::Cap - 500);
    EXPECT_TRUE(Manager.RungLandsWhole());
    ASSERT_NE(Manager.ClaimRung(*Manager.Allows("rung")), nullptr);
    EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("bar-gold"), Enterprise::Outside::Cap);
    EXPECT_EQ(Tokens(), 35);
    EXPECT_EQ(Manager.CurrentRungIndex(), 1);
}

TEST_F(TokenEventManagerTest, AVaultRungShownBeforeItIsPaidPaysWhatItShowedOnceAndMovesTheLadderOn) {
    // Counts the calls that tell of an opened vault, so the end of the test can tell one opening
    // from none or several.
    struct Missions : MetaMissions {
        void OpenedVault() override { ++Opened; }
        int Opened = 0;
    } missions;
    ItemConfigEventManager configEvents;
    PurchaseHelper purchases;
    purchases.CurrencyManager = &Player.Currencies;
    Defaults.Init();
    // These collaborators go in before the loot tables are loaded and the previews initialised,
    // since both work through this vault manager. The shared fixture leaves them unset for the
    // other tests.
    Vaults.DefaultGridConfig = &Defaults;
    Vaults.ItemConfigEventManager = &configEvents;
    Vaults.TutorialManager = &Tutorials;
    Vaults.PersistenceManager = &Persistence();
    Vaults.PurchaseHelper = &purchases;
    Vaults.MissionManager = &missions;
    Vaults.SharedEventsManager = &Player.Analytics;
    Tutorials.VaultManager = &Vaults;
    for (const char* table : {"QV_VAULT_LOOT", "QV_FREE_VAULT_LOOT", "QV_DIAMOND_VAULT_LOOT"})
        Vaults.UpdateItemConfigToDefault(table);
    VaultInfoDialogManager previews;
    previews.VaultManager = &Vaults;
    previews.Init();
    Manager.VaultInfoDialogManager = &previews;

    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("carnival", start, start + TimeSpan::FromDays(7)));
    GiveTokens(45);
    const auto balance = [&](CurrencyType currency) {
        return Player.Currencies.CurrencyState()->GetBalance(BrskCurrencyManager::GetCurrencyId(currency));
    };
    const int price = Manager.CurrentRung()->PriceAmount;
    const int diamonds = balance(CurrencyType::Diamond);
    const int dynamite = balance(CurrencyType::Dynamite);
    const Reward vault("", 1, RewardType::FreeVault);
    // Handed in as what the player was shown. The payment has to match these very numbers, seven
    // diamonds and three dynamite, and not a fresh draw from the vault.
    const std::vector<VaultItem> shown{{CurrencyType::Diamond, 7}, {CurrencyType::Dynamite, 3}};

    const int tokens = Tokens();
    // The 45 tokens are set aside for a try at one below the price and put back afterwards, so the
    // claim that succeeds starts from the full balance and still from rung 0.
    Player.Currencies.CurrencyDebug("token", 0);
    GiveTokens(price - 1);
    EXPECT_FALSE(Manager.ClaimFixedVaultRung(*Manager.Allows("rung"), vault, shown)) << "one token short";
    EXPECT_EQ(balance(CurrencyType::Diamond), diamonds) << "nothing given for it";
    EXPECT_EQ(Tokens(), price - 1);
    EXPECT_EQ(Manager.CurrentRungIndex(), 0);
    Player.Currencies.CurrencyDebug("token", 0);
    GiveTokens(tokens);

    ASSERT_TRUE(Manager.ClaimFixedVaultRung(*Manager.Allows("rung"), vault, shown));
    EXPECT_EQ(balance(CurrencyType::Diamond) - diamonds, 7) << "what the preview showed is paid, once";
    EXPECT_EQ(balance(CurrencyType::Dynamite) - dynamite, 3);
    EXPECT_EQ(Tokens(), 45 - price) << "the rung's price is taken with the event's leave";
    EXPECT_EQ(Manager.CurrentRungIndex(), 1);
    EXPECT_EQ(missions.Opened, 1) << "the vault counts as opened once";
    TokenEventManager relaunched;
    Wire(relaunched);
    EXPECT_EQ(relaunched.CurrentRungIndex(), 1) << "the ladder keeps its place";
}

TEST_F(TokenEventManagerTest, ADealOfTheRowsIsPaidByTheActThatTakesItsPriceOrNotAtAll) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7)));
    ASSERT_TRUE(Manager.Enabled());
    const std::string character = "lumi";
    // Builds a deal at 100 tokens around one reward, so the three purchases below differ only in
    // what they pay.
    auto deal = [](RewardType type, const std::string& id, int amount) {
        auto made = std::make_shared<TokenDeal>();
        made->PriceCurrency = CurrencyType::Token;
        made->PriceAmount = 100;
        made->Reward = std::make_shared<Reward>();
        made->Reward->Type = type;
        made->Reward->CurrencyId = id;
        made->Reward->Amount = amount;
        return made;
    };
    const auto gold = deal(RewardType::Currency, "bar-gold", 700);
    const auto hero = deal(RewardType::Character, character, 1);
    const auto vault = deal(RewardType::DiamondVault, {}, 1);
    const auto balance = [&](const char* currency) { return Player.Currencies.CurrencyState()->GetBalance(currency); };
    // Gold, the character and the count of waiting vaults are read together, so one comparison
    // shows that a refused purchase of one kind paid nothing of another kind either.
    const auto paid = [&] {
        return std::tuple{balance("bar-gold"), Characters.IsCharacterUnlocked(character),
                          Vaults.PendingPremiumVaultCount()};
    };
    ASSERT_FALSE(Characters.IsCharacterUnlocked(character));

    // Short of the price, nothing is taken and nothing paid.
    GiveTokens(99);
    const auto before = paid();
    EXPECT_FALSE(Manager.BuyCurrencyDeal(*Manager.Allows("deal"), *gold));
    EXPECT_FALSE(Manager.BuyCharacterDeal(*Manager.Allows("deal"), *hero));
    EXPECT_FALSE(Manager.BuyVaultDeal(*Manager.Allows("deal"), *vault));
    EXPECT_EQ(paid(), before);
    EXPECT_EQ(Tokens(), 99);

    // 99 and 201 make 300, the price of three deals. Each purchase takes 100, so the balance goes
    // to 200, 100 and 0.
    GiveTokens(201);
    EXPECT_TRUE(Manager.BuyCurrencyDeal(*Manager.Allows("deal"), *gold));
    EXPECT_EQ(balance("bar-gold"), std::get<0>(before) + 700);
    EXPECT_EQ(Tokens(), 200) << "the gold came with its price";
    EXPECT_TRUE(Manager.BuyCharacterDeal(*Manager.Allows("deal"), *hero));
    EXPECT_TRUE(Characters.IsCharacterUnlocked(character));
    EXPECT_EQ(Tokens(), 100) << "the character came with its price";
    EXPECT_TRUE(Manager.BuyVaultDeal(*Manager.Allows("deal"), *vault));
    EXPECT_EQ(Vaults.PendingPremiumVaultCount(), std::get<2>(before) + 1);
    EXPECT_EQ(Tokens(), 0) << "the vault came with its price";
}

TEST_F(TokenEventManagerTest, TheTutorialsRungIsNotClimbedWhereTheTokensItHandsOverWouldPassTheCap) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("carnival", start, start + TimeSpan::FromDays(7)));
    ASSERT_FALSE(Manager.ProgressionTokenEventTutorialDone());
    const auto setTokens = [&](int value) {
        Player.Currencies.CurrencyDebug("token", 0);
        Player.Currencies.CurrencyDebug("token", value);
    };
    // The first rung's price, 10 tokens, is handed over and then taken.
    for (const int room : {0, 9}) {
        setTokens(Enterprise::Outside::Cap - room);
        EXPECT_FALSE(Manager.RungLandsWhole()) << room;
    }
    // In the tutorial the 10 tokens are added before they are taken, so the balance needs room for
    // them: 9 below the cap is one short, and 10 below just fits. Once the tutorial is done
    // nothing is added, and a balance at the cap is no hindrance.
    setTokens(Enterprise::Outside::Cap - 10);
    EXPECT_TRUE(Manager.RungLandsWhole());
    Manager.SetProgressionTokenEventTutorialDone(true);
    setTokens(Enterprise::Outside::Cap);
    EXPECT_TRUE(Manager.RungLandsWhole()) << "a later rung hands nothing over";
}

TEST_F(TokenEventManagerTest, ADealWhosePrizeTheCapWouldCutTakesNoPriceAndNoClaim) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7)));
    ASSERT_TRUE(Manager.Enabled());
    auto gold = std::make_shared<TokenDeal>();
    gold->PriceCurrency = CurrencyType::Token;
    gold->PriceAmount = 100;
    gold->Reward = std::make_shared<Reward>("bar-gold", 700, RewardType::Currency);
    const auto free = FreeDeal(Manager);
    ASSERT_TRUE(free && free->Reward && free->Reward->Type == RewardType::Currency);
    const std::string freeCurrency = free->Reward->CurrencyId;
    const auto balance = [&](const std::string& currency) {
        return Player.Currencies.CurrencyState()->GetBalance(currency);
    };
    // The assertion at the end leaves this function only, not the test: a balance that did not
    // take the value is marked as a failure and the case goes on.
    const auto setBalance = [&](const std::string& currency, int value) {
        Player.Currencies.CurrencyDebug(currency, 0);
        Player.Currencies.CurrencyDebug(currency, value);
        ASSERT_EQ(balance(currency), value);
    };
    // A prize of 700 fits at 700 below the cap and ends exactly on it. With 699 or no room it
    // would be cut, and then neither the gold nor the 100 tokens may move.
    const struct {
        const char* Case;
        int Room;
    } cases[] = {{"with room for the prize", 700}, {"a bar short of room", 699}, {"at the cap", 0}};
    for (const auto& at : cases) {
        SCOPED_TRACE(at.Case);
        setBalance("token", 100);
        setBalance("bar-gold", Enterprise::Outside::Cap - at.Room);
        const bool fits = at.Room >= 700;
        EXPECT_EQ(Manager.BuyCurrencyDeal(*Manager.Allows("deal"), *gold), fits);
        EXPECT_EQ(balance("bar-gold"),
                  fits ? Enterprise::Outside::Cap - at.Room + 700 : Enterprise::Outside::Cap - at.Room);
        EXPECT_EQ(Tokens(), fits ? 0 : 100) << "the price goes only with the whole prize";

        if (Manager.FreeDealClaimed(*free)) continue;
        // The room is held to at most one less than the gift, so the gift fits in none of the
        // cases. This event's free deal pays in tokens, so the line overwrites the token balance.
        // It therefore has to come after the checks on the price, and the next pass sets that
        // balance again.
        setBalance(freeCurrency, Enterprise::Outside::Cap - std::min(at.Room, free->Reward->Amount - 1));
        EXPECT_FALSE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *free));
        EXPECT_FALSE(Manager.FreeDealClaimed(*free)) << "a free gift that would be cut stays to be claimed";
    }
    // Once there is room, the free gift kept for it pays whole.
    setBalance(freeCurrency, 0);
    EXPECT_TRUE(Manager.ClaimFreeDeal(*Manager.Allows("deal"), *free));
    EXPECT_EQ(balance(freeCurrency), free->Reward->Amount);
}

TEST_F(TokenEventManagerTest, TheCarouselsCharacterDealUnlocksWhatItTakesThePriceOf) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7)));
    ASSERT_TRUE(Manager.Enabled());
    const auto& deals = Manager.Configuration()->Deals.value();
    // The search tests the reward pointer before it reads the type through it, so a deal without a
    // reward is passed over.
    const auto sold = std::ranges::find_if(
        deals, [](const auto& deal) { return deal->Reward && deal->Reward->Type == RewardType::Character; });
    ASSERT_NE(sold, deals.end());
    const std::string character = (*sold)->Reward->CurrencyId;
    TokenEventScreens screens;
    screens.TokenEventManager = &Manager;
    screens.CurrencyManager = &Player.Currencies;
    GiveTokens((*sold)->PriceAmount);
    EXPECT_EQ(screens.PayCharacterDeal(character), character);
    EXPECT_TRUE(Characters.IsCharacterUnlocked(character));
    EXPECT_EQ(Tokens(), 0);
}

TEST_F(TokenEventManagerTest, TheRungThatALadderLeftIsNoDamageToTheEventWithoutOneThatFollows) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string weeks = Entry("carnival", start, start + TimeSpan::FromDays(7)) + "," +
                              Entry("neon-rush", start + TimeSpan::FromDays(7), start + TimeSpan::FromDays(14));
    Schedule(weeks);
    Manager.SetCurrentRungIndex(3);
    // Seven days on, the clock is an hour into the second of the two weeks. No document is
    // delivered before the new manager is wired, so it meets the neon rush with the carnival's
    // rung 3 still stored.
    Clock::Advance(TimeSpan::FromDays(7));
    const size_t reports = Reports.size();
    TokenEventManager next;
    Wire(next);
    ASSERT_TRUE(next.IsActive("neon-rush"));
    EXPECT_EQ(next.CurrentRungIndex(), 0);
    EXPECT_FALSE(next.IsNotificationAllowed());
    EXPECT_EQ(Reports.size(), reports);
}

TEST_F(TokenEventManagerTest, AnOwnedCharacterOnTheLadderGivesItsFallbackAndOnlyAhead) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("carnival", start, start + TimeSpan::FromDays(7)));
    // Index 9 is the ladder's last rung, whose reward is the outfit unlocked below. On a shorter
    // ladder at() throws instead of reading past the end.
    const TokenRung& outfit = *Manager.Configuration()->Rungs.at(9);
    EXPECT_FALSE(Manager.UseFallbackReward(outfit));
    Characters.UnlockCharacterCustomization("carnival_lumi");
    EXPECT_TRUE(Manager.UseFallbackReward(outfit));
    // With the ladder standing on that rung, the current reward is already the fallback in
    // diamonds, so the player is not offered something owned.
    Manager.SetCurrentRungIndex(9);
    EXPECT_EQ(Manager.CurrentRungReward()->CurrencyId, "diamond");
}

TEST_F(TokenEventManagerTest, TheRunningEventsPrizeIsNeverForRent) {
    // The only link in this test between the rent manager and the token events: the rent manager
    // asks this object, and this object asks the token event manager.
    TokenEventCharacters characters;
    characters.TokenEventManager = &Manager;
    RentManager rent;
    rent.BackendConfigurationManager = &Configuration();
    rent.LiveEventCharacters = &characters;
    rent.Init();
    const std::string renting =
        R"("ckv": {"rntC": {"rIs": ["carnival_lumi", "flower_nell"], "rnbIs": ["carnival_lumi"]}})";
    Deliver("{" + renting + "}");
    EXPECT_TRUE(rent.IsItemForRenting("carnival_lumi"));

    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    // The rent lists are sent again unchanged beside the event, so the prize leaves them because
    // of the event and not because the lists grew shorter.
    Deliver("{" + renting + R"(, "ext": {"tLOEs": [)" + Entry("carnival", start, start + TimeSpan::FromDays(7)) +
            "]}}");
    EXPECT_FALSE(rent.IsItemForRenting("carnival_lumi"));
    EXPECT_FALSE(rent.IsItemForRentAndBuy("carnival_lumi"));
    EXPECT_FALSE(rent.Rent("carnival_lumi"));
    EXPECT_TRUE(rent.IsItemForRenting("flower_nell"));
}

TEST_F(TokenEventManagerTest, ACharacterOfOneEventShowsOnlyWhileThatEventRuns) {
    TokenEventCharacters characters;
    characters.TokenEventManager = &Manager;
    // Both characters show during an event only, each bound to a different one. The checks thus
    // separate three states: no event, the character's own event, and some other event.
    CharacterData carnivalOnly;
    CharacterData snakeOnly;
    for (auto [character, eventId] : {std::pair{&carnivalOnly, "carnival"}, std::pair{&snakeOnly, "snake-off"}}) {
        character->ShowDuringEventOnly = true;
        character->BoundTokenEventId = eventId;
    }
    EXPECT_FALSE(characters.ShowsDuringEvent(carnivalOnly));

    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("carnival", start, start + TimeSpan::FromDays(7)));
    EXPECT_TRUE(characters.ShowsDuringEvent(carnivalOnly));
    EXPECT_FALSE(characters.ShowsDuringEvent(snakeOnly));
}

TEST_F(TokenEventManagerTest, TheReadyReportOfARungIsSentOnce) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("carnival", start, start + TimeSpan::FromDays(7)));
    BigQueryEventBuilder::ActiveGroupIds().insert("reward-track");
    Manager.SetProgressionTokenEventTutorialDone(true);
    Manager.SetCurrentRungIndex(1);
    // Rung 1 costs 30 tokens, so this balance just reaches it and the rung is ready on each of the
    // three visits. The stored index of the rung already reported holds back the second and the
    // third.
    GiveTokens(30);
    for (int visit = 0; visit < 3; ++visit) Manager.ReportRungReady();
    EXPECT_EQ(Events("reward-ready").size(), 1);

    // The rung reported is kept twice: a relaunch with either copy damaged alone does not report it again.
    const std::string key = "ProgressionTokenEventLastRewardClaimedMilestoneIndex";
    // Damaging one key leaves the other to say that rung 1 was reported. The count stays at 1
    // through both passes because it covers what every manager in the test has sent.
    for (const std::string& damaged : {key, "StoredKeys.Copy." + key}) {
        SCOPED_TRACE(damaged);
        UserPrefs::SetString(damaged, "many");
        TokenEventManager relaunched;
        Wire(relaunched);
        Schedule(Entry("carnival", start, start + TimeSpan::FromDays(7)));
        relaunched.ReportRungReady();
        EXPECT_EQ(Events("reward-ready").size(), 1);
    }
}

TEST_F(TokenEventManagerTest, CustomDealsArePricedByTheirCurrencyFreeOrVideo) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    // Five deals are sent and three kept: d is priced in an unknown currency, and e pays with an
    // unknown addon. Adjacent literals join into one text, so the pieces themselves have to carry
    // the commas between the deals.
    const std::string deals = R"(, "tEOC": {"dV": "custom", "sP": 0.7, "d": [)"
                              R"({"n": "a", "pC": "free", "r": {"t": "CURRENCY", "v": "token", "a": 5}},)"
                              R"({"n": "b", "pC": "video", "r": {"t": "CURRENCY", "v": "token", "a": 9}},)"
                              R"({"n": "c", "pC": "diamond", "r": {"t": "ADDON", "v": "free-vault"}},)"
                              R"({"n": "d", "pC": "shells", "r": {"t": "CURRENCY", "v": "token", "a": 1}},)"
                              R"({"n": "e", "pC": "token", "pA": 3, "r": {"t": "ADDON", "v": "nobody"}}]})";
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7), 7, deals));
    const auto& offered = Manager.Configuration()->Deals.value();
    ASSERT_EQ(offered.size(), 3);
    EXPECT_EQ(offered[0]->Type, TokenDealType::Free);
    EXPECT_EQ(offered[0]->PriceAmount, 0);
    EXPECT_EQ(offered[1]->Type, TokenDealType::Video);
    // A video deal gets a price of 1 though none was sent, while the free deal and the diamond
    // deal without a price stand at 0.
    EXPECT_EQ(offered[1]->PriceAmount, 1);
    EXPECT_EQ(offered[2]->PriceCurrency, CurrencyType::Diamond);
    EXPECT_EQ(offered[2]->PriceAmount, 0);
    EXPECT_EQ(offered[2]->Reward->CurrencyId, "vault");
    EXPECT_FLOAT_EQ(Manager.Configuration()->SpawnProbability, 0.7f);
    EXPECT_EQ(Manager.VideoDeal(), offered[1]);
}

// The video row offers free tokens and its video spins the wheel: a deal priced for a video of anything else would
// never pay what it names, so it is passed over and reported, and the row is the next deal's that the wheel pays.
TEST_F(TokenEventManagerTest, ADealPricedForAVideoIsOneOfTokensOrASpinOrIsRefusedAndReported) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string deals = R"(, "tEOC": {"dV": "CUSTOM", "d": [)"
                              R"({"n": "Cards", "pC": "video", "r": {"t": "ADDON", "v": "lucky-cards"}},)"
                              R"({"n": "Vault", "pC": "video", "r": {"t": "ADDON", "v": "diamond-vault"}},)"
                              R"({"n": "Gems", "pC": "video", "r": {"t": "CURRENCY", "v": "diamond", "a": 5}},)"
                              R"({"n": "Wheel", "pC": "video", "r": {"t": "ADDON", "v": "roulette"}},)"
                              R"({"n": "Tokens", "pC": "video", "r": {"t": "CURRENCY", "v": "token", "a": 9}},)"
                              R"({"n": "Bought", "pC": "token", "pA": 5, "r": {"t": "ADDON", "v": "lucky-cards"}}]})";
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7), 7, deals));
    ASSERT_TRUE(Manager.Configuration());
    // The first three are refused for what their video would pay: cards, a vault and diamonds. The
    // same lucky cards priced in tokens are kept as the last deal, so the rule looks at the price
    // and the reward together.
    std::vector<std::string> offered;
    for (const auto& deal : Manager.Configuration()->Deals.value()) offered.push_back(deal->DealName);
    EXPECT_THAT(offered, testing::ElementsAre("Wheel", "Tokens", "Bought"));
    // The door names the entry by its place in the list: the first three.
    ASSERT_EQ(Reports.size(), 3);
    for (int place = 0; place < 3; ++place)
        EXPECT_THAT(Reports[place], HasSubstr(fmt::format(R"("d"[{}] was refused: the record lacks a reward of tokens )"
                                                          "or a spin, as it is priced for a video",
                                                          place)));
    ASSERT_TRUE(Manager.VideoDeal());
    EXPECT_EQ(Manager.VideoDeal()->DealName, "Wheel");
}

TEST_F(TokenEventManagerTest, TheCardsAndTheSpinTakeTheirPriceOnlyFromABalanceThatHoldsIt) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7)));
    ASSERT_TRUE(Manager.Enabled());
    TokenEventScreens screens;
    screens.TokenEventManager = &Manager;
    screens.CurrencyManager = &Player.Currencies;
    CurrencyState& balances = *Player.Currencies.CurrencyState();
    // Whatever diamonds the player starts with are taken first, so the 500 given next is the whole
    // balance.
    Player.Currencies.TakeCurrencyWithoutAnalytics("diamond", balances.GetBalance("diamond"));
    Player.Currencies.GotFreeCurrency("diamond", 500, "test");
    GiveTokens(1000);
    // The price above the balance goes first because it leaves the 500 untouched for the next
    // pass. At 500 the spin empties the balance, which is filled again before the cards take the
    // same price.
    for (const int price : {600, 500}) {
        SCOPED_TRACE(price);
        auto deal = std::make_shared<TokenDeal>();
        deal->PriceCurrency = CurrencyType::Diamond;
        deal->PriceAmount = price;
        const bool paid = price <= 500;
        EXPECT_EQ(screens.PaySpin(*deal), paid);
        EXPECT_EQ(balances.GetBalance("diamond"), paid ? 0 : 500);
        if (paid) Player.Currencies.GotFreeCurrency("diamond", 500, "test");
        EXPECT_EQ(Manager.TakeGachaCurrency(Payload(deal)), paid);
        EXPECT_EQ(balances.GetBalance("diamond"), paid ? 0 : 500);
        EXPECT_EQ(Tokens(), 1000) << "tokens pay for neither";
    }
}

// A variation of the deals that the game does not know offers the short deals, as one of "SHORT" does, and is told,
// where the server's word was dropped without one; none sent is the short deals, untold.
TEST_F(TokenEventManagerTest, AnUnknownVariationOfTheDealsOffersTheShortOnesAndIsTold) {
    int entries = 0;
    // Returns the names and prices of the deals offered for a variation written as raw JSON, or
    // for an entry that sends none. Name and price together make two sets of deals comparable, and
    // Reports then holds only what this one delivery told.
    const auto offered = [&](const std::string& variation) {
        Reports.clear();
        // An entry of its own each time, since a running event keeps its deals while its entry is the same.
        const DateTime start = Clock::Now() - TimeSpan::FromMinutes(60 + ++entries);
        Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7), 7,
                       variation.empty() ? std::string() : R"(, "tEOC": {"dV": )" + variation + "}"));
        std::vector<std::string> names;
        if (Manager.Configuration() && Manager.Configuration()->Deals)
            for (const auto& deal : *Manager.Configuration()->Deals)
                names.push_back(fmt::format("{} for {}", deal->DealName, deal->PriceAmount));
        return names;
    };
    // The deals of a plain SHORT are the yardstick for the cases after it. They must not be empty,
    // or two empty lists would pass for equal.
    const std::vector<std::string> shortDeals = offered(R"("SHORT")");
    ASSERT_FALSE(shortDeals.empty());
    EXPECT_THAT(Reports, testing::IsEmpty());
    EXPECT_NE(offered(R"("long")"), shortDeals) << "a known one in another case is read";
    EXPECT_THAT(Reports, testing::IsEmpty());
    EXPECT_EQ(offered(""), shortDeals);
    EXPECT_THAT(Reports, testing::IsEmpty());
    for (const char* unknown : {R"("LONGER")", R"("sh ort")", R"("CUSTOMS")"}) {
        EXPECT_EQ(offered(unknown), shortDeals) << unknown;
        EXPECT_THAT(Reports, testing::ElementsAre(HasSubstr("is no variation of the deals"))) << unknown;
    }
}

TEST_F(TokenEventManagerTest, ADealPricedAtNothingPaysOnceAsAFreeDealAndAPricedOneOnlyWhatTheTokensPayFor) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string deals =
        R"(, "tEOC": {"dV": "custom", "d": [)"
        R"({"n": "Zero", "pA": 0, "pC": "token", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 500}},)"
        R"({"n": "Unpriced", "pC": "diamond", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 7}},)"
        R"({"n": "Vault", "pA": 0, "pC": "token", "r": {"t": "ADDON", "v": "diamond-vault"}},)"
        R"({"n": "Cards", "pC": "token", "r": {"t": "ADDON", "v": "lucky-cards"}},)"
        R"({"n": "Ten", "pA": 10, "pC": "token", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 500}}]})";
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7), 7, deals));
    ASSERT_TRUE(Manager.Configuration());
    const auto& offered = Manager.Configuration()->Deals.value();
    // Zero and Unpriced give a currency for nothing and become free deals, and Ten is bought. The
    // vault at 0 tokens and the cards sent with no price are refused, which leaves three deals and
    // two reports.
    ASSERT_EQ(offered.size(), 3) << "a vault or cards for nothing is no deal";
    ASSERT_EQ(Reports.size(), 2);
    EXPECT_THAT(Reports[0], HasSubstr("deal \"Vault\" was refused: its price in \"token\" is 0"));
    EXPECT_THAT(Reports[1], HasSubstr("deal \"Cards\" was refused"));

    GiveTokens(20);
    const auto gold = [&] { return Player.Currencies.CurrencyState()->GetBalance("bar-gold"); };
    const int before = gold();
    // Five taps on each, as the screen takes them: a free deal is claimed, any other bought.
    const auto tap = [&](const TokenDeal& deal) {
        const auto leave = Manager.Allows("deal");
        return deal.Type == TokenDealType::Free ? Manager.ClaimFreeDeal(*leave, deal)
                                                : Manager.BuyCurrencyDeal(*leave, deal);
    };
    // The gold adds up over the deals. Zero pays 500 in one of its five taps, Unpriced pays 7 in
    // one, which makes 507, and Ten pays 500 twice at 10 tokens each before the 20 tokens are
    // gone, which makes 1507.
    const struct {
        std::size_t Deal;
        int Paid;
        int Gold;
        int Tokens;
    } taps[] = {{0, 1, 500, 20}, {1, 1, 507, 20}, {2, 2, 1507, 0}};
    for (const auto& each : taps) {
        const TokenDeal& deal = *offered[each.Deal];
        int paid = 0;
        for (int time = 0; time < 5; ++time) paid += tap(deal) ? 1 : 0;
        EXPECT_EQ(paid, each.Paid) << deal.DealName;
        EXPECT_EQ(gold() - before, each.Gold) << deal.DealName;
        EXPECT_EQ(Tokens(), each.Tokens) << deal.DealName;
    }
    EXPECT_EQ(offered[0]->Type, TokenDealType::Free) << "its tile reads \"Free\", not a price of 0";
    EXPECT_EQ(offered[1]->Type, TokenDealType::Free);
    EXPECT_EQ(offered[2]->Type, TokenDealType::Currency);
}

// A vault, cards or a spin sent as free is no free gift at every tap: each is had once in the event, as the screens
// take it (the vault counted where the shop opens it, the cards turned where the reveal takes their price, the spin
// paid where it starts), and a free spin, which has no currency to take, never stops the game.
TEST_F(TokenEventManagerTest, AFreeVaultCardsOrSpinIsHadOnceInTheEvent) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string deals = R"(, "tEOC": {"dV": "custom", "d": [)"
                              R"({"n": "Vault", "pC": "free", "r": {"t": "ADDON", "v": "diamond-vault"}},)"
                              R"({"n": "Cards", "pC": "free", "r": {"t": "ADDON", "v": "lucky-cards"}},)"
                              R"({"n": "Spin", "pC": "free", "pA": 5, "r": {"t": "ADDON", "v": "premium-roulette"}}]})";
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7), 7, deals));
    ASSERT_TRUE(Manager.Configuration());
    const auto& offered = Manager.Configuration()->Deals.value();
    ASSERT_EQ(offered.size(), 3);
    // None of the three deals may touch these tokens, not even the spin, which carries a price of
    // 5 although it is free.
    GiveTokens(20);
    TokenEventScreens screens;
    screens.CurrencyManager = &Player.Currencies;
    screens.TokenEventManager = &Manager;
    const int vaults = Vaults.PendingPremiumVaultCount();
    using Tap = std::function<bool(const std::shared_ptr<TokenDeal>&)>;
    // Kept in the order of the offered deals, since the loop pairs the two by index. Each deal
    // goes through a different method, so the rule of once in the event has to hold in all three
    // and not in ClaimFreeDeal alone.
    const Tap taps[] = {
        [&](const auto& deal) { return Manager.BuyVaultDeal(*Manager.Allows("deal"), *deal); },
        [&](const auto& deal) { return Manager.TakeGachaCurrency(Payload(deal)); },
        [&](const auto& deal) { return screens.PaySpin(*deal); },
    };
    for (std::size_t at = 0; at < std::size(taps); ++at) {
        const TokenDeal& deal = *offered[at];
        EXPECT_EQ(deal.Type, TokenDealType::Free) << deal.DealName;
        int had = 0;
        for (int time = 0; time < 3; ++time) {
            bool paid = false;
            // The tap is made inside the macro, so a throw is marked as a failure of this tap, and
            // the flag stays false.
            EXPECT_NO_THROW(paid = taps[at](offered[at])) << deal.DealName;
            had += paid ? 1 : 0;
        }
        EXPECT_EQ(had, 1) << deal.DealName;
        EXPECT_TRUE(Manager.FreeDealClaimed(deal)) << deal.DealName;
    }
    EXPECT_EQ(Vaults.PendingPremiumVaultCount() - vaults, 1);
    EXPECT_EQ(Tokens(), 20);
}

TEST_F(TokenEventManagerTest, AHostileDealIsRefusedAloneAndReported) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string deals =
        R"(, "tEOC": {"dV": "custom", "d": [)"
        R"({"n": "reward-max", "pC": "free", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 2147483647}},)"
        R"({"n": "price-below", "pC": "token", "pA": -100, "r": {"t": "CURRENCY", "v": "bar-gold", "a": 5}},)"
        R"({"n": "reward-below", "pC": "free", "r": {"t": "CURRENCY", "v": "bar-gold", "a": -500}},)"
        R"({"n": "price-past", "pC": "token", "pA": 1000000001, "r": {"t": "ADDON", "v": "free-vault"}},)"
        R"({"n": "gems", "pC": "free", "r": {"t": "CURRENCY", "v": "gems", "a": 5}},)"
        // Ten tokens for a currency whose amount was not sent, or was sent as "-0": nothing to pay.
        R"({"n": "no-amount", "pC": "token", "pA": 10, "r": {"t": "CURRENCY", "v": "bar-gold"}},)"
        R"({"n": "minus-zero", "pC": "token", "pA": 10, "r": {"t": "CURRENCY", "v": "bar-gold", "a": -0}},)"
        // Ten tokens, or a video, or nothing, for none of a currency: a deal that pays nothing.
        R"({"n": "pays-none", "pC": "token", "pA": 10, "r": {"t": "CURRENCY", "v": "bar-gold", "a": 0}},)"
        R"({"n": "video-for-none", "pC": "video", "r": {"t": "CURRENCY", "v": "token", "a": 0}},)"
        R"({"n": "free-none", "pC": "free", "r": {"t": "CURRENCY", "v": "token", "a": 0}},)"
        R"({"n": "good", "pC": "token", "pA": 30, "r": {"t": "CURRENCY", "v": "bar-gold", "a": 1000000000}}]})";
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7), 7, deals));
    ASSERT_TRUE(Manager.Configuration());
    const auto& offered = Manager.Configuration()->Deals.value();
    // Eleven deals are sent. The one kept pays 1,000,000,000, the largest amount seen to pass
    // here; a price one above it is refused, and so is the largest int.
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0]->DealName, "good");
    EXPECT_EQ(offered[0]->PriceAmount, 30);
    EXPECT_EQ(offered[0]->Reward->Amount, 1'000'000'000);
    // The reports do not follow the order of the list. Amounts that fail while the entry is read
    // come first, so the seventh deal, with its -0, is told of at index 4. Deals that read well
    // but pay nothing or name an unknown currency follow, with gems, the fifth deal, at index 5.
    ASSERT_EQ(Reports.size(), 10);
    EXPECT_THAT(Reports[1], HasSubstr("\"pA\": an amount is -100"));
    EXPECT_THAT(Reports[4], HasSubstr("expected an amount, not -0"));
    EXPECT_THAT(Reports[5], HasSubstr("The reward \"gems\" is unknown"));
    EXPECT_THAT(Reports[6], HasSubstr("its reward of \"bar-gold\" names no amount"));
    EXPECT_THAT(Reports[7], HasSubstr("deal \"pays-none\" was refused: its reward of \"bar-gold\" pays 0"));
    EXPECT_THAT(Reports[8], HasSubstr("deal \"video-for-none\" was refused: its reward of \"token\" pays 0"));
    EXPECT_THAT(Reports[9], HasSubstr("deal \"free-none\" was refused: its reward of \"token\" pays 0"));
}

TEST_F(TokenEventManagerTest, ADealIsTitledOnlyByOneOfTheGamesTexts) {
    // The localisation gives an unknown key back as it stands, and a deal's title is drawn as the game's own text:
    // a key that names none of the game's texts is refused and reported, and the deal keeps its reward's title.
    struct Case {
        const char* Written;
        const char* Key;     // the text that titles the deal, if any
        const char* Refused; // how the report shows the key, if it is refused
    };
    // The raw strings keep their backslash, so the escape in the fourth key is decoded by the JSON
    // reader, and the report writes that character out by its code point. A null counts as no
    // title sent: nothing is refused and nothing told.
    const Case cases[] = {
        {R"("vault.premium_vault")", "vault.premium_vault", nullptr},
        {R"("tokenevent.no_such_title")", nullptr, R"("tokenevent.no_such_title")"},
        {R"("<size=300>FREE</size>")", nullptr, R"("<size=300>FREE</size>")"},
        {R"("vault.premium_vault\u202e")", nullptr, R"("vault.premium_vault<U+202E>")"},
        {R"("")", nullptr, R"("")"},
        {"null", nullptr, nullptr},
    };
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    int tries = 0;
    for (const Case& c : cases) {
        Reports.clear();
        const std::string deals =
            fmt::format(R"(, "tEOC": {{"dV": "custom", "d": [{{"n": "a", "pC": "token", "pA": 5, "t": {}, )"
                        R"("r": {{"t": "ADDON", "v": "free-vault"}}}}]}})",
                        c.Written);
        // Each under a window of its own, which takes the place of the last.
        Schedule(Entry("neon-rush", start - TimeSpan::FromMinutes(++tries), start + TimeSpan::FromDays(7), 7, deals));
        ASSERT_TRUE(Manager.Configuration()) << c.Written;
        const auto& offered = Manager.Configuration()->Deals.value();
        ASSERT_EQ(offered.size(), 1) << c.Written << ": the deal is still offered";
        // An accepted key is looked up and put in capitals; a refused or absent one leaves the
        // title empty, and the deal stays on offer in every case.
        EXPECT_EQ(offered[0]->Title, c.Key ? Engine::ToUpper(L10n::GetText(c.Key)) : "") << c.Written;
        if (c.Refused) {
            ASSERT_EQ(Reports.size(), 1) << c.Written;
            EXPECT_THAT(Reports[0], HasSubstr(R"("d"[0]."t")")) << c.Written;
            EXPECT_THAT(Reports[0], HasSubstr(std::string(c.Refused) + " names none of the game's texts"));
        } else {
            EXPECT_TRUE(Reports.empty()) << c.Written << ": " << testing::PrintToString(Reports);
        }
    }
}

TEST_F(TokenEventManagerTest, TokensPerPropOutsideTheRuleGiveWayToTheEventsOwn) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    int tries = 0;
    const auto counts = [&](const std::string& more) {
        // Each under a window of its own, which takes the place of the last.
        Schedule(Entry("carnival", start - TimeSpan::FromMinutes(++tries), start + TimeSpan::FromDays(7), 7, more));
        const TokenEventConfig& event = *Manager.Configuration();
        return fmt::format("{} {} {}", event.NumberOfTokensPerJumpInteractiveObstacle,
                           event.NumberOfTokensPerRunBelowInteractiveObstacle,
                           event.NumberOfTokensPerBumpIntoInteractiveObstacle);
    };
    const std::string own = counts("");
    EXPECT_EQ(counts(R"(, "rWTEC": {"nOTpJ": 2, "nOTpRB": 3, "nOTpBI": 4})"), "2 3 4");
    // Each set has one bad number beside two good ones: below zero, the largest int, and one above
    // 1,000,000,000. Getting all three of the event's own counts back shows that a set is dropped
    // whole and not number by number.
    for (const char* hostile :
         {R"({"nOTpJ": -100, "nOTpRB": 3, "nOTpBI": 4})", R"({"nOTpJ": 2, "nOTpRB": 2147483647, "nOTpBI": 4})",
          R"({"nOTpJ": 2, "nOTpRB": 3, "nOTpBI": 1000000001})"})
        EXPECT_EQ(counts(fmt::format(R"(, "rWTEC": {})", hostile)), own) << hostile;
    // Reports is not cleared in this test, so 3 means one for each refused set and none for the
    // good set or for the entry without one.
    EXPECT_EQ(Reports.size(), 3);
}

TEST_F(TokenEventManagerTest, AChanceOrHoursOfDoubleTokensNoneCanMeanAreSaidAndTheEventRunsWithoutThem) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    int tries = 0;
    // The return type is written out so that the event itself comes back and not a copy. The
    // reference leads into the manager's present event, which the next call replaces, so a value
    // needed later has to be copied out, as the event's own chance is below.
    const auto read = [&](const std::string& more) -> const TokenEventConfig& {
        Reports.clear();
        Schedule(Entry("carnival", start - TimeSpan::FromMinutes(++tries), start + TimeSpan::FromDays(7), 7, more));
        return Need(Manager.Configuration());
    };
    const float own = read("").SpawnProbability;
    EXPECT_FLOAT_EQ(read(R"(, "tEOC": {"sP": 0.25})").SpawnProbability, 0.25f);
    EXPECT_EQ(read(R"(, "tEOC": {"sP": 1})").SpawnProbability, 1);
    EXPECT_EQ(read(R"(, "tEOC": {"sP": 0})").SpawnProbability, 0);
    EXPECT_TRUE(Reports.empty());
    // 3.5e38 and 1e300 fit a double but not a float, whose largest value is about 3.4e38, so the
    // range has to be judged before the number is narrowed. -0.0 compares equal to zero and is
    // refused all the same, as -0 is among the amounts of a deal.
    for (const char* chance : {"1.5", "-0.1", "-0.0", "1e300", "-1e300", "3.5e38"}) {
        EXPECT_FLOAT_EQ(read(fmt::format(R"(, "tEOC": {{"sP": {}}})", chance)).SpawnProbability, own) << chance;
        ASSERT_EQ(Reports.size(), 1) << chance;
        EXPECT_THAT(Reports[0], HasSubstr(R"("sP")")) << chance;
    }

    // The second writing has spaces around the start and seconds on the end; both mean 18:00 to
    // 20:00.
    for (const char* hours : {R"("dUST": "18:00", "dUET": "20:00")", R"("dUST": " 18:00 ", "dUET": "20:00:00")"}) {
        const TokenEventConfig& fair = read(fmt::format(", {}", hours));
        EXPECT_EQ(fair.DoubleUpStartTime, TimeSpan::FromHours(18)) << hours;
        EXPECT_EQ(fair.DoubleUpEndTime, TimeSpan::FromHours(20)) << hours;
        EXPECT_TRUE(Reports.empty()) << hours;
    }
    // A count of days is no time of day, though a length of time may be written so: "0" is none, "0.18:00" eighteen
    // hours, and neither opens the double tokens at a time that the server never named.
    for (const char* hours : {R"("dUST": "25:99", "dUET": "20:00")", R"("dUST": "18:00", "dUET": "1.02:00:00")",
                              R"("dUST": "-01:00", "dUET": "20:00")", R"("dUST": "soon", "dUET": "20:00")",
                              R"("dUST": "0", "dUET": "20:00")", R"("dUST": "0.18:00", "dUET": "20:00")",
                              R"("dUST": 18, "dUET": "20:00")"}) {
        const TokenEventConfig& event = read(fmt::format(", {}", hours));
        // One bad end drops both: even a sound 18:00 or 20:00 is not kept beside a refused
        // partner, and a single report speaks for the pair.
        EXPECT_FALSE(event.DoubleUpStartTime) << hours;
        EXPECT_FALSE(event.DoubleUpEndTime) << hours;
        ASSERT_EQ(Reports.size(), 1) << hours;
        // The text searched for is only the beginning that dUST and dUET share, so the check holds
        // whichever of the two keys the report names.
        EXPECT_THAT(Reports[0], HasSubstr(R"("dU)")) << hours;
    }
}

// Hours of double tokens that run across midnight, from ten in the evening to two in the morning on the local clock,
// double the tokens of those hours, where the row that names them had promised them and none was ever doubled; hours
// that begin and end at once double none.
TEST_F(TokenEventManagerTest, HoursOfDoubleTokensAcrossMidnightDoubleFromTheEveningToTheMorning) {
    const DateTime day = Clock::Now().Date();
    Schedule(Entry("carnival", day - TimeSpan::FromDays(1), day + TimeSpan::FromDays(7), 7,
                   R"(, "dUST": "22:00", "dUET": "02:00")"));
    const TokenEventConfig& event = Need(Manager.Configuration());
    // Hours count from the first day's midnight, so 25.99 is just before two the next morning and
    // 26.0 is two o'clock itself. The start belongs to the doubled hours and the end does not.
    for (const auto& [hours, doubled] : {std::pair{21.99, false}, std::pair{22.0, true}, std::pair{23.5, true},
                                         std::pair{25.99, true}, std::pair{26.0, false}, std::pair{30.0, false}}) {
        Clock::Set((day + TimeSpan::FromHours(hours)).ToUniversalTime());
        EXPECT_EQ(event.DoubleUpEnabled(), doubled) << hours << " h";
    }
    // A copy is changed, so the manager's event keeps its hours. 22:30 lies inside the old hours,
    // so the answer of false comes from the start and the end being equal.
    TokenEventConfig same = event;
    same.DoubleUpEndTime = same.DoubleUpStartTime;
    Clock::Set((day + TimeSpan::FromHours(22.5)).ToUniversalTime());
    EXPECT_FALSE(same.DoubleUpEnabled());
}

/// A ladder that any of its rungs can spoil, registered as the only event.
class BrokenLadderTest : public TokenEventManagerTest {
protected:
    // Copies the shipped carnival's rungs as a sound base, then swaps the shared table of events
    // for one that holds this ladder alone. The base constructor has already wired the manager,
    // which reaches the table through Defaults, so each later Schedule is read against the new
    // one. The shared pointer's deleter does nothing, because Data belongs to the fixture.
    BrokenLadderTest() {
        const ProgressionTokenEventData& carnival = Engine::Need(Engine::CastTo<const ProgressionTokenEventData>(
            &(*Defaults.TokenEventsDataConfig->GetTokenEventData("carnival"))));
        Ladder.Id = "test-ladder";
        Ladder.TokenId = "ladder_token";
        Ladder.Type = ProgressionTokenEventType::FestiveFun;
        Ladder.Rungs = carnival.Rungs;
        Ladder.LastUniqueRungIndex = carnival.LastUniqueRungIndex;
        Ladder.Loaded = true;
        Data.TokenEvents = {&Ladder};
        _shipped =
            std::exchange(Defaults.TokenEventsDataConfig, std::shared_ptr<TokenEventsDataConfig>(&Data, [](auto*) {}));
    }

    // This body runs before Data and Ladder are destroyed, so the shared asset is not left
    // pointing at them.
    ~BrokenLadderTest() override { Defaults.TokenEventsDataConfig = _shipped; }

    /// Each try schedules a window of its own, which replaces the last one only when it is taken.
    bool Accepted() {
        // A refused entry leaves the earlier event in place, so having a configuration proves
        // nothing by itself. The start is a minute earlier on each try, and only the entry just
        // sent can match it.
        const DateTime start = Clock::Now() - TimeSpan::FromMinutes(++_tries);
        Schedule(Entry("test-ladder", start, start + TimeSpan::FromDays(7)));
        return Manager.Configuration() && Manager.Configuration()->StartWindowTime == start.WithKind(DateTimeKind::Utc);
    }

    // Data holds a plain pointer to this member. Its rungs are copies of the carnival's, so a test
    // can spoil them without touching the shipped ones.
    ProgressionTokenEventData Ladder;
    TokenEventsDataConfig Data;

private:
    std::shared_ptr<TokenEventsDataConfig> _shipped;
    int _tries = 0;
};

// Every query, home's mark and the screen's strip index the ladder, so a broken rung refuses the event instead of
// leaving it without a ladder.
TEST_F(BrokenLadderTest, ARungThatCouldNotBeClaimedOrShownRefusesTheEvent) {
    struct Case {
        const char* Fault;
        void (*Spoil)(std::vector<TokenRungData>&);
    };
    // Each function spoils one thing in a sound ladder, and the rungs hit differ, so a refusal is
    // not tied to one place. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    const Case cases[] = {
        {"a character that does not exist", [](auto& rungs) { rungs[3].Reward = {"ADDON", "nobody_lumi", 1}; }},
        {"a price of nothing, which no bar can fill", [](auto& rungs) { rungs[2].PriceAmount = 0; }},
        {"a prize without a picture", [](auto& rungs) { rungs[4].Reward = {"ADDON", "roulette", 1}; }},
        {"a fallback that does not parse", [](auto& rungs) { rungs[5].FallbackReward = {"CURRENCY", "shells", 1}; }},
        {"a single rung", [](auto& rungs) { rungs.resize(1); }},
    };
    const std::vector<TokenRungData> sound = Ladder.Rungs;
    // The unspoiled ladder must be taken first; otherwise the refusals below could come from the
    // fixture itself and would prove nothing.
    ASSERT_TRUE(Accepted());
    for (const Case& item : cases) {
        Ladder.Rungs = sound;
        item.Spoil(Ladder.Rungs);
        EXPECT_FALSE(Accepted()) << item.Fault;
    }
}

// Ids are looked up exactly as written, so the hyphen of earth-day cannot be swapped for an
// underscore. Comparing the number of ids with COUNT makes an event type added without an id fail
// here.
TEST(TokenEventsIdRepoTest, IdsKeepTheirHyphensAndUnderscores) {
    EXPECT_TRUE(TokenEventsIdRepo::Contains("earth-day"));
    EXPECT_FALSE(TokenEventsIdRepo::Contains("earth_day"));
    EXPECT_NE(TokenEventsIdRepo::Ids().at(TokenEventType::sports_league),
              TokenEventsIdRepo::Ids().at(TokenEventType::sports_league_pip));
    EXPECT_EQ(TokenEventsIdRepo::Ids().size(), static_cast<size_t>(TokenEventType::COUNT));
    // The later jam sits after the polar adventure.
    auto jam = std::ranges::find(TokenEventsIdRepo::Ids(), TokenEventType::ggj_restore_the_planet,
                                 &std::pair<TokenEventType, std::string>::first);
    // Stepping back is valid only where the jam is not the first entry. The entry just before it
    // is what settles its place in the order.
    EXPECT_EQ(std::prev(jam)->first, TokenEventType::polar_adventure);
}

TEST_F(TokenEventManagerTest, TokensWonAfterTheEndAreNotPaidThoughWhatTheStoreChargedForIs) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7)));
    const DateTime end = Manager.Configuration()->EndTime.Time().WithKind(DateTimeKind::Utc);
    auto& currencies = Player.Currencies;

    // The wheel that a video opened pays its tokens at the spin, which may come after the end.
    Clock::Set(end - TimeSpan::FromSeconds(1));
    currencies.GotFreeCurrency("token", 100, "clips");
    EXPECT_EQ(Tokens(), 100);
    // From the end itself on, both calls that give currency add nothing to the tokens, while the
    // purchase still adds its 50, so the balance runs 100, 100, 150.
    Clock::Set(end);
    currencies.GotFreeCurrency("token", 100, "clips");
    currencies.GotFreeCurrencyWithoutAnalytics("token", 100);
    EXPECT_EQ(Tokens(), 100) << "tokens of an event that is over buy nothing, and are not paid";
    currencies.PurchasedCurrency("token", 50, "iap", true, true);
    EXPECT_EQ(Tokens(), 150) << "a purchase that the store completes late is the buyer's";
}

/// A relaunch in another zone, minutes ahead of UTC, some time after the launch before.
struct ZoneMove {
    const char* Name;
    // Both offsets are negative to the west of UTC: 840 for Kiritimati, -660 for Pago Pago, 345
    // for Kathmandu.
    int FromMinutes;
    int ToMinutes;
    /// How long after the switch, on the clock where it starts, the player meets the event.
    TimeSpan Met;
};

/// The token events of two weeks around a switch from the ordinary event to the themed one, on the local calendar.
class TokenEventAcrossZonesTest : public TokenEventManagerTest, public testing::WithParamInterface<ZoneMove> {
protected:
    /// Midnight on Monday 12 May 2031, on the device's clock in every zone.
    const DateTime Switch{2031, 5, 12, 0, 0, 0};
    const TimeSpan Week = TimeSpan::FromDays(7);

    // Three entries end to end, each starting at the reading where the one before it ends, so the
    // calendar has neither gap nor overlap. The last gives the player an event to move on to when
    // the carnival is over.
    std::string Weeks() const {
        return Entry("neon-rush", Switch - Week, Switch) + "," + Entry("carnival", Switch, Switch + Week) + "," +
               Entry("neon-rush", Switch + Week, Switch + Week + Week);
    }

    /// Starts at `local` on the clock of a zone `minutes` ahead of UTC.
    void StartAt(int minutes, DateTime local) {
        // A zone ahead of UTC shows the later reading, so its minutes are taken off to find the
        // UTC time: 00:05 on 12 May at 840 minutes ahead is 10:05 on 11 May. Zone and clock are
        // set before the delivery, because that is when the manager meets the event.
        Clock::SetZone(TimeSpan::FromMinutes(minutes));
        Clock::Set((local - TimeSpan::FromMinutes(minutes)).WithKind(DateTimeKind::Utc));
        Schedule(Weeks());
    }

    /// A launch in the zone `minutes` ahead of UTC, `later` after the one before, which finds the same schedule.
    TokenEventManager& Relaunch(int minutes, TimeSpan later) {
        // The zone and the time change before the new manager is wired, because it reads the
        // document already delivered, and judges it by the clock, within Wire.
        Clock::SetZone(TimeSpan::FromMinutes(minutes));
        Clock::Advance(later);
        _launches.push_back(std::make_unique<TokenEventManager>());
        Wire(*_launches.back());
        return *_launches.back();
    }

private:
    // Held by pointer, so the references that Relaunch returns stay valid when the list grows.
    std::vector<std::unique_ptr<TokenEventManager>> _launches;
};

// In the move from Kiritimati to Pago Pago the carnival is met at 10:05 UTC on 11 May. Five
// minutes later the new clock reads 23:10 on 10 May, more than a day before the carnival's start
// on that calendar. The calendar alone would bring back the neon rush, so the stored meeting has
// to win.
TEST_P(TokenEventAcrossZonesTest, TheThemedEventMetKeepsItsTokensAndLadderUntilItsEndWhereverTheDeviceGoes) {
    const ZoneMove& move = GetParam();
    StartAt(move.FromMinutes, Switch + move.Met);
    ASSERT_TRUE(Manager.IsCarnivalActive());
    GiveTokens(1000);
    Manager.SetCurrentRungIndex(1);
    const DateTime met = Clock::UtcNow();
    const DateTime endsAt = Manager.Configuration()->EndTime.Time().ToUniversalTime();
    const size_t reports = Reports.size();

    for (const TimeSpan later : {TimeSpan::FromMinutes(5), TimeSpan::FromDays(1)}) {
        TokenEventManager& launch = Relaunch(move.ToMinutes, later);
        ASSERT_NE(launch.Configuration(), nullptr) << move.Name;
        EXPECT_EQ(launch.Configuration()->Id, "carnival") << move.Name;
        EXPECT_TRUE(launch.Enabled()) << move.Name << ": the event met runs on at once";
        EXPECT_EQ(Tokens(), 1000) << move.Name;
        EXPECT_EQ(launch.CurrentRungIndex(), 1) << move.Name << ": no rung is paid again";
        // The player's own days run from the moment met, up to the window's end where it ends later.
        const DateTime end = launch.Configuration()->EndTime.Time().ToUniversalTime();
        // In that same move the first launch ends the event at 10:00 UTC on 18 May, the window's
        // end in Kiritimati. In Pago Pago the window ends 25 hours later, so the player's own
        // seven days decide, at 10:05. The bounds here allow any end between those two times.
        EXPECT_GE(end, endsAt) << move.Name;
        EXPECT_LE(end, met + Week) << move.Name;
    }
    EXPECT_EQ(Reports.size(), reports) << move.Name << ": nothing saved is taken for damage";

    // Once the player's week is over, the next event comes, and with it a new balance.
    TokenEventManager& next = Relaunch(move.ToMinutes, met + Week - Clock::UtcNow() + TimeSpan::FromDays(2));
    // This launch comes two days after the player's own week, enough for the next window to be
    // open even 25 hours to the west: in Pago Pago it is then 23:05 on 19 May, and the neon rush
    // opened at that day's midnight.
    ASSERT_NE(next.Configuration(), nullptr) << move.Name;
    EXPECT_EQ(next.Configuration()->Id, "neon-rush") << move.Name;
    EXPECT_TRUE(next.Enabled()) << move.Name;
    EXPECT_EQ(Tokens(), 0) << move.Name;
}

// The moves go both east and west, up to the 25 hours between Pago Pago and Kiritimati, and one
// case stays put for comparison.
INSTANTIATE_TEST_SUITE_P(
    Moves, TokenEventAcrossZonesTest,
    testing::Values(ZoneMove{"staying in Kiritimati", 14 * 60, 14 * 60, TimeSpan::FromMinutes(5)},
                    ZoneMove{"Kiritimati to Pago Pago", 14 * 60, -11 * 60, TimeSpan::FromMinutes(5)},
                    ZoneMove{"Auckland to Tokyo", 13 * 60, 9 * 60, TimeSpan::FromMinutes(32)},
                    ZoneMove{"Kiritimati to Kathmandu", 14 * 60, 5 * 60 + 45, TimeSpan::FromHours(10)},
                    ZoneMove{"Pago Pago to Kiritimati", -11 * 60, 14 * 60, TimeSpan::FromHours(2)},
                    ZoneMove{"an hour west", 60, 0, TimeSpan::FromMinutes(5)},
                    ZoneMove{"an hour east", 0, 60, TimeSpan::FromMinutes(5)}),
    [](const testing::TestParamInfo<ZoneMove>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the spaces are
        // taken out.
        std::string name = info.param.Name;
        std::erase(name, ' ');
        return name;
    });

/// A zone that changes its clocks on the Sunday before `Switch`, a Monday: the player who stays there meets the week's
/// events at the zone's own midnights, whichever side of the change the event before was met on.
struct ClockChange {
    // Given to the clock by name, so that the zone's own rules for changing its clocks apply,
    // unlike the fixed minutes of the zone moves.
    const char* Zone;
    DateTime Switch;
};

class TokenEventAcrossClockChangesTest : public TokenEventManagerTest, public testing::WithParamInterface<ClockChange> {
protected:
    const TimeSpan Week = TimeSpan::FromDays(7);

    // Two weeks that meet at the given midnight, so one reading is both the end of the first and
    // the start of the second.
    std::string Weeks(DateTime at) const {
        return Entry("neon-rush", at - Week, at) + "," + Entry("carnival", at, at + Week);
    }
    /// The device's clock at `local` of the zone.
    static void SetClock(DateTime local) { Clock::Set(local.WithKind(DateTimeKind::Local)); }

    // Leaves the zone and the time as they are; the test sets the clock before each call, and the
    // new manager reads the document already delivered.
    TokenEventManager& Relaunch() {
        _launches.push_back(std::make_unique<TokenEventManager>());
        Wire(*_launches.back());
        return *_launches.back();
    }

private:
    std::vector<std::unique_ptr<TokenEventManager>> _launches;
};

// In Berlin's spring case the event is met on 26 March, one hour ahead of UTC, and the clocks go
// to two hours ahead on the 30th. Midnight on the 31st is then 22:00 UTC and not 23:00, so an end
// kept with the offset of the meeting would come an hour late on the player's clock.
TEST_P(TokenEventAcrossClockChangesTest, AZonesOwnChangeOfTheClocksMovesNoEventOfAPlayerWhoStays) {
    const ClockChange& change = GetParam();
    // The zone goes first, because SetClock passes a local reading, which can be placed only by
    // the zone in force.
    Clock::SetZone(std::string_view(change.Zone));
    const DateTime at = change.Switch;
    // Met two days into the week, so the player's own seven days would run two days past the
    // switch, and it is the window's end that counts.
    SetClock(at - TimeSpan::FromDays(5));
    const TimeSpan metOffset = Clock::UtcOffset();
    Schedule(Weeks(at));
    ASSERT_TRUE(Manager.IsActive("neon-rush")) << change.Zone;
    GiveTokens(70);

    // Just before midnight, after the change, the week met still runs to the zone's midnight.
    SetClock(at - TimeSpan::FromMinutes(1));
    // Guards the case itself: with no change of offset since the meeting, the checks after it
    // would hold without having tested anything.
    ASSERT_NE(Clock::UtcOffset(), metOffset) << change.Zone << " changes its clocks in the week";
    TokenEventManager& before = Relaunch();
    ASSERT_NE(before.Configuration(), nullptr) << change.Zone;
    EXPECT_EQ(before.Configuration()->Id, "neon-rush") << change.Zone;
    EXPECT_EQ(Tokens(), 70) << change.Zone;
    EXPECT_EQ(before.Configuration()->EndTime, EventTime::FromLocal(at)) << change.Zone;

    // Five minutes past it the next week has opened, at midnight, as for a player who met nothing before the change.
    SetClock(at + TimeSpan::FromMinutes(5));
    TokenEventManager& after = Relaunch();
    ASSERT_NE(after.Configuration(), nullptr) << change.Zone;
    EXPECT_TRUE(after.IsCarnivalActive()) << change.Zone << ": the carnival opens at the zone's midnight";
    EXPECT_EQ(after.Configuration()->StartWindowTime, EventTime::FromLocal(at)) << change.Zone;
    EXPECT_EQ(after.Configuration()->EndTime, EventTime::FromLocal(at + Week)) << change.Zone;
}

// Zones from both hemispheres, each with a change forward and one back, so the offset at the
// meeting is once an hour behind and once an hour ahead of the one at the switch. Each date is the
// Monday after the change.
INSTANTIATE_TEST_SUITE_P(Zones, TokenEventAcrossClockChangesTest,
                         testing::Values(ClockChange{"Europe/Berlin", DateTime(2031, 3, 31, 0, 0, 0)},
                                         ClockChange{"Europe/Berlin", DateTime(2031, 10, 27, 0, 0, 0)},
                                         ClockChange{"America/New_York", DateTime(2031, 3, 10, 0, 0, 0)},
                                         ClockChange{"America/New_York", DateTime(2031, 11, 3, 0, 0, 0)},
                                         ClockChange{"Australia/Sydney", DateTime(2031, 4, 7, 0, 0, 0)},
                                         ClockChange{"Australia/Sydney", DateTime(2031, 10, 6, 0, 0, 0)},
                                         ClockChange{"America/Santiago", DateTime(2031, 4, 7, 0, 0, 0)},
                                         ClockChange{"America/Santiago", DateTime(2031, 9, 8, 0, 0, 0)}),
                         [](const testing::TestParamInfo<ClockChange>& info) {
                             // The month is added because each zone appears twice and the names of
                             // the cases must differ: Europe/Berlin gives EuropeBerlin3 and
                             // EuropeBerlin10.
                             std::string name = fmt::format("{}{}", info.param.Zone, info.param.Switch.Month());
                             // Drops the slash and the underscore. The function isalnum is defined
                             // only for unsigned char values and EOF, hence the cast of a char
                             // that may be negative.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

// A plain test on the fixture of the zone moves: it has no ZoneMove of its own, so GetParam must
// not be called here.
TEST_F(TokenEventAcrossZonesTest, AnEventMetBeforeAMoveEastRunsToItsOwnEndBeforeTheNextOneOpens) {
    // The neon rush's last hour in Pago Pago is the carnival's second day in Kiritimati.
    StartAt(-11 * 60, Switch - TimeSpan::FromHours(1));
    ASSERT_TRUE(Manager.IsActive("neon-rush"));
    GiveTokens(300);
    // 23:00 on 11 May in Pago Pago is 10:00 UTC on 12 May, so the neon rush ends at 11:00 UTC. At
    // 10:05 Kiritimati reads 00:05 on 13 May and the carnival's window is a day old, yet the event
    // met runs out its last 55 minutes first.
    const DateTime endsAt = Manager.Configuration()->EndTime.Time().ToUniversalTime();

    TokenEventManager& east = Relaunch(14 * 60, TimeSpan::FromMinutes(5));
    ASSERT_NE(east.Configuration(), nullptr);
    EXPECT_EQ(east.Configuration()->Id, "neon-rush");
    EXPECT_TRUE(east.Enabled());
    EXPECT_EQ(Tokens(), 300);
    EXPECT_EQ(east.Configuration()->EndTime.Time().ToUniversalTime(), endsAt);

    // One minute past that end, with the same document, the stored meeting no longer holds the
    // carnival back.
    TokenEventManager& after = Relaunch(14 * 60, endsAt - Clock::UtcNow() + TimeSpan::FromMinutes(1));
    ASSERT_NE(after.Configuration(), nullptr);
    EXPECT_TRUE(after.IsCarnivalActive()) << "the themed event opens as soon as the one met is over";
    EXPECT_EQ(Tokens(), 0);
}

// A free deal is claimed under its name: one sent without a name paid at every tap, and a second free deal of one name
// showed "Free" and paid nothing. Each is passed over, told, and the free gift pays once.
TEST_F(TokenEventManagerTest, AFreeDealWithoutANameOrWithAnotherFreeDealsIsPassedOverTold) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const char* const gift = R"({"n": "Gift", "pC": "free", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 300}})";
    const char* const unnamed = R"({"pC": "free", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 300}})";
    // In the first list the gift follows a free deal with no name; in the second it stands twice
    // under one name. Either way a single deal called Gift must be left.
    for (const std::string& listed : {fmt::format("{}, {}", unnamed, gift), fmt::format("{}, {}", gift, gift)}) {
        // The window is the same on both passes, so the claim made on the first would still count
        // on the second and the gift would pay nothing.
        UserPrefs::Clear();
        Reports.clear();
        Schedule(Entry("neon-rush", start, start + TimeSpan::FromDays(7), 7,
                       fmt::format(R"(, "tEOC": {{"dV": "custom", "d": [{}]}})", listed)));
        TokenEventManager manager;
        Wire(manager);
        ASSERT_TRUE(manager.Configuration()) << listed;
        const auto& offered = manager.Configuration()->Deals.value();
        ASSERT_EQ(offered.size(), 1u) << listed;
        EXPECT_EQ(offered[0]->DealName, "Gift");
        // Told by each manager that reads the document: the fixture's and this one.
        EXPECT_THAT(Reports, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("it is free"))))
            << listed;
        const int gold = Player.Currencies.CurrencyState()->GetBalance("bar-gold");
        int paid = 0;
        for (int tap = 0; tap < 3; ++tap) paid += manager.ClaimFreeDeal(*manager.Allows("deal"), *offered[0]) ? 1 : 0;
        EXPECT_EQ(paid, 1) << listed;
        EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("bar-gold") - gold, 300) << listed;
    }
}

// Every shape of a themed event's entry with deals of its own (a free gift, a video for tokens, gold for tokens and a
// diamond vault for diamonds), played as its screen plays it: each deal tapped three times, the ladder climbed rung by
// rung with tokens enough. Nothing ends the game; a free gift is had once, a priced deal pays only with its price
// taken, a video is asked only for a deal that pays, each rung costs its tokens and pays its reward once, and an entry
// that the game cannot run is told of.
TEST_F(TokenEventManagerTest, EveryShapeOfAnEntryPaysEachDealAndRungOnlyForItsPrice) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    const std::string deals =
        R"(, "tEOC": {"dV": "custom", "sP": 0.5, "d": [)"
        R"({"n": "Gift", "pC": "free", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 300}},)"
        R"({"n": "Watch", "pC": "video", "r": {"t": "CURRENCY", "v": "token", "a": 9}},)"
        R"({"n": "Gold", "pA": 10, "pC": "token", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 500}},)"
        R"({"n": "Vault", "pA": 4, "pC": "diamond", "r": {"t": "ADDON", "v": "diamond-vault"}}]})";
    const std::string entry = Entry("carnival", start, start + TimeSpan::FromDays(7), 7, deals);
    const auto balance = [&](const std::string& id) { return Player.Currencies.CurrencyState()->GetBalance(id); };
    // The shapes played here, for the playtest that serves them to the event's screen (a line each: the entry, the
    // shape's name and its text, apart by tabs).
    Config::PlayedShapes written;
    int shapes = 0;
    // Each shape is the entry's text with some change made to it, so what comes out may be a sound
    // event, an altered one or none. The checks below have to hold for whatever event is left.
    for (const Config::ListShape& shape : Config::DocumentShapes(entry)) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        written.Write("tE", shape);
        // Wipes the stored meeting, claims and rung, so that each shape is met as if by a new
        // player. The currencies are emptied below so that the prizes of many shapes do not pile
        // up towards the cap.
        UserPrefs::Clear();
        Reports.clear();
        for (const char* id : {"bar-gold", "diamond", "dynamite"})
            Player.Currencies.TakeCurrencyWithoutAnalytics(id, balance(id));
        ASSERT_NO_THROW(Schedule(shape.Text));
        TokenEventManager manager;
        ASSERT_NO_THROW(Wire(manager));
        // A key that is null or left out counts as not sent, so an event that goes with it needs
        // no word. In the other shapes an event that does not run has to leave something in
        // Reports or among the error events.
        const bool unsent = shape.Name.ends_with(": null") || shape.Name.ends_with(": left out");
        const auto event = manager.Configuration();
        if (!event || !manager.Enabled()) {
            if (!unsent) EXPECT_FALSE(Reports.empty() && Events("error").empty()) << "the event is gone unsaid";
            continue;
        }
        GiveTokens(100'000);
        for (const auto& deal : event->Deals.value_or(std::vector<std::shared_ptr<TokenDeal>>{})) {
            SCOPED_TRACE(deal->DealName);
            ASSERT_NE(deal->Reward, nullptr);
            const Reward& reward = *deal->Reward;
            if (reward.Type == RewardType::Currency) EXPECT_GE(reward.Amount, 1) << "a deal of nothing";
            if (deal->Type == TokenDealType::Video) {
                EXPECT_GE(deal->PriceAmount, 1) << "a video for nothing";
                // A video deal is not bought or claimed by any of the calls below, so its price is
                // all that is checked.
                continue;
            }
            const std::string price =
                deal->Type == TokenDealType::Free ? "" : BrskCurrencyManager::GetCurrencyId(deal->PriceCurrency);
            if (!price.empty()) {
                EXPECT_GE(deal->PriceAmount, 1) << "priced at nothing, and not free";
                // Three taps' worth, up to what a balance holds: a price at its edge would overflow three times.
                const auto three = std::min<long long>(3LL * deal->PriceAmount, Enterprise::Outside::Cap);
                // The product is taken in long long, since three times a price of 1,000,000,000 is
                // past what an int holds. It is cut to the cap before the cast back, so the cast
                // loses nothing.
                Player.Currencies.GotFreeCurrencyWithoutAnalytics(price, static_cast<int>(three));
            }
            int paid = 0;
            for (int tap = 0; tap < 3; ++tap) {
                // Read before each tap, because the checks after it compare what this one tap
                // changed and not the total of three.
                const int paying = reward.Type == RewardType::Currency ? balance(reward.CurrencyId) : 0;
                const int spent = price.empty() ? 0 : balance(price);
                const int vaults = Vaults.PendingPremiumVaultCount();
                const auto leave = manager.Allows("deal");
                ASSERT_TRUE(leave);
                bool had = false;
                // The choice follows the deal's type and then the reward's: a free deal is
                // claimed, a priced currency is bought as such, and what remains is taken for a
                // vault, the only other reward that the sound entry's deals name.
                ASSERT_NO_THROW(had = deal->Type == TokenDealType::Free     ? manager.ClaimFreeDeal(*leave, *deal)
                                      : reward.Type == RewardType::Currency ? manager.BuyCurrencyDeal(*leave, *deal)
                                                                            : manager.BuyVaultDeal(*leave, *deal));
                paid += had ? 1 : 0;
                // A balance at its cap takes no more.
                const bool full = reward.Type == RewardType::Currency && paying == Enterprise::Outside::Cap;
                const bool rose = reward.Type == RewardType::Currency ? balance(reward.CurrencyId) > paying
                                                                      : Vaults.PendingPremiumVaultCount() > vaults;
                // A tap that paid must have raised the balance or the count of vaults, and one
                // that did not must have left it alone. A balance already at the cap cannot show
                // either, so that tap is not judged.
                if (!full) EXPECT_EQ(rose, had) << "tap " << tap;
                // Where the prize is in the currency of the price, one balance moves by both at
                // once and the price cannot be read from it alone.
                if (!price.empty() && reward.CurrencyId != price)
                    EXPECT_EQ(spent - balance(price), had ? deal->PriceAmount : 0) << "tap " << tap;
            }
            if (deal->Type == TokenDealType::Free) EXPECT_EQ(paid, 1) << "a free gift had at every tap, or never";
        }
        if (!manager.IsProgressionEvent()) continue;
        // One claim for each rung, starting from index 0 since the preferences were wiped. A claim
        // may come back null, and then no price is checked for it.
        for (std::size_t rung = 0; rung < event->Rungs.size(); ++rung) {
            const auto next = manager.CurrentRung();
            ASSERT_NE(next, nullptr) << rung;
            EXPECT_GE(next->PriceAmount, 1) << rung << ": a rung for nothing";
            const int tokens = Tokens();
            const auto leave = manager.Allows("rung");
            ASSERT_TRUE(leave);
            std::shared_ptr<Reward> reward;
            ASSERT_NO_THROW(reward = manager.ClaimRung(*leave)) << rung;
            if (reward) EXPECT_EQ(tokens - Tokens(), next->PriceAmount) << rung;
        }
    }
    // With too few shapes, or none, the loop above would pass having checked next to nothing.
    EXPECT_GT(shapes, 150);
}

// The event's lucky cards in every shape of the entry that sells them: free, for tokens and for diamonds. A deal of
// cards that is kept asks a price of at least one in a currency that the game has, or is free; each turn of its cards
// takes that price once from a balance that holds it, and nothing where the balance does not, and a free one turns
// once in the event. A deal passed over is told of. The shapes played here are written for the playtest that serves
// them to the cards' own screen (a line each: the entry, the shape's name and its text, apart by tabs).
TEST_F(TokenEventManagerTest, EveryShapeOfADealOfLuckyCardsTakesItsPriceOnceForEachTurnOrIsTold) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
    // The part that the three deals share; they differ only in name, price and currency.
    const std::string cards = R"("r": {"t": "ADDON", "v": "lucky-cards"})";
    const std::string deals = R"(, "tEOC": {"dV": "custom", "d": [{"n": "FreeCards", "pC": "free", )" + cards +
                              R"(}, {"n": "TokenCards", "pA": 7, "pC": "token", )" + cards +
                              R"(}, {"n": "DiamondCards", "pA": 3, "pC": "diamond", )" + cards + "}]}";
    const std::string entry = Entry("carnival", start, start + TimeSpan::FromDays(7), 7, deals);
    const auto balance = [&](const std::string& id) { return Player.Currencies.CurrencyState()->GetBalance(id); };
    Config::PlayedShapes written;
    int shapes = 0, whole = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(entry)) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        written.Write("tE", shape);
        UserPrefs::Clear();
        Reports.clear();
        ASSERT_NO_THROW(Schedule(shape.Text));
        TokenEventManager manager;
        ASSERT_NO_THROW(Wire(manager));
        const auto event = manager.Configuration();
        if (!event || !manager.Enabled()) continue;
        int kept = 0;
        for (const auto& deal : event->Deals.value_or(std::vector<std::shared_ptr<TokenDeal>>{})) {
            // A changed shape may turn a deal into another kind or price it for a video, and
            // neither of those is a turn of cards.
            if (!deal->Reward || deal->Reward->Type != RewardType::LuckyCards || deal->Type == TokenDealType::Video)
                continue;
            SCOPED_TRACE(deal->DealName);
            ++kept;
            if (deal->Type == TokenDealType::Free) {
                // The two results are added as 0 or 1, so a sum of 1 means that one of the two
                // turns was granted.
                const int turned = manager.TakeGachaCurrency(Payload(deal)) + manager.TakeGachaCurrency(Payload(deal));
                EXPECT_EQ(turned, 1) << "free cards turned at every tap, or never";
                continue;
            }
            const std::string price = BrskCurrencyManager::GetCurrencyId(deal->PriceCurrency);
            ASSERT_TRUE(BrskCurrencyManager::IsValidCurrency(price)) << "cards priced in no currency";
            ASSERT_GE(deal->PriceAmount, 1) << "cards priced at nothing, and not free";
            // Brings the balance to exactly one price, so the first turn empties it and the second
            // has nothing to pay with.
            Player.Currencies.TakeCurrencyWithoutAnalytics(price, balance(price));
            Player.Currencies.GotFreeCurrencyWithoutAnalytics(price, deal->PriceAmount);
            EXPECT_TRUE(manager.TakeGachaCurrency(Payload(deal)));
            EXPECT_EQ(balance(price), 0) << "the turn takes its price once";
            EXPECT_FALSE(manager.TakeGachaCurrency(Payload(deal))) << "cards turned that the balance cannot pay";
            EXPECT_EQ(balance(price), 0);
        }
        // The entry's deals damaged: a deal of cards left out of those sent is told.
        const bool damaged = shape.Name.starts_with(R"("tEOC"."d")") && !shape.Name.ends_with(": left out") &&
                             shape.Name.find("twice") == std::string::npos &&
                             shape.Name.find("without its entry") == std::string::npos &&
                             shape.Name.find("cut to one") == std::string::npos &&
                             shape.Name.find("emptied") == std::string::npos;
        // Shapes that leave the deals out, send one twice, cut the list to one, empty it or drop
        // an entry are set apart above, since the count of deals sent changes with them. In the
        // rest, fewer than three kept means that a deal of cards was dropped, and that has to be
        // told.
        if (damaged && kept < 3)
            EXPECT_FALSE(Reports.empty() && Events("error").empty()) << "a deal passed over unsaid";
        // Adds 1 for a shape that kept all three deals. The total is checked at the end, so the
        // test cannot pass with the deals of cards refused nearly everywhere.
        whole += kept == 3;
    }
    EXPECT_GT(shapes, 40);
    EXPECT_GT(whole, 20) << "the shapes that keep every deal of cards";
    EXPECT_TRUE(written.Written());
}

} // namespace
} // namespace Korvalen::Brisklane
