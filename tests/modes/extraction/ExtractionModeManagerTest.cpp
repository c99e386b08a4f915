/*
 * Drives the extraction mode from a served schedule entry to bought rewards, and through
 * relaunches on damaged saves and a clock that was moved. Entry builds the JSON of one week,
 * Schedule delivers it, and Launch replaces the manager while the player, the preferences and the
 * configuration stay, so whatever a new manager knows must come from those. Many tests mark
 * rewards as paid directly, which leaves the balances alone; the purchase tests go through Allows
 * and CollectReward, which take the parts. The clock is set by hand, and the default dates of an
 * entry follow it.
 */
#include "modes/extraction/ExtractionModeManager.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "data/common/DefaultGridConfig.h"
#include "data/run/ExtractionCharacterPartType.h"
#include "data/run/ExtractionPickupsConfig.h"
#include "data/run/RunnerEntryData.h"
#include "engine/core/time/SavedClock.h"
#include "foundation/cache/CachedMesh.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/VaultManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "support/BackendTest.h"
#include "support/DamagedFields.h"
#include "support/DocumentShapes.h"
#include "support/HostileDates.h"
#include "support/JsonFields.h"
#include "support/ReportLog.h"
#include "support/WiredPlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;
using PartType = ExtractionCharacterPartType;

// The balances that pay for the tracks: Part0 goes with part type Type0 and Part1 with Type1. A
// track finds its balance by the part type given to it in "pO", not by its place in the list.
constexpr const char* Part0 = "extraction-character-part-0";
constexpr const char* Part1 = "extraction-character-part-1";

// Schedule entries carry their dates as Unix milliseconds. The time is marked as UTC first, so
// that its kind cannot shift the result by a time zone.
int64_t Millis(DateTime time) {
    return time.WithKind(DateTimeKind::Utc).ToUnixMilliseconds();
}

/// Two tracks: police_bodo then three looping rewards for gears, police_lumi then two for batteries.
constexpr const char* Tracks = R"([
    [{"t": "ADDON", "v": "police_bodo", "p": 10}, {"t": "CURRENCY", "v": "bar-gold", "amt": 500, "p": 5},
     {"t": "addon", "v": "free-vault", "p": 6}, {"t": "ADDON", "v": "diamond-vault", "p": 8}],
    [{"t": "ADDON", "v": "police_lumi", "p": 12}, {"t": "CURRENCY", "v": "dynamite", "amt": 5, "p": 4},
     {"t": "CURRENCY", "v": "diamond", "amt": 2, "p": 7}]])";

/// A player with enough runs, and a manager on the real look of "extraction-heist".
class ExtractionModeManagerTest : public BackendTest {
protected:
    // The clock is set before anything reads it, since the default window of an entry is counted
    // from now. Three runs are the fewest with which the mode opens: with 2 it stays shut even
    // inside its week. Launch comes last because it hands the manager pointers to what is prepared
    // here.
    ExtractionModeManagerTest() {
        Clock::Set(DateTime(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc));
        Characters.CustomizationsManager = &Player.Customizations;
        Characters.PersistenceManager = &Persistence();
        Persistence().UserEntity()->NumberOfAllRuns = 3;
        Launch();
    }

    /// A fresh manager on the stored preferences, as after a relaunch.
    void Launch() {
        Manager.reset();
        Manager.emplace();
        Manager->BackendConfigurationManager = &Configuration();
        Manager->CharacterManager = &Characters;
        Manager->CurrencyManager = &Player.Currencies;
        Manager->PersistenceManager = &Persistence();
        Manager->Preferences = &UserPrefs::Preferences();
        // Require reads the real asset, so these tests depend on the shipped grid configuration,
        // while the pick-ups are the fixture's own object, which a test may edit after the launch.
        Manager->DefaultGridConfig = &Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
        Manager->ExtractionPickupsConfig = &Pickups;
        Manager->VaultManager = &Vaults;
        // Init follows the wiring, as the manager has its collaborators only from here on. It must
        // also take up a week that was delivered earlier: several tests expect the mode to be
        // enabled right after Launch, with no new Schedule.
        Manager->Init(nullptr);
    }

    // The default dates are worked out anew at each call, so two calls with the clock moved in
    // between name different weeks. With the clock still, they give the same start and so the same
    // event. Fields in "more" take the place of those with the same key: {"pO", "[0]"} leaves one
    // part type for the two tracks. In "lG", "sid" is the stage, "bn" its blocks per turn and "rn"
    // its turns.
    static std::string Entry(const JsonFields& more = {}, std::string id = "extraction-heist",
                             DateTime start = Clock::Now() - TimeSpan::FromHours(1),
                             DateTime end = Clock::Now() + TimeSpan::FromDays(6)) {
        return JsonObject(
            {{"eid", fmt::format(R"("{}")", id)},
             {"sT", std::to_string(Millis(start))},
             {"eT", std::to_string(Millis(end))},
             {"tC", R"("police_orrin")"},
             {"pO", "[0, 1]"},
             {"r", Tracks},
             {"gP", R"({"m": "hybrid", "lG": [{"sid": 1, "bn": 4, "rn": 2}, {"sid": 3, "bn": 6, "rn": -1}]})"}},
            more);
    }
    // The entries go into the list as they are, so a caller joins several with a comma, and an
    // empty text delivers a list without entries, which leaves no event.
    void Schedule(const std::string& entries) { Deliver(R"({"ckv": {"loe": {"eM": [)" + entries + "]}}}"); }

    int Balance(const char* part) { return Player.Currencies.CurrencyState()->GetBalance(part); }
    void Give(const char* part, int amount) { Player.Currencies.GotFreeCurrencyWithoutAnalytics(part, amount); }

    // Members are destroyed from the last to the first, so the manager goes before the characters,
    // pick-ups, vaults and player that it points to. Keep it declared after them.
    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    ExtractionPickupsConfig Pickups;
    VaultManager Vaults;
    std::optional<ExtractionModeManager> Manager;
};

TEST_F(ExtractionModeManagerTest, AnEntryBecomesTheEventWithItsTracksStagesAndLook) {
    Schedule(Entry());
    ASSERT_TRUE(Manager->Enabled());
    const auto event = Manager->ExtractionModeConfig();
    EXPECT_EQ(event->GameMode, ExtractionGameMode::HybridMode);
    EXPECT_EQ(event->TrialCharacterId, "police_orrin");
    // The entry names stages 1 and 3, and a stage it leaves out gets no place in the map.
    ASSERT_EQ(event->LevelGeneration.size(), 2);
    EXPECT_EQ(event->LevelGeneration.at(ExtractionModeStage::Stage1).BlocksPerTurn, 4);
    EXPECT_EQ(event->LevelGeneration.at(ExtractionModeStage::Stage3).TurnsPerStage, -1);
    ASSERT_EQ(event->Rewards.size(), 2);
    const ExtractionModeRewards& gears = event->Rewards[0];
    EXPECT_EQ(gears.CurrencyType, PartType::Type0);
    EXPECT_EQ(gears.CharacterReward->CurrencyId, "police_bodo");
    EXPECT_EQ(gears.CharacterReward->Price, 10);
    // The first reward of a track is its character and the rest are the loop: four served rewards
    // make one character and three looping rewards.
    ASSERT_EQ(gears.LoopingRewards.size(), 3);
    EXPECT_EQ(gears.LoopingRewards[0]->Amount, 500);
    EXPECT_EQ(gears.LoopingRewards[1]->Type, RewardType::FreeVault) << "types match in any letter case";
    // Both vaults are served as add-ons, just as the character is, so the reward type has to come
    // from the id as well as from "t".
    EXPECT_EQ(gears.LoopingRewards[2]->Type, RewardType::DiamondVault);
    EXPECT_EQ(event->Rewards[1].CurrencyType, PartType::Type1);
    EXPECT_TRUE(event->ThemeAssets->CharacterPartType1Asset.PlaceableMesh->Mesh);
    EXPECT_EQ(Manager->EndTime(), Clock::Now() + TimeSpan::FromDays(6));
}

// Each case changes one thing in an entry that is otherwise accepted, so a refusal can be put down
// to that flaw. The outcome is the same for each: no event at all rather than one with the flawed
// part left out, and exactly one report.
TEST_F(ExtractionModeManagerTest, AFlawAnywhereInTheEntryLeavesNoEventAndIsSaid) {
    const struct {
        const char* Why;
        std::string Entry;
    } broken[] = {
        {"no look for its id", Entry({}, "extraction-elsewhere")},
        {"an unknown trial character", Entry({{"tC", R"("nobody")"}})},
        {"a stage that does not exist", Entry({{"gP", R"({"m": "hybrid", "lG": [{"sid": 4, "bn": 4, "rn": 2}]})"}})},
        {"a stage of no blocks", Entry({{"gP", R"({"m": "hybrid", "lG": [{"sid": 1, "bn": 0, "rn": 2}]})"}})},
        {"a stage of fewer", Entry({{"gP", R"({"m": "hybrid", "lG": [{"sid": 1, "bn": -4, "rn": 2}]})"}})},
        {"a stage twice", Entry({{"gP", R"({"m": "hybrid", "lG": [{"sid": 1, "bn": 4}, {"sid": 1, "bn": 5}]})"}})},
        {"fewer part types than tracks", Entry({{"pO", "[0]"}})},
        {"a part type that is neither", Entry({{"pO", "[0, 2]"}})},
        // The second track would be paid for by the first's parts, and its character never offered once the first's
        // was paid.
        {"a part type for two tracks", Entry({{"pO", "[0, 0]"}})},
        {"a track that starts with a currency",
         Entry(
             {{"pO", "[0]"},
              {"r",
               R"([[{"t": "CURRENCY", "v": "diamond", "amt": 3, "p": 5}, {"t": "ADDON", "v": "police_bodo", "p": 5}]])"}})},
        {"a track of its character alone",
         Entry({{"pO", "[0]"}, {"r", R"([[{"t": "ADDON", "v": "police_bodo", "p": 5}]])"}})},
        {"a currency that names no amount",
         Entry(
             {{"pO", "[0]"},
              {"r", R"([[{"t": "ADDON", "v": "police_bodo", "p": 5}, {"t": "CURRENCY", "v": "diamond", "p": 5}]])"}})},
        {"a currency that pays nothing",
         Entry(
             {{"pO", "[0]"},
              {"r",
               R"([[{"t": "ADDON", "v": "police_bodo", "p": 5}, {"t": "CURRENCY", "v": "diamond", "amt": 0, "p": 5}]])"}})},
        {"an unknown currency",
         Entry(
             {{"pO", "[0]"},
              {"r",
               R"([[{"t": "ADDON", "v": "police_bodo", "p": 5}, {"t": "CURRENCY", "v": "pebbles", "amt": 3, "p": 5}]])"}})},
    };
    for (const auto& entry : broken) {
        // An empty schedule first, so that no earlier event can stand in for the refused one. The
        // reports are cleared after it and not before, so that the count of one belongs to the
        // broken entry.
        Schedule("");
        Reports.clear();
        Schedule(entry.Entry);
        EXPECT_FALSE(Manager->Enabled()) << entry.Why;
        EXPECT_EQ(Manager->ExtractionModeConfig(), nullptr) << entry.Why;
        ASSERT_EQ(Reports.size(), 1) << entry.Why;
        // Refused where the document is read, or where the event is built from it: either way said.
        EXPECT_THAT(Reports[0], testing::AnyOf(testing::HasSubstr("The extraction event"),
                                               testing::HasSubstr(R"("ckv"."loe"."eM"[0] was refused)")))
            << entry.Why;
    }
    Schedule("");
    // The smallest week that is accepted: one track, with its character and a single looping
    // reward. Its part type is 1, so a lone track need not use type 0.
    Schedule(Entry(
        {{"r",
          R"([[{"t": "ADDON", "v": "police_bodo", "p": 5}, {"t": "CURRENCY", "v": "diamond", "amt": 3, "p": 5}]])"},
         {"pO", "[1]"}}));
    EXPECT_TRUE(Manager->Enabled()) << "one track will do";
}

TEST_F(ExtractionModeManagerTest, TheRunningEntryIsChosenByStartAndTheModeWaitsForItAndForThreeRuns) {
    const DateTime now = Clock::Now();
    // The upcoming week is listed first and the one that ended yesterday second, so the choice has
    // to rest on the dates and not on the last entry read.
    Schedule(Entry({}, "extraction-heist", now + TimeSpan::FromDays(1), now + TimeSpan::FromDays(8)) + "," +
             Entry({}, "extraction-heist", now - TimeSpan::FromDays(8), now - TimeSpan::FromDays(1)));
    ASSERT_NE(Manager->ExtractionModeConfig(), nullptr) << "the next one is chosen already";
    EXPECT_FALSE(Manager->Enabled());
    // One day lands exactly on the start, which already counts as inside the window.
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(Manager->Enabled());

    // The count is changed without a relaunch or a new schedule, so the manager has to read it
    // when asked and not keep it from Init.
    Persistence().UserEntity()->NumberOfAllRuns = 2;
    EXPECT_FALSE(Manager->Enabled());
}

// A damaged entry must cost itself alone. It is put ahead of a good one, and the good one has to
// be chosen, which its start shows.
TEST_F(ExtractionModeManagerTest, AnEntryWhoseDatesLeaveTheCalendarIsRefusedAloneAndReported) {
    const DateTime now = Clock::Now();
    const DateTime start = now - TimeSpan::FromHours(1);
    size_t reports = 0;
    for (const HostileDates& hostile : HostileDateEntries(now)) {
        if (hostile.ByLead || hostile.ByDuration) continue; // taken from its start on, for as long as it lasts
        Schedule(WithDates(Entry(), hostile) + "," + Entry({}, "extraction-heist", start));
        ASSERT_NE(Manager->ExtractionModeConfig(), nullptr) << hostile.Name;
        EXPECT_EQ(Manager->ExtractionModeConfig()->StartWindowTime(), start) << hostile.Name;
        // Error events pile up over the loop, so the count of refusals is compared with that of
        // the round before: it has to grow for each hostile entry, not merely be above zero.
        EXPECT_GT(RefusedForDates(Events("error"), "extraction"), reports) << hostile.Name;
        reports = RefusedForDates(Events("error"), "extraction");
    }
}

// An event is told apart by its start as well as its id. The same start keeps the parts and the
// paid rewards through a relaunch; a start 30 minutes later, with the id and the end unchanged, is
// a new event that begins from nothing.
TEST_F(ExtractionModeManagerTest, TheSameEventKeepsItsPartsAcrossLaunchesAndANewStartEmptiesThem) {
    Schedule(Entry());
    Give(Part0, 7);
    Give(Part1, 3);
    // This marks the character as paid but takes no parts, although the character costs 10 and the
    // balance is 7. That is why 7 parts are still expected after the relaunch.
    Manager->UpdateRewardStateOnRewardCollected(0, Manager->GetNextReward(0, 0));
    const auto before = Manager->ExtractionModeConfig();
    Schedule(Entry());
    // Compares the config object itself, not its contents: a repeated delivery must not rebuild
    // the event under those that hold it.
    EXPECT_EQ(Manager->ExtractionModeConfig(), before) << "an update naming the same event keeps it";
    Launch();
    Schedule(Entry());
    EXPECT_EQ(Balance(Part0), 7);
    EXPECT_TRUE(Manager->GetRewardState(PartType::Type0).IsCharacterRewardCollected);
    // Taken after the relaunch, so the later count shows that the new start sent exactly one start
    // event.
    const int starts = static_cast<int>(Events("event-start").size());

    Schedule(Entry({}, "extraction-heist", Clock::Now() - TimeSpan::FromMinutes(30)));
    EXPECT_EQ(Balance(Part0), 0);
    EXPECT_EQ(Balance(Part1), 0);
    EXPECT_FALSE(Manager->GetRewardState(PartType::Type0).IsCharacterRewardCollected);
    EXPECT_FALSE(Manager->IsAutoOpened());
    EXPECT_EQ(static_cast<int>(Events("event-start").size()), starts + 1);
}

// A clock that ran far ahead and was then put right must not cost the week that was left. Both a
// single jump of 420 days and 60 jumps of 7 days are tried, as the second passes through many
// weeks, each of which replaces the one before, and the first week still has to come back.
TEST_F(ExtractionModeManagerTest, AWeekMetByAFarClockPutRightGivesTheWeekBackWithItsParts) {
    // The process ends, and the next launch is handed what the save kept of the clock.
    const auto relaunch = [&] {
        // The three records are read before ForgetLatest, then handed to Restore, so the new
        // launch knows of the clock only what a save would hold. The manager is built last, on the
        // restored clock.
        const DateTime latest = Clock::Latest();
        const auto jump = Engine::SavedClock::LastFarJump();
        const auto back = Engine::SavedClock::LastReturn();
        Clock::ForgetLatest();
        Engine::SavedClock::Restore(latest, jump, back);
        Launch();
    };
    for (const int steps : {1, 60}) {
        // Start and end are kept as values, because the return must name this very week. Default
        // dates would follow the clock and make it a different event.
        const DateTime start = Clock::Now() - TimeSpan::FromHours(1);
        const DateTime end = Clock::Now() + TimeSpan::FromDays(6);
        // The second round shares the fixture with the first, so the stored progress and both
        // balances are emptied before it starts.
        UserPrefs::Preferences().Clear();
        Player.Currencies.TakeBackAtEnd(Part0, "reset", "reset");
        Player.Currencies.TakeBackAtEnd(Part1, "reset", "reset");
        relaunch();
        Schedule(Entry({}, "extraction-heist", start, end));
        Give(Part0, 7);
        Give(Part1, 3);
        Manager->UpdateRewardStateOnRewardCollected(0, Manager->GetNextReward(0, 0));
        Manager->SetIsAutoOpened(true);
        // Each turn of the far clock meets the week that runs there, and plays it.
        for (int step = 0; step < steps; ++step) {
            // The division is by 420.0 to keep it out of whole numbers; 60 steps give 7 days each.
            // The result of the UtcNow call is dropped: it is made for what a reading does to the
            // clock before relaunch takes its records.
            Clock::Shift(TimeSpan::FromDays(420.0 / steps));
            Clock::UtcNow();
            relaunch();
            Schedule(Entry());
            Give(Part0, 50);
            Clock::Advance(TimeSpan::FromMinutes(1));
        }
        // Each far week was given 50 parts, and 60 weeks still end at 50 and not 3000, since every
        // new week empties the one before it.
        EXPECT_EQ(Balance(Part0), 50) << steps;
        EXPECT_FALSE(Manager->GetRewardState(PartType::Type0).IsCharacterRewardCollected);

        // The whole lead is taken back at once. The minutes advanced along the way remain, at most
        // 60 of them, so the clock is still within the first week.
        Clock::Shift(-TimeSpan::FromDays(420));
        relaunch();
        Schedule(Entry({}, "extraction-heist", start, end));
        EXPECT_EQ(Balance(Part0), 7) << steps << " turns: what was earned before the lead stays";
        EXPECT_EQ(Balance(Part1), 3);
        EXPECT_TRUE(Manager->GetRewardState(PartType::Type0).IsCharacterRewardCollected);
        EXPECT_TRUE(Manager->IsAutoOpened());
        EXPECT_EQ(Manager->GetNextReward(0, 0)->Amount, 500) << "the track goes on where it was";
        // A second launch on the same week must not hand the parts over again, which would show as
        // 14.
        relaunch();
        Schedule(Entry({}, "extraction-heist", start, end));
        EXPECT_EQ(Balance(Part0), 7) << "given back once";
        // The next lead begins beyond the return's stamps.
        Clock::Advance(TimeSpan::FromDays(500));
        Clock::UtcNow();
    }
}

// The first argument of GetNextReward is the track and the second how far to look ahead: 0 is the
// reward on offer, 1 the one after it.
TEST_F(ExtractionModeManagerTest, EachTrackPaysItsCharacterOnceAndThenLoopsItsRewards) {
    Schedule(Entry());
    EXPECT_EQ(Manager->GetNextReward(0, 0)->CurrencyId, "police_bodo");
    EXPECT_EQ(Manager->GetNextReward(0, 1)->Amount, 500) << "the preview after the character";
    EXPECT_EQ(Manager->GetIfCharacterPartEnoughToProgress(), (std::vector{false, false}));
    // Exactly the price of the character is enough. The answer has one place per track, so the
    // second stays false without its own parts.
    Give(Part0, 10);
    EXPECT_EQ(Manager->GetIfCharacterPartEnoughToProgress(), (std::vector{true, false}));

    Manager->UpdateRewardStateOnRewardCollected(0, Manager->GetNextReward(0, 0));
    EXPECT_EQ(Manager->GetNextReward(0, 0)->Amount, 500);
    for (int claimed = 0; claimed < 4; ++claimed)
        Manager->UpdateRewardStateOnRewardCollected(0, Manager->GetNextReward(0, 0));
    // The count runs on past the length of the loop and is not wrapped when stored. The place is
    // the remainder: 4 claims over 3 rewards leave 1, which is the free vault, after gold, free
    // vault, diamond vault and gold again.
    EXPECT_EQ(Manager->GetRewardState(PartType::Type0).LoopingRewardCount, 4);
    EXPECT_EQ(Manager->GetNextReward(0, 0)->Type, RewardType::FreeVault) << "4 of 3 looping rewards";

    // The character is unlocked outside the event and nothing is recorded for its track, so the
    // skip has to come from asking the character manager.
    Characters.UnlockCharacterCustomization("police_lumi");
    EXPECT_EQ(Manager->GetNextReward(1, 0)->CurrencyId, "dynamite") << "a character owned already is skipped";
}

TEST_F(ExtractionModeManagerTest, StoredProgressIsTyped) {
    Schedule(Entry());
    Manager->UpdateRewardStateOnRewardCollected(1, Manager->GetNextReward(1, 0));
    // The whole text is compared because saves already written hold this form: the order of
    // tracks, the key names and the quoted "True" and "0" are part of it. The untouched track is
    // written as well.
    EXPECT_EQ(UserPrefs::Preferences().GetString(ExtractionModeManager::RewardStateKey),
              R"([{"cT":"Type0","cRC":"False","lRC":"0"},{"cT":"Type1","cRC":"True","lRC":"0"}])")
        << "Type0 first, every scalar a text as earlier versions read it";
}

// The tracks lost whole, or gone, keep the week with its parts, and what each track paid comes back from how far it
// was paid, kept apart: the character paid is not paid again, nor the looping rewards bought lost. A save from before
// that was kept sets the tracks back, told, and keeps the week all the same.
TEST_F(ExtractionModeManagerTest, TracksLostWholeKeepTheWeekItsPartsAndWhatWasPaid) {
    ReportLog log;
    Schedule(Entry());
    Give(Part0, 9);
    Give(Part1, 4);
    // The first call pays the character of the second track and the second its first looping
    // reward, so the progress to be found again is one character and a count of 1.
    Manager->UpdateRewardStateOnRewardCollected(1, Manager->GetNextReward(1, 0));
    Manager->UpdateRewardStateOnRewardCollected(1, Manager->GetNextReward(1, 0));
    // The records kept apart are intact through the first pass and are removed in each case of the
    // second. There the two rewards are marked as paid again at the end of a case, which puts the
    // tracks and those records back for the next.
    for (const bool keptApart : {true, false}) {
        // The shapes of a lost state: text cut short, an object where a list belongs, a bare
        // number, an empty list, a list of something else, and no key at all.
        for (const std::optional<std::string>& lost :
             {std::optional<std::string>("[{"), std::optional<std::string>(R"({"cT": "Type1"})"),
              std::optional<std::string>("7"), std::optional<std::string>("[]"),
              std::optional<std::string>(R"(["unknown-id"])"), std::optional<std::string>()}) {
            SCOPED_TRACE(fmt::format("{}, kept apart: {}", lost.value_or("gone"), keptApart));
            if (!keptApart)
                for (const char* key : ExtractionModeManager::TrackPaidKeys)
                    Enterprise::SavedDataDamage::RemoveWithCopy(UserPrefs::Preferences(), key);
            if (lost)
                UserPrefs::Preferences().Set(ExtractionModeManager::RewardStateKey, *lost);
            else
                UserPrefs::Preferences().Remove(ExtractionModeManager::RewardStateKey);
            log.Messages.clear();
            // No schedule follows, so the week has to come from what is already held, and the
            // damaged tracks are met while the manager starts.
            Launch();
            EXPECT_TRUE(Manager->Enabled()) << "the week goes on";
            EXPECT_EQ(Balance(Part0), 9) << "with the parts collected";
            EXPECT_EQ(Balance(Part1), 4);
            const ExtractionModeRewardState& paid = Manager->GetRewardState(PartType::Type1);
            EXPECT_EQ(paid.IsCharacterRewardCollected, keptApart) << "the character paid";
            EXPECT_EQ(paid.LoopingRewardCount, keptApart ? 1 : 0) << "the looping rewards bought";
            // With a count of 1 the loop stands at its second reward, the diamonds. With nothing
            // known the track starts over at its character.
            EXPECT_EQ(Manager->GetNextReward(1, 0)->CurrencyId, keptApart ? "diamond" : "police_lumi")
                << "what the track offers next";
            const bool told = std::ranges::any_of(log.Messages, [](const std::string& message) {
                return message.find("could not be used and was set back") != std::string::npos;
            });
            // An absent key and an empty list both look like a track not yet begun, so nothing was
            // set back that could be told. The other four shapes must leave a message.
            if (!keptApart && lost.value_or("[]") != "[]") EXPECT_TRUE(told) << "what was set back is told";
            // The tracks back as they were, kept apart again, for the next case.
            if (!keptApart)
                for (int reward = 0; reward < 2; ++reward)
                    Manager->UpdateRewardStateOnRewardCollected(1, Manager->GetNextReward(1, 0));
        }
    }
}

TEST_F(ExtractionModeManagerTest, ATrackStoredTwiceKeepsItsFirstProgressAndIsTold) {
    ReportLog log;
    Schedule(Entry());
    // The two entries disagree in both fields, so the result shows which was taken: True and 2 are
    // the first's, while False and 0 would mean that the last one won.
    UserPrefs::Preferences().Set(ExtractionModeManager::RewardStateKey,
                                 std::string(R"([{"cT":"Type1","cRC":"True","lRC":"2"},)"
                                             R"({"cT":"Type1","cRC":"False","lRC":"0"}])"));
    Launch();
    EXPECT_TRUE(Manager->GetRewardState(PartType::Type1).IsCharacterRewardCollected);
    EXPECT_EQ(Manager->GetRewardState(PartType::Type1).LoopingRewardCount, 2);
    EXPECT_THAT(log.Messages, testing::Contains(testing::HasSubstr("stored twice: the first is kept")));
}

// Each field of a track's stored progress damaged alone, in each shape, costs that track's field alone, told: the
// character paid stays paid, the other track keeps all it had, and the parts are the player's still.
TEST_F(ExtractionModeManagerTest, EachFieldOfATracksProgressDamagedAloneCostsItselfAndIsTold) {
    ReportLog log;
    Schedule(Entry());
    Give(Part0, 7);
    Manager->UpdateRewardStateOnRewardCollected(0, Manager->GetNextReward(0, 0));
    Manager->UpdateRewardStateOnRewardCollected(0, Manager->GetNextReward(0, 0));
    Manager->UpdateRewardStateOnRewardCollected(1, Manager->GetNextReward(1, 0));
    // Spells out the progress just made on the first track, its character and one looping reward,
    // so the stored text agrees with what the calls above recorded.
    const JsonFields sample = {{"cT", R"("Type0")"}, {"cRC", R"("True")"}, {"lRC", R"("1")"}};
    const std::string other = R"({"cT":"Type1","cRC":"True","lRC":"0"})";
    const std::string sound = "[" + JsonObject(sample) + "," + other + "]";
    UserPrefs::Preferences().Set(ExtractionModeManager::RewardStateKey, sound);
    Launch();
    ASSERT_EQ(Manager->GetRewardState(PartType::Type0).LoopingRewardCount, 1) << "the sample is the progress kept";
    const int parts = Balance(Part0);
    // One field of the first track is damaged at a time while the second track's entry stays
    // whole, so a loss on the second would mean that the damage had spread.
    for (const DamagedField& field : EachFieldDamaged<StoredExtractionReward>(sample)) {
        SCOPED_TRACE(testing::PrintToString(field));
        UserPrefs::Preferences().Set(ExtractionModeManager::RewardStateKey, "[" + field.Text + "," + other + "]");
        log.Messages.clear();
        ASSERT_NO_THROW(Launch());
        EXPECT_TRUE(Manager->Enabled()) << "the event goes on";
        EXPECT_EQ(Balance(Part0), parts) << "the parts are the player's";
        EXPECT_TRUE(Manager->GetRewardState(PartType::Type1).IsCharacterRewardCollected) << "the other track's own";
        const ExtractionModeRewardState& damaged = Manager->GetRewardState(PartType::Type0);
        const bool kept = damaged.IsCharacterRewardCollected && damaged.LoopingRewardCount == 1;
        // With "cT" damaged the entry no longer says which track it belongs to, so the character
        // is not demanded there. For the other fields it must stay paid, even when the damaged
        // field is the paid flag itself.
        if (field.Key != "cT") EXPECT_TRUE(damaged.IsCharacterRewardCollected) << "a character paid is not paid again";
        // A damage that still reads as the same progress needs no message; one that changed either
        // value does.
        if (!kept)
            EXPECT_THAT(log.Messages, testing::Contains(testing::HasSubstr("could not be used and was set back")))
                << "what was set back is told";
        log.Messages.clear();
        // The second launch reads what the first one stored. A message here would mean that the
        // damaged text was still in place and would be told at each start.
        Launch();
        EXPECT_THAT(log.Messages, testing::Not(testing::Contains(testing::HasSubstr("was set back"))))
            << "and told once: what was set back is kept in its place";
        UserPrefs::Preferences().Set(ExtractionModeManager::RewardStateKey, sound);
    }
}

// The rate is a percentage: at 100 each of the 20 points gets a pick-up and at 0 none does. No
// event is scheduled, so the choice rests on the pick-ups configuration alone, which the manager
// reads through its pointer after these edits.
TEST_F(ExtractionModeManagerTest, MissionPointsCarryAPickUpAtTheirStagesRate) {
    Engine::SceneObject* gift = Engine::Assets::Load<Engine::SceneObject>("Placeables/Pickups/CharacterPart");
    // Each list gets one empty item, as the lines below write into place 0, which would not exist
    // otherwise. Stage 3 holds a real pick-up too, so its empty results come from the rate and not
    // from a missing item.
    for (ExtractionPickupsStageConfig* stage : {&Pickups.Stage1Config, &Pickups.Stage2Config, &Pickups.Stage3Config})
        stage->MissionPointRewardList.SelectionItems.push_back({});
    Pickups.Stage2Config.MissionPointRewardList.SelectionItems[0].ItemValue = gift;
    Pickups.Stage2Config.MissionPointRewardSpawnRate = 100;
    Pickups.Stage3Config.MissionPointRewardList.SelectionItems[0].ItemValue = gift;
    Pickups.Stage3Config.MissionPointRewardSpawnRate = 0;
    int placed = 0;
    for (int point = 0; point < 20; ++point) {
        if (Manager->GetMissionSpawnPointPickup(ExtractionModeStage::Stage2)) ++placed;
        EXPECT_FALSE(Manager->GetMissionSpawnPointPickup(ExtractionModeStage::Stage3));
        EXPECT_FALSE(Manager->GetMissionSpawnPointPickup(ExtractionModeStage::StageStart));
    }
    EXPECT_EQ(placed, 20);
}

TEST_F(ExtractionModeManagerTest, ARewardIsBoughtWithItsPartsAndARunCountedOnlyWithTheEventsLeave) {
    Schedule(Entry());
    // The leave is what CollectReward and EnterRun ask for, so neither can be called without first
    // asking whether the event allows it.
    const auto leave = Manager->Allows("reward");
    ASSERT_TRUE(leave);
    Give(Part0, 12);
    const auto character = Manager->CollectReward(*leave, 0);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->CurrencyId, "police_bodo");
    // 12 parts less the price of 10. The next reward costs 5, so the 2 left buy nothing, and the
    // refused call must neither take them nor move the track on.
    EXPECT_EQ(Balance(Part0), 2);
    EXPECT_TRUE(Characters.IsCharacterUnlocked("police_bodo")) << "the act that takes the parts pays";
    EXPECT_EQ(Manager->CollectReward(*leave, 0), nullptr) << "the gold costs 5 parts";
    EXPECT_EQ(Balance(Part0), 2);
    EXPECT_EQ(Manager->GetNextReward(0, 0)->Amount, 500);
    // Brings the balance to exactly 5, the price of the gold, which is spent to the last part.
    Give(Part0, 3);
    const int gold = Balance("bar-gold");
    ASSERT_NE(Manager->CollectReward(*leave, 0), nullptr);
    EXPECT_EQ(Balance("bar-gold") - gold, 500);
    EXPECT_EQ(Balance(Part0), 0);

    const int runs = Manager->RunCount();
    EXPECT_EQ(Manager->EnterRun(*Manager->Allows("run"))->Mode, RunnerMode::Extraction);
    EXPECT_EQ(Manager->RunCount(), runs + 1);

    // The clock stands on the end itself, and leave is refused there already: the start belongs to
    // the window, the end does not.
    Clock::Set(Manager->ExtractionModeConfig()->EndTime.Time().WithKind(DateTimeKind::Utc));
    EXPECT_FALSE(Manager->Allows("run"));
    // The balance was 0 after the gold was bought, so the 5 parts given now have to be turned away
    // and not added.
    Give(Part0, 5);
    EXPECT_EQ(Balance(Part0), 0) << "parts of a week that is over buy nothing, and are not paid";
}

// Every shape of a served week: the game never stops; a week that cannot serve is refused and told; each reward of a
// track that is kept costs at least one part and pays what it names, once, for the parts that it shows.
TEST_F(ExtractionModeManagerTest, EveryShapeOfTheServedWeekPaysEachRewardOnlyForThePartsItShows) {
    const std::string served = Entry();
    int shapes = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(served)) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        // Stored progress, reports and the event are cleared and the manager rebuilt, so no shape
        // starts on the week or the paid tracks of the one before.
        UserPrefs::Clear();
        Reports.clear();
        ASSERT_NO_THROW(Schedule(""));
        Launch();
        // Error events are not cleared between shapes, so the count before the delivery is kept
        // and only a growth counts as told.
        const std::size_t errors = Events("error").size();
        ASSERT_NO_THROW(Schedule(shape.Text));
        const bool told = !Reports.empty() || Events("error").size() > errors;
        if (!Manager->Enabled()) {
            // A changed start or end can still be a valid date whose week is simply not running
            // now, so those shapes may leave the mode shut without a report.
            EXPECT_TRUE(told || shape.Name.starts_with("\"sT\"") || shape.Name.starts_with("\"eT\""))
                << "the week is gone without a word";
            continue;
        }
        const auto leave = Manager->Allows("reward");
        ASSERT_TRUE(leave);
        const auto& tracks = Manager->ExtractionModeConfig()->Rewards;
        for (int track = 0; track < std::ssize(tracks); ++track) {
            // The balance is chosen by the track's part type and not its index, since a shape can
            // change "pO".
            const char* part = tracks[track].CurrencyType == PartType::Type0 ? Part0 : Part1;
            for (int step = 0; step < 5; ++step) {
                std::shared_ptr<ExtractionModeReward> next;
                ASSERT_NO_THROW(next = Manager->GetNextReward(track, 0));
                ASSERT_NE(next, nullptr) << "track " << track << " step " << step;
                EXPECT_GE(next->Price, 1) << "track " << track << " step " << step << ": a reward for nothing";
                // The check above does not end the test, so the loop is left here before a
                // negative number of parts would be given.
                if (next->Price < 1) break;
                // One part short first, then the last one. For a price of 10, the purchase with 9
                // must fail and leave them in place, and the tenth must make it succeed and empty
                // the balance.
                Give(part, next->Price - 1);
                EXPECT_EQ(Manager->CollectReward(*leave, track), nullptr) << "bought for a part less than shown";
                Give(part, 1);
                const int before = next->Type == RewardType::Currency ? Balance(next->CurrencyId.c_str()) : 0;
                ASSERT_EQ(Manager->CollectReward(*leave, track), next);
                EXPECT_EQ(Balance(part), 0) << "it took other than its price";
                // A balance stops at 1,000,000,000, so a large served amount is paid up to that
                // limit. The sum is made in 64 bits, as adding two large int values could overflow
                // before the limit is applied.
                if (next->Type == RewardType::Currency)
                    EXPECT_EQ(Balance(next->CurrencyId.c_str()),
                              std::min<std::int64_t>(std::int64_t{before} + next->Amount, 1'000'000'000));
            }
        }
    }
    // Guards against a list of shapes that came out short, with which the loop would pass while
    // checking next to nothing.
    EXPECT_GT(shapes, 100);
}

} // namespace
} // namespace Korvalen::Brisklane
