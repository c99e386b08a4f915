/*
 * Drives FloorIsLavaManager from outside: a test delivers a schedule as JSON text, moves the test
 * clock or damages stored preferences, then looks at the ladder, balances, reports and analytics
 * events that result. A relaunch is played by destroying the manager and building another on the
 * same preferences, so progress seen afterwards has come through the save. Setting a token balance
 * and bringing the rungs up to it with UpdateRewardsState are separate steps, in that order. Runs,
 * pass sales and video claims take a leave that Allows hands out. The debug menu's tests at the
 * end reuse the same fixture.
 */
#include "events/lava/FloorIsLavaManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "data/run/RunnerEntryData.h"
#include "data/run/RunnerStateData.h"
#include "devmenu/debug/controllers/FloorIsLavaDebugController.h"
#include "engine/core/time/SavedClock.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "foundation/localization/L10n.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "player/TutorialManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "support/BackendTest.h"
#include "support/DamagedStamps.h"
#include "support/DocumentShapes.h"
#include "support/HostileDates.h"
#include "support/JsonFields.h"
#include "support/ReportLog.h"
#include "support/WiredPlayer.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;
using State = FloorIsLavaRewardState;

// Relabels the reading as UTC instead of converting it, so the digits of the given time are what
// gets counted. Callers here pass moments of UTC, or Clock::Now() while the fixture's zone still
// has its midnight at UTC's; under another zone a local reading would come out shifted by that
// zone's offset.
int64_t Millis(DateTime time) {
    return time.WithKind(DateTimeKind::Utc).ToUnixMilliseconds();
}

/// Three rungs of 10, 20 and 30 tokens above each other, ending with the two event characters.
const std::string Ladder = R"([
    {"tRTU": 10, "fRT": "bar-gold", "fRA": "100", "sRT": "diamond", "sRA": "5"},
    {"tRTU": 20, "fRT": "bar-gold", "fRA": "50", "sRT": "dynamite", "sRA": "3"},
    {"tRTU": 30, "fRT": "character", "fRA": "explorer_bodo", "sRT": "character", "sRA": "magma_ferro"}])";

/// A manager on the player's real currencies and collection, with the opening tutorials done and enough runs made.
class FloorIsLavaManagerTest : public BackendTest {
protected:
    // The order matters: the clock, the texts and the finished tutorials are in place before
    // RelaunchManager builds the first manager, so that it starts up as it would for a player who
    // already qualifies for the event.
    FloorIsLavaManagerTest() {
        // One day after WindowStart, so the window of a plain Entry() is already open when it is
        // delivered. A player's own start is the moment of meeting the event: 5 May 12:00 here,
        // which with a duration of 7 days ends on 12 May 12:00.
        Clock::Set(DateTime(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc));
        const Engine::Task<> texts = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), "en");
        // The texts load as a task, so the loop is pumped until it is done; a test that started
        // sooner could meet missing texts.
        EXPECT_TRUE(RunUntil([&] { return texts.IsDone(); }));
        Characters.CustomizationsManager = &Player.Customizations;
        Characters.PersistenceManager = &Persistence();
        Tutorials.PersistenceManager = &Persistence();
        for (const auto step : {TutorialSecondaryStage::RunTutorial, TutorialSecondaryStage::TutorialVaultPickedUp,
                                TutorialSecondaryStage::VaultTutorial, TutorialSecondaryStage::CharacterTutorial})
            Tutorials.SetTutorialDone(step);
        Tutorials.SetTutorialsToDoneOnPurchase();
        RelaunchManager();
    }

    /// A fresh manager on the same preferences and record, as after a relaunch.
    /// With a schedule, the configuration that the new manager meets first is that one.
    void RelaunchManager(const std::optional<std::string>& schedule = std::nullopt) {
        // The old manager is destroyed before the schedule is delivered and the new one built, so
        // two managers never work on the same preferences, and the outgoing one does not see the
        // new schedule. Without a schedule the configuration delivered last still stands, and the
        // new manager picks its event up from that.
        _manager.reset();
        if (schedule) Schedule(*schedule);
        _manager.emplace();
        Start(*_manager);
    }
    // Looks the manager up at each call, so a test that relaunches in between talks to the present
    // one. The optional is not checked: it is filled from the constructor on, and RelaunchManager
    // refills it before it returns. Milestones and rewards fetched before a relaunch belong to the
    // old manager's event and have to be fetched again.
    FloorIsLavaManager& Lava() { return *_manager; }

    // Init comes last because the manager works through these pointers from then on. They are
    // plain addresses of fixture members and of the shared preferences, so those objects have to
    // outlive the manager.
    void Start(FloorIsLavaManager& manager) {
        manager.BackendConfigurationManager = &Configuration();
        manager.Preferences = &UserPrefs::Preferences();
        manager.TutorialManager = &Tutorials;
        manager.PersistenceManager = &Persistence();
        manager.GlobalFloorIsLavaConfig = &Global;
        manager.CurrencyManager = &Player.Currencies;
        manager.CharacterManager = &Characters;
        manager.Init(nullptr);
    }

    // Values are raw JSON text, so a string brings its own quotes, as in R"("LAVA")", while a
    // number goes in bare. A field given in `more` takes the place of the default of the same
    // name. The window is open for 21 days but "dID" gives the player 7, so a test can tell the
    // end of the player's days from the end of the window.
    std::string Entry(const JsonFields& more = {}, const std::string& ladder = Ladder) {
        return JsonObject({{"id", R"("lava-escape")"},
                           {"iAPID", R"("lava_pass")"},
                           {"dID", "7"},
                           {"aFAC", "3"},
                           {"fCD", "2"},
                           {"t", R"("LAVA")"},
                           {"sT", std::to_string(Millis(WindowStart))},
                           {"eT", std::to_string(Millis(WindowStart + TimeSpan::FromDays(21)))},
                           {"fLMC", ladder}},
                          more);
    }

    // Takes the inside of the list: one entry, several joined by commas, or an empty string for an
    // empty list. Delivery reaches the manager that is running at the time, if there is one.
    void Schedule(const std::string& entries) { Deliver(R"({"ckv": {"loe": {"lOFILEs": [)" + entries + "]}}}"); }

    int Tokens() { return Player.Currencies.CurrencyState()->GetBalance("floor-is-lava-token"); }
    // Moves the balance by the difference, through the grant or the withdrawal as the sign asks:
    // from 29, SetTokens(60) grants 31. An equal balance makes no call at all. The rungs are not
    // brought up to date here, so callers follow with UpdateRewardsState when they mean to look at
    // reward states.
    void SetTokens(int balance) {
        const int now = Tokens();
        if (balance > now) Player.Currencies.GotFreeCurrencyWithoutAnalytics("floor-is-lava-token", balance - now);
        if (balance < now) Player.Currencies.AdjustCurrency("floor-is-lava-token", balance - now, true, false);
    }
    // Lists the states in ladder order, of the pass's rewards or of the free ones. It needs a
    // running event whose rungs have a reward on the side asked for, as nothing is checked for
    // null.
    std::vector<State> States(bool pass) {
        std::vector<State> states;
        for (const auto& milestone : Lava().FloorIsLavaConfig()->FloorIsLavaMilestones)
            states.push_back((pass ? milestone->SecondReward : milestone->FirstReward)->RewardState);
        return states;
    }

    // The very store that Start hands to the manager, so a value written here is what the next
    // manager reads at its launch.
    Enterprise::IPreferences& Preferences() { return UserPrefs::Preferences(); }

    GlobalFloorIsLavaConfig& Global = Engine::Assets::Require<GlobalFloorIsLavaConfig>("Data/GlobalFloorIsLavaConfig");
    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    TutorialManager Tutorials;
    ReportLog Log;
    // A day before the fixture's clock. Tests that need a start inside or outside the window count
    // from here.
    const DateTime WindowStart = DateTime(2031, 5, 4, 12, 0, 0, DateTimeKind::Utc);

private:
    // Declared last, so it is destroyed first: the manager holds addresses of Player, Characters
    // and Tutorials, which have to be still alive when it goes. A new member that the manager
    // points to belongs above this one.
    std::optional<FloorIsLavaManager> _manager;
};

// The entry gives each rung's tokens above the one before, while the event holds totals from 0:
// 10, then 10 + 20 = 30, then 30 + 30 = 60.
TEST_F(FloorIsLavaManagerTest, AnEntryBecomesALadderOfRunningSumsEndingInTheTwoCharacters) {
    // The theme is written in lower case with spaces around it and still has to be read as Relic.
    Schedule(Entry({{"fCD", "1.5"}, {"t", R"("  relic ")"}}));
    ASSERT_TRUE(Lava().Enabled());
    const auto event = Lava().FloorIsLavaConfig();
    std::vector<int> required;
    std::vector<FloorIsLavaMilestoneType> types;
    for (const auto& milestone : event->FloorIsLavaMilestones) {
        required.push_back(milestone->RequiredTokens);
        types.push_back(milestone->MilestoneType);
    }
    EXPECT_EQ(required, (std::vector<int>{10, 30, 60}));
    EXPECT_EQ(types, (std::vector{FloorIsLavaMilestoneType::Start, FloorIsLavaMilestoneType::Penultimate,
                                  FloorIsLavaMilestoneType::End}));
    EXPECT_EQ(event->FreeCharacterId, "explorer_bodo");
    EXPECT_EQ(event->PremiumCharacterId, "magma_ferro");
    EXPECT_EQ(event->FreeCharacterAttemptsCooldownHours, 1.5f);
    EXPECT_EQ(event->Theme, FloorIsLavaTheme::Relic);
    // The end counts the 7 days of "dID" from the player's own start, not the 21 days of the
    // served window.
    EXPECT_EQ(event->EndTime, event->StartTime + TimeSpan::FromDays(7));
    EXPECT_EQ(Lava().FloorIsLavaThemeConfig()->Theme, FloorIsLavaTheme::Relic);
}

// A rung that cannot be paid costs that rung alone: the ladder goes on without it, and the refusal names the rung.
TEST_F(FloorIsLavaManagerTest, ABrokenRungCostsThatRungAloneAndIsReported) {
    // Puts the given rung in front of the three whole ones by cutting Ladder just after its
    // opening bracket. The broken rung therefore has index 0, which is the index that the report
    // is expected to name.
    const auto withRung = [&](const std::string& rung) {
        return Entry({}, "[" + rung + "," + Ladder.substr(Ladder.find('[') + 1));
    };
    // A rung that is whole but for its free amount, so a refusal can only come from that text.
    const auto free = [](std::string_view amount) {
        return fmt::format(R"({{"tRTU": 5, "fRT": "bar-gold", "fRA": "{}", "sRT": "diamond", "sRA": "1"}})", amount);
    };
    // Amounts have to be plain ASCII digits, above 0 and within the cap: signs, spaces and digits
    // of other scripts are refused even where a lenient parser would read 13 out of them.
    // 2147483647 still fits an int, so it is the cap and not the parsing that turns it away. The
    // rest break the reward's kind, the character or the rung's own tokens.
    const std::pair<const char*, std::string> cases[] = {
        {"a free prize with a sign", free("+13")},
        {"a free prize after a space", free(" 12")},
        {"a free prize of minus nothing", free("-0")},
        {"a free prize in Arabic-Indic digits", free("\u0661\u0663")},
        {"a free prize in full-width digits", free("\uFF11\uFF13")},
        {"a free prize that is no number", free("12x")},
        {"a free prize past the cap", free("2147483647")},
        {"a negative free prize", free("-500")},
        {"a free prize without its value", free("")},
        {"a free prize of nothing", free("0")},
        {"a prize of the pass of nothing",
         R"({"tRTU": 5, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "0"})"},
        {"a prize of the pass of many noughts",
         R"({"tRTU": 5, "fRT": "bar-gold", "fRA": "1", "sRT": "dynamite", "sRA": "000"})"},
        {"a prize of the pass after a space",
         R"({"tRTU": 5, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": " 12"})"},
        {"an unknown reward", R"({"tRTU": 5, "fRT": "hat", "fRA": "1", "sRT": "diamond", "sRA": "1"})"},
        {"an unknown character", R"({"tRTU": 5, "fRT": "character", "fRA": "nobody", "sRT": "diamond", "sRA": "1"})"},
        {"the same character twice",
         R"({"tRTU": 5, "fRT": "character", "fRA": "explorer_bodo", "sRT": "character", "sRA": "explorer_bodo"})"},
        {"a negative rung", R"({"tRTU": -5, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "1"})"},
    };
    for (const auto& [name, rung] : cases) {
        // Cleared for each case, since the check below wants exactly one message and would
        // otherwise see those of the cases before.
        Log.Messages.clear();
        // A new launch, since a running event stays as it is while its entry keeps its id and start.
        RelaunchManager(withRung(rung));
        const auto event = Lava().FloorIsLavaConfig();
        ASSERT_NE(event, nullptr) << name;
        std::vector<int> required;
        for (const auto& milestone : event->FloorIsLavaMilestones) required.push_back(milestone->RequiredTokens);
        // The refused rung's own tokens must not count towards the totals: had its 5 been added,
        // the ladder would stand at 15, 35 and 65.
        EXPECT_EQ(required, (std::vector<int>{10, 30, 60})) << name;
        // The part of the opening rung passes to the first rung that was kept.
        EXPECT_EQ(event->FloorIsLavaMilestones.front()->MilestoneType, FloorIsLavaMilestoneType::Start) << name;
        EXPECT_THAT(Log.Messages, testing::ElementsAre(testing::HasSubstr(R"("fLMC"[0])"))) << name;
    }
    Log.Messages.clear();
    // The counterpart: the same rung with an amount of 250 is kept, making four rungs without a
    // message. This shows that the cases above fail by their values and not by where the rung was
    // put in.
    RelaunchManager(withRung(free("250")));
    ASSERT_NE(Lava().FloorIsLavaConfig(), nullptr);
    EXPECT_EQ(Lava().FloorIsLavaConfig()->FloorIsLavaMilestones.size(), 4u);
    EXPECT_THAT(Log.Messages, testing::IsEmpty());
}

// An entry that cannot be an event is none, and the refusal says why.
TEST_F(FloorIsLavaManagerTest, ABrokenEntryIsNoEventAndIsReported) {
    // Both rungs can be paid and the last one ends in the two characters, so only their number is
    // wrong: two are refused where the three of Ladder are kept.
    const std::string twoRungs = R"([{"tRTU": 10, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "1"},
        {"tRTU": 30, "fRT": "character", "fRA": "explorer_bodo", "sRT": "character", "sRA": "magma_ferro"}])";
    // Cooldowns have to lie in a sensible range, not merely above 0: 1e-40 hours is positive, 1e-7
    // hours is 0.36 ms, 0.0002 hours is 0.72 s, and 720 hours is 30 days. In the sum case each
    // rung is small enough alone, but the second total is already 999,999,999 + 10 =
    // 1,000,000,009. The last case keeps three good rungs once the broken one is dropped, and is
    // still refused, because the ladder then no longer ends in the characters.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"no pass id", Entry({{"iAPID", R"("")"}})},
        {"two rungs", Entry({}, twoRungs)},
        {"no free attempt", Entry({{"aFAC", "0"}})},
        {"free runs that never cool down", Entry({{"fCD", "0"}})},
        {"a cooldown below 0", Entry({{"fCD", "-5"}})},
        {"free runs that cool down for 1e-40 hours", Entry({{"fCD", "1e-40"}})},
        {"free runs that cool down for 0.36 ms", Entry({{"fCD", "1e-7"}})},
        {"free runs that cool down for most of a second", Entry({{"fCD", "0.0002"}})},
        {"free runs that cool down for a month", Entry({{"fCD", "720"}})},
        {"no duration", Entry({{"dID", "0"}})},
        {"rungs that add up past the cap", Entry({}, R"([
            {"tRTU": 999999999, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "1"},
            {"tRTU": 10, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "1"},
            {"tRTU": 10, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "1"},
            {"tRTU": 30, "fRT": "character", "fRA": "explorer_bodo", "sRT": "character", "sRA": "magma_ferro"}])")},
        {"a negative count of runs", Entry({{"rNOR", "-1"}})},
        {"a last rung without characters", Entry({}, R"([
            {"tRTU": 10, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "1"},
            {"tRTU": 10, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "1"},
            {"tRTU": 10, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "1"}])")},
        {"a last rung that cannot be paid", Entry({}, R"([
            {"tRTU": 10, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "1"},
            {"tRTU": 10, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "1"},
            {"tRTU": 10, "fRT": "bar-gold", "fRA": "1", "sRT": "diamond", "sRA": "1"},
            {"tRTU": 30, "fRT": "character", "fRA": "explorer_bodo", "sRT": "character", "sRA": "nobody"}])")},
    };
    for (const auto& [name, entry] : cases) {
        // A good event is put in place first, so each case shows that the refused entry leaves no
        // event behind, not even the one that was running.
        Schedule(Entry());
        ASSERT_NE(Lava().FloorIsLavaConfig(), nullptr);
        // Cleared only after the good entry has been delivered, so the refusal found below belongs
        // to the broken one.
        Log.Messages.clear();
        Schedule(entry);
        EXPECT_EQ(Lava().FloorIsLavaConfig(), nullptr) << name;
        // Contains rather than an exact list, since a broken entry may have more to say than its
        // refusal, such as a rung that was dropped on the way.
        EXPECT_THAT(Log.Messages, testing::Contains(testing::HasSubstr("was refused"))) << name;
    }
}

// Four entries in a row: one with no dates, one that opens tomorrow, and two that are open with
// the same window. The third is taken, so entries that are not open are passed over and a tie
// between open ones goes to the earlier in the list.
TEST_F(FloorIsLavaManagerTest, TheFirstOpenEntryInListOrderIsTaken) {
    const DateTime now = Clock::Now();
    const std::string later = fmt::format(R"({{"id": "later", "sT": {}, "eT": {}}})",
                                          Millis(now + TimeSpan::FromDays(1)), Millis(now + TimeSpan::FromDays(2)));
    std::string second = Entry();
    // 11 is the length of "lava-escape"; the new id may be of another length, as replace closes
    // the gap.
    second.replace(second.find("lava-escape"), 11, "second");
    Schedule(R"({"id": "untimed", "sT": 0, "eT": 0},)" + later + "," + Entry() + "," + second);
    ASSERT_NE(Lava().FloorIsLavaConfig(), nullptr);
    EXPECT_EQ(Lava().FloorIsLavaConfig()->Id, "lava-escape");
}

// The bad entry stands before a good one each time, so the good one is only reached if the refusal
// costs the bad entry alone and does not stop the reading of the list.
TEST_F(FloorIsLavaManagerTest, AnEntryWhoseDatesLeaveTheCalendarIsRefusedAloneAndReported) {
    std::string good = Entry();
    good.replace(good.find("lava-escape"), 11, "good");
    // Events of the kind "error" pile up over the loop, unlike Reports, which is cleared each
    // round. The count of the round before is kept here, and a refusal for its dates has to raise
    // it.
    size_t reports = 0;
    for (const HostileDates& hostile : HostileDateEntries(Clock::Now())) {
        Reports.clear();
        if (hostile.ByLead) continue; // taken from its start on
        Schedule(WithDates(Entry(), hostile) + "," + good);
        ASSERT_NE(Lava().FloorIsLavaConfig(), nullptr) << hostile.Name;
        EXPECT_EQ(Lava().FloorIsLavaConfig()->Id, "good") << hostile.Name;
        if (hostile.ByDuration) // longer than any event may last: refused as the entry is read, before its dates
            EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr(R"("dID": a count is)"))) << hostile.Name;
        else
            EXPECT_GT(RefusedForDates(Events("error"), "floor-is-lava"), reports) << hostile.Name;
        reports = RefusedForDates(Events("error"), "floor-is-lava");
    }
}

// 29 tokens lie between the totals 10 and 30, so just the first rung opens; 60 is exactly the last
// total and opens the rest, which shows that reaching a total is enough. An opened free reward can
// be claimed at once, while the pass's reward of the same rung asks for a video.
TEST_F(FloorIsLavaManagerTest, ABalanceAtARungUnlocksItAndThePassRewardWaitsForAVideo) {
    Schedule(Entry());
    SetTokens(29);
    Lava().UpdateRewardsState(true);
    EXPECT_EQ(States(false), (std::vector{State::Unclaimed, State::Locked, State::Locked}));
    EXPECT_EQ(States(true), (std::vector{State::WatchAdToClaim, State::Locked, State::Locked}));
    EXPECT_EQ(Lava().LastUnlockedMilestone()->MilestoneIndex, 0);
    EXPECT_EQ(Events("milestone-reached").size(), 1);

    SetTokens(60);
    Lava().UpdateRewardsState(true);
    EXPECT_EQ(States(false), (std::vector{State::Unclaimed, State::Unclaimed, State::Unclaimed}));
    EXPECT_EQ(States(true).back(), State::Locked) << "the premium character comes only with the pass";
    // The 100 bars of the first rung and the 50 of the second.
    EXPECT_EQ(Lava().UnclaimedRewards().at("bar-gold"), 150) << "two gold rewards add up in the snapshot";
    EXPECT_EQ(Lava().UnclaimedCharacterSkins(), std::vector<std::string>{"explorer_bodo"});
    // Three in total, not four: the first rung was told of at 29 tokens and is not told of again
    // at 60.
    EXPECT_EQ(Events("milestone-reached").size(), 3);
}

// Goes through the two ways an entry can come back. With the same id and window it is the event
// already met, and start, claims, tokens and spent runs carry on; with another id it is a new
// event, for which these start again while the bought pass stays.
TEST_F(FloorIsLavaManagerTest, TheSameEntryResumesAndAChangedOneStartsAfreshButKeepsThePass) {
    Schedule(Entry());
    SetTokens(35);
    Lava().UpdateRewardsState(false);
    Lava().ClaimMilestoneReward(*Lava().FirstMilestone(), *Lava().FirstMilestone()->FirstReward);
    Lava().SavePreviousLastUnlockedMilestoneIndex(1);
    Lava().OnRunWithFreeCharacter(*Lava().Allows("run"));
    const DateTime personalStart = Lava().FloorIsLavaConfig()->StartTime;
    EXPECT_EQ(Events("milestone-claimed")[0]["p1"].Value(), "free");

    // Five hours on, a start taken anew would read 17:00 instead of the 12:00 first met, so the
    // comparison of the starts can tell the two apart.
    Clock::Advance(TimeSpan::FromHours(5));
    RelaunchManager();
    Schedule(Entry());
    ASSERT_NE(Lava().FloorIsLavaConfig(), nullptr);
    EXPECT_EQ(Lava().FloorIsLavaConfig()->StartTime, personalStart);
    EXPECT_EQ(Lava().FirstMilestone()->FirstReward->RewardState, State::Claimed);
    EXPECT_EQ(Lava().LastUnlockedMilestone()->MilestoneIndex, 1);
    // One of the three free runs was spent before the relaunch, and the count must come back as it
    // was left.
    EXPECT_EQ(Lava().RemainingFreeCharacterAttempts(), 2);
    EXPECT_EQ(Tokens(), 35);

    Characters.UnlockCharacterCustomization("magma_ferro");
    // Called through the MetaLavaPass base, which is how the purchase reaches the manager here
    // without any price being paid.
    static_cast<MetaLavaPass&>(Lava()).LavaPassBought();
    std::string next = Entry();
    next.replace(next.find("lava-escape"), 11, "lava-escape-2");
    Schedule(next);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(Lava().RemainingFreeCharacterAttempts(), 3);
    EXPECT_EQ(Lava().FirstMilestone()->FirstReward->RewardState, State::Locked);
    EXPECT_TRUE(Lava().IsLavaPassBought());
    // The pass covers the premium character of the new ladder as well, so that reward reads as
    // claimed from the start, although no token has been collected for it.
    EXPECT_EQ(Lava().FloorIsLavaConfig()->FloorIsLavaMilestones.back()->SecondReward->RewardState, State::Claimed);
}

// The saved values are replaced by moments of UTC and then read seven hours west. The cooldown
// ends at 14:00 UTC, which is 07:00 there; taken for a local reading of 14:00 it would end at
// 21:00 UTC. Both limits are looked at a minute before and on the moment itself: the runs are back
// at exactly the cooldown's end, and the event is over at exactly its own.
TEST_F(FloorIsLavaManagerTest, MomentsSavedAsUtcEndWhenTheyEndInAnotherZone) {
    Schedule(Entry());
    const DateTime start = DateTime(Lava().FloorIsLavaConfig()->StartTime).ToUniversalTime();
    for (int run = 0; run < 3; ++run) Lava().OnRunWithFreeCharacter(*Lava().Allows("run"));
    const DateTime cooldown = Clock::UtcNow() + TimeSpan::FromHours(2);
    // An older build saved the player's start and the free runs' cooldown as the moments of UTC that they were.
    Preferences().Set("FloorIsLavaManager.StartTime", start);
    Preferences().Set("FloorIsLavaManager.NextFreeCharacterAttemptsCooldownTime", cooldown);
    Preferences().Save();

    Clock::SetZone(TimeSpan::FromHours(-7));
    // The relaunch comes after the change of zone, so the stored moments are read for the first
    // time under the new one.
    RelaunchManager(Entry());
    ASSERT_NE(Lava().FloorIsLavaConfig(), nullptr);
    EXPECT_EQ(DateTime(Lava().FloorIsLavaConfig()->StartTime).ToUniversalTime(), start);
    for (const auto& [at, refilled] : {std::pair{cooldown - TimeSpan::FromMinutes(1), 0}, std::pair{cooldown, 3}}) {
        Clock::Set(at);
        Lava().TrySetFreeCharacterAttempts();
        EXPECT_EQ(Lava().RemainingFreeCharacterAttempts(), refilled) << at.ToString("o");
    }
    const DateTime end = start + TimeSpan::FromDays(7);
    for (const auto& [at, running] : {std::pair{end - TimeSpan::FromMinutes(1), true}, std::pair{end, false}}) {
        Clock::Set(at);
        EXPECT_EQ(Lava().FloorIsLavaConfig()->Active(), running) << at.ToString("o");
    }
}

// The free runs' cooldown ends at the moment that it was set to, wherever the device goes after it was set and
// whatever its clocks show: neither a move east nor an end in the hour that the clocks show twice refills the runs
// sooner, nor a move west later.
TEST_F(FloorIsLavaManagerTest, TheFreeRunsCooldownEndsAtItsMomentInAnyZone) {
    // Names of the form Etc/GMT have their sign turned round: Etc/GMT-2 is two hours ahead of UTC.
    // In the first two cases the cooldown ends at 12:00 UTC, shown as 14:00 at the start. Those
    // digits misread in the zone moved to would mean 05:00 UTC in the east, too soon, or 19:00 UTC
    // in the west, too late. In Berlin the first showing of 02:30 is 00:30 UTC, an hour before the
    // right end at 01:30 UTC.
    const struct {
        const char *Trip, *Zone, *Then;
        DateTime From;
    } cases[] = {
        {"east", "Etc/GMT-2", "Etc/GMT-9", DateTime(2031, 5, 5, 10, 0, 0, DateTimeKind::Utc)},
        {"west", "Etc/GMT-2", "Etc/GMT+5", DateTime(2031, 5, 5, 10, 0, 0, DateTimeKind::Utc)},
        // At half past one of Berlin's summer time, two hours before half past two of its second showing.
        {"repeated hour", "Europe/Berlin", "Europe/Berlin", DateTime(2031, 10, 25, 23, 30, 0, DateTimeKind::Utc)},
    };
    for (const auto& c : cases) {
        // The cases share one entry id, so the save is emptied to have each of them meet the event
        // for the first time, with three runs to spend.
        UserPrefs::Clear();
        Clock::SetZone(c.Zone);
        Clock::Set(c.From);
        // The window is laid around the case's own moment, a day before to 20 days after, since
        // the October case lies far outside the default one.
        const std::string entry = Entry({{"sT", std::to_string(Millis(c.From - TimeSpan::FromDays(1)))},
                                         {"eT", std::to_string(Millis(c.From + TimeSpan::FromDays(20)))}});
        RelaunchManager(entry);
        for (int run = 0; run < 3; ++run) Lava().OnRunWithFreeCharacter(*Lava().Allows("run"));
        // Taken as a moment rather than a clock reading, so that it stays comparable after the
        // zone changes below.
        const DateTime cooldown = Lava().NextFreeCharacterAttemptsCooldownTime().Moment();
        ASSERT_EQ(cooldown.ToString("o"), (c.From + TimeSpan::FromHours(2)).ToString("o")) << c.Trip;

        Clock::SetZone(c.Then);
        // A new manager in the new zone has nothing but the save to learn the cooldown from.
        RelaunchManager(entry);
        for (const auto& [at, refilled] : {std::pair{cooldown - TimeSpan::FromMinutes(1), 0}, std::pair{cooldown, 3}}) {
            Clock::Set(at);
            Lava().TrySetFreeCharacterAttempts();
            EXPECT_EQ(Lava().RemainingFreeCharacterAttempts(), refilled) << c.Trip << " at " << at.ToString("o");
        }
    }
}

// 30 tokens open the first two rungs. Their free rewards are paid as one sum of 100 + 50 = 150
// bars, while the pass's rewards, which still wait for a video, are not part of it. A later launch
// must find nothing more to pay, whether the event is still listed or not.
TEST_F(FloorIsLavaManagerTest, WhatIsLeftAtTheEndIsPaidOnceAcrossRelaunches) {
    const std::string schedule = Entry();
    for (const bool eventStaysListed : {true, false}) {
        SCOPED_TRACE(eventStaysListed ? "the window is still open" : "the event is gone");
        Preferences().Clear();
        RelaunchManager(schedule);
        SetTokens(30);
        Lava().UpdateRewardsState(false);
        // The balance is compared with this one throughout, so the test does not depend on how
        // many bars the player began with.
        const int gold = Player.Currencies.CurrencyState()->GetBalance("bar-gold");

        const auto paid = Lava().GetAllUnclaimedRewards(true);
        ASSERT_EQ(paid.size(), 1);
        EXPECT_EQ(paid[0]->Amount, 150);
        EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("bar-gold"), gold + 150);
        EXPECT_TRUE(Lava().RewardsClaimed());

        // "{}" becomes an entry without any field, from which no event is made.
        RelaunchManager(eventStaysListed ? schedule : std::string("{}"));
        ASSERT_EQ(Lava().FloorIsLavaConfig() != nullptr, eventStaysListed);
        EXPECT_TRUE(Lava().GetAllUnclaimedRewards(eventStaysListed).empty()) << "the prizes must not be paid again";
        EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("bar-gold"), gold + 150);
    }
}

// The leave to buy says nothing about the price: it is given even to a player who is one dynamite
// short, and the sale itself turns the player down. A refused sale takes nothing, and a balance of
// exactly the price is enough and leaves 0.
TEST_F(FloorIsLavaManagerTest, ThePassIsSoldOnlyForItsWholePrice) {
    RelaunchManager(Entry());
    Characters.UnlockCharacterCustomization("magma_ferro");
    const int price = Lava().HardCurrencyLavaPassPrice();
    // Emptied first and then raised, so the balance ends at one below the price whatever the
    // player held before; the check after the refused sale confirms that figure.
    Player.Currencies.CurrencyDebug("dynamite", 0);
    Player.Currencies.CurrencyDebug("dynamite", price - 1);
    EXPECT_FALSE(Lava().SellLavaPassForDynamite(*Lava().Allows("pass")));
    EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("dynamite"), price - 1);
    EXPECT_FALSE(Lava().IsLavaPassBought());
    Player.Currencies.GotFreeCurrency("dynamite", 1, "test");
    EXPECT_TRUE(Lava().SellLavaPassForDynamite(*Lava().Allows("pass")));
    EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("dynamite"), 0);
    EXPECT_TRUE(Lava().IsLavaPassBought());
}

// The end is exclusive: at the moment itself the pass is off sale and no leave is given, and a
// second earlier both are there. Allows returns nothing once the event is over, so its result must
// be tested before it is dereferenced.
TEST_F(FloorIsLavaManagerTest, ThePassIsSoldOnlyWhileTheEventRuns) {
    RelaunchManager(Entry());
    const DateTime end = DateTime(Lava().FloorIsLavaConfig()->EndTime).WithKind(DateTimeKind::Utc);
    const auto dynamite = [&] { return Player.Currencies.CurrencyState()->GetBalance("dynamite"); };
    // Twice the price, so that a refused sale could not be put down to a lack of dynamite.
    Player.Currencies.GotFreeCurrency("dynamite", Lava().HardCurrencyLavaPassPrice() * 2, "test");

    // The later moment is tried first and the clock is then set back a second. This holds since
    // what is on sale is worked out from the clock when asked.
    Clock::Set(end);
    EXPECT_FALSE(Lava().LavaPassOnSale()) << "the store is not asked at the end";
    EXPECT_FALSE(Lava().Allows("pass")) << "and no leave is given to sell it for dynamite";
    Clock::Set(end - TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Lava().LavaPassOnSale()) << "a second before it, it is";
    const int before = dynamite();
    Characters.UnlockCharacterCustomization("magma_ferro");
    EXPECT_TRUE(Lava().SellLavaPassForDynamite(*Lava().Allows("pass")));
    EXPECT_EQ(dynamite(), before - Lava().HardCurrencyLavaPassPrice());
    EXPECT_TRUE(Lava().IsLavaPassBought());
}

// The pass is kept twice: either copy damaged alone, or gone, the pass still reads as bought and its rungs as the
// buyer's, and a damaged one is told of; it is never sold again.
TEST_F(FloorIsLavaManagerTest, ABoughtPassDamagedInTheSaveIsStillBought) {
    RelaunchManager(Entry());
    Player.Currencies.GotFreeCurrency("dynamite", Lava().HardCurrencyLavaPassPrice(), "test");
    Characters.UnlockCharacterCustomization("magma_ferro");
    ASSERT_TRUE(Lava().SellLavaPassForDynamite(*Lava().Allows("pass")));
    const std::string key = "FloorIsLavaManager.LavaPassBought";
    // The shapes are tried one after another without restoring the save in between. The first key
    // ends up removed before the copy is damaged, and the pass still reads as bought, so a launch
    // has to make the damaged one whole again from the other.
    for (const std::string& stored : {key, "StoredKeys.Copy." + key}) {
        const std::optional<std::string> shapes[] = {"7", "plenty", "False", std::nullopt};
        for (const auto& shape : shapes) {
            SCOPED_TRACE(stored + " = " + shape.value_or("(gone)"));
            if (shape)
                Preferences().Set(stored, *shape);
            else
                Preferences().Remove(stored);
            // Counted after the damage and before the relaunch, as it is the new manager's reading
            // that tells of it.
            const size_t before = Reports.size();
            RelaunchManager(Entry());
            EXPECT_TRUE(Lava().IsLavaPassBought());
            EXPECT_EQ(Lava().FloorIsLavaConfig()->FloorIsLavaMilestones.back()->SecondReward->RewardState,
                      State::Claimed);
            // "7" and "plenty" are no truth values, and each is told of once. "False" reads well
            // and merely disagrees with the other copy, and a missing value is no damage, so
            // neither adds a report.
            EXPECT_EQ(Reports.size(), before + (shape == "7" || shape == "plenty" ? 1 : 0));
        }
    }
}

// The rungs claimed are kept twice: either copy damaged alone, in any shape or gone, a claimed rung is not paid again;
// with neither whole, every rung reads as claimed.
TEST_F(FloorIsLavaManagerTest, AClaimedRungDamagedInTheSaveIsNotPaidAgain) {
    Schedule(Entry());
    SetTokens(35);
    Lava().UpdateRewardsState(false);
    ASSERT_TRUE(Lava().ClaimMilestoneReward(*Lava().FirstMilestone(), *Lava().FirstMilestone()->FirstReward));
    const std::string key = "FloorIsLavaManager.ClaimedMilestoneFreeRewardIndexes";
    const std::string copy = "StoredKeys.Copy." + key;
    // Both unreadable text and lists that read well but lack the claim: "[]" is a valid empty
    // list, and must still not win over the copy that holds the first rung.
    const std::optional<std::string> shapes[] = {"7", "[]", "{}", R"(["unknown-id"])", std::nullopt};
    for (const std::string& damaged : {key, copy}) {
        for (const auto& shape : shapes) {
            SCOPED_TRACE(damaged + " = " + shape.value_or("(gone)"));
            if (shape)
                Preferences().Set(damaged, *shape);
            else
                Preferences().Remove(damaged);
            RelaunchManager(Entry());
            ASSERT_NE(Lava().FloorIsLavaConfig(), nullptr);
            EXPECT_EQ(Lava().FirstMilestone()->FirstReward->RewardState, State::Claimed);
            // Saving the claim must not go too far either: with one copy whole, the second rung,
            // opened by the 35 tokens but never claimed, is still the player's to claim.
            EXPECT_NE(Lava().FloorIsLavaConfig()->FloorIsLavaMilestones.at(1)->FirstReward->RewardState,
                      State::Claimed);
        }
    }
    // With both lists unreadable there is no telling which rungs were paid, and the doubt is
    // settled against paying twice. The launch after that finds whole lists again and has nothing
    // to report.
    Preferences().Set(key, std::string("7"));
    Preferences().Set(copy, std::string("{}"));
    RelaunchManager(Entry());
    for (const auto& milestone : Lava().FloorIsLavaConfig()->FloorIsLavaMilestones)
        if (milestone->FirstReward) EXPECT_EQ(milestone->FirstReward->RewardState, State::Claimed);
    const size_t told = Reports.size();
    RelaunchManager(Entry());
    EXPECT_EQ(Reports.size(), told) << "told once: the list is whole again";
    EXPECT_EQ(Lava().FloorIsLavaConfig()->FloorIsLavaMilestones.back()->FirstReward->RewardState, State::Claimed);
}

TEST_F(FloorIsLavaManagerTest, WhatWasPaidStaysWithTheEventThroughLaunchesWithoutIt) {
    // A server's partial answer leaves the event out for a launch or two; the same entry then comes back.
    const std::string schedule = Entry();
    const std::string without = R"({"ckv": {"loe": {}}})";
    // `launchesWithout` counts the launches that do not find the event. Just the last of them asks
    // for what was left behind, so in the case with two launches and nothing paid before, the
    // saved prizes have to outlive a launch that never paid them.
    struct Case {
        const char* name;
        bool paidWithTheEvent;
        int launchesWithout;
    };
    for (const Case& test : {Case{"paid at the event's end", true, 1}, Case{"paid at the end, two launches", true, 2},
                             Case{"the snapshot paid without the event", false, 1},
                             Case{"the snapshot kept through a kill, then paid", false, 2}}) {
        SCOPED_TRACE(test.name);
        Preferences().Clear();
        RelaunchManager(schedule);
        SetTokens(30);
        Lava().UpdateRewardsState(false);
        const int gold = Player.Currencies.CurrencyState()->GetBalance("bar-gold");
        // Asked with true while the event is there, and with false below once it is gone.
        if (test.paidWithTheEvent) EXPECT_EQ(Lava().GetAllUnclaimedRewards(true).size(), 1);

        for (int launch = 0; launch < test.launchesWithout; ++launch) {
            RelaunchManager(without);
            ASSERT_EQ(Lava().FloorIsLavaConfig(), nullptr);
            // The first launch without it is killed before home pays.
            if (launch + 1 == test.launchesWithout) Lava().GetAllUnclaimedRewards(false);
        }
        // The same 150 bars in each case: paid at the event's end they must not come a second time
        // from the snapshot, and unpaid they must come from it once.
        EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("bar-gold"), gold + 150);

        RelaunchManager(schedule);
        ASSERT_NE(Lava().FloorIsLavaConfig(), nullptr);
        // The returning event has to know of a payment made in its absence. The rungs at 10 and 30
        // tokens read as claimed; the one at 60 was never reached by 30 tokens and stays locked,
        // not claimed along with them.
        EXPECT_EQ(States(false), (std::vector{State::Claimed, State::Claimed, State::Locked}));
        EXPECT_TRUE(Lava().GetAllUnclaimedRewards(true).empty()) << "the rungs must not be paid again";
        EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("bar-gold"), gold + 150);
    }
}

// The prizes left behind, kept for a launch without the event, in lists that must agree: an amount for each currency.
// Damaged so that they disagree or do not read, they cannot be paid: the player is told, and the rungs that they stood
// for stay unclaimed, so that the event pays them itself if it comes back.
TEST_F(FloorIsLavaManagerTest, PrizesLeftBehindThatCannotBeReadAreToldAndStayOwedToTheEvent) {
    const std::string schedule = Entry();
    const std::string without = R"({"ckv": {"loe": {}}})";
    // With 30 tokens one currency is left over, the bars, with one amount of 150. Two amounts,
    // none, a word and a broken list each fail to match that single currency.
    const std::pair<const char*, std::string> shapes[] = {
        {"an amount more than the currencies", R"(["150", "5"])"},
        {"no amount", "[]"},
        {"an amount that is no number", R"(["ten"])"},
        {"no list", "[broken"},
    };
    for (const auto& [shape, amounts] : shapes) {
        SCOPED_TRACE(shape);
        Preferences().Clear();
        RelaunchManager(schedule);
        SetTokens(30);
        Lava().UpdateRewardsState(false);
        const int gold = Player.Currencies.CurrencyState()->GetBalance("bar-gold");
        // Written after UpdateRewardsState, which has by then stored the proper snapshot; damage
        // done before it would be overwritten.
        Preferences().Set("FloorIsLavaManager.UnclaimedRewardAmounts", amounts);
        Preferences().Save();
        const size_t before = SetBacksOf(Reports, "FloorIsLavaManager.UnclaimedRewardAmounts");
        RelaunchManager(without);
        ASSERT_EQ(Lava().FloorIsLavaConfig(), nullptr);
        Lava().GetAllUnclaimedRewards(false);
        EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("bar-gold"), gold);
        // Exactly one more than before: the damaged list is set back once, and the player is not
        // told again for the same damage.
        EXPECT_EQ(SetBacksOf(Reports, "FloorIsLavaManager.UnclaimedRewardAmounts"), before + 1) << "told";

        // The event returns and pays the same 150 bars from its own rungs, since the failed
        // payment had not marked them as claimed.
        RelaunchManager(schedule);
        ASSERT_NE(Lava().FloorIsLavaConfig(), nullptr);
        Lava().UpdateRewardsState(false);
        EXPECT_EQ(Lava().GetAllUnclaimedRewards(true).size(), 1) << "the event pays its rungs itself";
        EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance("bar-gold"), gold + 150);
    }
}

// Puts a bad value beside a good one, a word for an amount, and a list that breaks off into the
// save. The launch has to get through all three: the first rung reads as claimed from its damaged
// list, and the snapshots of prizes and characters come back empty.
TEST_F(FloorIsLavaManagerTest, DamagedStoredValuesReadAsAbsent) {
    Schedule(Entry());
    SetTokens(10);
    Lava().UpdateRewardsState(false);
    Lava().SavePreviousLastUnlockedMilestoneIndex(0);
    Preferences().Set("FloorIsLavaManager.ClaimedMilestoneFreeRewardIndexes", std::string(R"(["zero", "0"])"));
    Preferences().Set("FloorIsLavaManager.UnclaimedRewardAmounts", std::string(R"(["ten"])"));
    Preferences().Set("FloorIsLavaManager.UnclaimedCharacterSkinIds", std::string("[broken"));

    ASSERT_NO_THROW(RelaunchManager());
    ASSERT_NE(Lava().FloorIsLavaConfig(), nullptr);
    EXPECT_EQ(Lava().FirstMilestone()->FirstReward->RewardState, State::Claimed);
    EXPECT_TRUE(Lava().UnclaimedRewards().empty());
    EXPECT_TRUE(Lava().UnclaimedCharacterSkins().empty());
}

// A start that cannot be the player's own must not end the event or cost its progress. The clock
// stands at 8 May 12:00, three days into the seven, so a start ten days before the window, taken
// at its word, would have ended the event on 1 May, and one in 2090 would not have begun it yet.
TEST_F(FloorIsLavaManagerTest, ADamagedStartKeepsTheRunningEventWithItsTokensAndClaimsAndIsReported) {
    Schedule(Entry());
    SetTokens(35);
    Lava().UpdateRewardsState(false);
    Lava().ClaimMilestoneReward(*Lava().FirstMilestone(), *Lava().FirstMilestone()->FirstReward);
    const DateTime end = Lava().FloorIsLavaConfig()->EndTime;
    Clock::Advance(TimeSpan::FromDays(3));

    const std::string key = "FloorIsLavaManager.StartTime";
    // Kept as functions, so that each damage is done in its own round, after the launch of the
    // round before has repaired the stored value.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"far behind", [&] { Preferences().Set(key, DateTime(2001, 1, 1, 0, 0, 0, DateTimeKind::Utc)); }},
        {"before the window", [&] { Preferences().Set(key, WindowStart - TimeSpan::FromDays(10)); }},
        {"far ahead", [&] { Preferences().Set(key, DateTime(2090, 1, 1, 0, 0, 0, DateTimeKind::Utc)); }},
        {"-5", [&] { Preferences().Set(key, "-5"); }},
        {"no date", [&] { Preferences().Set(key, "plenty"); }},
        {"gone", [&] { Preferences().Remove(key); }},
    };
    std::vector<std::string> reports;
    Enterprise::SavedDataDamage::OnReport([&] { reports.push_back("reported"); });
    for (const auto& [name, damage] : damages) {
        damage();
        const size_t before = reports.size();
        const size_t named = ReportsNaming(Reports, key);
        RelaunchManager();
        ASSERT_NE(Lava().FloorIsLavaConfig(), nullptr) << name;
        EXPECT_TRUE(Lava().Enabled()) << name << ": the event runs on";
        // The end may move later but not sooner, as the true start is lost and the player must not
        // be the one to lose days by it.
        EXPECT_GE(Lava().FloorIsLavaConfig()->EndTime, end) << name;
        EXPECT_EQ(Tokens(), 35) << name;
        EXPECT_EQ(Lava().FirstMilestone()->FirstReward->RewardState, State::Claimed) << name;
        // Two separate channels are counted: the damage told to the player through
        // SavedDataDamage, and the report that names the key.
        EXPECT_EQ(reports.size(), before + 1) << name << ": the damage is told";
        EXPECT_EQ(ReportsNaming(Reports, key), named + 1) << name << ": and reported once";
    }

    // A start that an older build kept as the local clock's reading is the player's own.
    Preferences().Set(key, DateTime(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc).ToLocalTime());
    const size_t told = reports.size();
    RelaunchManager();
    EXPECT_TRUE(Lava().Enabled());
    EXPECT_EQ(Lava().FloorIsLavaConfig()->EndTime, end);
    EXPECT_EQ(reports.size(), told);

    // A start of its own that the player's days have run past still ends them: it is no damage.
    Clock::Set(WindowStart + TimeSpan::FromDays(8));
    Preferences().Set(key, WindowStart + TimeSpan::FromHours(1));
    const size_t before = reports.size();
    RelaunchManager();
    EXPECT_FALSE(Lava().Enabled());
    EXPECT_EQ(reports.size(), before);
}

TEST_F(FloorIsLavaManagerTest, AFarClockPutRightGivesBackTheEntryItTookThePlaceOfWithItsTokensAndClaims) {
    Schedule(Entry());
    SetTokens(35);
    Lava().UpdateRewardsState(false);
    Lava().ClaimMilestoneReward(*Lava().FirstMilestone(), *Lava().FirstMilestone()->FirstReward);
    const DateTime end = Lava().FloorIsLavaConfig()->EndTime;
    // The process ends, and the next launch is handed what the save kept of the clock.
    const auto relaunch = [&](const std::string& schedule) {
        const DateTime latest = Clock::Latest();
        const auto jump = Engine::SavedClock::LastFarJump();
        const auto back = Engine::SavedClock::LastReturn();
        Clock::ForgetLatest();
        Engine::SavedClock::Restore(latest, jump, back);
        RelaunchManager(schedule);
    };

    // The result is not used. The call is there so that the time has been read just before the
    // jump and the clock has a moment to measure the jump from.
    Clock::UtcNow();
    Clock::Shift(TimeSpan::FromDays(420));
    const DateTime far = WindowStart + TimeSpan::FromDays(420);
    // The same id with a window 420 days later. An event is known by its id and its start
    // together, so the far clock meets a different one, with no tokens and no claims.
    relaunch(
        Entry({{"sT", std::to_string(Millis(far))}, {"eT", std::to_string(Millis(far + TimeSpan::FromDays(21)))}}));
    ASSERT_TRUE(Lava().Enabled());
    EXPECT_EQ(Tokens(), 0) << "the far clock meets an entry of its own";
    EXPECT_NE(Lava().FirstMilestone()->FirstReward->RewardState, State::Claimed);

    Clock::Shift(-TimeSpan::FromDays(420));
    // With the clock put right, the first entry returns with its 35 tokens, its claim and its old
    // end, rather than starting again with a full seven days.
    relaunch(Entry());
    ASSERT_TRUE(Lava().Enabled());
    EXPECT_EQ(Tokens(), 35);
    EXPECT_EQ(Lava().FirstMilestone()->FirstReward->RewardState, State::Claimed);
    EXPECT_EQ(Lava().FloorIsLavaConfig()->EndTime, end);
    // One more launch, to show that the tokens are handed back a single time: a second return
    // would have made 70.
    relaunch(Entry());
    EXPECT_EQ(Tokens(), 35) << "given back once";
}

// Every stored value here lies outside what its counter can hold, or is no number. The reading
// falls back to a fixed value: the three runs of "aFAC" for the free runs, whether the stored
// count was too high or below 0, and 0 for the runs and the last rung.
TEST_F(FloorIsLavaManagerTest, SavedCountersOutsideTheirRangeAreSetBackAndReported) {
    Schedule(Entry());
    struct Case {
        const char* Key;
        std::string Stored;
        // A pointer to the reading method, so that one loop can ask for a different counter in
        // each case.
        int (FloorIsLavaManager::*Read)() const;
        int Expected;
    };
    const std::string free = "FloorIsLavaManager.RemainingFreeCharacterAttempts";
    for (const Case& c : {Case{free.c_str(), "99999", &FloorIsLavaManager::RemainingFreeCharacterAttempts, 3},
                          Case{free.c_str(), "-3", &FloorIsLavaManager::RemainingFreeCharacterAttempts, 3},
                          Case{free.c_str(), "plenty", &FloorIsLavaManager::RemainingFreeCharacterAttempts, 3},
                          Case{"FloorIsLavaManager.TotalRuns", "-1", &FloorIsLavaManager::TotalRuns, 0},
                          Case{"FloorIsLavaManager.LastUnlockedMilestoneIndex", "9999",
                               &FloorIsLavaManager::GetPreviousLastUnlockedMilestoneIndex, 0}}) {
        Preferences().Set(c.Key, c.Stored);
        const size_t before = Reports.size();
        RelaunchManager();
        EXPECT_EQ((Lava().*c.Read)(), c.Expected) << c.Key << " " << c.Stored;
        EXPECT_EQ(Reports.size(), before + 1) << c.Key << " " << c.Stored;
        // The second reading finds a value that is already put right. Were the fallback only
        // returned and not stored, each look would report the damage again.
        EXPECT_EQ((Lava().*c.Read)(), c.Expected) << "set back for good";
        EXPECT_EQ(Reports.size(), before + 1) << "reported once";
    }
    // A count inside the range, 2 of 3, is read as it stands and adds no report.
    Preferences().Set(free, 2);
    const size_t before = Reports.size();
    EXPECT_EQ(Lava().RemainingFreeCharacterAttempts(), 2);
    EXPECT_EQ(Reports.size(), before);
    // The earlier damage is remembered, although the counters have been put right since.
    EXPECT_TRUE(Enterprise::SavedDataDamage::Any());
}

// The cooldown is two hours but midnight refills the runs in any case, so the earlier of the two
// counts. Spent at 23:00, the hours would end at 01:00 and midnight cuts them to 00:00. Spent at
// 09:00, they end at 11:00, long before the next midnight.
TEST_F(FloorIsLavaManagerTest, TheLastFreeRunCoolsDownNoLaterThanMidnight) {
    Clock::Set(DateTime(2031, 5, 5, 22, 0, 0, DateTimeKind::Utc));
    Schedule(Entry());
    Clock::Set(DateTime(2031, 5, 5, 23, 0, 0, DateTimeKind::Utc));
    for (int run = 0; run < 3; ++run) {
        // The cooldown only bars the player once the last of the three runs is gone, so the check
        // has to pass before each of them.
        EXPECT_TRUE(Lava().CheckCanRunWithFreeCharacter());
        Lava().OnRunWithFreeCharacter(*Lava().Allows("run"));
    }
    EXPECT_FALSE(Lava().CheckCanRunWithFreeCharacter());
    EXPECT_EQ(Lava().NextFreeCharacterAttemptsCooldownTime(), DateTime(2031, 5, 6, 0, 0, 0));
    // A minute before midnight nothing is given back, and on the stroke of it all three are; the
    // time of the next reset then moves on a day, to 7 May.
    Clock::Set(DateTime(2031, 5, 5, 23, 59, 0, DateTimeKind::Utc));
    Lava().TrySetFreeCharacterAttempts();
    EXPECT_EQ(Lava().RemainingFreeCharacterAttempts(), 0);
    Clock::Set(DateTime(2031, 5, 6, 0, 0, 0, DateTimeKind::Utc));
    Lava().TrySetFreeCharacterAttempts();
    EXPECT_EQ(Lava().RemainingFreeCharacterAttempts(), 3);
    EXPECT_EQ(Lava().NextFreeCharacterAttemptsResetTime(), DateTime(2031, 5, 7, 0, 0, 0));

    Clock::Set(DateTime(2031, 5, 6, 9, 0, 0, DateTimeKind::Utc));
    for (int run = 0; run < 3; ++run) Lava().OnRunWithFreeCharacter(*Lava().Allows("run"));
    Clock::Set(DateTime(2031, 5, 6, 11, 0, 0, DateTimeKind::Utc));
    Lava().TrySetFreeCharacterAttempts();
    EXPECT_EQ(Lava().RemainingFreeCharacterAttempts(), 3) << "the two-hour cooldown is over";
}

// The midnight that ends the last free run's cooldown early is the one of the zone that the player is in when it ends:
// after a move west, before the midnight where the runs were spent, the runs wait out their two hours, as the date
// there goes on, and their countdown shows as much.
TEST_F(FloorIsLavaManagerTest, TheLastFreeRunsCooldownCarriedWestEndsWithItsHours) {
    // The event is met an hour before the runs are spent, so that its own start does not fall on
    // the moment that the cooldown counts from.
    Clock::Set(DateTime(2031, 5, 5, 22, 0, 0, DateTimeKind::Utc));
    Schedule(Entry());
    Clock::Set(DateTime(2031, 5, 5, 23, 0, 0, DateTimeKind::Utc));
    for (int run = 0; run < 3; ++run) Lava().OnRunWithFreeCharacter(*Lava().Allows("run"));
    // It is now 18:00 on 5 May where the player is, and midnight there is 05:00 UTC. The two hours
    // end sooner, at 01:00 UTC. The check a minute before that lies past 00:00 UTC, the midnight
    // of the zone left behind, and shows that it no longer refills anything.
    Clock::SetZone(TimeSpan::FromHours(-5));
    const DateTime end = DateTime(2031, 5, 6, 1, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(Lava().NextFreeCharacterAttemptsCooldownTime().Moment(), end);
    for (const auto& [at, refilled] : {std::pair{end - TimeSpan::FromMinutes(1), 0}, std::pair{end, 3}}) {
        Clock::Set(at);
        Lava().TrySetFreeCharacterAttempts();
        EXPECT_EQ(Lava().RemainingFreeCharacterAttempts(), refilled) << at.ToString("o");
    }
}

// Two conditions in turn: enough runs since the vault tutorial, one here by "rNOR", and then the
// time set for the next showing. That time is inclusive: exactly 24 hours later the bubble may
// show again.
TEST_F(FloorIsLavaManagerTest, TheBubbleWaitsForEnoughRunsAndThenADay) {
    Schedule(Entry({{"rNOR", "1"}}));
    EXPECT_FALSE(Lava().CanShowNewEventPopup()) << "no run since the vault tutorial yet";
    ++Persistence().UserEntity()->NumberOfAllRuns;
    ASSERT_TRUE(Lava().CanShowNewEventPopup());
    Lava().SetNextNewEventPopupShowTime(EventTime::Now() + TimeSpan::FromHours(24));
    EXPECT_FALSE(Lava().CanShowNewEventPopup());
    Clock::Advance(TimeSpan::FromHours(24));
    EXPECT_TRUE(Lava().CanShowNewEventPopup());
}

// Korean and Japanese readers count in ten thousands (만, 万) and hundred millions.
TEST_F(FloorIsLavaManagerTest, TokenAmountsShortenFromAThousandAsTheLanguageCounts) {
    // Amounts are cut and not rounded, so the player is never shown more than is there: 999,999 is
    // 999K and not 1M, and 12,500 in Korean is 1.2 and not 1.3 of ten thousand. Japanese has no
    // step at a thousand, so 1,500 is written out. The decimal mark follows the language too, a
    // comma in German and Russian.
    const std::tuple<const char*, int64_t, const char*> amounts[] = {
        {"en", 999, "999"},         {"en", 1500, "1.5K"},       {"en", 999'999, "999K"},      {"en", 1'000'000, "1M"},
        {"de", 12'500, "12,5K"},    {"ko", 999, "999"},         {"ko", 1500, "1.5천"},        {"ko", 12'500, "1.2만"},
        {"ko", 999'999, "99.9만"},  {"ko", 1'500'000, "150만"}, {"ko", 250'000'000, "2.5억"}, {"ru", 3800, "3,8К"},
        {"ar", 100'000, "100 ألف"}, {"zh", 12'345, "12.3千"},   {"ja", 1500, "1,500"},        {"ja", 12'500, "1.2万"},
        {"ja", 1'500'000, "150万"}};
    for (const auto& [language, amount, text] : amounts) {
        // The language is changed for the whole program, and its texts must be in before the
        // amount is formatted. The fixture's constructor loads English again for the next test.
        const Engine::Task<> texts = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), language);
        ASSERT_TRUE(RunUntil([&] { return texts.IsDone(); }));
        EXPECT_EQ(FloorIsLavaManager::FormatTokenAmount(amount), LocalizationHelper::FixArabic(text))
            << language << " " << amount;
    }
}

// Counts and kinds as the analytics events carry them, read back from the recorded events.
TEST_F(FloorIsLavaManagerTest, TheRunEventsCountTheEventsRunsAndNameTheirKind) {
    Schedule(Entry());
    Lava().SetTotalRuns(4);
    Lava().SetTotalFinishedRuns(3);
    RunnerStateData run;
    run.IsFreeFloorIsLavaRun = true;
    FloorIsLavaBqEvents::AddBqEventRunStarted(Lava(), run, "explorer_bodo");
    // The free flag is still set from the run before, so the second event shows that the pass's
    // kind wins when both flags are on.
    run.IsUsingFloorIsLavaPassCharacter = true;
    FloorIsLavaBqEvents::AddBqEventRunStarted(Lava(), run, "magma_ferro");
    const auto started = Events("run-started");
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0]["p2"].Value(), "free");
    EXPECT_EQ(started[1]["p2"].Value(), "event-pass");
    // The two counters are written differently, the started runs as a number and the finished ones
    // as a string in quotes, and the search is for that exact text.
    EXPECT_NE(started[0]["data"].Value().find(R"("runSeqNum":4,"runFinNum":"3")"), std::string::npos)
        << started[0]["data"].Value();

    // A default EventTime stands for no cooldown and is sent as -1. The 90,700 ms of the next call
    // are sent as 90: whole seconds, with the rest cut off.
    FloorIsLavaBqEvents::AddBqEventPressStart(*Lava().FloorIsLavaConfig(), 2, EventTime());
    FloorIsLavaBqEvents::AddBqEventPressStart(*Lava().FloorIsLavaConfig(), 0,
                                              EventTime::Now() + TimeSpan::FromMilliseconds(90700));
    const auto pressed = Events("press-start");
    ASSERT_EQ(pressed.size(), 2);
    EXPECT_EQ(pressed[0]["p4"].Value(), "-1");
    EXPECT_EQ(pressed[1]["p4"].Value(), "90");
}

} // namespace
} // namespace Korvalen::Brisklane

namespace Korvalen::Brisklane {
namespace {

using FloorIsLavaDebugTest = FloorIsLavaManagerTest;

// The menu works by granting what is missing to the next total. With rungs at 50 and 550 it first
// stops one short at 49, then grants 1, then 500, and then all that is left up to 37,250. With no
// rung left, unlocking five more grants nothing.
TEST_F(FloorIsLavaDebugTest, TheMenuStartsAPassAndUnlocksItsMilestonesByGrantingTheDifference) {
    FloorIsLavaDebugController debug(Player.Currencies, Lava());
    debug.ActivateLavaEscape1();
    ASSERT_TRUE(Lava().Enabled());
    EXPECT_EQ(Lava().FloorIsLavaConfig()->FloorIsLavaMilestones.size(), 36u);
    EXPECT_EQ(Lava().FloorIsLavaConfig()->Theme, FloorIsLavaTheme::Lava);
    EXPECT_EQ(debug.ConfigurationHashLabel, fmt::format("Configuration Hash: {}", Lava().FloorIsLavaConfig()->Hash));

    debug.AlmostUnlockNextMilestone();
    EXPECT_EQ(Tokens(), 49);
    EXPECT_FALSE(Lava().LastUnlockedMilestone());
    debug.UnlockNextMilestone();
    EXPECT_EQ(Tokens(), 50);
    debug.UnlockNextMilestone();
    EXPECT_EQ(Tokens(), 550);
    debug.UnlockAllMilestones();
    EXPECT_EQ(Tokens(), 37250);
    // Both sides are the same rung of the running event, so being at the end means that nothing
    // above it is locked.
    EXPECT_EQ(Lava().LastUnlockedMilestone(), Lava().EndMilestone());
    debug.UnlockFiveMilestones();
    EXPECT_EQ(Tokens(), 37250) << "nothing is left to unlock";
}

TEST_F(FloorIsLavaDebugTest, UnlockingAMilestoneThatTheBalanceAlreadyReachesKeepsTheBalance) {
    FloorIsLavaDebugController debug(Player.Currencies, Lava());
    debug.ActivateRelicRush();
    ASSERT_TRUE(Lava().Enabled());
    // Tokens that came in without the milestones being brought up to date: the difference to the next is 0.
    SetTokens(50);
    debug.UnlockNextMilestone();
    EXPECT_EQ(Tokens(), 50) << "a grant of 0 would have emptied the account";
    ASSERT_TRUE(Lava().LastUnlockedMilestone());
    EXPECT_EQ(Lava().LastUnlockedMilestone()->RequiredTokens, 50);

    // 700 lies above the next rung's total, so the difference is below 0; the rung is to be
    // unlocked with the balance left alone.
    SetTokens(700);
    debug.UnlockNextMilestone();
    EXPECT_EQ(Tokens(), 700) << "nor does a negative difference take tokens away";
    debug.Deactivate();
    EXPECT_FALSE(Lava().Enabled());
    EXPECT_EQ(debug.ConfigurationHashLabel, "<color=#808080>Configuration Hash: -</color>");
}

// The claim marks the reward and pays it in one call, so no caller has to pay afterwards. The
// second claim is refused by its return value and the balance stays at 100 more than before.
TEST_F(FloorIsLavaManagerTest, ARungsClaimPaysItsRewardOnceInTheSameAct) {
    Schedule(Entry());
    SetTokens(35);
    Lava().UpdateRewardsState(false);
    FloorIsLavaMilestone& rung = *Lava().FirstMilestone();
    const auto gold = [&] { return Player.Currencies.CurrencyState()->GetBalance("bar-gold"); };
    const int before = gold();
    EXPECT_TRUE(Lava().ClaimMilestoneReward(rung, *rung.FirstReward));
    EXPECT_EQ(gold() - before, 100) << "the claim itself pays, whichever screen asked for it";
    EXPECT_FALSE(Lava().ClaimMilestoneReward(rung, *rung.FirstReward));
    EXPECT_EQ(gold() - before, 100);
}

// There are two ways to claim. The plain one is refused for a reward that waits for a video and
// leaves its state as it was, so it can still be claimed; the one that takes the leave of "video"
// succeeds. The free reward of the same rung goes through the plain one.
TEST_F(FloorIsLavaManagerTest, ARungThatWaitsForAVideoIsClaimedOnlyWithTheVideosLeave) {
    Schedule(Entry());
    SetTokens(35);
    Lava().UpdateRewardsState(false);
    FloorIsLavaMilestone& rung = *Lava().FirstMilestone();
    FloorIsLavaReward& watched = *rung.SecondReward;
    ASSERT_EQ(watched.RewardState, State::WatchAdToClaim);

    EXPECT_FALSE(Lava().ClaimMilestoneReward(rung, watched)) << "a claim without the video, as a tap on Free";
    EXPECT_EQ(watched.RewardState, State::WatchAdToClaim);
    EXPECT_TRUE(Lava().ClaimMilestoneReward(*Lava().Allows("video"), rung, watched));
    EXPECT_EQ(watched.RewardState, State::Claimed);
    EXPECT_TRUE(Lava().ClaimMilestoneReward(rung, *rung.FirstReward)) << "what the player earned needs no video";
}

TEST_F(FloorIsLavaManagerTest, ARungWhoseBarsTheCapWouldCutStaysUnclaimedAndPaysNothing) {
    Schedule(Entry());
    SetTokens(35);
    Lava().UpdateRewardsState(false);
    FloorIsLavaMilestone& rung = *Lava().FirstMilestone();
    // Looked up by id, since the loop below runs over two currencies.
    const auto balance = [&](const char* id) { return Player.Currencies.CurrencyState()->GetBalance(id); };
    const auto set = [&](const char* id, int value) {
        Player.Currencies.CurrencyDebug(id, 0);
        Player.Currencies.CurrencyDebug(id, value);
    };
    // The first rung pays 100 gold bars for free, and 5 diamonds for a video.
    const struct {
        const char* Id;
        int Amount;
        bool Video;
        State Waiting;
    } rewards[] = {{"bar-gold", 100, false, State::Unclaimed}, {"diamond", 5, true, State::WatchAdToClaim}};
    // Both kinds of claim are held to the same rule: a reward is paid whole or not at all. Bars
    // and diamonds are tried with no room under the cap and with one too little, 99 for 100 and 4
    // for 5, and then with exactly enough.
    for (const auto& at : rewards) {
        FloorIsLavaReward& reward = at.Video ? *rung.SecondReward : *rung.FirstReward;
        ASSERT_EQ(reward.RewardState, at.Waiting) << at.Id;
        const auto claim = [&] {
            return at.Video ? Lava().ClaimMilestoneReward(*Lava().Allows("video"), rung, reward)
                            : Lava().ClaimMilestoneReward(rung, reward);
        };
        for (const int room : {0, at.Amount - 1}) {
            set(at.Id, Enterprise::Outside::Cap - room);
            // The question and the claim have to agree, so that a screen which asks first does not
            // offer a claim that then fails.
            EXPECT_FALSE(Lava().RewardLandsWhole(reward)) << at.Id << " " << room;
            EXPECT_FALSE(claim()) << at.Id << " " << room;
            // A refused claim leaves the reward waiting, which the end of this round relies on: it
            // claims the very same reward once there is room.
            EXPECT_EQ(reward.RewardState, at.Waiting) << at.Id << " " << room;
            EXPECT_EQ(balance(at.Id), Enterprise::Outside::Cap - room) << at.Id << " " << room;
        }
        set(at.Id, Enterprise::Outside::Cap - at.Amount);
        EXPECT_TRUE(Lava().RewardLandsWhole(reward)) << at.Id;
        EXPECT_TRUE(claim()) << at.Id;
        EXPECT_EQ(reward.RewardState, State::Claimed) << at.Id;
        // Filling the balance right up to the cap still counts as landing whole.
        EXPECT_EQ(balance(at.Id), Enterprise::Outside::Cap) << at.Id;
    }
}

// The leave is taken while the event runs and then serves both the spending of a free run and the
// entry into the run, which carries the event's mode and the mark of a free run.
TEST_F(FloorIsLavaManagerTest, ARunStartsFromTheEventsLeaveAndItsTokensArePaidOnlyWhileTheEventRuns) {
    Schedule(Entry());
    const auto leave = Lava().Allows("run");
    ASSERT_TRUE(leave);
    const int attempts = Lava().RemainingFreeCharacterAttempts();
    Lava().OnRunWithFreeCharacter(*leave);
    EXPECT_EQ(Lava().RemainingFreeCharacterAttempts(), attempts - 1);
    const auto entry = Lava().EnterRun(*leave, true, false);
    EXPECT_EQ(entry->Mode, RunnerMode::FloorIsLava);
    EXPECT_TRUE(entry->IsFreeFloorIsLavaRun);

    Player.Currencies.GotFreeCurrency("floor-is-lava-token", 10, "clips");
    EXPECT_EQ(Tokens(), 10);
    // At the exact end no new leave is given, and tokens granted from then on do not reach the
    // balance: it stays at 10 instead of 20.
    Clock::Set(Lava().FloorIsLavaConfig()->EndTime.Time().WithKind(DateTimeKind::Utc));
    EXPECT_FALSE(Lava().Allows("run"));
    Player.Currencies.GotFreeCurrency("floor-is-lava-token", 10, "clips");
    EXPECT_EQ(Tokens(), 10) << "the ladder of an event that is over moves no more";
}

// Every shape of a served event: the game never stops; an event that cannot serve is refused and told; each rung of
// one that is kept waits for the tokens that it shows, and pays its free reward and its video's as they show, once.
TEST_F(FloorIsLavaManagerTest, EveryShapeOfTheServedEventPaysEachRungAsShownForItsTokensOnce) {
    int shapes = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(Entry())) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        UserPrefs::Clear();
        // Starts from an empty list, so that the shape is what brings the event in, delivered to a
        // manager that is already running.
        RelaunchManager("");
        // The tokens are brought to 0 apart from clearing the save, so that no balance of the
        // shape before can open a rung here.
        SetTokens(0);
        Log.Messages.clear();
        Reports.clear();
        ASSERT_NO_THROW(Schedule(shape.Text));
        // A refusal may show in either channel, so both are emptied just before the schedule is
        // delivered and either one counts.
        const bool told = !Reports.empty() || !Log.Messages.empty();
        if (!Lava().Enabled()) {
            // Changed dates or a changed duration can simply leave the event closed at this
            // moment, which is nothing to report. Any other change that makes the event vanish has
            // to be told of.
            EXPECT_TRUE(told || shape.Name.starts_with(R"("sT")") || shape.Name.starts_with(R"("eT")") ||
                        shape.Name.starts_with(R"("dID")"))
                << "the event is gone without a word";
            continue;
        }
        const auto video = Lava().Allows("video");
        ASSERT_TRUE(video);
        int below = 0;
        for (const auto& rung : Lava().FloorIsLavaConfig()->FloorIsLavaMilestones) {
            const std::string at = fmt::format("the rung at {} tokens", rung->RequiredTokens);
            // Totals must rise strictly. If one does not, the round stops there: the balance left
            // by the rung before already reaches this one, and the checks below would fail for
            // that same reason again.
            EXPECT_GT(rung->RequiredTokens, below) << at << ": reached with the one before";
            if (rung->RequiredTokens <= below) break;
            // One token short keeps this rung locked while the rungs below it stay reached, as
            // their totals are lower.
            SetTokens(rung->RequiredTokens - 1);
            Lava().UpdateRewardsState(false);
            EXPECT_EQ(rung->FirstReward->RewardState, State::Locked) << at << ", a token short";
            SetTokens(rung->RequiredTokens);
            Lava().UpdateRewardsState(false);
            below = rung->RequiredTokens;
            for (FloorIsLavaReward* reward : {rung->FirstReward.get(), rung->SecondReward.get()}) {
                // Characters have no balance to compare, so only rewards in a currency are claimed
                // and counted.
                if (reward->Type != RewardType::Currency) continue;
                EXPECT_GE(reward->Amount, 1) << at;
                const auto balance = [&] { return Player.Currencies.CurrencyState()->GetBalance(reward->CurrencyId); };
                const int before = balance();
                const bool claimed = reward == rung->FirstReward.get()
                                         ? Lava().ClaimMilestoneReward(*rung, *reward)
                                         : Lava().ClaimMilestoneReward(*video, *rung, *reward);
                EXPECT_TRUE(claimed) << at;
                // The sum is made in 64 bits and held to the cap of 1,000,000,000.
                EXPECT_EQ(balance(), std::min<std::int64_t>(std::int64_t{before} + reward->Amount, 1'000'000'000))
                    << at;
                // The video's leave is used even for the free reward, so the refusal comes from
                // the reward being claimed already and not from a missing leave.
                EXPECT_FALSE(Lava().ClaimMilestoneReward(*video, *rung, *reward)) << at << ": paid twice";
            }
        }
    }
    // Guards the loop itself: with few or no shapes made from the entry, the checks above would
    // pass without having tested anything.
    EXPECT_GT(shapes, 100);
}

} // namespace
} // namespace Korvalen::Brisklane
