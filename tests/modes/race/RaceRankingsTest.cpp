#include "modes/race/RaceRankingsManager.h"

#include "backend/persistence/UserPrefs.h"
#include "engine/io/Http.h"
#include "engine/scene/SceneObject.h"
#include "foundation/game/BqLogger.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/LocalizationLoader.h"
#include "foundation/threading/MainExecutor.h"
#include "foundation/util/io/CryptoUtils.h"
#include "modes/race/WeeklyRacingManager.h"
#include "modes/rest/ApiClient.h"
#include "platform/analytics/TrackingManager.h"
#include "player/TutorialManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "services/BrskBackendHelper.h"
#include "support/BackendTest.h"
#include "support/HostileDates.h"
#include "support/HostileForms.h"
#include "support/ReportLog.h"
#include "support/WiredPlayer.h"

namespace Korvalen::Brisklane {
namespace {

/// The rankings and weekly racing, wired to each other and to the test's server.
class RaceRankingsTest : public BackendTest {
protected:
    RaceRankingsTest() {
        const Engine::Task<> texts = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), "en");
        EXPECT_TRUE(RunUntil([&] { return texts.IsDone(); }));
        Engine::Http::SetOnline(true);
        Backend.BackendConfigurationManager = &Configuration();
        Tutorials.PersistenceManager = &Persistence();
        Rankings.BackendHelper = &Backend;
        Rankings.WeeklyRacingManager = &Weekly;
        Rankings.PersistenceManager = &Persistence();
        Weekly.BackendConfigurationManager = &Configuration();
        Weekly.RaceRankingsManager = &Rankings;
        Weekly.BackendHelper = &Backend;
        Weekly.TutorialManager = &Tutorials;
        Weekly.PersistenceManager = &Persistence();
        Weekly.Init();
        Rankings.OnComplete.Add(&Listener, [this](const std::vector<PlayerRanking>* list) {
            Completions.push_back(list ? std::optional(*list) : std::nullopt);
        });
    }

    /// A tournament from `startHours` to `endHours` after now, as the configuration gives it.
    static std::string Tournament(const std::string& id, int startHours, int endHours) {
        const auto at = [](int hours) {
            return (Engine::Clock::UtcNow() + TimeSpan::FromHours(hours)).ToUnixMilliseconds();
        };
        return fmt::format(
            R"({{"id": "{}", "sD": {}, "eD": {}, "rGs": [{{"t": 0, "tCP": 5, "pRs": [{{"v": "dynamite", "a": 9}}]}}]}})",
            id, at(startHours), at(endHours));
    }

    /// Last week's tournament, still the active one as a player who has not raced since finds it.
    static std::shared_ptr<WeeklyRacingConfig> LastWeek() {
        auto config = std::make_shared<WeeklyRacingConfig>();
        config->Id = "w1";
        config->StartDate = Engine::Clock::UtcNow() - TimeSpan::FromHours(170);
        config->EndDate = Engine::Clock::UtcNow() - TimeSpan::FromHours(1);
        return config;
    }

    void Configure(const std::string& current, const std::string& next, int cooldown = 30) {
        Deliver(fmt::format(R"({{"ext": {{"rC": {{"rRC": {}, "cT": {}, "nT": {}}}}}}})", cooldown, current, next));
    }

    /// Waits for the next completion.
    std::optional<std::vector<PlayerRanking>> Fetch(bool force) {
        const size_t before = Completions.size();
        Rankings.GetRankings(force);
        EXPECT_TRUE(RunUntil([&] { return Completions.size() > before; }));
        return Completions.back();
    }

    Ref<Enterprise::MainExecutor> Main = Engine::SceneObject::Create("Main")->AddComponent<Enterprise::MainExecutor>();
    Engine::Trackable Listener;
    BrskBackendHelper Backend;
    TutorialManager Tutorials;
    WeeklyRacingManager Weekly;
    RaceRankingsManager Rankings;
    std::vector<std::optional<std::vector<PlayerRanking>>> Completions;
};

TEST_F(RaceRankingsTest, AReplyIsSortedIntoItsListsAndABrokenEntryIsLeftOut) {
    Backend.Udid = "me";
    const JSONNode reply = JSON::Parse(R"({"rM": {
        "ALL_TIME": {"gP": 12.5, "g": [{"id": "a", "n": "Ana", "ps": 90, "cc": "PT", "p": 1},
                                       {"id": "me", "n": "Zed", "ps": 40, "cc": "GB", "p": 2},
                                       {"id": "x", "n": "Broken", "cc": "GB"}],
                     "cP": 50, "c": [{"id": "me", "n": "Zed", "ps": 40, "cc": "GB", "p": 1}]},
        "WEEKLY": {"gP": 3, "g": [{"id": "b", "n": "Ben", "ps": 7, "cc": "DE", "p": 4}]}}})");
    Rankings.OnGetFinish(reply);

    const auto global = Rankings.GetRankings(PlayerRankingType::Global);
    ASSERT_EQ(global.size(), 2u);
    EXPECT_EQ(global[1].Name, "Zed");
    EXPECT_TRUE(global[1].IsLocalPlayer);
    EXPECT_EQ(global[0].Points, 90);
    EXPECT_EQ(Rankings.GetRankings(PlayerRankingType::Local).size(), 1u);
    EXPECT_EQ(Rankings.GetRankings(PlayerRankingType::Weekly)[0].Rank, 4);
    EXPECT_DOUBLE_EQ(Rankings.GlobalPercentage, 12.5);
    EXPECT_DOUBLE_EQ(Rankings.LocalPercentage, 50);
    EXPECT_DOUBLE_EQ(Rankings.WeeklyPercentage, 3);
}

TEST_F(RaceRankingsTest, APlaceOrPointsThatAreNoCountLeaveTheirEntryOutAndAShareOutsideAHundredIsNone) {
    // Each hostile entry stands between two sound ones; what is read of it must be nothing at all.
    ReportLog log;
    for (const char* points : {R"("12abc")", "-5", "1e3", "12.5", R"("")", "9223372036854775808", "true"}) {
        log.Messages.clear();
        const JSONNode reply =
            Json::ReadOutside<JSONNode>(fmt::format(R"({{"rM": {{"ALL_TIME": {{"gP": 1e300, "cP": -4, "g": [
                {{"id": "a", "n": "Ana", "ps": 90, "p": 1}}, {{"id": "x", "n": "X", "ps": {}, "p": 2}},
                {{"id": "b", "n": "Ben", "ps": 7, "p": 3}}]}}, "WEEKLY": {{"gP": "Infinity"}}}}}})",
                                                    points),
                                        "The rankings");
        Rankings.OnGetFinish(reply);
        const auto global = Rankings.GetRankings(PlayerRankingType::Global);
        ASSERT_EQ(global.size(), 2u) << points;
        EXPECT_EQ(global[1].Name, "Ben") << points;
        EXPECT_EQ(Rankings.GlobalPercentage, 0) << points;
        EXPECT_EQ(Rankings.LocalPercentage, 0) << points;
        EXPECT_EQ(Rankings.WeeklyPercentage, 0) << points;
        // The row left out is told of with the ranking that listed it, as each share refused is.
        EXPECT_THAT(log.Messages,
                    testing::Contains(testing::HasSubstr(R"(A row of the rankings at "rM"."ALL_TIME"."g")")))
            << points;
    }
}

// A row that is left out is told of in the report and in the analytics log by its start, however long a text of it.
TEST_F(RaceRankingsTest, ABrokenRowIsToldOfByItsStartHoweverLongItsTexts) {
    Enterprise::TrackingManager tracking;
    Enterprise::BqLogger::SetTrackingManager(&tracking);
    const std::string name(600 << 10, 'n');
    const JSONNode reply = Json::ReadOutside<JSONNode>(
        fmt::format(R"({{"rM": {{"ALL_TIME": {{"g": [{{"id": "a", "n": "Ana", "ps": 90, "p": 1}},
            {{"id": "x", "n": "{0}", "ps": "{0}", "p": 2}}]}}}}}})",
                    name),
        "The rankings");
    Reports.clear();
    Rankings.OnGetFinish(reply);
    EXPECT_EQ(Rankings.GetRankings(PlayerRankingType::Global).size(), 1u);
    ASSERT_THAT(Reports, testing::Contains(testing::HasSubstr("A row of the rankings")));
    for (const std::string& report : Reports) EXPECT_LT(report.size(), 2200u);
    const auto errors = Events("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_LT(errors[0].ToString().size(), 20'000u);
    Enterprise::BqLogger::SetTrackingManager(nullptr);
}

TEST_F(RaceRankingsTest, TheCooldownHoldsOnlyWhileNothingChanged) {
    Configure(Tournament("w1", -1, 100), "null", 30);
    EXPECT_FALSE(Rankings.IsOnCooldown()) << "nothing is kept yet";
    Rankings.OnGetFinish(JSON::Parse(R"({"rM": {"WEEKLY": {"g": [{"id": "a", "n": "A", "ps": 1, "p": 1}]}}})"));
    Rankings.LastRankingsRefresh = Engine::Clock::Monotonic();
    EXPECT_TRUE(Rankings.IsOnCooldown());

    // The cooldown is a span: the device's clock turned forward does not end it, nor turned back hold it.
    Engine::Clock::Shift(TimeSpan::FromHours(5));
    EXPECT_TRUE(Rankings.IsOnCooldown());
    Engine::Clock::Shift(TimeSpan::FromHours(-10));
    Pass(TimeSpan::FromMinutes(31));
    EXPECT_FALSE(Rankings.IsOnCooldown());
    Rankings.LastRankingsRefresh = Engine::Clock::Monotonic();

    Persistence().UserEntity()->WeeklyRacePoints += 5;
    EXPECT_FALSE(Rankings.IsOnCooldown()) << "new points end the cooldown";
    EXPECT_TRUE(Rankings.IsOnCooldown());
    Pass(TimeSpan::FromMinutes(90));
    EXPECT_FALSE(Rankings.IsOnCooldown());

    Weekly.Enabled = false;
    Rankings.LastRankingsRefresh = Engine::Clock::Monotonic();
    EXPECT_FALSE(Rankings.IsOnCooldown()) << "without weekly racing every call fetches";
}

TEST_F(RaceRankingsTest, ASignedFetchListsTheSeededPlayersAndAWrongOneKeepsWhatWasThere) {
    Server().SeedRankings({{"p1", "Ana", "GB", 90, 20}, {"p2", "Ben", "DE", 50, 30}});
    const auto fetched = Fetch(true);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(Rankings.GetRankings(PlayerRankingType::Global).size(), 2u);
    EXPECT_EQ(Rankings.GetRankings(PlayerRankingType::Weekly)[0].Name, "Ben");
    EXPECT_FALSE(Rankings.IsLoading());

    Server().SeedRankings({});
    Activity->Answer("getBuildSetting", [](const NativeArguments&) { return std::string("wrong"); });
    EXPECT_FALSE(Fetch(true)) << "a refused request reports no list";
    EXPECT_EQ(Rankings.GetRankings(PlayerRankingType::Global).size(), 2u);

    Engine::Http::SetOnline(false);
    EXPECT_EQ(Fetch(true).value().size(), 5u) << "without a network the kept list answers at once";
}

TEST_F(RaceRankingsTest, ALongRankingIsReadNoFurtherThanTheRowsThatItsScreenLists) {
    // Each list at the bound, one past it and far past it: the best are kept, in the server's order.
    for (const std::size_t players :
         {RankingsClient::MostRowsOfARanking, RankingsClient::MostRowsOfARanking + 1, std::size_t{5000}}) {
        std::vector<Tools::LocalBackend::RankedPlayer> seeded;
        for (std::size_t i = 0; i < players; ++i)
            seeded.push_back({fmt::format("p{}", i), fmt::format("P{}", i), "GB", static_cast<int64_t>(players - i),
                              static_cast<int64_t>(players - i)});
        Server().SeedRankings(std::move(seeded));
        ASSERT_TRUE(Fetch(true)) << players;
        for (const auto type : {PlayerRankingType::Global, PlayerRankingType::Local, PlayerRankingType::Weekly}) {
            const auto kept = Rankings.GetRankings(type);
            ASSERT_EQ(kept.size(), std::min(players, RankingsClient::MostRowsOfARanking)) << players;
            EXPECT_EQ(kept.front().Name, "P0") << players;
            EXPECT_EQ(kept.back().Rank, static_cast<int64_t>(kept.size())) << players;
        }
    }
}

TEST_F(RaceRankingsTest, TheNextTournamentRunsOnlyItsFirstDay) {
    Configure("null", Tournament("next", -23, 150));
    EXPECT_EQ(Weekly.ActiveTournamentId(), "next");
    Configure(Tournament("old", -200, -1), Tournament("next", -25, 150));
    EXPECT_FALSE(Weekly.IsEnabled());
    Configure(Tournament("now", -1, 100), Tournament("next", 100, 200));
    EXPECT_EQ(Weekly.ActiveTournamentId(), "now");
    EXPECT_EQ(Weekly.ActiveWeeklyRacingConfig()->RewardTiers.at(0).Rewards.at(0)->CurrencyId, "dynamite");
}

// What the player earned in a race stays with the race it was earned in, whichever copy of the configuration's race is
// kept: on a full disk the copy may be dropped while the points are kept, and a launch that reads the older copy again
// ends that race, not the points of the race after it. Points of the race that ended are that race's, and go.
TEST_F(RaceRankingsTest, PointsStayWithTheRaceTheyWereEarnedInWhicheverCopyIsKept) {
    struct Case {
        const char* Name;
        const char* PointsRace;
        int64_t Kept;
    };
    const Case cases[] = {
        {"points of the week after the copy's", "w2", 30},
        {"points of the copy's own week", "w1", 0},
    };
    Configure(Tournament("w2", -2, 100), "null");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // A launch that read the older copy again, which the week's end finds.
        Weekly.SetActiveWeeklyRacingConfig(LastWeek());
        UserPrefs::SetString(WeeklyRacingManager::PointsRaceKey, Enterprise::CryptoUtils::Sha1(test.PointsRace));
        Persistence().UserEntity()->WeeklyRacePoints = 30;
        Weekly.EndCurrentTournament();
        EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::Idle);
        EXPECT_EQ(Weekly.ActiveTournamentId(), "w2");
        EXPECT_EQ(Persistence().UserEntity()->WeeklyRacePoints, test.Kept);
        EXPECT_EQ(UserPrefs::GetStringOrNull(WeeklyRacingManager::PointsRaceKey),
                  test.Kept > 0 ? std::optional(Enterprise::CryptoUtils::Sha1("w2")) : std::nullopt);
    }
}

TEST_F(RaceRankingsTest, ATournamentWhoseDatesLeaveTheCalendarIsRefusedAloneAndReported) {
    size_t reports = 0;
    for (const HostileDates& hostile : HostileDateEntries(Engine::Clock::UtcNow())) {
        if (hostile.ByLead || hostile.ByDuration) continue; // it runs from its start to its end
        std::string current = Tournament("hostile", 0, 0);
        current =
            std::regex_replace(current, std::regex(R"("sD": -?[0-9]+)"), fmt::format(R"("sD": {})", hostile.Start));
        current = std::regex_replace(current, std::regex(R"("eD": -?[0-9]+)"), fmt::format(R"("eD": {})", hostile.End));
        Configure(current, Tournament("next", -1, 150));
        EXPECT_EQ(Weekly.ActiveTournamentId(), "next") << hostile.Name;
        EXPECT_GT(RefusedForDates(Events("error"), "weekly-racing"), reports) << hostile.Name;
        reports = RefusedForDates(Events("error"), "weekly-racing");
    }
}

TEST_F(RaceRankingsTest, AFinishedTournamentFetchesItsRewardAndAReplyWithoutOneStartsTheNext) {
    ReportLog log;
    Server();
    Configure(Tournament("w1", -1, 100), "null");
    Persistence().UserEntity()->WeeklyRacePoints = 70;
    Weekly.EndCurrentTournament();
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::FetchReward);
    ASSERT_TRUE(RunUntil([&] { return Weekly.RewardState() == WeeklyRacingRewardState::Idle; }));
    EXPECT_EQ(Persistence().UserEntity()->WeeklyRacePoints, 0);
    log.Messages.clear();
    Weekly.SetRewardToClaim(JSON::Parse(R"([{"t": 2}])"));
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::Idle) << "a claim that cannot be read waits";
    EXPECT_THAT(log.Messages, testing::ElementsAre(testing::HasSubstr("The weekly race's reward claim was refused")));

    Server().AddWeeklyReward("w1", R"({"tId": "w1", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 3}]})");
    Weekly.EndCurrentTournament();
    ASSERT_TRUE(RunUntil([&] { return Weekly.RewardState() == WeeklyRacingRewardState::GiveReward; }));
    const auto claim = Weekly.RewardToClaim();
    EXPECT_EQ(claim->TournamentId, "w1");
    EXPECT_EQ(claim->TierPercentage, 10);
    EXPECT_EQ(claim->Rewards.at(0)->Amount, 3);

    Weekly.SetRewardToClaim(JSON::Parse(R"([{"t": 2}])"));
    EXPECT_EQ(Weekly.RewardToClaim()->TournamentId, "w1") << "a claim that cannot be read changes nothing";
}

TEST_F(RaceRankingsTest, AClaimsPrizeOfAnotherFormWithoutAnAmountOrOfNothingPaysNothingAndIsReported) {
    Server();
    Configure(Tournament("w1", -1, 100), "null");
    // Beside a good prize, each of these would have paid diamonds that the server never meant.
    const char* const refused[] = {R"("11")", R"(" 12")", R"("+13")", "-0", "1.0", "null", "0"};
    std::string prizes = R"({"v": "diamond", "a": 500}, {"v": "diamond"})";
    for (const char* amount : refused) prizes += fmt::format(R"(, {{"v": "diamond", "a": {}}})", amount);
    Server().AddWeeklyReward("w1", fmt::format(R"({{"tId": "w1", "t": 1, "tCP": 10, "pRs": [{}]}})", prizes));
    Weekly.EndCurrentTournament();
    ASSERT_TRUE(RunUntil([&] { return Weekly.RewardState() == WeeklyRacingRewardState::GiveReward; }));
    const auto claim = Weekly.RewardToClaim();
    ASSERT_EQ(claim->Rewards.size(), 1u);
    EXPECT_EQ(claim->Rewards[0]->Amount, 500);
    EXPECT_EQ(Reports.size(), std::size(refused) + 1);

    // The claim as the game saved it, with its amounts in quotes as the tree writes them, still pays.
    const WeeklyRacingRewardClaim saved(Json::ReadOutside<JSONNode>(claim->ToJson().ToString(), "The saved claim"));
    ASSERT_EQ(saved.Rewards.size(), 1u);
    EXPECT_EQ(saved.Rewards[0]->Amount, 500);
}

TEST_F(RaceRankingsTest, AClaimsPrizesAreReadNoFurtherThanAClaimCanPayBesideTheRowsOfTheRanking) {
    Server();
    Configure(Tournament("w1", -1, 100), "null");
    std::string prizes;
    for (int i = 0; i < 150; ++i) prizes += fmt::format(R"({}{{"v": "diamond", "a": {}}})", i ? "," : "", i + 1);
    Server().AddWeeklyReward("w1", fmt::format(R"({{"tId": "w1", "t": 1, "tCP": 10, "pRs": [{}]}})", prizes));
    Weekly.EndCurrentTournament();
    ASSERT_TRUE(RunUntil([&] { return Weekly.RewardState() == WeeklyRacingRewardState::GiveReward; }));
    const auto claim = Weekly.RewardToClaim();
    ASSERT_EQ(claim->Rewards.size(), RankingsClient::MostPrizesOfAClaim);
    EXPECT_EQ(claim->Rewards.back()->Amount, static_cast<int>(RankingsClient::MostPrizesOfAClaim));
}

TEST_F(RaceRankingsTest, APrizesCurrencyInAHostileFormIsRefusedAloneAndNoneIsPaidInItsPlace) {
    Server();
    for (const HostileForm& form : HostileTo(FieldForm::Id)) {
        Reports.clear();
        const std::string prizes = WithHostile(R"([{"v": @, "a": 3}, {"v": "diamond", "a": 4}])", form);
        Configure(fmt::format(R"({{"id": "w1", "sD": {}, "eD": {}, "rGs": [{{"t": 0, "tCP": 5, "pRs": {}}}]}})",
                              (Engine::Clock::UtcNow() - TimeSpan::FromHours(1)).ToUnixMilliseconds(),
                              (Engine::Clock::UtcNow() + TimeSpan::FromHours(100)).ToUnixMilliseconds(), prizes),
                  "null");
        ASSERT_EQ(Weekly.ActiveTournamentId(), "w1") << form;
        const RewardList& shown = Weekly.ActiveWeeklyRacingConfig()->RewardTiers.at(0).Rewards;
        ASSERT_EQ(shown.size(), 1u) << form;
        EXPECT_EQ(shown[0]->CurrencyId, "diamond") << form;
        EXPECT_EQ(Reports.size(), 1u) << form;
    }
}

TEST_F(RaceRankingsTest, AnIntervalNoIntervalCanMeanIsSaidAndKeepsItsDefault) {
    Backend.Init();
    for (const int minutes : {-1, -2147483647 - 1, 1'000'000'001, 2147483647}) {
        Reports.clear();
        Deliver(fmt::format(
            R"({{"ext": {{"gE": {{"vRRT": {0}, "nORUM": 3, "nORUMs": 7}}, "rC": {{"rRC": {0}, "cT": {1}}}}}}})",
            minutes, Tournament("now", -1, 100)));
        EXPECT_EQ(Weekly.RankingsRefreshCooldown, 0) << minutes;
        EXPECT_EQ(Backend.GetVaultItemsResetTimeFromGrid(), 0) << minutes;
        ASSERT_EQ(Reports.size(), 2) << minutes;
        EXPECT_THAT(Reports[0] + Reports[1], testing::HasSubstr(R"("rC"."rRC")")) << minutes;
        EXPECT_THAT(Reports[0] + Reports[1], testing::HasSubstr(R"("gE"."vRRT")")) << minutes;
    }
    Deliver(fmt::format(R"({{"ext": {{"gE": {{"vRRT": 90}}, "rC": {{"rRC": 15, "cT": {}}}}}}})",
                        Tournament("now", -1, 100)));
    EXPECT_EQ(Weekly.RankingsRefreshCooldown, 15);
    EXPECT_EQ(Backend.GetVaultItemsResetTimeFromGrid(), 90);
}

TEST_F(RaceRankingsTest, ASavedStepOfTheWeeksSettlingThatNoStepIsIsSetBackAndReported) {
    for (const char* saved : {"4", "-1", "2147483647", "settled"}) {
        UserPrefs::SetString(WeeklyRacingManager::RewardStateKey, saved);
        Reports.clear();
        WeeklyRacingManager relaunched;
        EXPECT_EQ(relaunched.RewardState(), WeeklyRacingRewardState::Idle) << saved;
        EXPECT_EQ(Reports.size(), 1) << saved;
    }
    UserPrefs::SetInt(WeeklyRacingManager::RewardStateKey, 2);
    EXPECT_EQ(WeeklyRacingManager().RewardState(), WeeklyRacingRewardState::GiveReward);
}

TEST_F(RaceRankingsTest, AHostilePrizeIsRefusedAloneAndASavedOneIsDroppedForGood) {
    const std::string refused =
        R"({"v": "diamond", "a": -500}, {"v": "dynamite", "a": 2147483647},)"
        R"( {"v": "dynamite", "a": 1000000001}, {"v": "gems", "a": 5}, {"v": "diamond-vault", "a": 1},)"
        R"( {"v": "", "a": 3}, {"a": 4}, {"v": "dynamite", "a": 0})";
    const std::string prizes = fmt::format(R"([{}, {{"v": "diamond", "a": 3}}])", refused);

    // The configuration's tiers, which the weekly race's screen shows.
    Server();
    Configure(fmt::format(R"({{"id": "w1", "sD": {}, "eD": {}, "rGs": [{{"t": 0, "tCP": 5, "pRs": {}}}]}})",
                          (Engine::Clock::UtcNow() - TimeSpan::FromHours(1)).ToUnixMilliseconds(),
                          (Engine::Clock::UtcNow() + TimeSpan::FromHours(100)).ToUnixMilliseconds(), prizes),
              "null");
    ASSERT_EQ(Weekly.ActiveTournamentId(), "w1");
    const RewardList& shown = Weekly.ActiveWeeklyRacingConfig()->RewardTiers.at(0).Rewards;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Amount, 3);
    ASSERT_EQ(Reports.size(), 8u);
    EXPECT_THAT(Reports[5], testing::HasSubstr("The currency is missing")) << "no dynamite in its place";
    EXPECT_THAT(Reports[6], testing::HasSubstr("The currency is missing"));
    EXPECT_THAT(Reports[7], testing::HasSubstr("The prize pays 0"));

    // The rankings' reply, which names what is paid; an amount that is no number is refused too.
    Reports.clear();
    Server().AddWeeklyReward(
        "w1", fmt::format(R"({{"tId": "w1", "t": 1, "tCP": 10, "pRs": [{{"v": "dynamite", "a": "many"}}, {}, )"
                          R"({{"v": "diamond", "a": 3}}]}})",
                          refused));
    Weekly.EndCurrentTournament();
    ASSERT_TRUE(RunUntil([&] { return Weekly.RewardState() == WeeklyRacingRewardState::GiveReward; }));
    const auto claim = Weekly.RewardToClaim();
    ASSERT_EQ(claim->Rewards.size(), 1u);
    EXPECT_EQ(claim->Rewards[0]->CurrencyId, "diamond");
    EXPECT_EQ(claim->Rewards[0]->Amount, 3);
    ASSERT_EQ(Reports.size(), 9u);
    EXPECT_THAT(Reports[4], testing::HasSubstr("The currency \"gems\" is unknown"));
    EXPECT_THAT(Reports[6], testing::HasSubstr("The currency is missing"));

    // A claim saved by an older build, which took the prizes as written, loses them once and for good.
    Reports.clear();
    UserPrefs::SetString(WeeklyRacingManager::RewardToClaimKey,
                         fmt::format(R"({{"tId": "w0", "t": 1, "tP": 10, "pRs": {}}})", prizes));
    WeeklyRacingManager relaunched;
    EXPECT_EQ(relaunched.RewardToClaim()->Rewards.size(), 1u);
    EXPECT_EQ(Reports.size(), 8u);
    WeeklyRacingManager again;
    EXPECT_EQ(again.RewardToClaim()->TournamentId, "w0");
    EXPECT_EQ(again.RewardToClaim()->Rewards.size(), 1u);
    EXPECT_EQ(Reports.size(), 8u) << "the claim was saved again without what was refused";
}

TEST_F(RaceRankingsTest, ASavedTournamentWithDatesOffTheCalendarIsOverUntilTheNextDocument) {
    for (const char* dates :
         {R"("sD": "9223372036854775807", "eD": "0")", R"("sD": "0", "eD": "-9223372036854775807")"}) {
        UserPrefs::SetString(WeeklyRacingManager::ActiveWeeklyRacingConfigKey,
                             fmt::format(R"({{"id": "w1", {}, "rGs": []}})", dates));
        const size_t before = Reports.size();
        WeeklyRacingManager relaunched;
        const auto config = relaunched.ActiveWeeklyRacingConfig();
        ASSERT_NE(config, nullptr) << dates;
        EXPECT_EQ(config->Id, "w1");
        EXPECT_LT(config->EndDate, Engine::Clock::UtcNow()) << dates;
        EXPECT_EQ(Reports.size(), before + 1) << dates;
    }
    Configure(Tournament("w1", -1, 100), "null");
    EXPECT_EQ(Weekly.ActiveTournamentId(), "w1");
    EXPECT_GT(Weekly.ActiveWeeklyRacingConfig()->EndDate, Engine::Clock::UtcNow()) << "the document's own dates";
}

TEST_F(RaceRankingsTest, AReplyThatNamesATournamentPaidAlreadyOwesNothing) {
    UserPrefs::SetString(WeeklyRacingManager::PaidTournamentsKey, R"(["w0", "w1"])");
    const std::string paid = R"({"tId": "w1", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 50}]})";
    Weekly.SetRewardToClaim(JSON::Parse(paid));
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::Idle);
    EXPECT_FALSE(Weekly.RewardToClaim());

    // Fetching a finished week's reward, a reply that names only what was paid is a reply without a reward.
    Configure(Tournament("w2", -1, 100), "null");
    Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
    Weekly.SetRewardToClaim(JSON::Parse("[" + paid + "]"));
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::Idle);
    EXPECT_FALSE(Weekly.RewardToClaim());

    Weekly.SetRewardToClaim(JSON::Parse("[" + paid + R"(, {"tId": "w2", "t": 0, "pRs": [{"v": "diamond", "a": 5}]}])"));
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::GiveReward);
    EXPECT_EQ(Weekly.RewardToClaim()->TournamentId, "w2");
}

// The list of the tournaments paid is kept twice: either copy damaged alone, in any shape or gone, a reply that names
// a tournament paid already pays nothing again. Both damaged, the list is made whole from the stored claim, the one
// that a reply can name though it was paid, and told: a reply that names it pays nothing, and the rewards that the
// backend names as not yet claimed come, where every reply once waited for good.
TEST_F(RaceRankingsTest, ADamagedListOfTheTournamentsPaidPaysNoRewardAgain) {
    WiredPlayer player(Persistence(), Timing());
    Weekly.CurrencyManager = &player.Currencies;
    const auto diamonds = [&] { return player.Currencies.CurrencyState()->GetBalance("diamond"); };
    Configure(Tournament("w2", -1, 100), "null");
    const std::string reply = R"([{"tId": "w1", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 50}]}])";
    const auto replied = [&] {
        Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
        Weekly.SetRewardToClaim(JSON::Parse(reply));
        Weekly.GiveReward();
    };
    replied();
    const int paid = diamonds();
    ASSERT_EQ(paid, 50);

    std::string many = R"(["w0")";
    for (int id = 0; id < 300; ++id) many += fmt::format(R"(, "unknown-{}")", id);
    const std::string copy = "StoredKeys.Copy." + std::string(WeeklyRacingManager::PaidTournamentsKey);
    for (const std::string& key : {std::string(WeeklyRacingManager::PaidTournamentsKey), copy}) {
        const std::optional<std::string> shapes[] = {"7", "[]", "{}", R"(["unknown-id"])", many + "]", std::nullopt};
        for (const auto& shape : shapes) {
            SCOPED_TRACE(key + " = " + shape.value_or("(gone)").substr(0, 20));
            if (shape)
                UserPrefs::SetString(key, *shape);
            else
                UserPrefs::Remove(key);
            replied();
            EXPECT_EQ(diamonds(), paid);
            EXPECT_TRUE(Weekly.IsTournamentPaid("w1"));
        }
    }

    const auto bothDamaged = [&] {
        UserPrefs::SetString(WeeklyRacingManager::PaidTournamentsKey, "7");
        UserPrefs::SetString(copy, many + "]");
        Reports.clear();
    };
    bothDamaged();
    replied();
    EXPECT_EQ(diamonds(), paid) << "the stored claim, paid, is paid no more";
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::Idle) << "the reply is taken";
    EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr("made whole from the stored claim (w1)")));
    EXPECT_EQ(UserPrefs::GetString(copy), UserPrefs::GetString(WeeklyRacingManager::PaidTournamentsKey));
    EXPECT_TRUE(Weekly.IsTournamentPaid("w1"));

    // A reward that the backend names as not yet claimed comes, once, with the list damaged before it.
    const std::string next = R"([{"tId": "w3", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 50}]}])";
    for (int reply = 0; reply < 2; ++reply) {
        if (reply == 0) bothDamaged();
        Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
        Weekly.SetRewardToClaim(JSON::Parse(next));
        Weekly.GiveReward();
        EXPECT_EQ(diamonds(), paid + 50) << reply;
    }
    EXPECT_TRUE(Weekly.IsTournamentPaid("w1"));
    EXPECT_TRUE(Weekly.IsTournamentPaid("w3"));

    // Both damaged while a claim waits to be paid: it is not paid yet, as its payment moves it on, and it pays.
    Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
    Weekly.SetRewardToClaim(JSON::Parse(R"([{"tId": "w4", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 7}]}])"));
    ASSERT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::GiveReward);
    bothDamaged();
    Weekly.GiveReward();
    EXPECT_EQ(diamonds(), paid + 57);
    EXPECT_TRUE(Weekly.IsTournamentPaid("w4"));
}

// The id of a claim is stored among those paid and compared with every later reply's: one of no sense is refused at
// the door, reported, and pays nothing, where it once wrote 600 KiB to the save with every reward.
TEST_F(RaceRankingsTest, AClaimWhoseTournamentIdIsPastTheBoundIsRefusedAndStoresNothing) {
    Server();
    Configure(Tournament("w2", -1, 100), "null");
    const std::string longest(Enterprise::Outside::MostBytesOfAnId, 'w');
    for (const std::string& id : {std::string(600 * 1024, 'w'), longest + "w", std::string()}) {
        SCOPED_TRACE(id.size());
        Reports.clear();
        Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
        Weekly.SetRewardToClaim(JSON::Parse(
            fmt::format(R"([{{"tId": "{}", "t": 1, "tCP": 10, "pRs": [{{"v": "diamond", "a": 50}}]}}])", id)));
        EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::FetchReward) << "the claim waits for a sound one";
        EXPECT_FALSE(Weekly.RewardToClaim());
        ASSERT_EQ(Reports.size(), 1u);
        EXPECT_THAT(Reports[0], testing::HasSubstr("The weekly race's reward claim was refused"));
        EXPECT_LT(Reports[0].size(), 400u) << "the report holds the id whole";
        EXPECT_LT(UserPrefs::GetString(WeeklyRacingManager::RewardToClaimKey).size(), 1000u);
    }
    Weekly.SetRewardToClaim(JSON::Parse(
        fmt::format(R"([{{"tId": "{}", "t": 1, "tCP": 10, "pRs": [{{"v": "diamond", "a": 50}}]}}])", longest)));
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::GiveReward) << "an id at the bound is one";
    EXPECT_EQ(Weekly.RewardToClaim()->TournamentId, longest);

    // A tournament of such an id, whose claim could never be paid, is refused as the configuration gives it.
    Reports.clear();
    Configure(Tournament(longest + "w", -1, 100), "null");
    EXPECT_NE(Weekly.ActiveTournamentId(), longest + "w");
    EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr("The weekly race's tournament was refused")));
    Configure(Tournament(longest, -1, 100), "null");
    EXPECT_EQ(Weekly.ActiveTournamentId(), longest);

    // An older game stored such an id among those paid: it is let go, and the rest kept.
    const std::string stored(600 * 1024, 'w');
    UserPrefs::SetString(WeeklyRacingManager::PaidTournamentsKey, fmt::format(R"(["w0", "{}", "w1"])", stored));
    EXPECT_FALSE(Weekly.IsTournamentPaid(stored));
    EXPECT_TRUE(Weekly.IsTournamentPaid("w0"));
    EXPECT_TRUE(Weekly.IsTournamentPaid("w1"));
}

// A claim's share of the players is shown as the top so many percent: one outside 1 to 100 is refused and reported,
// and the claim pays as it would, shown without a share, in a reply as in a save.
TEST_F(RaceRankingsTest, AClaimsShareOfThePlayersOutsideAHundredIsNoneAndTheClaimStillPays) {
    Server();
    Configure(Tournament("w2", -1, 100), "null");
    const std::pair<const char*, int> cases[] = {
        {"1", 1},    {"100", 100}, {"0", 0},      {"-5", 0},   {"101", 0},  {"2147483648", 0},
        {"12.5", 0}, {"1e300", 0}, {R"("x")", 0}, {"null", 0}, {"[10]", 0}, {R"("10")", 10},
    };
    for (const auto& [share, kept] : cases) {
        Reports.clear();
        Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
        Weekly.SetRewardToClaim(Json::ReadOutside<JSONNode>(
            fmt::format(R"([{{"tId": "w1", "t": 1, "tCP": {}, "pRs": [{{"v": "diamond", "a": 50}}]}}])", share),
            "The claims"));
        ASSERT_TRUE(Weekly.RewardToClaim()) << share;
        EXPECT_EQ(Weekly.RewardToClaim()->TierPercentage, kept) << share;
        EXPECT_EQ(Weekly.RewardToClaim()->Rewards.size(), 1u) << share;
        if (kept == 0 && std::string_view(share) != "null")
            EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr("The share of players"))) << share;
        EXPECT_EQ(WeeklyRacingRewardClaim(JSON::Parse(Weekly.RewardToClaim()->ToJson().ToString())).TierPercentage,
                  kept)
            << share;
    }
    Reports.clear();
    EXPECT_EQ(WeeklyRacingRewardClaim(JSON::Parse(R"({"tId": "w1", "tP": "-5"})")).TierPercentage, 0);
    EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr("The share of players of the stored reward claim")));

    // So is a tier's of the configuration, whose prize stands.
    for (const auto& [share, kept] : {std::pair{"30", 30}, {"0", 0}, {"-5", 0}, {"101", 0}}) {
        Reports.clear();
        std::string tournament = Tournament("w3", -1, 100);
        tournament.replace(tournament.find(R"("tCP": 5)"), 8, fmt::format(R"("tCP": {})", share));
        Configure(tournament, "null");
        ASSERT_EQ(Weekly.ActiveTournamentId(), "w3") << share;
        const auto& tiers = Need(Weekly.ActiveWeeklyRacingConfig()).RewardTiers;
        ASSERT_EQ(tiers.size(), 1u) << share;
        EXPECT_EQ(tiers[0].TierPercentage, kept) << share;
        EXPECT_EQ(tiers[0].Rewards.size(), 1u) << share;
        if (kept == 0)
            EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr("The share of players of a tier"))) << share;
    }
}

TEST_F(RaceRankingsTest, WithNoServerAFinishedWeekMovesOnToTheNextAndAServerOutOfReachIsWaitedFor) {
    Configure(Tournament("w1", -170, -1), Tournament("w2", -1, 160));
    EXPECT_EQ(Weekly.ActiveTournamentId(), "w2") << "a first look takes this week's";
    Weekly.SetActiveWeeklyRacingConfig(LastWeek());
    Persistence().UserEntity()->WeeklyRacePoints = 70;
    Weekly.EndCurrentTournament();
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::Idle);
    EXPECT_EQ(Weekly.ActiveTournamentId(), "w2");
    EXPECT_EQ(Persistence().UserEntity()->WeeklyRacePoints, 0);

    Server();
    Engine::Http::SetOnline(false);
    Weekly.SetActiveWeeklyRacingConfig(LastWeek());
    Weekly.EndCurrentTournament();
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::FetchReward) << "a named server may yet name a reward";
    EXPECT_EQ(Weekly.ActiveTournamentId(), "w1");
}

} // namespace
} // namespace Korvalen::Brisklane
