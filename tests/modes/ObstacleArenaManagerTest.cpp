/*
 * Plays obstacle arena tournaments against real currencies, collections and preferences, and
 * checks what is drawn, paid and remembered. Configuration sections are written as JSON text,
 * parsed by the arena and set on a manager that Relaunch builds anew, which stands for a restart
 * of the game. A tournament draws a reward session, moves through its stages, and records both its
 * standing and what has been collected in the preferences. The tests cut that path at various
 * points or damage the stored values, then compare balances to show that a reward is paid once.
 * The ticket tests at the end cover refills, one-time grants and the entry cost.
 */
#include "modes/arena/ObstacleArenaManager.h"
#include "backend/persistence/StoredKeys.h"
#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "config/records/ObstacleArenaRecords.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/localization/L10n.h"
#include "foundation/util/StaticRandom.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/VaultManager.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "player/TutorialManager.h"
#include "player/UserDifficultyManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "support/BackendTest.h"
#include "support/DocumentShapes.h"
#include "support/WiredPlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

/// Stages of gold and consumables; the final rewards are the shipped ones.
constexpr const char* Stages = R"([
    {"s": 1, "gRA": 1, "rs": [{"t": "currency", "v": "bar-gold", "a": 100, "w": 1}]},
    {"s": 2, "gRA": 2, "rs": [{"t": "currency", "v": "bar-gold", "a": 200, "w": 1},
                              {"t": "currency", "v": "diamond", "a": 3, "w": 1}]},
    {"s": 3, "gRA": 2, "rs": [{"t": "currency", "v": "bar-gold", "a": 300, "w": 1},
                              {"t": "currency", "v": "dynamite", "a": 4, "w": 1},
                              {"t": "currency", "v": "magnet", "a": 5, "w": 1}]}])";

/// An arena on the player's real currencies, collection and preferences, with the shipped defaults.
class ObstacleArenaManagerTest : public BackendTest {
protected:
    ObstacleArenaManagerTest() {
        // A fixed clock comes first, so that whatever reads the time during the setup or in a test
        // starts from the same moment.
        Clock::Set(DateTime(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc));
        const Engine::Task<> texts = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), "en");
        // The texts load in the background, so the constructor runs the loop until the task is
        // done. Going on earlier could leave a test with texts that are not there yet.
        EXPECT_TRUE(RunUntil([&] { return texts.IsDone(); }));
        Characters.CustomizationsManager = &Player.Customizations;
        Characters.PersistenceManager = &Persistence();
        Transports.CustomizationsManager = &Player.Customizations;
        Transports.PersistenceManager = &Persistence();
        Transports.TransportCustomizationList =
            &Engine::Assets::Require<TransportCustomizationList>("Data/TransportList");
        Tutorials.PersistenceManager = &Persistence();
        Tickets.CurrencyManager = &Player.Currencies;
        Tickets.Preferences = &UserPrefs::Preferences();
        Tickets.GlobalObstacleArenaConfig = &Global;
        // This comes last because it hands the arena pointers to the managers bound above and sets
        // a configuration on it straight away.
        Relaunch();
    }

    /// A fresh manager on the same preferences, as after a restart; the tournament's stage is not kept.
    void Relaunch(const std::string& section = {}) {
        // The old manager is destroyed here, so a reference obtained from Arena() before a
        // relaunch must not be used after it. The tests call Arena() afresh each time.
        _arena.reset();
        _arena.emplace();
        ObstacleArenaManager& arena = *_arena;
        arena.Preferences = &UserPrefs::Preferences();
        arena.GlobalObstacleArenaConfig = &Global;
        arena.TicketManager = &Tickets;
        arena.CharacterManager = &Characters;
        arena.TransportMetaCollectionManager = &Transports;
        arena.CurrencyManager = &Player.Currencies;
        arena.TutorialManager = &Tutorials;
        arena.PersistenceManager = &Persistence();
        // Parsing goes through Arena(), so it is possible only once the new manager exists and is
        // wired. An empty section stands for the shipped defaults.
        arena.SetConfiguration(section.empty() ? arena.GetDefaultConfiguration(true, -1) : Parse(section));
    }
    ObstacleArenaManager& Arena() { return *_arena; }

    std::shared_ptr<ObstacleArenaConfiguration> Parse(const std::string& section) {
        return Arena().ParseBackendConfiguration(std::make_shared<Config::ObstacleArenaBackendConfig>(
            Json::Deserialize<Config::ObstacleArenaBackendConfig>(section)));
    }
    // The doubled braces are how fmt writes a single one. The second argument is pasted directly
    // after the stage list, so it has to begin with a comma: Section("[]", R"(, "rNOR": 7)") gives
    // {"sRs": [], "rNOR": 7}.
    static std::string Section(const std::string& stages = Stages, const std::string& more = {}) {
        return fmt::format(R"({{"sRs": {}{}}})", stages, more);
    }

    int Balance(const std::string& currency) { return Player.Currencies.CurrencyState()->GetBalance(currency); }

    // A reference to the loaded asset and not a copy. The arena and the tickets are given its
    // address, so a number that a test changes here takes effect in both at once.
    GlobalObstacleArenaConfig& Global =
        Engine::Assets::Require<GlobalObstacleArenaConfig>("Data/GlobalObstacleArenaConfig");
    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    TransportMetaCollectionManager Transports;
    TutorialManager Tutorials;
    ObstacleArenaTicketManager Tickets;

private:
    // As the last member it is destroyed first, while the managers it points to are still alive.
    // Moving it up would break that order.
    std::optional<ObstacleArenaManager> _arena;
};

TEST_F(ObstacleArenaManagerTest, ASectionBecomesTheTournamentsRewardTables) {
    const auto configuration =
        Parse(Section(Stages, R"(, "rNOR": 7, "fRF": {"t": "currency", "v": "diamond", "a": 9})"));
    ASSERT_TRUE(configuration);
    EXPECT_TRUE(configuration->Enabled);
    // The defaults are requested with -1, so a parsed section has to carry another hash to be told
    // apart from them.
    EXPECT_NE(configuration->Hash, -1);
    EXPECT_EQ(configuration->RequiredNumberOfRuns, 7);
    EXPECT_EQ(configuration->GetRewardsForStage(ObstacleArenaStage::Stage3).Rewards.size(), 3u);
    EXPECT_EQ(configuration->GetRewardsForStage(ObstacleArenaStage::Stage2).GivenRewardsAmount, 2);
    // Without final rewards of its own, the section keeps the shipped ones.
    ASSERT_EQ(configuration->FinalRewards.size(), 4u);
    // These ids come from the shipped list of four, while the fallback below comes from the
    // section: each part is replaced separately.
    EXPECT_EQ(configuration->FinalRewards[0]->CurrencyId, "neon_orrin");
    EXPECT_EQ(configuration->FinalRewards[1]->CurrencyId, "neon_board");
    EXPECT_EQ(configuration->FinalRewardFallbackReward->CurrencyId, "diamond");
    EXPECT_EQ(configuration->FinalRewardFallbackReward->Amount, 9);

    // Off, it keeps the shipped tables, and any change of it is a change.
    const auto off = Parse(Section(Stages, R"(, "e": false)"));
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->Enabled);
    EXPECT_NE(off->Hash, -1);
    // The two sections differ only in the number of runs and are both switched off. Their hashes
    // must still differ, or a change made while the arena is off would go unnoticed.
    EXPECT_NE(off->Hash, Parse(Section(Stages, R"(, "e": false, "rNOR": 3)"))->Hash);
}

TEST_F(ObstacleArenaManagerTest, WhatASectionMayLeaveOutOrDrop) {
    // A stage 4 entry is obsolete and ignored; a reward of weight 0 is dropped.
    const auto configuration = Parse(Section(R"([
        {"s": 4, "gRA": 1, "rs": [{"t": "currency", "v": "bar-gold", "a": 1, "w": 1}]},
        {"s": 1, "gRA": 1, "rs": [{"t": "currency", "v": "bar-gold", "a": 100, "w": 1},
                                  {"t": "currency", "v": "vault", "a": 1, "w": 0}]},
        {"s": 2, "gRA": 1, "rs": [{"t": "currency", "v": "magnet", "a": 2, "w": 1}]},
        {"s": 3, "gRA": 1, "rs": [{"t": "Currency", "v": "plane", "a": 2, "w": 1}]}])"));
    ASSERT_TRUE(configuration);
    // Two rewards were listed for the first stage, and the one of weight 0 is gone.
    EXPECT_EQ(configuration->GetRewardsForStage(ObstacleArenaStage::Stage1).Rewards.size(), 1u);
    // Reward is the state after the last stage and has no table of its own, so asking for one is
    // an error and does not return an empty table.
    EXPECT_THROW(configuration->GetRewardsForStage(ObstacleArenaStage::Reward), Engine::ArgumentError);
}

// An entry that the arena cannot give (a stage it does not have, one sent twice or giving more than it holds, a reward
// of no currency, kind or weight that it can give, a final reward or fallback that cannot be won) is passed over alone,
// reported: the arena stays on, with the server's other entries and its own in place of what was passed over.
TEST_F(ObstacleArenaManagerTest, AFaultCostsItsEntryAloneAndTheArenaKeepsItsOwnInItsPlace) {
    // stage(5, 1, gold) gives {"s": 5, "gRA": 1, "rs": [...]} with the gold reward inside. Number,
    // amount given and rewards can each be made wrong separately.
    const auto stage = [](int number, int given, const std::string& rewards) {
        return fmt::format(R"({{"s": {}, "gRA": {}, "rs": [{}]}})", number, given, rewards);
    };
    const std::string gold = R"({"t": "currency", "v": "bar-gold", "a": 10, "w": 1})";
    // Healthy entries for stages 2 and 3 that accompany nearly every case, so that the loop can
    // check that a fault in one entry left its neighbours alone.
    const std::string two = stage(2, 1, gold) + ", " + stage(3, 1, gold);
    const auto own = Arena().GetDefaultConfiguration(true, -1);
    // Condenses a stage to its first reward, such as "bar-gold 10", which is enough to tell the
    // server's table from the arena's own. A stage without rewards throws here and does not pass
    // quietly.
    const auto first = [](const ObstacleArenaConfiguration& configuration, ObstacleArenaStage at) {
        const auto& reward = *configuration.GetRewardsForStage(at).Rewards.at(0);
        return fmt::format("{} {}", reward.CurrencyId, reward.Amount);
    };
    // Tells whose table is expected in the result: the one that was sent, or the arena's own in
    // its place.
    enum Kept { Servers, Own };
    const struct {
        const char* Name;
        std::string Section;
        // The defaults describe the usual outcome, in which the sent first stage survives and the
        // final rewards are the shipped ones. A row names only what departs from that.
        Kept Stage1 = Servers;
        Kept Finals = Own;
        Kept Fallback = Own;
    } cases[] = {
        {"an unknown stage", Section("[" + stage(5, 1, gold) + ", " + stage(1, 1, gold) + ", " + two + "]")},
        {"a stage of no number", Section("[" + stage(-1, 1, gold) + ", " + stage(1, 1, gold) + ", " + two + "]")},
        {"a stage twice", Section("[" + stage(1, 1, gold) + ", " + stage(1, 1, gold) + ", " + two + "]")},
        {"a hole for a stage", Section("[null, " + stage(1, 1, gold) + ", " + two + "]")},
        {"a stage missing", Section("[" + two + "]"), Own},
        {"a stage that gives nothing", Section("[" + stage(1, 0, gold) + ", " + two + "]"), Own},
        {"fewer rewards than it gives", Section("[" + stage(1, 2, gold) + ", " + two + "]"), Own},
        {"an amount of nothing",
         Section("[" + stage(1, 1, R"({"t": "currency", "v": "bar-gold", "a": 0, "w": 1})") + ", " + two + "]"), Own},
        {"an amount written as a text",
         Section("[" + stage(1, 1, R"({"t": "currency", "v": "bar-gold", "a": "5", "w": 1})") + ", " + two + "]"), Own},
        {"a vault among stage rewards",
         Section("[" + stage(1, 1, R"({"t": "currency", "v": "vault", "a": 1, "w": 1})") + ", " + two + "]"), Own},
        {"an add-on among stage rewards",
         Section("[" + stage(1, 1, R"({"t": "addon", "v": "free-vault", "w": 1})") + ", " + two + "]"), Own},
        {"an unknown currency beside a known one",
         Section("[" + stage(1, 1, R"({"t": "currency", "v": "pebbles", "a": 5, "w": 1}, )" + gold) + ", " + two +
                 "]")},
        {"a reward of an unknown kind beside a known one",
         Section("[" + stage(1, 1, R"({"t": "gemstone", "v": "diamond", "a": 5, "w": 1}, )" + gold) + ", " + two +
                 "]")},
        {"a hole among the rewards", Section("[" + stage(1, 1, "null, " + gold) + ", " + two + "]")},
        {"a reward never drawn",
         Section("[" + stage(1, 1, R"({"t": "currency", "v": "diamond", "a": 5, "w": 0}, )" + gold) + ", " + two +
                 "]")},
        {"an unknown final character",
         Section("[" + stage(1, 1, gold) + ", " + two + "]", R"(, "fRS": [{"t": "character", "v": "nobody"}])")},
        {"a final reward of currency", Section("[" + stage(1, 1, gold) + ", " + two + "]",
                                               R"(, "fRS": [{"t": "currency", "v": "diamond", "a": 1}])")},
        {"an unknown final character beside a known one",
         Section("[" + stage(1, 1, gold) + ", " + two + "]",
                 R"(, "fRS": [{"t": "character", "v": "nobody"}, {"t": "character", "v": "neon_orrin"}])"),
         Servers, Servers},
        // Lucky cards cannot be given at the end of a tournament, so such a fallback would be won and never paid.
        {"a fallback of lucky cards",
         Section("[" + stage(1, 1, gold) + ", " + two + "]", R"(, "fRF": {"t": "addon", "v": "lucky-cards"})")},
        {"a fallback in no currency",
         Section("[" + stage(1, 1, gold) + ", " + two + "]", R"(, "fRF": {"t": "currency", "v": "pebbles", "a": 5})")},
        {"no stage list", R"({"rNOR": 1})", Own},
    };
    for (const auto& each : cases) {
        Reports.clear();
        const auto configuration = Parse(each.Section);
        ASSERT_TRUE(configuration) << each.Name << ": the arena is gone";
        EXPECT_TRUE(configuration->Enabled) << each.Name;
        // A section without any stage list is the exception twice over: its second and third
        // stages also come from the arena's own tables, and no report is required for it.
        const bool noStages = std::string_view(each.Name) == "no stage list";
        for (const auto at : {ObstacleArenaStage::Stage2, ObstacleArenaStage::Stage3})
            EXPECT_EQ(first(*configuration, at), noStages ? first(*own, at) : "bar-gold 10") << each.Name;
        // The check works in both directions: the first stage equals the arena's own exactly when
        // the row says so. It relies on the shipped stage not beginning with 10 bars of gold, as
        // the two could not be told apart then.
        EXPECT_EQ(first(*configuration, ObstacleArenaStage::Stage1) == first(*own, ObstacleArenaStage::Stage1),
                  each.Stage1 == Own)
            << each.Name;
        if (each.Stage1 == Servers) EXPECT_EQ(first(*configuration, ObstacleArenaStage::Stage1), "bar-gold 10");
        // The number of final rewards serves as the mark of origin. The row with one unknown and
        // one known character keeps a single reward, against the four shipped ones.
        EXPECT_EQ(configuration->FinalRewards.size() == own->FinalRewards.size(), each.Finals == Own) << each.Name;
        EXPECT_EQ(configuration->FinalRewardFallbackReward->CurrencyId, own->FinalRewardFallbackReward->CurrencyId)
            << each.Name;
        if (noStages) continue;
        EXPECT_FALSE(Reports.empty()) << each.Name << " passed over without a word";
        // Every report has to speak of a refusal, so an unrelated message cannot stand in for the
        // one that is expected.
        for (const std::string& report : Reports) EXPECT_THAT(report, testing::HasSubstr("refused")) << each.Name;
    }
}

TEST_F(ObstacleArenaManagerTest, ATournamentKeepsItsDrawUntilAStageRunHasStarted) {
    // Starting a tournament also draws its rewards, and the session is there to be read
    // immediately afterwards.
    Arena().ResetPlayerProgress();
    const auto first = Arena().GetTournamentRewardSession();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->StageRewards.size(), 3u);
    // With the shipped defaults the first stage gives one reward and the third gives two.
    EXPECT_EQ(first->StageRewards[0].Rewards.size(), 1u);
    EXPECT_EQ(first->StageRewards[2].Rewards.size(), 2u);
    ASSERT_TRUE(first->FinalReward);
    EXPECT_EQ(first->FinalReward->CurrencyId, "neon_orrin");

    // Left without playing, the next tournament, even after a restart, offers the same rewards.
    Relaunch();
    // A new draw could match the old one by chance, so a single comparison would prove little.
    // Twenty in a row, through resets that must not draw, make such luck unlikely.
    for (int i = 0; i < 20; ++i) {
        Arena().ResetPlayerProgress();
        EXPECT_EQ(Json::Serialize(*Arena().GetTournamentRewardSession()), Json::Serialize(*first));
    }
    // Once a stage has been run, the next tournament draws anew.
    Arena().MarkTournamentRunStarted();
    Arena().MarkSelectedRewardCollected(ObstacleArenaStage::Stage1, 0);
    Arena().ResetPlayerProgress();
    EXPECT_FALSE(UserPrefs::HasKey(ObstacleArenaManager::TournamentRunStartedKey));
    // The new session may contain the same reward again, so the contents would prove nothing. The
    // mark set on the old one is missing from the new one, and that does.
    EXPECT_FALSE(Arena().GetTournamentRewardSession()->StageRewards[0].Rewards[0].Collected);
}

TEST_F(ObstacleArenaManagerTest, AStageWonBeforeARelaunchIsPaidOnceAndTheTournamentGoesOnFromIt) {
    Relaunch(Section());
    Arena().ResetPlayerProgress();
    Arena().MarkTournamentRunStarted();
    // The second stage is kept as text, since the session it comes from goes away with the manager
    // at the next relaunch.
    const auto secondStage = Json::Serialize(Arena().GetTournamentRewardSession()->StageRewards[1]);
    // Making the second stage the current one records that the first has been won. Its reward has
    // not been paid yet, which is the situation of a player who leaves at the result screen.
    Arena().SetCurrentStage(ObstacleArenaStage::Stage2);
    Arena().SaveTournamentStanding();
    const int gold = Balance("bar-gold");

    // Two launches with two calls each make four chances to pay. The first stage holds a single
    // reward of 100 bars, so the balance may rise by 100 and no more.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch(Section());
        Arena().PayOwedRewards();
        Arena().PayOwedRewards();
        EXPECT_EQ(Balance("bar-gold"), gold + 100) << "the first stage's reward, once";
    }
    // With a standing stored, this resumes the tournament instead of starting one: the current
    // stage is the second, with its rewards as they were drawn and nothing left to collect from
    // the first.
    Arena().ResetPlayerProgress();
    EXPECT_EQ(Arena().CurrentStage(), ObstacleArenaStage::Stage2);
    EXPECT_EQ(Json::Serialize(Arena().GetTournamentRewardSession()->StageRewards[1]), secondStage);
    EXPECT_TRUE(Arena().GetUncollectedSelectedRewardsForStage(ObstacleArenaStage::Stage1).empty());

    // Once the next stage's run has begun, a relaunch finds no tournament to go on with, as after a crash.
    Arena().ForgetTournamentStanding();
    Relaunch(Section());
    Arena().PayOwedRewards();
    Arena().ResetPlayerProgress();
    EXPECT_EQ(Arena().CurrentStage(), ObstacleArenaStage::Stage1);
    EXPECT_FALSE(Arena().GetTournamentRewardSession()->StageRewards[0].Rewards[0].Collected);
    EXPECT_EQ(Balance("bar-gold"), gold + 100);
}

// The tournament that a ticket paid for outlives damage to its standing or to its drawn rewards alone: it goes on from
// the stage won, what was paid is not paid again, and the damage is told.
TEST_F(ObstacleArenaManagerTest, AStageWonKeepsItsTournamentWhenEitherOfItsValuesIsDamaged) {
    const std::pair<const char*, std::optional<std::string>> damages[] = {
        {ObstacleArenaManager::TournamentStageKey, "plenty"},
        {ObstacleArenaManager::TournamentStageKey, "-5"},
        {ObstacleArenaManager::TournamentStageKey, std::nullopt},
        {ObstacleArenaManager::TournamentRewardSessionKey, "7"},
        {ObstacleArenaManager::TournamentRewardSessionKey, "{}"},
        {ObstacleArenaManager::TournamentRewardSessionKey, std::nullopt},
    };
    for (const auto& [key, damage] : damages) {
        SCOPED_TRACE(fmt::format("{} = {}", key, damage.value_or("(gone)")));
        // Clearing the preferences gives each damage a tournament of its own. The player's balance
        // can carry over from earlier passes, which is why the gold is read again in each one.
        UserPrefs::Preferences().Clear();
        Relaunch(Section());
        Arena().ResetPlayerProgress();
        Arena().MarkTournamentRunStarted();
        Arena().SetCurrentStage(ObstacleArenaStage::Stage2);
        Arena().SaveTournamentStanding();
        // The first stage is paid before the damage is done. Any later rise in gold is therefore a
        // second payment, not a late first one.
        Arena().PayOwedRewards();
        const int gold = Balance("bar-gold");
        if (damage)
            UserPrefs::Preferences().Set(key, *damage);
        else
            UserPrefs::Preferences().Remove(key);
        const size_t reports = Reports.size();
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch(Section());
            Arena().PayOwedRewards();
            EXPECT_EQ(Arena().TournamentUnderWay(), ObstacleArenaStage::Stage2);
            EXPECT_EQ(Balance("bar-gold"), gold) << "the first stage paid again";
        }
        // The boolean adds 0 or 1 to the earlier number. A damaged text is told once, and so is a
        // missing reward session, but a missing stage expects no report. The key is wrapped in a
        // string so that the characters are compared and not two addresses. Both launches lie
        // before this check, so a second report would fail it.
        EXPECT_EQ(Reports.size(),
                  reports + (damage || key == std::string(ObstacleArenaManager::TournamentRewardSessionKey)))
            << "told once";
        Arena().ResetPlayerProgress();
        EXPECT_EQ(Arena().CurrentStage(), ObstacleArenaStage::Stage2);
        EXPECT_TRUE(Arena().GetUncollectedSelectedRewardsForStage(ObstacleArenaStage::Stage1).empty());
        // The second stage gives two rewards, and both must still be waiting after the repair.
        EXPECT_EQ(Arena().GetUncollectedSelectedRewardsForStage(ObstacleArenaStage::Stage2).size(), 2u);
    }
}

TEST_F(ObstacleArenaManagerTest, TheLastStageWonBeforeARelaunchPaysTheFinalRewardAndEndsTheTournament) {
    Relaunch(Section());
    Arena().ResetPlayerProgress();
    Arena().MarkTournamentRunStarted();
    // The first two stages are marked as collected without being paid, which leaves the third
    // stage and the final reward as the only debts at the relaunch.
    for (const auto stage : {ObstacleArenaStage::Stage1, ObstacleArenaStage::Stage2})
        for (const auto& [index, reward] : Arena().GetUncollectedSelectedRewardsForStage(stage))
            Arena().MarkSelectedRewardCollected(stage, index);
    int owed = 0;
    // The third stage gives two of its three rewards, so gold may not be among them. The sum owed
    // is read from the draw: 300 when the gold was drawn and 0 when it was not.
    for (const auto& [index, reward] : Arena().GetUncollectedSelectedRewardsForStage(ObstacleArenaStage::Stage3))
        if (reward->CurrencyId == "bar-gold") owed += reward->Amount;
    // Reward as the current stage means that the third has been won, so the final reward is due as
    // well.
    Arena().SetCurrentStage(ObstacleArenaStage::Reward);
    Arena().SaveTournamentStanding();
    const int gold = Balance("bar-gold");

    Relaunch(Section());
    Arena().PayOwedRewards();
    EXPECT_EQ(Balance("bar-gold"), gold + owed);
    EXPECT_TRUE(Characters.IsCharacterUnlocked("neon_orrin"));
    // Once everything has been paid, both the standing and the drawn rewards are gone, and a
    // further launch finds nothing to pay.
    EXPECT_FALSE(Arena().TournamentUnderWay());
    EXPECT_FALSE(Arena().GetTournamentRewardSession());
}

TEST_F(ObstacleArenaManagerTest, AStoredStandingThatNoWinLeadsToIsNoTournament) {
    Relaunch(Section());
    // A tournament is drawn, but no run is started and no reward collected. Nothing beside the
    // stored number speaks for a tournament under way, unlike in the damage test above.
    Arena().ResetPlayerProgress();
    for (const int stored : {-1, 0, 4, 99}) {
        UserPrefs::Preferences().Set(ObstacleArenaManager::TournamentStageKey, stored);
        EXPECT_FALSE(Arena().TournamentUnderWay()) << stored;
    }
}

TEST_F(ObstacleArenaManagerTest, StageRewardsAreCollectedOneByOneAcrossARestart) {
    Relaunch(Section());
    Arena().EnsureTournamentRewardSession();
    ASSERT_EQ(Arena().GetUncollectedSelectedRewardsForStage(ObstacleArenaStage::Stage3).size(), 2u);
    // The stage holds two rewards, with indexes 0 and 1, so 2 and -1 lie just outside at either
    // end. They are refused with false and leave the session as it was.
    EXPECT_FALSE(Arena().MarkSelectedRewardCollected(ObstacleArenaStage::Stage3, 2));
    EXPECT_FALSE(Arena().MarkSelectedRewardCollected(ObstacleArenaStage::Stage3, -1));

    EXPECT_TRUE(Arena().MarkSelectedRewardCollected(ObstacleArenaStage::Stage3, 0));
    Relaunch(Section());
    const auto left = Arena().GetUncollectedSelectedRewardsForStage(ObstacleArenaStage::Stage3);
    ASSERT_EQ(left.size(), 1u);
    // The first part of each pair is the index within the stage, not the position in the filtered
    // list. The reward that is left keeps its 1, so it can be passed straight to
    // MarkSelectedRewardCollected.
    EXPECT_EQ(left[0].first, 1);
    // With true as the second argument the collected reward is listed too, so both are returned.
    EXPECT_EQ(Arena().GetSelectedRewardsForStage(ObstacleArenaStage::Stage3, true).size(), 2u);
    // The flag for having played the arena waits until the last reward of the third stage has been
    // collected; one of the two is not enough.
    EXPECT_FALSE(UserPrefs::GetBool(ObstacleArenaManager::HasPlayedObstacleArenaKey));
    EXPECT_TRUE(Arena().MarkSelectedRewardCollected(ObstacleArenaStage::Stage3, 1));
    EXPECT_TRUE(UserPrefs::GetBool(ObstacleArenaManager::HasPlayedObstacleArenaKey));
}

TEST_F(ObstacleArenaManagerTest, AStageOffersEachRewardOnceAndDrawsByWeight) {
    Relaunch(Section(R"([
        {"s": 1, "gRA": 2, "rs": [{"t": "currency", "v": "bar-gold", "a": 10, "w": 1},
                                  {"t": "currency", "v": "bar-gold", "a": 10, "w": 1},
                                  {"t": "currency", "v": "diamond", "a": 1, "w": 3}]},
        {"s": 2, "gRA": 2, "rs": [{"t": "currency", "v": "bar-gold", "a": 10, "w": 1},
                                  {"t": "currency", "v": "bar-gold", "a": 10, "w": 1}]},
        {"s": 3, "gRA": 1, "rs": [{"t": "currency", "v": "bar-gold", "a": 10, "w": 1}]}])"));
    // Two rewards are to be given, but both entries are the same 10 bars, so the stage can offer
    // only one.
    EXPECT_EQ(Arena().GetRewardsForStage(ObstacleArenaStage::Stage2).size(), 1u);
    int diamondsFirst = 0;
    constexpr int Draws = 2000;
    for (int i = 0; i < Draws; ++i) {
        const RewardList drawn = Arena().GetRewardsForStage(ObstacleArenaStage::Stage1);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_NE(drawn[0]->CurrencyId, drawn[1]->CurrencyId);
        // The comparison adds 1 when the diamond was drawn first and 0 otherwise.
        diamondsFirst += drawn[0]->CurrencyId == "diamond";
    }
    // The two equal entries of gold count as one with weight 1, so the diamond comes first in 3 of
    // 4 draws, or 0.75. If each had its own chance it would be 3 of 5, or 0.6, well outside the
    // tolerance. Over 2000 draws the usual spread is about 0.01, which leaves ample room for
    // chance.
    EXPECT_NEAR(diamondsFirst / double(Draws), 0.75, 0.05);
}

TEST_F(ObstacleArenaManagerTest, AFinalRewardThatThePlayerHasMeanwhileGotIsReplaced) {
    Arena().EnsureTournamentRewardSession();
    EXPECT_EQ(Arena().TryGetUncollectedFinalReward()->CurrencyId, "neon_orrin");
    // The character is unlocked behind the arena's back, after the session was drawn. The arena
    // has to notice when it is asked for the reward, and it moves on to the next one in the
    // shipped list that the player does not own.
    Characters.UnlockCharacterCustomization("neon_orrin");
    EXPECT_EQ(Arena().TryGetUncollectedFinalReward()->CurrencyId, "neon_board");
    Transports.UnlockTransport("neon_board");
    EXPECT_EQ(Arena().TryGetUncollectedFinalReward()->CurrencyId, "kpop_lumi");
    Characters.UnlockCharacterCustomization("kpop_lumi");
    // With the last of the four unlocked, only the fallback remains, and it is taken from the
    // global configuration because the defaults are in use.
    Transports.UnlockTransport("neon_bike");
    const auto fallback = Arena().TryGetUncollectedFinalReward();
    EXPECT_EQ(fallback->CurrencyId, Global.FinalRewardFallbackReward.Value);
    EXPECT_TRUE(Arena().MarkFinalRewardCollected());
    EXPECT_FALSE(Arena().TryGetUncollectedFinalReward());
}

TEST_F(ObstacleArenaManagerTest, GrantsPayWhatTheScreenShows) {
    Relaunch(Section(Stages, R"(, "fRF": {"t": "currency", "v": "diamond", "a": 9})"));
    // The player is given every shipped final reward before the tournament is drawn, so the
    // fallback of 9 diamonds is the only prize left.
    Characters.UnlockCharacterCustomization("neon_orrin");
    Characters.UnlockCharacterCustomization("kpop_lumi");
    Transports.UnlockTransport("neon_board");
    Transports.UnlockTransport("neon_bike");
    Arena().ResetPlayerProgress();
    const int gold = Balance("bar-gold");
    const int diamonds = Balance("diamond");

    EXPECT_TRUE(Arena().GrantStageCompletionReward("s", ObstacleArenaStage::Stage1, 0, Reward("bar-gold", 100)));
    EXPECT_EQ(Balance("bar-gold"), gold + 100);
    // A vault is not accepted as a stage reward. The call returns false, and since just two events
    // are counted below, it also records nothing.
    EXPECT_FALSE(Arena().GrantStageCompletionReward("s", ObstacleArenaStage::Stage1, 0, Reward("vault", 1)));

    // A currency fallback is shown as the tournament's prize, and so it is paid.
    Arena().SetCurrentStage(ObstacleArenaStage::Reward);
    const auto final = Arena().TryGetUncollectedFinalReward();
    ASSERT_TRUE(final);
    // The reward is taken from the arena and handed back to be paid, as a screen would do, so what
    // was shown and what was paid can be compared.
    EXPECT_TRUE(Arena().GrantFinalReward("f", *final));
    EXPECT_EQ(Balance("diamond"), diamonds + 9);

    const auto events = Events("obstacle-arena-reward");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["p2"].Value(), "stage");
    EXPECT_EQ(events[1]["p2"].Value(), "tournament");
    // The final reward is recorded under the third stage, because the name of the state after the
    // last stage is still "stage3".
    EXPECT_EQ(JSON::Parse(events[1]["data"].Value())["stageId"].Value(), "stage3");
    EXPECT_EQ(JSON::Parse(events[1]["data"].Value())["mainRewardId"].Value(), "diamond");
}

TEST_F(ObstacleArenaManagerTest, TheStagesLeadToTheRewardAndNoFurther) {
    struct Case {
        ObstacleArenaStage Stage;
        // Number is the stage as shown while it is played, and AfterFinish counts the stages
        // already completed. In the Reward state both are 3.
        int Number, AfterFinish;
        const char* Name;
        int NextPlayers;
        bool Transports;
    };
    // The name follows the completed stages but does not go below the first: stage 1 with none
    // completed and stage 2 with one completed are both "stage1", and stage 3 is "stage2". The
    // players of the next stage come from the global configuration until the third stage, after
    // which the number is 1.
    for (const Case& c : {Case{ObstacleArenaStage::Stage1, 1, 0, "stage1", Global.MaxPlayersStage2, false},
                          Case{ObstacleArenaStage::Stage2, 2, 1, "stage1", Global.MaxPlayersStage3, true},
                          Case{ObstacleArenaStage::Stage3, 3, 2, "stage2", 1, true},
                          Case{ObstacleArenaStage::Reward, 3, 3, "stage3", 1, false}}) {
        Arena().SetCurrentStage(c.Stage);
        EXPECT_EQ(Arena().GetCurrentStageInt(), c.Number);
        EXPECT_EQ(Arena().GetCurrentStageIntAfterFinish(), c.AfterFinish);
        EXPECT_EQ(Arena().GetCurrentStageString(), c.Name);
        EXPECT_EQ(Arena().NextStageTotalPlayers(), c.NextPlayers);
        EXPECT_EQ(Arena().CanUseTransports(), c.Transports);
    }
    // The loop has left the arena in the Reward state. Moving on from there is refused, and the
    // state does not change.
    EXPECT_FALSE(Arena().TrySetNextStage());
    EXPECT_EQ(Arena().CurrentStage(), ObstacleArenaStage::Reward);
}

TEST_F(ObstacleArenaManagerTest, TheNameIsGivenOnceAndTheFreeContinueOncePerInstallation) {
    Activity->AnswerWith("getCountryCode", "de");
    EXPECT_EQ(Arena().PlayerName(), std::nullopt);
    Arena().AssignPlayerNameIfNeeded();
    const std::string name = Arena().PlayerName().value().Letters();
    EXPECT_TRUE(std::ranges::find(ObstacleArenaManager::RowRandomPlayerNames(), name) !=
                ObstacleArenaManager::RowRandomPlayerNames().end());
    // A second call must keep the name already given and not pick another one from the list.
    Arena().AssignPlayerNameIfNeeded();
    EXPECT_EQ(Arena().PlayerName(), name);
    Arena().SetPlayerNameFromUser(*Nickname::Read("Zed"));
    EXPECT_EQ(Arena().PlayerName(), "Zed");

    EXPECT_TRUE(Arena().CanUseFreeSaveMeContinue());
    Arena().MarkFreeSaveMeContinueUsed();
    // The free continue is tied to the installation. Neither a new tournament nor a restart on the
    // same preferences gives it back.
    Arena().ResetPlayerProgress();
    Relaunch();
    EXPECT_FALSE(Arena().CanUseFreeSaveMeContinue());
}

TEST_F(ObstacleArenaManagerTest, AChineseDeviceRenamesAStoredNameOnceAndLetsNoOneEditIt) {
    Activity->AnswerWith("getCountryCode", "cn");
    // SetPlayerName stores the name directly, which stands for one given earlier. The route meant
    // for the player's own input is tried at the end and has no effect on this device.
    Arena().SetPlayerName(*Nickname::Read("Zed"));
    Arena().ResetCnPlayerNameOnceIfNeeded();
    const std::string renamed = Arena().PlayerName().value().Letters();
    EXPECT_TRUE(renamed.starts_with("玩家")) << renamed;
    // The second call must do nothing, or the player would receive a new name at every start.
    Arena().ResetCnPlayerNameOnceIfNeeded();
    EXPECT_EQ(Arena().PlayerName(), renamed);
    EXPECT_FALSE(Arena().CanEditPlayerName());
    Arena().SetPlayerNameFromUser(*Nickname::Read("Zed"));
    EXPECT_EQ(Arena().PlayerName(), renamed);
}

// Tickets

TEST_F(ObstacleArenaManagerTest, TheRefillAddsATicketAnIntervalUpToTheCap) {
    struct Case {
        const char* Name;
        int Cap, Balance;
        TimeSpan Ago;
        int Granted;
        TimeSpan NextIn;
    };
    const TimeSpan hour = TimeSpan::FromHours(1);
    // Two and a half hours at one ticket an hour earn 2 tickets, with half an hour already counted
    // towards the third, so the next is due in 30 minutes. At or above the cap there is nothing to
    // wait for and the time is zero. After 59 minutes nothing is granted and 1 minute remains.
    for (const Case& c : {Case{"to the cap", 2, 0, hour * 2.5, 2, TimeSpan::Zero()},
                          Case{"below the cap", 5, 0, hour * 2.5, 2, TimeSpan::FromMinutes(30)},
                          Case{"above the cap", 2, 3, hour * 2.5, 0, TimeSpan::Zero()},
                          Case{"too soon", 2, 0, TimeSpan::FromMinutes(59), 0, TimeSpan::FromMinutes(1)}}) {
        // These writes go to the shared configuration that the ticket manager reads, so they take
        // effect without setting it up again.
        Global.FreeTicketCap = c.Cap;
        Global.FreeTicketIntervalSeconds = 3600;
        Player.Currencies.CurrencyDebug("obstacle-arena-ticket", 0);
        if (c.Balance) Player.Currencies.CurrencyDebug("obstacle-arena-ticket", c.Balance);
        // The last grant is placed relative to the present. The exact comparisons below need the
        // clock to show the same moment at each reading.
        Tickets.SetLastFreeTicketGrantTime(Clock::UtcNow() - c.Ago);
        EXPECT_EQ(Tickets.GrantFreeTicketsIfAvailable(Clock::UtcNow()), c.Granted) << c.Name;
        EXPECT_EQ(Tickets.Balance(), c.Balance + c.Granted) << c.Name;
        EXPECT_EQ(Tickets.GetTimeUntilNextFreeTicket(), c.NextIn) << c.Name;
    }
}

TEST_F(ObstacleArenaManagerTest, TheStartingGrantComesOnceAndACostOfNothingAlwaysPasses) {
    // The grant returns the number of tickets that it paid, so 0 from the second call means that
    // nothing was given.
    EXPECT_EQ(Tickets.GrantInitialTicketsIfNeeded(), Global.InitialTicketsAmount);
    EXPECT_EQ(Tickets.GrantInitialTicketsIfNeeded(), 0);
    EXPECT_EQ(Tickets.Balance(), Global.InitialTicketsAmount);
    // One more ticket than the player has is refused as a whole: the balance stays where it was
    // and is not emptied.
    EXPECT_FALSE(Tickets.TrySpendTickets(Global.InitialTicketsAmount + 1, "tournament-entry"));
    EXPECT_EQ(Tickets.Balance(), Global.InitialTicketsAmount);

    Player.Currencies.CurrencyDebug("obstacle-arena-ticket", 0);
    const size_t before = Events("obstacle-arena-ticket").size();
    // A cost of 0 passes even with an empty balance. It also leaves no event behind, so free
    // entries do not show up as tickets spent.
    EXPECT_TRUE(Tickets.TrySpendTickets(0, "tournament-entry"));
    EXPECT_EQ(Events("obstacle-arena-ticket").size(), before);
}

// A deleted flag reads like a new install's: each grant keeps a second copy, so that losing either pays nothing again.
TEST_F(ObstacleArenaManagerTest, AGrantPaidIsNotPaidAgainWhenEitherCopyOfItsFlagIsLost) {
    // Each flag is paired with the member function that it guards, so the same loop can run both
    // grants.
    const std::pair<const char*, int (ObstacleArenaTicketManager::*)()> grants[] = {
        {ObstacleArenaTicketManager::InitialTicketsGrantedKey,
         &ObstacleArenaTicketManager::GrantInitialTicketsIfNeeded},
        {ObstacleArenaTicketManager::LowSkillBonusGrantedKey, &ObstacleArenaTicketManager::GrantLowSkillBonusIfNeeded},
    };
    for (const auto& [key, grant] : grants) {
        SCOPED_TRACE(key);
        const int before = Tickets.Balance();
        // The first call really has to pay something. Otherwise the later zeros would prove
        // nothing about the flag.
        const int granted = (Tickets.*grant)();
        ASSERT_GT(granted, 0);
        // The flag itself is deleted first and its copy second. The second deletion is a fair test
        // only because the grant has restored the flag in between; otherwise both would be gone
        // and the grant would look unpaid.
        for (const std::string& lost : {std::string(key), std::string(Enterprise::StoredKeys::CopyPrefix()) + key}) {
            UserPrefs::Preferences().Remove(lost);
            UserPrefs::Save();
            EXPECT_EQ((Tickets.*grant)(), 0) << lost;
            EXPECT_EQ(Tickets.Balance(), before + granted) << lost;
            EXPECT_TRUE(UserPrefs::Preferences().HasKey(lost)) << "made whole again";
        }
    }
}

TEST_F(ObstacleArenaManagerTest, APlayerRankedEasyGetsTheLowSkillBonusOnce) {
    UserDifficultyManager difficulty{&Persistence()};
    Tickets.UserDifficultyManager = &difficulty;
    // The difficulty manager is set before Init. From then on the bonus arrives through ranking
    // alone, with no further call to the tickets by the test.
    Tickets.Init();
    // Five runs of the same length rank the player; a fresh record is ranked anew.
    const auto rank = [&](float seconds) {
        // The personal record is emptied so that five new runs decide the ranking by themselves,
        // without an average over the earlier ones.
        Persistence().UserEntity()->UserPersonalizationData = {};
        for (int run = 0; run < 5; ++run) difficulty.CalculateUserDifficulty(seconds);
    };
    const int bonus = Tickets.LowSkillBonusTicketAmount();
    ASSERT_GT(bonus, 0);
    rank(60);
    EXPECT_EQ(difficulty.DifficultyRanking(), UserDifficulty::Medium);
    EXPECT_EQ(Tickets.Balance(), 0);
    rank(10);
    EXPECT_EQ(difficulty.DifficultyRanking(), UserDifficulty::Easy);
    EXPECT_EQ(Tickets.Balance(), bonus);
    // The player is ranked easy a second time from an empty record. The balance must stay at one
    // bonus.
    rank(10);
    EXPECT_EQ(Tickets.Balance(), bonus);
}

// Every shape of the arena's section, read as the configuration document is, and its tournament played through: the
// entry ticket taken once, each stage entered and each of its rewards paid once, as the screen shows it, and the final
// reward paid once. Nothing ends the game; a section that the arena cannot play leaves the arena off, told of.
TEST_F(ObstacleArenaManagerTest, EveryShapeOfTheSectionPlaysEachStageAndPaysEachRewardOnce) {
    const std::string section =
        Section(Stages, R"(, "e": true, "rNOR": 3, "fRS": [{"t": "character", "v": "neon_orrin"}, )"
                        R"({"t": "transport", "v": "neon_board"}], "fRF": {"t": "currency", "v": "diamond", "a": 9})");
    const auto served = [&](const std::string& text) {
        // The section is wrapped as {"ckv": {"oABC": ...}} and read as the whole configuration
        // document, so a broken shape passes through the same reading as a real one. If the outer
        // object is missing afterwards, the arena is given a null section.
        const auto root = Json::ReadOutside<Config::GameBackendConfiguration>(
            fmt::format(R"({{"ckv": {{"oABC": {}}}}})", text), "The configuration");
        return Arena().ParseBackendConfiguration(root.ConfigKv ? root.ConfigKv->ObstacleArenaBackendConfig : nullptr);
    };
    // The undamaged section has to be accepted first; if it were not, every shape below could be
    // skipped as an arena that is off.
    ASSERT_TRUE(served(section));
    // A final reward falls back on a vault once the characters are the player's.
    VaultManager vaults;
    // The shapes played here, for the playtest that serves them to the arena's screens (a line each: the section, the
    // shape's name and its text, apart by tabs).
    Config::PlayedShapes written;
    int shapes = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(section)) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        written.Write("oABC", shape);
        // Preferences and reports start empty for every shape, so neither a stored tournament nor
        // an old message can affect the result.
        UserPrefs::Clear();
        Reports.clear();
        std::shared_ptr<ObstacleArenaConfiguration> configuration;
        ASSERT_NO_THROW(configuration = served(shape.Text));
        // A part that is null or left out counts as not sent, so an arena that is off because of
        // it need not be reported.
        const bool unsent = shape.Name.ends_with(": null") || shape.Name.ends_with(": left out");
        if (!configuration || !configuration->Enabled) {
            // A shape that changes the "e" entry may switch the arena off by what it says, which
            // is no fault and needs no report either. Its null form is handled as not sent.
            const bool off = shape.Name.starts_with(R"("e":)") && !shape.Name.ends_with("null");
            if (!unsent && !off) EXPECT_FALSE(Reports.empty()) << "the arena is gone without a word";
            continue;
        }
        // The relaunch makes a new manager with the default configuration, so the vaults and the
        // configuration under test have to be set on it again.
        Relaunch();
        Arena().VaultManager = &vaults;
        Arena().SetConfiguration(configuration);
        // The balances are emptied so that a payment does not disappear into a balance already
        // close to the cap.
        for (const char* id : {"bar-gold", "diamond", "dynamite", "magnet"})
            Player.Currencies.TakeCurrencyWithoutAnalytics(id, Balance(id));
        Tickets.GrantTickets(Tickets.TournamentEntryTicketCost(), "test");
        // The balance is read after the grant and not assumed, since the tickets are held outside
        // the arena that was rebuilt and may include some from earlier shapes.
        const int tickets = Tickets.Balance();
        Arena().ResetPlayerProgress();
        ASSERT_TRUE(Tickets.TrySpendTournamentEntryTicket());
        EXPECT_EQ(Tickets.Balance(), tickets - Tickets.TournamentEntryTicketCost());
        Arena().MarkTournamentRunStarted();
        for (const auto stage : {ObstacleArenaStage::Stage1, ObstacleArenaStage::Stage2, ObstacleArenaStage::Stage3}) {
            Arena().SetCurrentStage(stage);
            const auto rewards = Arena().GetUncollectedSelectedRewardsForStage(stage);
            // A stage with no reward at all would make the loop below pass without checking
            // anything, so it is ruled out first.
            ASSERT_FALSE(rewards.empty()) << int(stage) << ": a stage won for nothing";
            for (const auto& [index, reward] : rewards) {
                ASSERT_TRUE(BrskCurrencyManager::IsValidCurrency(reward->CurrencyId)) << reward->CurrencyId;
                ASSERT_GE(reward->Amount, 1) << reward->CurrencyId;
                const int before = Balance(reward->CurrencyId);
                ASSERT_TRUE(Arena().GrantStageCompletionReward("s", stage, index, *reward)) << reward->CurrencyId;
                // A payment stops at the cap: from an empty balance a reward of 100 gives 100,
                // while one larger than the cap gives the cap.
                EXPECT_EQ(Balance(reward->CurrencyId), std::min(before + reward->Amount, Enterprise::Outside::Cap));
                // The grant pays and the mark remembers; they are separate steps. Without the mark
                // the reward would still be listed as uncollected in the check after the loop.
                EXPECT_TRUE(Arena().MarkSelectedRewardCollected(stage, index));
            }
            EXPECT_TRUE(Arena().GetUncollectedSelectedRewardsForStage(stage).empty());
        }
        Arena().SetCurrentStage(ObstacleArenaStage::Reward);
        // What the player owns is not reset between shapes, so later passes find the final
        // characters and boards already unlocked and go on to another reward or the fallback. The
        // check is only that something is there, not which reward it is.
        const auto final = Arena().TryGetUncollectedFinalReward();
        ASSERT_TRUE(final) << "a tournament won for nothing";
        EXPECT_TRUE(Arena().GrantFinalReward("f", *final)) << final->CurrencyId;
        EXPECT_TRUE(Arena().MarkFinalRewardCollected());
        // After it has been marked as collected, the final reward must not be offered again, not
        // even as the fallback.
        EXPECT_FALSE(Arena().TryGetUncollectedFinalReward()) << "the final reward waits again";
    }
    // The number of shapes is checked because the loop would pass just as well with none. It
    // includes the shapes for which the arena stayed off.
    EXPECT_GT(shapes, 150);
}

} // namespace
} // namespace Korvalen::Brisklane
