/*
 * Follows a seven-day sign-in calendar from the served document to the gift paid, including what
 * happens when either the document or the saved progress is damaged. The fixture fixes the clock,
 * finishes the tutorials and wires a manager; tests then deliver calendars with Schedule(), move
 * the clock, and look at the day count, the balances and the reports. Launch() replaces the
 * manager while the preferences stay, so whatever survives it was read back from storage. Damage
 * to the saved progress therefore has to be written before Launch(), and a day is counted when the
 * manager is next asked, which DayCount() does.
 */
#include "events/signin/SevenDaysSignInManager.h"
#include "backend/persistence/UserPrefs.h"
#include "data/common/CachedSprite.h"
#include "data/common/WebImageHelper.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/VaultManager.h"
#include "player/TutorialManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "support/BackendTest.h"
#include "support/DamagedFields.h"
#include "support/DocumentShapes.h"
#include "support/HostileDates.h"
#include "support/WiredPlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <regex>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

// A tiny but valid picture, which the fixture's local source returns for each address that begins
// with "local:".
constexpr const char* Picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)";
// One gift a day, in order. The tests rely on these places: day one pays 500 bar-gold, day two 20
// dynamite, day three is a vault and day seven a character. The types are spelled in differing
// letter case on purpose, since they are to be matched in any case.
constexpr const char* Gifts =
    R"([{"t": "CURRENCY", "v": "bar-gold", "a": 500}, {"t": "currency", "v": "dynamite", "a": 20},
    {"t": "ADDON", "v": "free-vault", "a": 1}, {"t": "Addon", "v": "diamond-vault", "a": 1},
    {"t": "CURRENCY", "v": "diamond", "a": 5}, {"t": "CURRENCY", "v": "dynamite", "a": 50},
    {"t": "ADDON", "v": "farmer_pip", "a": 1}])";

// Labels the date as UTC before it is turned into milliseconds, so the number follows from the
// date's own fields: a calendar is written in the player's wall-clock time, whatever zone the test
// has set.
int64_t Millis(DateTime calendar) {
    return calendar.WithKind(DateTimeKind::Utc).ToUnixMilliseconds();
}

/// A player past the opening tutorials with five runs behind them, and a manager whose pictures are at hand.
class SevenDaysSignInManagerTest : public BackendTest {
protected:
    SevenDaysSignInManagerTest() {
        // Noon leaves room on both sides: the start that many tests put two hours earlier falls on
        // the same UTC date.
        Clock::Set(DateTime(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc));
        WebImageHelper::SetLocalSource([](std::string_view url) -> std::optional<Engine::Bytes> {
            // An empty optional means that the local source does not answer for this address; it
            // differs from empty bytes, which are an answer with nothing in it.
            if (!url.starts_with("local:")) return std::nullopt;
            return Engine::ToBytes(Picture);
        });
        Characters.CustomizationsManager = &Player.Customizations;
        Characters.PersistenceManager = &Persistence();
        Tutorials.PersistenceManager = &Persistence();
        for (const auto step : {TutorialSecondaryStage::RunTutorial, TutorialSecondaryStage::TutorialVaultPickedUp,
                                TutorialSecondaryStage::VaultTutorial, TutorialSecondaryStage::CharacterTutorial})
            Tutorials.SetTutorialDone(step);
        Tutorials.SetTutorialsToDoneOnPurchase();
        // Counted from the runs at the time the vault was completed, because opening by itself
        // depends on the runs made since then. Five is above the three that it needs.
        Persistence().UserEntity()->NumberOfAllRuns = Persistence().UserEntity()->NumberOfRunsWhenVaultCompleted + 5;
        // Comes last, because the manager is given pointers to the objects set up above.
        Launch();
    }
    // The source is shared by the whole process and not held by the fixture, so it is cleared for
    // the tests that follow.
    ~SevenDaysSignInManagerTest() override { WebImageHelper::SetLocalSource({}); }

    /// Starts the manager afresh on the stored preferences, as a new launch of the game does.
    void Launch() {
        Manager.reset();
        // The dependencies are assigned after construction and before Init(). VaultManager is not
        // among them, so a test that needs one has to assign it again after each launch.
        Manager.emplace();
        Manager->BackendConfigurationManager = &Configuration();
        Manager->CharacterManager = &Characters;
        Manager->TutorialManager = &Tutorials;
        Manager->Preferences = &UserPrefs::Preferences();
        Manager->CurrencyManager = &Player.Currencies;
        Manager->Init(nullptr);
    }

    // Builds one calendar as JSON text. The id and the rewards are inserted as they are, without
    // escaping, and a test may pass rewards that are wrong on purpose. Other tests edit the result
    // by searching for exact pieces of it, such as the eId field with its spaces, so the spacing
    // is part of what they rely on.
    static std::string Entry(const std::string& id, DateTime start, DateTime end, const std::string& rewards = Gifts,
                             int cooldown = 0) {
        // Doubled braces are how fmt writes a literal one. The cooldown comes before the rewards
        // here, though the parameters are the other way round.
        return fmt::format(R"({{"eId": "{}", "sT": {}, "eT": {}, "pUC": {}, "bI": "local:bg", "hTU": "local:h",
                           "rS": {}}})",
                           id, Millis(start), Millis(end), cooldown, rewards);
    }
    // Takes zero or more entries joined by commas, and delivers them as a whole list; an empty
    // string delivers an empty list.
    void Schedule(const std::string& entries) { Deliver(R"({"ckv": {"loe": {"7Dsir": [)" + entries + "]}}}"); }
    /// Waits for the pictures, which arrive in a later frame.
    void AwaitPictures() {
        // A failed ASSERT leaves only this helper, not the test that called it. The config is
        // tested first, since there is none until a calendar has been picked.
        ASSERT_TRUE(RunUntil([&] { return Manager->Config() && Manager->Config()->CreativesReady(); }));
    }
    int Balance(const char* currency) { return Player.Currencies.CurrencyState()->GetBalance(currency); }
    int DayCount() {
        // Asking for availability is more than a check: it lets the manager catch up with the
        // clock, so that a new day is counted or an ended calendar replaced before the state is
        // read. Some tests call DayCount() for that effect alone. It returns -1 when there is no
        // state, to tell that apart from a count of zero.
        EXPECT_TRUE(Manager->IsAvailable());
        return Manager->EventState() ? Manager->EventState()->SignInDayCount : -1;
    }

    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    TutorialManager Tutorials;
    // Optional so that Launch() can destroy and rebuild it. It is declared last and so destroyed
    // first, before the objects that it points to.
    std::optional<SevenDaysSignInManager> Manager;
};

// The broken calendar started a day ago and the good one an hour ago, so by start the broken one
// would be picked. Finding "good" shows that it was refused and that the choice moved on to the
// next.
TEST_F(SevenDaysSignInManagerTest, AnEventWhoseGiftsDoNotParseIsSaidAndSkippedForTheNextByStart) {
    const DateTime now = Clock::Now();
    const std::string gift = R"({"t": "CURRENCY", "v": "bar-gold", "a": 1})";
    // fmt reads braces only in the format string, so the JSON braces inside the gift need no
    // doubling when it is passed as an argument.
    const std::string six = "[" + fmt::format("{0},{0},{0},{0},{0},{0}", gift) + "]";
    // Six good gifts and then the one under test. Passing two gifts joined by a comma makes the
    // list of eight.
    const auto sevenWith = [&](const std::string& last) {
        return "[" + fmt::format("{0},{0},{0},{0},{0},{0},", gift) + last + "]";
    };
    const struct {
        const char* Why;
        std::string Rewards;
    } broken[] = {
        {"six gifts", six},
        {"eight gifts", sevenWith(gift + "," + gift)},
        {"a type of its own", sevenWith(R"({"t": "BUNDLE", "v": "bar-gold", "a": 1})")},
        {"an unknown currency", sevenWith(R"({"t": "CURRENCY", "v": "pebbles", "a": 1})")},
        {"a currency in other letters", sevenWith(R"({"t": "CURRENCY", "v": "BAR-GOLD", "a": 1})")},
        {"no currency", sevenWith(R"({"t": "CURRENCY", "a": 1})")},
        {"a currency that names no amount", sevenWith(R"({"t": "CURRENCY", "v": "bar-gold"})")},
        {"a currency that pays nothing", sevenWith(R"({"t": "CURRENCY", "v": "bar-gold", "a": 0})")},
        {"an unknown character", sevenWith(R"({"t": "ADDON", "v": "nobody", "a": 1})")},
        {"a vault in other letters, which names no character", sevenWith(R"({"t": "ADDON", "v": "Free-Vault"})")},
    };
    for (const auto& entry : broken) {
        // Cleared for each row so that the first report is the one caused by this row's calendar.
        Reports.clear();
        Schedule(Entry("good", now - TimeSpan::FromHours(1), now + TimeSpan::FromDays(7)) + "," +
                 Entry("broken", now - TimeSpan::FromDays(1), now + TimeSpan::FromDays(7), entry.Rewards));
        ASSERT_NE(Manager->Config(), nullptr) << entry.Why;
        EXPECT_EQ(Manager->Config()->Id, "good") << entry.Why;
        ASSERT_FALSE(Reports.empty()) << entry.Why;
        EXPECT_THAT(Reports[0], testing::HasSubstr(R"(The sign-in "broken" was refused)")) << entry.Why;
    }
    // The good calendar from the last row is still in force. Indexes count from zero, so
    // rewards[2] is the gift of day three.
    const RewardList& rewards = Manager->Config()->Rewards;
    ASSERT_EQ(rewards.size(), 7);
    EXPECT_EQ(rewards[1]->Type, RewardType::Currency) << "types match in any letter case";
    EXPECT_EQ(rewards[2]->Type, RewardType::FreeVault);
    EXPECT_EQ(rewards[3]->Type, RewardType::DiamondVault);
    EXPECT_EQ(rewards[6]->Type, RewardType::Character);
    EXPECT_NE(rewards[6]->CachedSprite, nullptr);
}

// A week that ends before it starts, or as it starts, could never be played: it is passed over and said as the document
// is read, where it was passed over without a word, and the running week is offered.
TEST_F(SevenDaysSignInManagerTest, AWeekThatEndsBeforeItStartsIsRefusedAloneAndReported) {
    const DateTime now = Clock::Now();
    // With the start three days ahead, the ends are one already past, one still to come but a day
    // before the start, and one equal to the start, which leaves a week of no length.
    for (const DateTime end : {now - TimeSpan::FromDays(2), now + TimeSpan::FromDays(2), now + TimeSpan::FromDays(3)}) {
        Reports.clear();
        Schedule(Entry("backwards", now + TimeSpan::FromDays(3), end) + "," +
                 Entry("good", now - TimeSpan::FromHours(1), now + TimeSpan::FromDays(7)));
        ASSERT_NE(Manager->Config(), nullptr);
        EXPECT_EQ(Manager->Config()->Id, "good");
        EXPECT_TRUE(Manager->IsAvailable());
        // Exactly one report: the good calendar beside it must cause none. The [0] in the text is
        // the place of the refused entry in the served list.
        ASSERT_EQ(Reports.size(), 1u);
        EXPECT_THAT(Reports[0], testing::HasSubstr(R"("ckv"."loe"."7Dsir"[0] was refused)"));
        EXPECT_THAT(Reports[0], testing::HasSubstr("lacks an end after its start"));
    }
}

// The progress is kept under the calendar's id: a calendar with none, or an empty one, was kept under "", so that
// the gifts taken from one such calendar read as taken from the next. It is refused alone and said, and the running
// calendar is offered.
TEST_F(SevenDaysSignInManagerTest, ACalendarWithoutAnIdIsRefusedAloneAndReported) {
    const DateTime now = Clock::Now();
    const std::string good = Entry("good", now - TimeSpan::FromHours(1), now + TimeSpan::FromDays(7));
    // Starts earlier than the good calendar, so it would be picked first if it were kept.
    const std::string nameless = Entry("", now - TimeSpan::FromDays(1), now + TimeSpan::FromDays(7));
    // Cuts the whole field out, with its comma and space, so that the id is absent and not just
    // empty. The pattern must match the spacing that Entry() writes; if it did not, both rows
    // would serve the same text.
    const std::string withoutId = std::regex_replace(nameless, std::regex(R"("eId": "", )"), "");
    for (const std::string& served : {nameless, withoutId}) {
        SCOPED_TRACE(served);
        Reports.clear();
        Schedule(served + "," + good);
        ASSERT_NE(Manager->Config(), nullptr);
        EXPECT_EQ(Manager->Config()->Id, "good");
        EXPECT_TRUE(Manager->IsAvailable());
        ASSERT_EQ(Reports.size(), 1u);
        EXPECT_THAT(Reports[0], testing::HasSubstr(R"("ckv"."loe"."7Dsir"[0] was refused)"));
        EXPECT_THAT(Reports[0], testing::HasSubstr("eId"));
    }
}

TEST_F(SevenDaysSignInManagerTest, AnEventWhoseDatesLeaveTheCalendarIsRefusedAloneAndReported) {
    const DateTime now = Clock::Now();
    // The error events pile up over the loop, so this holds the number of date refusals seen so
    // far, and each hostile calendar has to raise it.
    size_t reports = 0;
    for (const HostileDates& hostile : HostileDateEntries(now)) {
        if (hostile.ByLead || hostile.ByDuration) continue; // taken from its start on, for as long as it lasts
        // The entry is built with now for both dates, and WithDates() puts the hostile ones into
        // it.
        Schedule(WithDates(Entry("hostile", now, now), hostile) + "," +
                 Entry("good", now - TimeSpan::FromHours(1), now + TimeSpan::FromDays(7)));
        ASSERT_NE(Manager->Config(), nullptr) << hostile.Name;
        EXPECT_EQ(Manager->Config()->Id, "good") << hostile.Name;
        EXPECT_GT(RefusedForDates(Events("error"), "seven-days-sign-in"), reports) << hostile.Name;
        reports = RefusedForDates(Events("error"), "seven-days-sign-in");
    }
}

// Counts days played and not days passed: one day later gives 2, and three days after that gives
// 3, not 5. Six more days would make 9, but the count stops at 7.
TEST_F(SevenDaysSignInManagerTest, EachCalendarDayPlayedUnlocksOneMoreUpToSevenAndRelaunchesKeepTheCount) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    // Fourteen days long, because the test moves the clock by ten days in all and the calendar
    // must still be running at the end.
    Schedule(Entry("week", start, start + TimeSpan::FromDays(14)));
    EXPECT_EQ(DayCount(), 1);
    EXPECT_EQ(DayCount(), 1) << "the same day counts once";

    Clock::Advance(TimeSpan::FromDays(1));
    Launch();
    EXPECT_EQ(DayCount(), 2);
    Clock::Advance(TimeSpan::FromDays(3)); // two days without playing cost nothing
    Launch();
    EXPECT_EQ(DayCount(), 3);
    Launch();
    EXPECT_EQ(DayCount(), 3) << "a relaunch on the same day";
    for (int day = 0; day < 6; ++day) {
        Clock::Advance(TimeSpan::FromDays(1));
        // Called for its effect: there is no relaunch in this loop, so the day is counted by
        // asking the running manager.
        DayCount();
    }
    EXPECT_EQ(DayCount(), 7);
}

// The last day counted is stored as an instant. Read back as a UTC date, a relaunch east of UTC before the UTC
// midnight, or west of it after, found another date and unlocked an extra day.
TEST_F(SevenDaysSignInManagerTest, SavedProgressThatCannotBeUsedIsSetBackAndReported) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    Schedule(Entry("week", start, start + TimeSpan::FromDays(14)));
    ASSERT_EQ(DayCount(), 1);
    // Taken once the first day is counted, so that every case starts from a progress with a count
    // of 1 that reads well.
    const std::string sound = UserPrefs::Preferences().GetString("SevenDaysSignInEventState");
    // Parses the sound text afresh on each call, so damage from one case does not carry into the
    // next. The value is written as a JSON string, which is how the progress keeps its numbers.
    const auto with = [&](const char* key, const std::string& value) {
        Enterprise::JSONNode state = Enterprise::JSONNode::Parse(sound);
        state[key] = value;
        return state.ToString();
    };
    // The older form kept the moment of the last sign-in in place of its day.
    const auto older = [&](const std::string& moment) {
        // Swaps the field for the day with the older field for the moment, allowing for spaces
        // around the colon.
        return std::regex_replace(sound, std::regex(R"("lSD" *: *"[^"]*")"), R"("lST":")" + moment + '"');
    };
    // A count or a start set back begins the calendar again with today; a last sign-in set back counts today again.
    const std::pair<std::string, int> cases[] = {{with("dC", "-5"), 1},
                                                 {with("dC", "99999"), 1},
                                                 {with("sT", "9223372036854775807"), 1},
                                                 {with("lSD", "2031-05-05"), 2},
                                                 {older("-9223372036854775807"), 2},
                                                 // Nothing that it knows: as much as a start set back.
                                                 {R"({"zz": "1", "ID": "week"})", 1}};
    // The expected 2 means that the count of 1 was kept while the last day was lost, so today is
    // counted a second time; the expected 1 means a calendar begun again.
    for (const auto& [damaged, days] : cases) {
        UserPrefs::Preferences().Set("SevenDaysSignInEventState", damaged);
        const size_t before = Reports.size();
        ASSERT_NO_THROW(Launch()) << damaged;
        EXPECT_EQ(DayCount(), days) << damaged;
        // One report for each case, however much of the progress had to be set back.
        EXPECT_EQ(Reports.size(), before + 1) << damaged;
    }
}

// In the east 23:30 UTC on the 5th is 08:30 on the 6th, and in the west 02:00 UTC on the 6th is
// 18:00 on the 5th, so in both cases the local date and the UTC date differ. Twenty minutes later
// the local date is unchanged and the count must stay 1; a day later it becomes 2.
TEST_F(SevenDaysSignInManagerTest, ARelaunchOnTheSameLocalDayUnlocksNothingEastOrWestOfUtc) {
    const struct {
        const char* Zone;
        TimeSpan Offset;
        DateTime Utc;
    } cases[] = {
        {"east", TimeSpan::FromHours(9), DateTime(2031, 5, 5, 23, 30, 0, DateTimeKind::Utc)},
        {"west", TimeSpan::FromHours(-8), DateTime(2031, 5, 6, 2, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& zone : cases) {
        Clock::SetZone(zone.Offset);
        Clock::Set(zone.Utc);
        const DateTime start = Clock::Now() - TimeSpan::FromDays(1);
        // The zone is part of the id, so the second case opens a calendar of its own and does not
        // continue the progress of the first.
        Schedule(Entry(std::string("week-") + zone.Zone, start, start + TimeSpan::FromDays(14)));
        EXPECT_EQ(DayCount(), 1) << zone.Zone;
        Clock::Advance(TimeSpan::FromMinutes(20));
        Launch();
        EXPECT_EQ(DayCount(), 1) << zone.Zone;
        Clock::Advance(TimeSpan::FromDays(1));
        Launch();
        EXPECT_EQ(DayCount(), 2) << zone.Zone;
    }
}

// Relaunches an hour apart, each a zone further west, each a few minutes into the same local date: the day counted
// first holds until the midnight of the zone it is then in, and so does one that the older form of the save kept, once
// a launch has read it.
TEST_F(SevenDaysSignInManagerTest, ADayCountsOnceWhateverZoneTheRelaunchIsIn) {
    for (const bool olderForm : {false, true}) {
        // Without this the round with the older form would start from what the first round stored.
        UserPrefs::Preferences().Remove("SevenDaysSignInEventState");
        Clock::SetZone(TimeSpan::FromHours(14));
        // 10:05 UTC in a zone fourteen hours ahead is 00:05 on the 6th, just after local midnight.
        Clock::Set(DateTime(2031, 5, 5, 10, 5, 0, DateTimeKind::Utc));
        const DateTime start = Clock::Now() - TimeSpan::FromDays(1);
        Schedule(Entry(olderForm ? "older" : "week", start, start + TimeSpan::FromDays(14)));
        ASSERT_EQ(DayCount(), 1);
        if (olderForm) {
            const std::string kept = UserPrefs::Preferences().GetString("SevenDaysSignInEventState");
            // Rewrites the stored progress as the older form would have it, with the present
            // moment in milliseconds in place of the day.
            UserPrefs::Preferences().Set(
                "SevenDaysSignInEventState",
                std::regex_replace(kept, std::regex(R"("lSD" *: *"[^"]*")"),
                                   fmt::format(R"("lST":"{}")", Clock::UtcNow().ToUnixMilliseconds())));
            // The older form has no zone, and is read in the zone of the launch that finds it.
            Clock::Advance(TimeSpan::FromMinutes(1));
            Launch();
            ASSERT_EQ(DayCount(), 1);
        }
        // The clock gains an hour while the zone loses one, so the local time stands still a few
        // minutes past midnight on the 6th. After six rounds it is a little past 16:00 UTC, in
        // UTC+8.
        for (int hours = 13; hours >= 8; --hours) {
            Clock::SetZone(TimeSpan::FromHours(hours));
            Clock::Advance(TimeSpan::FromHours(1));
            Launch();
            EXPECT_EQ(DayCount(), 1) << "UTC+" << hours << (olderForm ? ", older form" : "");
        }
        // The next midnight in UTC+8, a day and six hours after the first.
        Clock::Set(DateTime(2031, 5, 6, 15, 59, 0, DateTimeKind::Utc));
        Launch();
        EXPECT_EQ(DayCount(), 1);
        // From 23:59 on the 6th to midnight in UTC+8: this one minute is what unlocks the second
        // day.
        Clock::Advance(TimeSpan::FromMinutes(1));
        Launch();
        EXPECT_EQ(DayCount(), 2);
    }
}

TEST_F(SevenDaysSignInManagerTest, TheSameEventKeepsItsProgressAndAnotherStartBeginsAfresh) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    const std::string event = Entry("week", start, start + TimeSpan::FromDays(14));
    // Delivery alone counts the first day: nothing asks for the count before the clock moves, and
    // yet it is 2 a day later.
    Schedule(event);
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(DayCount(), 2);
    Manager->EventState()->FreeRewardCollectedDays[0] = true;
    // The flag was set straight in the state in memory, so it has to be stored before Launch()
    // throws that manager away.
    Manager->SaveEvenStateToDisk();

    Schedule(event);
    Launch();
    EXPECT_EQ(DayCount(), 2);
    EXPECT_TRUE(Manager->EventState()->FreeRewardCollectedDays[0]);

    // The same id but a start an hour later. Progress belongs to the id and the start together, so
    // this is another calendar: the count starts at 1 and the gift is open again.
    Schedule(Entry("week", start + TimeSpan::FromHours(1), start + TimeSpan::FromDays(14)));
    EXPECT_EQ(DayCount(), 1);
    EXPECT_FALSE(Manager->EventState()->FreeRewardCollectedDays[0]);
}

TEST_F(SevenDaysSignInManagerTest, AnUpdateWithoutCalendarsKeepsTheEventUntilItEndsAndNoneFollows) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    Schedule(Entry("week", start, start + TimeSpan::FromDays(2)));
    EXPECT_TRUE(Manager->IsAvailable());
    // This update has the section for events but no list of calendars in it. That does not cancel
    // the calendar already running.
    Deliver(R"({"ckv": {"loe": {}}})");
    EXPECT_TRUE(Manager->IsAvailable());
    // The calendar began two hours before the test and lasts two days, so two days on it ended two
    // hours ago.
    Clock::Advance(TimeSpan::FromDays(2));
    EXPECT_FALSE(Manager->IsAvailable());
    EXPECT_EQ(Manager->Config(), nullptr);
}

TEST_F(SevenDaysSignInManagerTest, TheNextCalendarFollowsOnceOneEnds) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    // The end of the first and the start of the second are the same instant, so there is neither a
    // gap nor an overlap between them.
    const DateTime change = start + TimeSpan::FromDays(2);
    Schedule(Entry("first", start, change) + "," + Entry("second", change, change + TimeSpan::FromDays(7)));
    EXPECT_EQ(Manager->Config()->Id, "first");
    std::vector<std::string> heard;
    // Added after the first calendar was picked, so only the change is heard. Listeners get a null
    // config when a calendar ends, before they get its successor, and must allow for it.
    Manager->OnConfigChange.Add(nullptr, [&](std::shared_ptr<BaseLiveOpsEventConfig> config) {
        heard.push_back(config ? config->Id : "none");
    });
    Clock::Advance(TimeSpan::FromDays(2));
    // The day count belongs to the new calendar, which starts at 1 whatever was reached in the
    // first.
    EXPECT_EQ(DayCount(), 1);
    EXPECT_EQ(Manager->Config()->Id, "second");
    EXPECT_EQ(heard, (std::vector<std::string>{"none", "second"}));
}

// The cooldown after start-up is the real time since it: a launch at 02:40 of Berlin's summer time opens the calendar
// half an hour later, at 02:11 of the hour that the clocks show twice.
TEST_F(SevenDaysSignInManagerTest, TheCooldownAfterStartUpEndsInTheHourThatTheClocksShowTwice) {
    Clock::SetZone("Europe/Berlin");
    // 00:40 UTC is 02:40 in summer time. Thirty-one minutes later it is 01:11 UTC, past the change
    // at 01:00, and the clocks show 02:11: earlier than at the launch, though the cooldown of 30
    // minutes is over.
    Clock::Set(DateTime(2031, 10, 26, 0, 40, 0, DateTimeKind::Utc));
    // The cooldown runs from the start of the manager, so a fresh one is needed after the clock is
    // moved.
    Launch();
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    Schedule(Entry("week", start, start + TimeSpan::FromDays(14), Gifts, 30));
    AwaitPictures();
    ASSERT_TRUE(Manager->IsAvailable());
    EXPECT_FALSE(Manager->CanAutoOpen()) << "within the cooldown after start-up";
    Clock::Advance(TimeSpan::FromMinutes(31));
    EXPECT_EQ(Clock::Now().ToString("HH:mm"), "02:11");
    EXPECT_TRUE(Manager->CanAutoOpen());
}

TEST_F(SevenDaysSignInManagerTest, TheCalendarOpensByItselfOnceADayAfterItsCooldownAndNeverWhenTurnedOff) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    Schedule(Entry("week", start, start + TimeSpan::FromDays(14), Gifts, 30));
    AwaitPictures();
    ASSERT_TRUE(Manager->IsAvailable());
    EXPECT_FALSE(Manager->CanAutoOpen()) << "within the cooldown after start-up";
    Clock::Advance(TimeSpan::FromMinutes(31));
    EXPECT_TRUE(Manager->CanAutoOpen());
    // Records that the calendar was shown, which closes it for the rest of the day even though the
    // cooldown has passed.
    Manager->UpdateLastStateEnterTime();
    EXPECT_FALSE(Manager->CanAutoOpen()) << "it was shown today";
    Launch();
    AwaitPictures();
    // Launch() started the cooldown over, and a day covers both that and the wait for a new date.
    Clock::Advance(TimeSpan::FromDays(1));
    // Called for its effect, so that the manager takes in the new day before it is asked about
    // opening.
    Manager->IsAvailable();
    EXPECT_TRUE(Manager->CanAutoOpen()) << "a new day";

    // The runs are read when the question is asked, so no relaunch is needed. Two since the vault
    // is one too few.
    Persistence().UserEntity()->NumberOfAllRuns = Persistence().UserEntity()->NumberOfRunsWhenVaultCompleted + 2;
    EXPECT_FALSE(Manager->CanAutoOpen()) << "fewer than three runs";

    // Back to five runs since the vault, so that the refusal below can only come from the
    // calendar's own setting.
    Persistence().UserEntity()->NumberOfAllRuns += 3;
    Schedule(
        Entry("quiet", start, start + TimeSpan::FromDays(14), Gifts, SevenDaysSignInManager::AutoOpenDisabledValue));
    AwaitPictures();
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(Manager->CanAutoOpen()) << "turned off";
}

TEST_F(SevenDaysSignInManagerTest, ACooldownNoIntervalCanMeanIsSaidAndTheEventKeepsItsDefault) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int:
    // negating that literal would give a wider type, and the list would no longer be of one type.
    for (const int cooldown : {2147483647, 1'000'000'001, -2, -2147483647 - 1}) {
        Reports.clear();
        // A new id for each value, so each round serves a calendar of its own.
        Schedule(Entry(fmt::format("week{}", cooldown), start, start + TimeSpan::FromDays(14), Gifts, cooldown));
        ASSERT_NE(Manager->Config(), nullptr) << cooldown;
        // A bad cooldown falls back to none at all, and does not turn opening off: the calendar
        // itself is kept, only this one field is dropped.
        EXPECT_FALSE(Manager->Config()->IsAutoOpenDisabled) << cooldown;
        EXPECT_EQ(Manager->Config()->AutoOpenCooldown, TimeSpan()) << cooldown;
        ASSERT_FALSE(Reports.empty()) << cooldown;
        EXPECT_THAT(Reports[0], testing::HasSubstr(R"("pUC"))")) << cooldown;
    }
}

TEST_F(SevenDaysSignInManagerTest, AGiftIsTakenAndPaidOnceWithTheCalendarsLeaveAndOnlyOnADayUnlocked) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    Schedule(Entry("week", start, start + TimeSpan::FromDays(7)));
    AwaitPictures();
    ASSERT_EQ(DayCount(), 1);
    // One leave serves all the claims below: it states that the calendar is running, and does not
    // itself limit how many gifts are taken. That is up to the progress.
    const auto leave = Manager->Allows("gift");
    ASSERT_TRUE(leave);
    const struct {
        int Day;
        bool Video;
        const char* Paid; // the currency paid, or none
        const char* Why;
    } claims[] = {
        {1, false, "bar-gold", "the first day's gift"},
        {1, false, nullptr, "taken already"},
        {1, true, "bar-gold", "its video's gift"},
        {1, true, nullptr, "its video's, taken already"},
        {2, false, nullptr, "a day not yet unlocked"},
        {0, false, nullptr, "no such day"},
        {8, true, nullptr, "nor this"},
    };
    // The rows depend on their order, since each claim leaves its mark: the second is refused
    // because the first was paid. The free gift and the video's gift of a day are kept apart, so
    // the third still pays.
    for (const auto& claim : claims) {
        const int before = Balance("bar-gold");
        // A refused claim returns null and leaves the balance alone, for a day outside 1 to 7 as
        // well as for one already taken or still locked.
        const auto reward = Manager->ClaimGift(*leave, claim.Day, claim.Video);
        const std::string paid = reward ? reward->CurrencyId : "nothing";
        EXPECT_EQ(paid, claim.Paid ? claim.Paid : "nothing") << claim.Why;
        // The claim itself pays: no screen is needed for the gift to reach the player.
        EXPECT_EQ(Balance("bar-gold") - before, claim.Paid ? 500 : 0) << claim.Why;
    }
    // The claim stored its mark by itself: nothing is saved here by hand before the manager is
    // replaced.
    Launch();
    ASSERT_EQ(DayCount(), 1);
    EXPECT_EQ(Manager->ClaimGift(*Manager->Allows("gift"), 1, false), nullptr) << "what was taken stays taken";

    // Sets the clock to the end exactly, which shows that the end is not part of the calendar.
    Clock::Set(Manager->Config()->EndTime.Time().WithKind(DateTimeKind::Utc));
    EXPECT_FALSE(Manager->Allows("gift")) << "no leave, so no gift, once the calendar is over";
}

// A header or background picture that does not come (no answer, an empty file, a web page, pixels that do not decode)
// held the calendar back for as long as the game ran, with no word: once its download has come to nothing the
// calendar is offered without it, and its gifts are paid as ever.
TEST_F(SevenDaysSignInManagerTest, APictureThatDoesNotComeHoldsTheCalendarBackNoLonger) {
    // Replaces the fixture's source for this test. The bad answers fail at different points: no
    // bytes, a web page where a picture should be, and the opening bytes of a PNG with nothing
    // behind them that could be decoded.
    WebImageHelper::SetLocalSource([](std::string_view url) -> std::optional<Engine::Bytes> {
        if (url == "local:good") return Engine::ToBytes(Picture);
        if (url == "local:empty") return Engine::Bytes();
        if (url == "local:page") return Engine::ToBytes("<!DOCTYPE html><html><body>Not found</body></html>");
        if (url == "local:broken") return Engine::ToBytes("\x89PNG\r\n\x1a\n broken");
        // Anything else goes to the network, which has no such address.
        return std::nullopt;
    });
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    for (const char* damaged : {"local:empty", "local:page", "local:broken", "http://127.0.0.1:9/never.png"}) {
        for (const bool header : {true, false}) {
            SCOPED_TRACE(fmt::format("{} as its {}", damaged, header ? "header" : "background"));
            // The id names the address and the place, so each round is a new calendar whose first
            // gift has not been taken.
            const std::string id = fmt::format("week-{}-{}", damaged, header);
            std::string entry = Entry(id, start, start + TimeSpan::FromDays(7));
            // The numbers are the lengths of the texts replaced, 7 for "local:h" and 8 for
            // "local:bg". The id comes earlier in the entry and holds an address too, but none of
            // those addresses contains either text, so find() lands on the picture's field.
            entry.replace(entry.find(header ? "local:h" : "local:bg"), header ? 7 : 8, damaged);
            entry.replace(entry.find(header ? "local:bg" : "local:h"), header ? 8 : 7, "local:good");
            Schedule(entry);
            // The id is awaited first, so that the next wait looks at this round's calendar and
            // not at the one before.
            ASSERT_TRUE(RunUntil([&] { return Manager->Config() && Manager->Config()->Id == id; }));
            ASSERT_TRUE(RunUntil([&] { return Manager->Config()->Enabled(); }));
            const auto& config = *Manager->Config();
            // The damaged picture stays without a sprite while the other one has its own, so one
            // failure does not cost both.
            EXPECT_EQ((header ? config.HeaderCreative : config.BackgroundImage)->Sprite(), nullptr);
            EXPECT_NE((header ? config.BackgroundImage : config.HeaderCreative)->Sprite(), nullptr);
            const int before = Balance("bar-gold");
            EXPECT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 1, false), nullptr);
            EXPECT_EQ(Balance("bar-gold"), before + 500);
        }
    }
}

TEST_F(SevenDaysSignInManagerTest, AGiftThatTheCapWouldCutIsNotTakenAndWaitsForRoom) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    Schedule(Entry("week", start, start + TimeSpan::FromDays(7)));
    AwaitPictures();
    const auto leave = Manager->Allows("gift");
    ASSERT_TRUE(leave);
    const auto setGold = [&](int value) {
        Player.Currencies.CurrencyDebug("bar-gold", 0);
        Player.Currencies.CurrencyDebug("bar-gold", value);
    };
    // The first day's gift is 500 bars, free or for a video.
    for (const bool video : {false, true}) {
        // Neither no room nor 499 is enough for 500 bars: the claim is refused whole and does not
        // pay the part that would fit.
        for (const int room : {0, 499}) {
            setGold(Enterprise::Outside::Cap - room);
            EXPECT_FALSE(Manager->GiftLandsWhole(1)) << room;
            EXPECT_EQ(Manager->ClaimGift(*leave, 1, video), nullptr) << room;
            EXPECT_EQ(Balance("bar-gold"), Enterprise::Outside::Cap - room) << room;
        }
        // Room for exactly 500, so the gift ends on the cap itself. That it can still be claimed
        // shows that the refusals above did not mark it as taken. The video round fills the same
        // room anew.
        setGold(Enterprise::Outside::Cap - 500);
        EXPECT_TRUE(Manager->GiftLandsWhole(1));
        ASSERT_NE(Manager->ClaimGift(*leave, 1, video), nullptr) << "the gift waited for room";
        EXPECT_EQ(Balance("bar-gold"), Enterprise::Outside::Cap);
    }
}

TEST_F(SevenDaysSignInManagerTest, AGiftMaskThatCannotSayWhatWasTakenCountsEveryGiftAsTakenAndIsToldOf) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    Schedule(Entry("week", start, start + TimeSpan::FromDays(7)));
    AwaitPictures();
    ASSERT_EQ(DayCount(), 1);
    ASSERT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 1, false), nullptr);
    ASSERT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 1, true), nullptr);
    // Both gifts of the first day are taken at this point, so each of the two masks has something
    // to lose.
    const std::string taken = UserPrefs::Preferences().GetString("SevenDaysSignInEventState");
    // Each case starts from the same save: the list kept apart as well, which a case before filled with every gift.
    const std::string giftsKey = SevenDaysSignInManager::GiftsTakenKey;
    const std::string gifts = UserPrefs::Preferences().GetString(giftsKey);
    const std::string giftsCopy = UserPrefs::Preferences().GetString("StoredKeys.Copy." + giftsKey);
    // Values that a careless reading would turn into a valid mask, or that are none: 4294967297
    // cut to 32 bits is 1, and 256 cut to a byte is 0, which would say that nothing was taken. The
    // last is one more than a signed 64-bit number can hold.
    for (const char* damaged : {"4294967297", "-1", "256", "1e2", "abc", "9223372036854775808"}) {
        for (const char* key : {"fR", "aR"}) {
            Enterprise::JSONNode state = Enterprise::JSONNode::Parse(taken);
            state[key] = std::string(damaged);
            UserPrefs::Preferences().Set("SevenDaysSignInEventState", state.ToString());
            // The list and its copy are put back together, since either one could otherwise bring
            // in the gifts that the case before marked as taken.
            UserPrefs::Preferences().Set(giftsKey, gifts);
            UserPrefs::Preferences().Set("StoredKeys.Copy." + giftsKey, giftsCopy);
            const size_t before = Reports.size();
            ASSERT_NO_THROW(Launch()) << key << " " << damaged;
            // Every gift taken was taken on a day signed in: the calendar's days are all behind.
            ASSERT_EQ(DayCount(), 7) << key << " " << damaged;
            const int gold = Balance("bar-gold");
            // Claims the gift of the kind whose mask was damaged: the video's for "aR", the free
            // one for "fR".
            EXPECT_EQ(Manager->ClaimGift(*Manager->Allows("gift"), 1, std::string_view(key) == "aR"), nullptr)
                << key << " " << damaged << ": a gift taken is never paid again";
            EXPECT_EQ(Balance("bar-gold"), gold) << key << " " << damaged;
            EXPECT_EQ(Reports.size(), before + 2) << key << " " << damaged << ": the mask and the days it leaves";
        }
    }
}

// What a damaged progress was set back to is told at the launch that found it, and reads whole at the next: every
// gift counted as taken says as well that its day was signed in, so the launch after finds nothing short.
TEST_F(SevenDaysSignInManagerTest, ASetBackIsToldOnceAndTheProgressItLeavesReadsWholeAtTheNextLaunch) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    Schedule(Entry("week", start, start + TimeSpan::FromDays(7)));
    AwaitPictures();
    ASSERT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 1, false), nullptr);
    const std::string sound = UserPrefs::Preferences().GetString(SevenDaysSignInManager::EventStateKey);
    const std::string giftsKey = SevenDaysSignInManager::GiftsTakenKey;
    // Takes several fields at once, so that one case can damage the whole record together.
    const auto with = [&](std::initializer_list<std::pair<const char*, const char*>> fields) {
        Enterprise::JSONNode state = Enterprise::JSONNode::Parse(sound);
        for (const auto& [key, value] : fields) state[key] = std::string(value);
        return state.ToString();
    };
    const std::pair<const char*, std::string> cases[] = {
        {"every number negative", with({{"sT", "-1"}, {"dC", "-1"}, {"fR", "-1"}, {"aR", "-1"}})},
        {"the free mask no number", with({{"fR", "abc"}})},
        {"the video mask past its byte", with({{"aR", "256"}})},
        {"no key of the progress", R"({"zz": "1"})"},
        {"no record, and no list of the gifts taken", "[1"},
        {"the list of the gifts taken too long in both its copies", sound},
    };
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        UserPrefs::Preferences().Set(SevenDaysSignInManager::EventStateKey, damaged);
        // The start of the case's name selects this extra damage, so renaming the case would leave
        // it out. Both the list and its copy go, so nothing is left to tell which gifts were
        // taken.
        if (std::string_view(name).starts_with("no record")) {
            UserPrefs::Preferences().Remove(giftsKey);
            UserPrefs::Preferences().Remove("StoredKeys.Copy." + giftsKey);
        }
        if (std::string_view(name).starts_with("the list")) {
            // Writes 300 names, far more than the 14 gifts that a calendar of seven days can have,
            // free and by video. Both copies get the same text, so neither can make up for the
            // other.
            std::string list = "[";
            for (int i = 0; i < 300; ++i) list += fmt::format("{}\"gift{}\"", i > 0 ? "," : "", i);
            UserPrefs::Preferences().Set(giftsKey, list + "]");
            UserPrefs::Preferences().Set("StoredKeys.Copy." + giftsKey, list + "]");
        }
        const size_t before = Reports.size();
        Launch();
        AwaitPictures();
        EXPECT_GT(Reports.size(), before) << "the set-back is told";
        // Read before the text is stored away, since asking for the count may itself update the
        // progress.
        const int days = DayCount();
        const std::string setBack = UserPrefs::Preferences().GetString(SevenDaysSignInManager::EventStateKey);
        const size_t told = Reports.size();
        // The second launch reads what the first one left. It has to find nothing to report and
        // nothing to change, or the player's progress would be set back again at each start.
        Launch();
        AwaitPictures();
        EXPECT_EQ(Reports.size(), told) << "and told once: "
                                        << (Reports.size() > told ? Reports.back() : std::string());
        EXPECT_EQ(DayCount(), days);
        EXPECT_EQ(UserPrefs::Preferences().GetString(SevenDaysSignInManager::EventStateKey), setBack);
        const int gold = Balance("bar-gold");
        EXPECT_EQ(Manager->ClaimGift(*Manager->Allows("gift"), 1, false), nullptr) << "no gift is paid again";
        EXPECT_EQ(Balance("bar-gold"), gold);
        // The next case damages the progress anew, so the sound text is stored and launched on
        // once before it.
        UserPrefs::Preferences().Set(SevenDaysSignInManager::EventStateKey, sound);
        Launch();
    }
}

// A progress damaged into values that still read (no gift taken, fewer days signed in) keeps the gifts taken, which the
// list kept apart names, and the days that they were taken on, told: no gift is paid again, and the calendar stands
// where it stood.
TEST_F(SevenDaysSignInManagerTest, AProgressDamagedIntoValuesThatReadKeepsTheGiftsTakenAndTheirDays) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    Schedule(Entry("week", start, start + TimeSpan::FromDays(7)));
    AwaitPictures();
    ASSERT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 1, false), nullptr);
    ASSERT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 1, true), nullptr);
    // The progress now holds two days and three gifts: both of day one, and the free one of day
    // two.
    Clock::Advance(TimeSpan::FromDays(1));
    ASSERT_EQ(DayCount(), 2);
    ASSERT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 2, false), nullptr);
    const std::string taken = UserPrefs::Preferences().GetString(SevenDaysSignInManager::EventStateKey);
    const std::pair<const char*, const char*> damages[] = {
        {"fR", "0"}, {"aR", "0"}, {"fR", "1"}, {"dC", "0"}, {"dC", "1"}};
    // Unlike a broken number, each of these values reads as a valid one. Only the comparison with
    // the list of gifts taken shows that it is wrong: a mask of 0 denies gifts that the list
    // names, and a count of 0 or 1 is less than the second day's gift needs.
    for (const auto& [key, damaged] : damages) {
        SCOPED_TRACE(fmt::format("{} as {}", key, damaged));
        Enterprise::JSONNode state = Enterprise::JSONNode::Parse(taken);
        state[key] = std::string(damaged);
        UserPrefs::Preferences().Set(SevenDaysSignInManager::EventStateKey, state.ToString());
        const size_t before = Reports.size();
        Launch();
        AwaitPictures();
        EXPECT_EQ(DayCount(), 2) << "the days of the gifts taken, today among them";
        const int gold = Balance("bar-gold");
        const int dynamite = Balance("dynamite");
        const auto leave = Manager->Allows("gift");
        ASSERT_TRUE(leave);
        EXPECT_EQ(Manager->ClaimGift(*leave, 1, false), nullptr);
        EXPECT_EQ(Manager->ClaimGift(*leave, 1, true), nullptr);
        EXPECT_EQ(Manager->ClaimGift(*leave, 2, false), nullptr);
        EXPECT_EQ(Balance("bar-gold"), gold) << "no gift taken is paid again";
        EXPECT_EQ(Balance("dynamite"), dynamite);
        // Searches only the reports added since the damage. The cast is there because iterators
        // move by a signed distance.
        EXPECT_TRUE(std::any_of(Reports.begin() + std::ptrdiff_t(before), Reports.end(), [](const std::string& report) {
            return report.find("could not be used and was set back") != std::string::npos;
        })) << "what was set back is told";
        // The repair ends at the very text stored before the damage, and not just at one that
        // behaves like it.
        EXPECT_EQ(UserPrefs::Preferences().GetString(SevenDaysSignInManager::EventStateKey), taken)
            << "and kept as it was";
    }
}

// The calendar's progress gone or unreadable pays no gift taken again: the gifts taken come back from the list kept
// apart, with the days that they need, and the days lost are told. A save from before the list was kept gains it at
// its first launch.
TEST_F(SevenDaysSignInManagerTest, TheProgressLostPaysNoGiftTakenAgainAndTellsTheDaysLost) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    Schedule(Entry("week", start, start + TimeSpan::FromDays(7)));
    AwaitPictures();
    ASSERT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 1, false), nullptr);
    ASSERT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 1, true), nullptr);
    Clock::Advance(TimeSpan::FromDays(1));
    ASSERT_EQ(DayCount(), 2);
    ASSERT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 2, false), nullptr);
    Clock::Advance(TimeSpan::FromDays(1));
    // Stored while the count is still 2, though the clock already stands on the third day, which
    // no one has asked for yet.
    const std::string released = UserPrefs::Preferences().GetString(SevenDaysSignInManager::EventStateKey);
    // The empty optional stands for a key that is gone, and "7" for text that is valid JSON but no
    // record.
    for (const std::optional<std::string>& lost : {std::optional<std::string>(), std::optional<std::string>("7")}) {
        SCOPED_TRACE(lost.value_or("gone"));
        // Without the list and its copy the save looks like one from before the list existed. This
        // also forgets the video gift that the round before claimed, so the second round can claim
        // it again.
        UserPrefs::Preferences().Remove(SevenDaysSignInManager::GiftsTakenKey);
        UserPrefs::Preferences().Remove(std::string("StoredKeys.Copy.") + SevenDaysSignInManager::GiftsTakenKey);
        UserPrefs::Preferences().Set(SevenDaysSignInManager::EventStateKey, released);
        Launch();
        AwaitPictures();
        ASSERT_EQ(DayCount(), 3) << "a save from before reads as it did";
        if (lost)
            UserPrefs::Preferences().Set(SevenDaysSignInManager::EventStateKey, *lost);
        else
            UserPrefs::Preferences().Remove(SevenDaysSignInManager::EventStateKey);
        const size_t reports = Reports.size();
        Launch();
        AwaitPictures();
        // The gifts name days one and two, so two days are restored. The third day, which had been
        // counted without a gift, leaves no trace in the list and is lost.
        EXPECT_EQ(DayCount(), 2) << "the days of the gifts taken, today among them";
        EXPECT_TRUE(std::any_of(Reports.begin() + std::ptrdiff_t(reports), Reports.end(),
                                [](const std::string& report) {
                                    return report.find("could not be used and was set back") != std::string::npos;
                                }))
            << "the days lost are told";
        const int gold = Balance("bar-gold");
        const int dynamite = Balance("dynamite");
        const auto leave = Manager->Allows("gift");
        ASSERT_TRUE(leave);
        EXPECT_EQ(Manager->ClaimGift(*leave, 1, false), nullptr);
        EXPECT_EQ(Manager->ClaimGift(*leave, 1, true), nullptr);
        EXPECT_EQ(Manager->ClaimGift(*leave, 2, false), nullptr);
        EXPECT_EQ(Balance("bar-gold"), gold) << "no gift taken is paid again";
        EXPECT_EQ(Balance("dynamite"), dynamite);
        // Day two was unlocked and its video gift was not in the list, so it still pays the 20
        // dynamite of the second entry. What was lost does not close gifts that were open.
        EXPECT_NE(Manager->ClaimGift(*leave, 2, true), nullptr) << "the one gift not taken of the days kept";
        EXPECT_EQ(Balance("dynamite"), dynamite + 20);
        Launch();
        AwaitPictures();
        EXPECT_EQ(DayCount(), 2) << "and kept";
    }
}

// Each field of the stored progress damaged alone, in each shape, costs that field alone and is told: a gift taken is
// never paid again, whatever was damaged, and the calendar goes on.
TEST_F(SevenDaysSignInManagerTest, EachFieldOfTheProgressDamagedAloneCostsItselfAndNeverPaysAGiftAgain) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    Schedule(Entry("week", start, start + TimeSpan::FromDays(7)));
    AwaitPictures();
    ASSERT_EQ(DayCount(), 1);
    ASSERT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 1, false), nullptr);
    ASSERT_NE(Manager->ClaimGift(*Manager->Allows("gift"), 1, true), nullptr);
    // Refers to the state of the present manager, which Launch() destroys, so the sample and the
    // sound text are both read out of it before the next launch.
    const SevenDaysSignInEventState& taken = *Manager->EventState();
    const auto quoted = [](const auto& value) { return fmt::format("\"{}\"", value); };
    // Written out field by field so that each can be damaged on its own. The numbers are quoted,
    // as in the stored form, and the older form's lST is included with 0 so that it is damaged as
    // well.
    const JsonFields sample = {{"id", quoted(taken.EventId)},
                               {"sT", quoted(taken.StartTime.Moment().ToUnixMilliseconds())},
                               {"lSD", quoted(taken.SignedInDay.ToText())},
                               {"dC", quoted(taken.SignInDayCount)},
                               {"fR", quoted(taken.GetFreeRewardCollectedDaysInByte())},
                               {"aR", quoted(taken.GetAdRewardCollectedDaysInByte())},
                               {"lST", quoted(0)}};
    const std::string sound = taken.ToText();
    UserPrefs::Preferences().Set("SevenDaysSignInEventState", JsonObject(sample));
    Launch();
    // Guards the sample itself: if it did not load to the same progress, the damaged versions made
    // from it would prove nothing.
    ASSERT_EQ(Manager->EventState()->ToText(), sound) << "the sample is the progress as it was stored";
    for (const DamagedField& field : EachFieldDamaged<KeptSignInState>(sample)) {
        SCOPED_TRACE(testing::PrintToString(field));
        UserPrefs::Preferences().Set("SevenDaysSignInEventState", field.Text);
        const size_t before = Reports.size();
        ASSERT_NO_THROW(Launch());
        // At least 1 and not an exact number, since damage to the count or the day may rightly
        // change it.
        ASSERT_GE(DayCount(), 1) << "the calendar goes on";
        // A progress damaged into another id or another date that reads as one names another calendar, which ended:
        // the running one keeps the gifts that the list kept apart names of it, and the day of them.
        const int gold = Balance("bar-gold");
        const int dynamite = Balance("dynamite");
        EXPECT_EQ(Manager->ClaimGift(*Manager->Allows("gift"), 1, false), nullptr) << "a gift taken is not paid again";
        EXPECT_EQ(Manager->ClaimGift(*Manager->Allows("gift"), 1, true), nullptr) << "a gift taken is not paid again";
        EXPECT_EQ(Balance("bar-gold"), gold);
        EXPECT_EQ(Balance("dynamite"), dynamite);
        // Some damage reads back to the same progress, and then nothing needs to be told; a report
        // is required only where the outcome differs.
        if (Manager->EventState()->ToText() != sound)
            EXPECT_GT(Reports.size(), before) << "what changed is told: " << Manager->EventState()->ToText();
        UserPrefs::Preferences().Set("SevenDaysSignInEventState", sound);
    }
}

TEST_F(SevenDaysSignInManagerTest, ACharacterGiftThatThePlayerHasPaysItsFallbackInTheSameAct) {
    // Puts the character in the place of day one's gold, so the test need not play up to day
    // seven. The braces are escaped because they mean repetition in a regular expression.
    const std::string gifts = std::regex_replace(Gifts, std::regex(R"(\{"t": "CURRENCY", "v": "bar-gold", "a": 500\})"),
                                                 R"({"t": "ADDON", "v": "farmer_pip", "a": 1})");
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    // Unlocked before the calendar is served, so the player already has the character when the
    // gift is claimed.
    Characters.UnlockCharacterCustomization("farmer_pip");
    Schedule(Entry("week", start, start + TimeSpan::FromDays(7), gifts));
    AwaitPictures();
    ASSERT_EQ(DayCount(), 1);
    const int dynamite = Balance("dynamite");
    const auto paid = Manager->ClaimGift(*Manager->Allows("gift"), 1, false);
    ASSERT_NE(paid, nullptr);
    // The reward returned is the one that was paid, not the character that the calendar shows, so
    // a caller can present what the player really got.
    EXPECT_EQ(paid->Type, RewardType::Currency);
    EXPECT_EQ(Balance("dynamite") - dynamite, 200);
    // Paying the fallback uses up the day's gift just as the character would have, so a second
    // claim adds nothing to the 200.
    EXPECT_EQ(Manager->ClaimGift(*Manager->Allows("gift"), 1, false), nullptr);
    EXPECT_EQ(Balance("dynamite") - dynamite, 200);
}

TEST_F(SevenDaysSignInManagerTest, AVideoBegunBeforeItsCalendarEndedPaysItsGiftAndLeavesTheNextCalendarsAlone) {
    const DateTime start = Clock::Now() - TimeSpan::FromHours(2);
    const DateTime change = start + TimeSpan::FromDays(2);
    Schedule(Entry("first", start, change) + "," + Entry("second", change, change + TimeSpan::FromDays(7)));
    AwaitPictures();
    ASSERT_EQ(DayCount(), 1);
    // The leave and the config are both taken while the first calendar runs, as when a video
    // starts. The claim after the change depends on having kept them.
    const auto leave = Manager->Allows("video");
    const auto watchedFor = Manager->Config();
    ASSERT_TRUE(leave);

    // The instant at which the first calendar ends and the second begins, so a leave asked for
    // from now on would be the second one's.
    Clock::Set(change);
    ASSERT_EQ(DayCount(), 1);
    ASSERT_EQ(Manager->Config()->Id, "second");
    const int before = Balance("bar-gold");
    // Pays by the config passed in and not by the one now running.
    const auto reward = Manager->ClaimWatchedGift(*leave, *watchedFor, 1);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Amount, 500);
    EXPECT_EQ(Balance("bar-gold") - before, 500);
    EXPECT_FALSE(Manager->EventState()->AdRewardCollectedDays[0]) << "the second calendar's own video is still open";
    // Day three's gift is a vault. The refusal comes from the kind of gift, not from the day or
    // from the calendar being over.
    EXPECT_EQ(Manager->ClaimWatchedGift(*leave, *watchedFor, 3), nullptr) << "a vault is no video's gift";
}

// Every shape of a served calendar: the game never stops; a calendar that cannot serve is refused and told; each day
// of one that is kept pays, free and by video, what its gift shows, once, on its own day.
TEST_F(SevenDaysSignInManagerTest, EveryShapeOfTheServedCalendarPaysEachDaysGiftAsShownOnce) {
    VaultManager vaults;
    const DateTime opening = Clock::Now();
    const DateTime start = opening - TimeSpan::FromHours(2);
    // The shapes played here, for the playtest that serves them to the calendar's screen.
    Config::PlayedShapes written;
    int shapes = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(Entry("week", start, start + TimeSpan::FromDays(7)))) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        written.Write("7Dsir", shape);
        // Puts everything back before each shape: the clock, which the last shape may have moved
        // six days on, and the preferences, where gifts taken under the same id would count as
        // taken here too.
        Clock::Set(opening);
        UserPrefs::Clear();
        Schedule("");
        Launch();
        // Launch() builds a new manager without a vault manager, so it is handed over again here
        // and after each launch below.
        Manager->VaultManager = &vaults;
        // Cleared only after the set-up, so that what is counted as told comes from serving this
        // shape.
        Reports.clear();
        const std::size_t errors = Events("error").size();
        ASSERT_NO_THROW(Schedule(shape.Text));
        const bool told = !Reports.empty() || Events("error").size() > errors;
        // Changed times may give a sound calendar that is just not running now, so for these two
        // fields a missing calendar is accepted without a report.
        const bool times = shape.Name.starts_with(R"("sT")") || shape.Name.starts_with(R"("eT")");
        if (!Manager->Config()) {
            EXPECT_TRUE(told || times) << "the calendar is gone without a word";
            continue;
        }
        // A copy, since the launches in the loop replace the manager whose config it came from. It
        // holds what the calendar showed at first, against which each payment is measured.
        const RewardList gifts = Manager->Config()->Rewards;
        ASSERT_EQ(gifts.size(), 7u);
        for (int day = 1; day <= 7; ++day) {
            // Day one is the opening itself, so day seven comes six days later.
            Clock::Set(opening + TimeSpan::FromDays(day - 1));
            ASSERT_NO_THROW(Launch());
            Manager->VaultManager = &vaults;
            // A shape that changed the end may finish before the seventh day; the days left are
            // then not played.
            if (!Manager->IsAvailable()) break;
            ASSERT_EQ(DayCount(), day);
            const auto leave = Manager->Allows("gift");
            ASSERT_TRUE(leave);
            // Free, by video, and free again: the third claim has to come back empty.
            for (const bool video : {false, true, false}) {
                const Reward& gift = *gifts[day - 1];
                const bool currency = gift.Type == RewardType::Currency;
                const int before = currency ? Balance(gift.CurrencyId.c_str()) : 0;
                const auto paid = Manager->ClaimGift(*leave, day, video);
                // Vaults and characters are claimed as well, to show that they do not stop the
                // game, but there is no balance to compare for them.
                if (!currency) continue;
                EXPECT_GE(gift.Amount, 1) << "day " << day;
                const bool again = paid == nullptr;
                // Added in 64 bits, because a large balance and a large served amount could
                // together pass what an int holds: 1,000,000,000 and 2,000,000,000 already do. A
                // claim that returned null must have left the balance as it was.
                EXPECT_EQ(Balance(gift.CurrencyId.c_str()),
                          again ? before : std::min<std::int64_t>(std::int64_t{before} + gift.Amount, 1'000'000'000))
                    << "day " << day << (video ? " by video" : " free");
            }
            EXPECT_EQ(Manager->ClaimGift(*leave, day, false), nullptr) << "day " << day << " paid twice";
            EXPECT_EQ(Manager->ClaimGift(*leave, day, true), nullptr) << "day " << day << " paid twice by video";
        }
    }
    // Keeps the test from passing on an empty or short list of shapes, where the loop would have
    // little or nothing to check.
    EXPECT_GT(shapes, 100);
    EXPECT_TRUE(written.Written());
}

} // namespace
} // namespace Korvalen::Brisklane
