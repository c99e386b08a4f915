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
#include "modes/race/RankingsReply.h"
#include "modes/race/WeeklyRacingManager.h"
#include "modes/rest/ApiClient.h"
#include "modes/rest/ReplyCode.h"
#include "platform/analytics/TrackingManager.h"
#include "player/TutorialManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "services/BrskBackendHelper.h"
#include "support/BackendTest.h"
#include "support/DocumentShapes.h"
#include "support/HostileDates.h"
#include "support/HostileForms.h"
#include "support/ReportLog.h"
#include "support/WiredPlayer.h"

#include <regex>
#include <set>

namespace Korvalen::Brisklane {
namespace {

/// A reply of the rankings endpoint as a sound server sends it: two rankings of two rows, and a claim of two prizes.
constexpr const char* SoundRankingsReply = R"({"rM": {"ALL_TIME": {"gP": 50, "g": [
    {"id": "p1", "n": "Mira_K", "cc": "GB", "ps": 900, "p": 1}, {"id": "p2", "n": "Lulu", "cc": "FR", "ps": 800, "p": 2}]},
    "WEEKLY": {"gP": 14.5, "g": [{"id": "p3", "n": "NoraJ", "cc": "DE", "ps": 120, "p": 1},
    {"id": "p4", "n": "Giulio", "cc": "IT", "ps": 90, "p": 2}]}},
    "rRs": [{"tId": "shapes-week", "t": 1, "tCP": 5, "pRs": [{"v": "diamond", "a": 50}, {"v": "dynamite", "a": 10}]}]})";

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

    /// The claims of a rankings reply that lists `claims` under its key.
    static std::optional<WeeklyRacingClaimsSent> Sent(const std::string& claims) {
        return RankingsReply::Read(fmt::format(R"({{"rRs": {}}})", claims)).Claims;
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
    const std::string reply = R"({"rM": {
        "ALL_TIME": {"gP": 12.5, "g": [{"id": "a", "n": "Ana", "ps": 90, "cc": "PT", "p": 1},
                                       {"id": "me", "n": "Zed", "ps": 40, "cc": "GB", "p": 2},
                                       {"id": "x", "n": "Broken", "cc": "GB"}],
                     "cP": 50, "c": [{"id": "me", "n": "Zed", "ps": 40, "cc": "GB", "p": 1}]},
        "WEEKLY": {"gP": 3, "g": [{"id": "b", "n": "Ben", "ps": 7, "cc": "DE", "p": 4}]}}})";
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
        Rankings.OnGetFinish(fmt::format(R"({{"rM": {{"ALL_TIME": {{"gP": 1e300, "cP": -4, "g": [
                {{"id": "a", "n": "Ana", "ps": 90, "p": 1}}, {{"id": "x", "n": "X", "ps": {}, "p": 2}},
                {{"id": "b", "n": "Ben", "ps": 7, "p": 3}}]}}, "WEEKLY": {{"gP": "Infinity"}}}}}})",
                                         points));
        const auto global = Rankings.GetRankings(PlayerRankingType::Global);
        ASSERT_EQ(global.size(), 2u) << points;
        EXPECT_EQ(global[1].Name, "Ben") << points;
        EXPECT_EQ(Rankings.GlobalPercentage, 0) << points;
        EXPECT_EQ(Rankings.LocalPercentage, 0) << points;
        EXPECT_EQ(Rankings.WeeklyPercentage, 0) << points;
        // The row left out is told of with the ranking that listed it, as each share refused is.
        EXPECT_THAT(log.Messages, testing::Contains(testing::HasSubstr(R"("rM"."ALL_TIME"."g"[1])"))) << points;
    }
}

// A row that is left out is told of in the report and in the analytics log by its start, however long a text of it.
TEST_F(RaceRankingsTest, ABrokenRowIsToldOfByItsStartHoweverLongItsTexts) {
    Enterprise::TrackingManager tracking;
    Enterprise::BqLogger::SetTrackingManager(&tracking);
    const std::string name(600 << 10, 'n');
    const std::string reply = fmt::format(R"({{"rM": {{"ALL_TIME": {{"g": [{{"id": "a", "n": "Ana", "ps": 90, "p": 1}},
            {{"id": "x", "n": "{0}", "ps": "{0}", "p": 2}}]}}}}}})",
                                          name);
    Reports.clear();
    Rankings.OnGetFinish(reply);
    EXPECT_EQ(Rankings.GetRankings(PlayerRankingType::Global).size(), 1u);
    ASSERT_THAT(Reports, testing::Contains(testing::HasSubstr(R"("rM"."ALL_TIME"."g"[1])")));
    for (const std::string& report : Reports) EXPECT_LT(report.size(), 2200u);
    const auto errors = Events("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_LT(errors[0].ToString().size(), 20'000u);
    Enterprise::BqLogger::SetTrackingManager(nullptr);
}

// Each list of the rankings in each shape that a server may send, and each number at its edges: the rows that can be
// shown are, each player once, in the server's order, and each one passed over is told of with its place.
TEST_F(RaceRankingsTest, EachRankingInEachShapeListsTheRowsThatCanServeAndTellsOfTheRest) {
    struct Case {
        const char* Name;
        std::string Rows;
        std::vector<std::string> Kept;
        std::size_t Reports;
    };
    const auto row = [](const char* id, std::string_view points, std::string_view place) {
        return fmt::format(R"({{"id": "{}", "n": "{}", "cc": "GB", "ps": {}, "p": {}}})", id, id, points, place);
    };
    const std::string a = row("a", "90", "1"), b = row("b", "50", "2");
    const Case cases[] = {
        {"emptied", "[]", {}, 0},
        {"cut to one", "[" + a + "]", {"a 90 at 1"}, 0},
        {"missing an entry", "[" + a + ", " + row("c", "10", "3") + "]", {"a 90 at 1", "c 10 at 3"}, 0},
        {"holding a player twice", "[" + a + ", " + a + ", " + b + "]", {"a 90 at 1", "b 50 at 2"}, 1},
        {"holding a null", "[" + a + ", null, " + b + "]", {"a 90 at 1", "b 50 at 2"}, 1},
        {"holding what no row is", "[" + a + R"(, "a", 7, [], {"rank": 2}, )" + b + "]", {"a 90 at 1", "b 50 at 2"}, 4},
        {"a row without a name", "[" + a + R"(, {"id": "x", "ps": 5, "p": 2}])", {"a 90 at 1"}, 1},
        {"null", "null", {}, 0},
        {"no list", R"("rows")", {}, 1},
        {"points at none", "[" + row("a", "0", "1") + "]", {"a 0 at 1"}, 0},
        {"points at the most", "[" + row("a", "9223372036854775807", "1") + "]", {"a 9223372036854775807 at 1"}, 0},
        {"points below none", "[" + row("a", "-1", "1") + ", " + b + "]", {"b 50 at 2"}, 1},
        {"points past the most", "[" + row("a", "9223372036854775808", "1") + ", " + b + "]", {"b 50 at 2"}, 1},
        {"points with a fraction", "[" + row("a", "1.5", "1") + ", " + b + "]", {"b 50 at 2"}, 1},
        {"points in quotes", "[" + row("a", R"("90")", "1") + ", " + b + "]", {"b 50 at 2"}, 1},
        {"a place of 0", "[" + row("a", "90", "0") + ", " + b + "]", {"b 50 at 2"}, 1},
        {"a place at the most", "[" + row("a", "90", "1000000000") + "]", {"a 90 at 1000000000"}, 0},
        {"a place past the most", "[" + row("a", "90", "1000000001") + ", " + b + "]", {"b 50 at 2"}, 1},
        {"a place at the most of a number",
         "[" + row("a", "90", "9223372036854775807") + ", " + b + "]",
         {"b 50 at 2"},
         1},
        {"a place below none", "[" + row("a", "90", "-1") + ", " + b + "]", {"b 50 at 2"}, 1},
    };
    for (const Case& test : cases) {
        Reports.clear();
        Rankings.OnGetFinish(fmt::format(R"({{"rM": {{"ALL_TIME": {{"gP": 12, "g": {}}}}}}})", test.Rows));
        std::vector<std::string> kept;
        for (const PlayerRanking& ranking : Rankings.GetRankings(PlayerRankingType::Global))
            kept.push_back(fmt::format("{} {} at {}", ranking.Name ? ranking.Name->Letters() : "(no name)",
                                       ranking.Points, ranking.Rank));
        EXPECT_EQ(kept, test.Kept) << test.Name;
        EXPECT_EQ(Reports.size(), test.Reports) << test.Name << ": " << testing::PrintToString(Reports);
        EXPECT_EQ(Rankings.GlobalPercentage, 12) << test.Name << ": the share beside the list stands";
    }

    // The player's share at its edges; one outside 0 to 100, or of another form, shows none and is told of.
    const std::pair<const char*, double> shares[] = {{"0", 0},    {"100", 100}, {"0.1", 0.1}, {"100.5", 0},
                                                     {"-0.0", 0}, {"-1", 0},    {"1e309", 0}, {R"("12")", 0},
                                                     {"null", 0}, {"[12]", 0}};
    for (const auto& [share, kept] : shares) {
        Reports.clear();
        Rankings.OnGetFinish(fmt::format(R"({{"rM": {{"WEEKLY": {{"gP": {}, "g": [{}]}}}}}})", share, a));
        EXPECT_EQ(Rankings.WeeklyPercentage, kept) << share;
        EXPECT_EQ(Rankings.GetRankings(PlayerRankingType::Weekly).size(), 1u) << share;
        const bool told = kept == 0 && std::string_view(share) != "0" && std::string_view(share) != "null";
        EXPECT_EQ(Reports.size(), told ? 1u : 0u) << share << ": " << testing::PrintToString(Reports);
    }
}

// A reply that is no rankings document is no answer: the rankings kept stay, the screen is told that none came, and
// a finished week that waits for its reward goes on waiting, where a reply of another shape once settled the week as
// one that named no reward, and its prize was never paid.
TEST_F(RaceRankingsTest, AReplyThatIsNoRankingsDocumentKeepsWhatWasThereAndSettlesNoWeek) {
    Configure(Tournament("w2", -1, 100), "null");
    Rankings.OnGetFinish(
        fmt::format(R"({{"rM": {{"ALL_TIME": {{"g": [{}]}}}}}})", R"({"id": "a", "n": "Ana", "ps": 90, "p": 1})"));
    ASSERT_EQ(Rankings.GetRankings(PlayerRankingType::Global).size(), 1u);
    for (const char* reply : {"[]", R"(["rRs"])", R"("rankings")", "12", "null"}) {
        Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
        Completions.clear();
        Reports.clear();
        Rankings.OnGetFinish(reply);
        ASSERT_EQ(Completions.size(), 1u) << reply;
        EXPECT_FALSE(Completions[0]) << reply << ": no rankings came";
        EXPECT_EQ(Rankings.GetRankings(PlayerRankingType::Global).size(), 1u) << reply;
        EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::FetchReward) << reply;
        EXPECT_EQ(Reports.size(), 1u) << reply;
    }
    // A rankings document whose lists and claims are of no form that they take lists nobody, and the week waits.
    Reports.clear();
    Rankings.OnGetFinish(R"({"rM": 7, "rRs": "w1"})");
    ASSERT_TRUE(Completions.back());
    EXPECT_TRUE(Completions.back()->empty());
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::FetchReward);
    EXPECT_EQ(Reports.size(), 2u);
}

TEST_F(RaceRankingsTest, TheCooldownHoldsOnlyWhileNothingChanged) {
    Configure(Tournament("w1", -1, 100), "null", 30);
    EXPECT_FALSE(Rankings.IsOnCooldown()) << "nothing is kept yet";
    Rankings.OnGetFinish(R"({"rM": {"WEEKLY": {"g": [{"id": "a", "n": "A", "ps": 1, "p": 1}]}}})");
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

// A race won after the week's end, while the week waits for a server out of reach to settle it, is a race of the week
// that runs by then: its points are the new week's once the old one is settled, where they went with the old one.
TEST_F(RaceRankingsTest, PointsWonAfterTheWeeksEndWhileItWaitsToBeSettledAreTheNextWeeks) {
    Server();
    Configure(Tournament("w1", -100, 1), Tournament("w2", 1, 170));
    std::int64_t& points = Persistence().UserEntity()->WeeklyRacePoints;
    Weekly.AddWeeklyRacePoints(points, 70);
    Pass(TimeSpan::FromHours(2));
    Engine::Http::SetOnline(false);
    Weekly.EndCurrentTournament();
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::FetchReward) << "the week waits for the server";
    Weekly.AddWeeklyRacePoints(points, 30);
    EXPECT_EQ(points, 30) << "the race's points begin the week that runs";

    Engine::Http::SetOnline(true);
    Weekly.SyncRewardState();
    ASSERT_TRUE(RunUntil([&] { return Weekly.ActiveTournamentId() == "w2"; }));
    EXPECT_EQ(points, 30);
    Weekly.AddWeeklyRacePoints(points, 20);
    EXPECT_EQ(points, 50);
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
    Weekly.SetRewardToClaim(Sent(R"([{"t": 2}])"));
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::Idle) << "a claim that cannot be read waits";
    EXPECT_THAT(log.Messages, testing::ElementsAre(testing::HasSubstr(R"(The entry "rRs"[0] was refused)")));

    Server().AddWeeklyReward("w1", R"({"tId": "w1", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 3}]})");
    Weekly.EndCurrentTournament();
    ASSERT_TRUE(RunUntil([&] { return Weekly.RewardState() == WeeklyRacingRewardState::GiveReward; }));
    const auto claim = Weekly.RewardToClaim();
    EXPECT_EQ(claim->TournamentId, "w1");
    EXPECT_EQ(claim->TierPercentage, 10);
    EXPECT_EQ(claim->Rewards.at(0)->Amount, 3);

    Weekly.SetRewardToClaim(Sent(R"([{"t": 2}])"));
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
    EXPECT_EQ(Reports.size(), std::size(refused) + 1) << testing::PrintToString(Reports);

    // The claim as the game saved it still pays, and so does one that an older game saved with its amounts in quotes.
    for (const std::string& stored : {claim->Write(), std::string(R"({"tId": "w1", "t": "1", "tP": "10",
             "pRs": [{"v": "diamond", "a": "500"}]})")}) {
        const auto saved = WeeklyRacingRewardClaim::ReadKept(stored, "The saved claim");
        ASSERT_EQ(Need(saved).Rewards.size(), 1u) << stored;
        EXPECT_EQ(saved->Rewards[0]->Amount, 500) << stored;
    }
}

// The claims of a reply in each shape that a server may send, as a finished week that waits for its reward meets
// them: the first claim that can be paid is taken, past any that cannot, and once paid it is never paid again; claims
// that none can be paid leave the week waiting for a sound one, and only a reply that names none settles it without.
TEST_F(RaceRankingsTest, EachListOfClaimsInEachShapePaysTheFirstThatCanBePaidOnceAndNoneWithoutItsRace) {
    WiredPlayer player(Persistence(), Timing());
    Weekly.CurrencyManager = &player.Currencies;
    const auto diamonds = [&] { return player.Currencies.CurrencyState()->GetBalance("diamond"); };
    Configure(Tournament("w2", -1, 100), "null");
    const auto claim = [](const char* id, std::string_view prizes) {
        return fmt::format(R"({{"tId": "{}", "t": 1, "tCP": 10, "pRs": {}}})", id, prizes);
    };
    const std::string w1 = claim("w1", R"([{"v": "diamond", "a": 50}])");
    struct Case {
        const char* Name;
        std::string Claims;
        /// The state that the reply leaves the week in, and the diamonds that it pays.
        WeeklyRacingRewardState State;
        int Paid;
        std::size_t Reports;
    };
    using State = WeeklyRacingRewardState;
    const std::string capped = fmt::format(R"([{{"v": "diamond", "a": {}}}])", Enterprise::Outside::Cap);
    const Case cases[] = {
        {"emptied", "[]", State::Idle, 0, 0},
        {"null", "null", State::Idle, 0, 0},
        {"cut to one", "[" + w1 + "]", State::Idle, 50, 0},
        {"as a claim alone", w1, State::Idle, 50, 0},
        {"twice", "[" + w1 + ", " + w1 + "]", State::Idle, 50, 0},
        {"behind one without its race", R"([{"t": 1, "pRs": [{"v": "diamond", "a": 900}]}, )" + w1 + "]", State::Idle,
         50, 1},
        {"behind a null", "[null, " + w1 + "]", State::Idle, 50, 1},
        {"behind what no claim is", R"([7, "w3", [], )" + w1 + "]", State::Idle, 50, 3},
        {"none but one without its race", R"([{"pRs": [{"v": "diamond", "a": 900}]}])", State::FetchReward, 0, 1},
        {"none but a null", "[null]", State::FetchReward, 0, 1},
        {"no list", R"("w1")", State::FetchReward, 0, 1},
        {"a claim of no prize", "[" + claim("w1", "[]") + "]", State::Idle, 0, 0},
        {"prizes null", "[" + claim("w1", "null") + "]", State::Idle, 0, 0},
        {"a prize twice", "[" + claim("w1", R"([{"v": "diamond", "a": 5}, {"v": "diamond", "a": 5}])") + "]",
         State::Idle, 10, 0},
        {"a prize null", "[" + claim("w1", R"([null, {"v": "diamond", "a": 5}])") + "]", State::Idle, 5, 1},
        {"a prize the game lacks", "[" + claim("w1", R"([{"v": "gems", "a": 5}, {"v": "diamond", "a": 5}])") + "]",
         State::Idle, 5, 1},
        {"a prize of 1", "[" + claim("w1", R"([{"v": "diamond", "a": 1}])") + "]", State::Idle, 1, 0},
        {"a prize at the cap", "[" + claim("w1", capped) + "]", State::Idle, Enterprise::Outside::Cap, 0},
        {"a prize past the cap",
         "[" + claim("w1", fmt::format(R"([{{"v": "diamond", "a": {}}}])", Enterprise::Outside::Cap + 1)) + "]",
         State::Idle, 0, 1},
        {"a prize of 0", "[" + claim("w1", R"([{"v": "diamond", "a": 0}])") + "]", State::Idle, 0, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        UserPrefs::Remove(WeeklyRacingManager::PaidTournamentsKey);
        UserPrefs::Remove("StoredKeys.Copy." + std::string(WeeklyRacingManager::PaidTournamentsKey));
        const int before = diamonds();
        Weekly.SetRewardToClaim(std::shared_ptr<WeeklyRacingRewardClaim>());
        Weekly.SetRewardState(State::FetchReward);
        Reports.clear();
        // The reply, and the same reply again, as a server that has not yet taken the confirmation sends it.
        for (int reply = 0; reply < 2; ++reply) {
            if (Weekly.RewardState() != State::FetchReward) Weekly.SetRewardState(State::FetchReward);
            Weekly.SetRewardToClaim(Sent(test.Claims));
            Weekly.GiveReward();
            Weekly.OnPostFinish("{}");
        }
        EXPECT_EQ(Weekly.RewardState(), test.State);
        // A balance stops at the cap.
        EXPECT_EQ(diamonds() - before, std::min(before + test.Paid, Enterprise::Outside::Cap) - before);
        EXPECT_EQ(Reports.size(), 2 * test.Reports) << testing::PrintToString(Reports);
    }
}

TEST_F(RaceRankingsTest, AClaimsPrizesAreReadNoFurtherThanAClaimCanPayBesideTheRowsOfTheRanking) {
    Server();
    Configure(Tournament("w1", -1, 100), "null");
    std::string prizes;
    for (int i = 0; i < 150; ++i) prizes += fmt::format(R"({}{{"v": "diamond", "a": {}}})", i ? "," : "", i + 1);
    Server().AddWeeklyReward("w1", fmt::format(R"({{"tId": "w1", "t": 1, "tCP": 10, "pRs": [{}]}})", prizes));
    Weekly.EndCurrentTournament();
    ASSERT_TRUE(RunUntil([&] { return Weekly.RewardState() == WeeklyRacingRewardState::GiveReward; }));
    // Read no further than its bound, the prizes of one currency are one, as the reward shows them: 1 + 2 ... + 16.
    const auto claim = Weekly.RewardToClaim();
    ASSERT_EQ(claim->Rewards.size(), 1u);
    constexpr int read = RankingsClient::MostPrizesOfAClaim;
    EXPECT_EQ(claim->Rewards[0]->Amount, read * (read + 1) / 2);
}

// A claim pays what its reward's dialog shows, a place for each currency: prizes of one currency are paid as one,
// their sum, and one in a currency past the dialog's places is passed over and said. Where each was paid as sent, 50 +
// 50 diamonds showed 50 beside the dynamite and paid 100, and 500 gold bars came with no word on the screen. A claim
// that the game kept in such a shape pays the same, and is saved so.
TEST_F(RaceRankingsTest, AClaimPaysThePrizesThatItsRewardShowsOneForEachCurrency) {
    WiredPlayer player(Persistence(), Timing());
    Weekly.CurrencyManager = &player.Currencies;
    const auto balance = [&](const char* currency) { return player.Currencies.CurrencyState()->GetBalance(currency); };
    Configure(Tournament("w2", -1, 100), "null");
    const std::string prizes = R"([{"v": "diamond", "a": 50}, {"v": "dynamite", "a": 10}, {"v": "diamond", "a": 50},
        {"v": "bar-gold", "a": 500}, {"v": "dynamite", "a": 1}])";
    const std::string shown = R"([{"v":"diamond","a":100},{"v":"dynamite","a":11}])";
    const int diamonds = balance("diamond"), dynamite = balance("dynamite"), gold = balance("bar-gold");
    Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
    Weekly.SetRewardToClaim(Sent(fmt::format(R"([{{"tId": "w1", "t": 1, "tCP": 10, "pRs": {}}}])", prizes)));
    const auto claim = Weekly.RewardToClaim();
    ASSERT_TRUE(claim);
    EXPECT_THAT(claim->Write(), testing::HasSubstr(R"("pRs":)" + shown));
    EXPECT_THAT(Reports,
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("w1"), testing::HasSubstr("bar-gold"))));
    Weekly.GiveReward();
    EXPECT_EQ(balance("diamond") - diamonds, 100);
    EXPECT_EQ(balance("dynamite") - dynamite, 11);
    EXPECT_EQ(balance("bar-gold"), gold);

    Reports.clear();
    const auto kept = WeeklyRacingRewardClaim::ReadKept(
        fmt::format(R"({{"tId": "w1", "t": 1, "tP": 10, "pRs": {}}})", prizes), "The saved claim");
    EXPECT_THAT(Need(kept).Write(), testing::HasSubstr(R"("pRs":)" + shown));
    EXPECT_TRUE(kept->RefusedPrizes) << "saved again as it pays";
    EXPECT_THAT(Reports, testing::ElementsAre(testing::HasSubstr("bar-gold")));
}

// A tier of the configuration that cannot be read is passed over and reported, and the week keeps the server's other
// tiers and prizes, which the race yard's dialog finds by their number.
TEST_F(RaceRankingsTest, ATierOfTheConfigurationThatCannotServeIsPassedOverAndTheOthersKeepTheServersPrizes) {
    Server();
    const std::string best = R"({"t": 0, "tCP": 5, "pRs": [{"v": "dynamite", "a": 11}]})";
    const std::string next = R"({"t": 1, "tCP": 20, "pRs": [{"v": "diamond", "a": 4}]})";
    for (const char* bad :
         {"null", R"("x")", R"({"t": "first", "tCP": 5, "pRs": []})", R"({"t": 2, "tCP": 0.5, "pRs": []})",
          R"({"t": 2, "tCP": 5, "pRs": 7})", R"({"t": 2147483648, "tCP": 5, "pRs": []})"}) {
        Reports.clear();
        Configure(fmt::format(R"({{"id": "w1", "sD": {}, "eD": {}, "rGs": [{}, {}, {}]}})",
                              (Engine::Clock::UtcNow() - TimeSpan::FromHours(1)).ToUnixMilliseconds(),
                              (Engine::Clock::UtcNow() + TimeSpan::FromHours(100)).ToUnixMilliseconds(), best, bad,
                              next),
                  "null");
        ASSERT_EQ(Weekly.ActiveTournamentId(), "w1") << bad;
        std::vector<std::string> shown;
        for (const WeeklyRacingRewardTier& tier : Weekly.ActiveWeeklyRacingConfig()->RewardTiers)
            for (const auto& prize : tier.Rewards)
                shown.push_back(
                    fmt::format("{} top {}%: {} {}", tier.Tier, tier.TierPercentage, prize->Amount, prize->CurrencyId));
        EXPECT_THAT(shown, testing::ElementsAre("0 top 5%: 11 dynamite", "1 top 20%: 4 diamond")) << bad;
        EXPECT_EQ(Reports.size(), 1u) << bad << ": " << testing::PrintToString(Reports);
    }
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

// The week's copy of its tournament and its claim as the game kept them, in each shape that a damaged store or an older
// game leaves: what the race yard's dialogs show and pay keeps every tier and prize that can serve, each one passed
// over is told of, and a copy that is no record at all is none.
TEST_F(RaceRankingsTest, EachStoredCopyOfTheWeekInEachShapeKeepsWhatCanServe) {
    const auto tiers = [](const std::string& text) {
        const auto config = WeeklyRacingConfig::ReadKept(text, "The stored tournament");
        if (!config) return std::string("none");
        std::vector<std::string> read;
        for (const WeeklyRacingRewardTier& tier : config->RewardTiers) {
            std::vector<std::string> prizes;
            for (const auto& prize : tier.Rewards)
                prizes.push_back(fmt::format("{} {}", prize->Amount, prize->CurrencyId));
            read.push_back(fmt::format("{} at {}%: {}", tier.Tier, tier.TierPercentage, fmt::join(prizes, ", ")));
        }
        return fmt::format("{}", fmt::join(read, " | "));
    };
    const std::string tier = R"({"t": 0, "tCP": 5, "rs": [{"c": "diamond", "a": 3}]})";
    const auto tournament = [](std::string_view groups) {
        return fmt::format(R"({{"id": "w1", "sD": 0, "eD": 1900000000000, "rGs": {}}})", groups);
    };
    const std::tuple<const char*, std::string, const char*, std::size_t> cases[] = {
        {"tiers emptied", tournament("[]"), "", 0},
        {"tiers cut to one", tournament("[" + tier + "]"), "0 at 5%: 3 diamond", 0},
        {"tiers null", tournament("null"), "", 0},
        {"a tier twice", tournament("[" + tier + ", " + tier + "]"), "0 at 5%: 3 diamond | 0 at 5%: 3 diamond", 0},
        {"a tier null", tournament("[null, " + tier + "]"), "0 at 5%: 3 diamond", 1},
        {"a tier that is none", tournament(R"(["x", 4, )" + tier + "]"), "0 at 5%: 3 diamond", 2},
        {"prizes emptied", tournament(R"([{"t": 1, "tCP": 5, "rs": []}])"), "1 at 5%: ", 0},
        {"a prize null", tournament(R"([{"t": 1, "tCP": 5, "rs": [null, {"c": "diamond", "a": 3}]}])"),
         "1 at 5%: 3 diamond", 1},
        {"a prize the game lacks", tournament(R"([{"t": 1, "tCP": 5, "rs": [{"c": "gems", "a": 3}]}])"),
         "1 at 5%: ", 1},
        {"a prize at the cap", tournament(R"([{"t": 1, "tCP": 5, "rs": [{"c": "diamond", "a": 1000000000}]}])"),
         "1 at 5%: 1000000000 diamond", 0},
        {"a prize past the cap", tournament(R"([{"t": 1, "tCP": 5, "rs": [{"c": "diamond", "a": 1000000001}]}])"),
         "1 at 5%: ", 1},
        {"a tier of no number", tournament(R"([{"t": "first", "tCP": 5, "rs": []}])"), "0 at 5%: ", 1},
        {"a share past 100", tournament(R"([{"t": 1, "tCP": 101, "rs": []}])"), "1 at 0%: ", 1},
        {"as an older game kept it",
         R"({"id": "w1", "sD": "0", "eD": "1900000000000", "rGs": [{"t": "1", "tCP": "5",)"
         R"( "rs": [{"c": "diamond", "a": "3"}]}]})",
         "1 at 5%: 3 diamond", 0},
        {"no record", "[]", "none", 1},
        {"a number", "7", "none", 1},
        {"null", "null", "none", 0},
    };
    for (const auto& [name, text, kept, reports] : cases) {
        Reports.clear();
        EXPECT_EQ(tiers(text), kept) << name;
        EXPECT_EQ(Reports.size(), reports) << name << ": " << testing::PrintToString(Reports);
    }

    const auto claim = [](const std::string& text) {
        const auto read = WeeklyRacingRewardClaim::ReadKept(text, "The stored claim");
        if (!read) return std::string("none");
        std::vector<std::string> prizes;
        for (const auto& prize : read->Rewards)
            prizes.push_back(fmt::format("{} {}", prize->Amount, prize->CurrencyId));
        return fmt::format("{} tier {}: {}", read->TournamentId, read->Tier, fmt::join(prizes, ", "));
    };
    const std::tuple<const char*, std::string, const char*, std::size_t> claims[] = {
        {"without its race", R"({"t": 1, "pRs": [{"v": "diamond", "a": 50}]})", "none", 1},
        {"of a race of no name", R"({"tId": "", "t": 1, "pRs": [{"v": "diamond", "a": 50}]})", "none", 1},
        {"prizes emptied", R"({"tId": "w1", "t": 1, "pRs": []})", "w1 tier 1: ", 0},
        {"a prize twice", R"({"tId": "w1", "t": 1, "pRs": [{"v": "diamond", "a": 5}, {"v": "diamond", "a": 5}]})",
         "w1 tier 1: 10 diamond", 0},
        {"a prize null", R"({"tId": "w1", "t": 1, "pRs": [null, {"v": "diamond", "a": 5}]})", "w1 tier 1: 5 diamond",
         1},
        {"a tier of no number", R"({"tId": "w1", "t": [1], "pRs": [{"v": "diamond", "a": 5}]})", "w1 tier 0: 5 diamond",
         1},
        {"an amount in quotes, as an older game kept it",
         R"({"tId": "w1", "t": 1, "pRs": [{"v": "diamond", "a": "5"}]})", "w1 tier 1: 5 diamond", 0},
        {"an amount in quotes that is none", R"({"tId": "w1", "t": 1, "pRs": [{"v": "diamond", "a": "5x"}]})",
         "w1 tier 1: ", 1},
        {"no record", R"(["w1"])", "none", 1},
    };
    for (const auto& [name, text, kept, reports] : claims) {
        Reports.clear();
        EXPECT_EQ(claim(text), kept) << name;
        EXPECT_EQ(Reports.size(), reports) << name << ": " << testing::PrintToString(Reports);
    }

    // A stored claim without its race, due to be paid, pays nothing and lets the week move on.
    WiredPlayer player(Persistence(), Timing());
    UserPrefs::SetString(WeeklyRacingManager::RewardToClaimKey, R"({"t": 1, "pRs": [{"v": "diamond", "a": 50}]})");
    UserPrefs::SetInt(WeeklyRacingManager::RewardStateKey, static_cast<int>(WeeklyRacingRewardState::GiveReward));
    WeeklyRacingManager relaunched;
    relaunched.CurrencyManager = &player.Currencies;
    relaunched.PersistenceManager = &Persistence();
    const int before = player.Currencies.CurrencyState()->GetBalance("diamond");
    relaunched.GiveReward();
    EXPECT_EQ(player.Currencies.CurrencyState()->GetBalance("diamond"), before);
    EXPECT_EQ(relaunched.RewardState(), WeeklyRacingRewardState::Idle);
}

// A claim kept to be paid at the next launch, in each shape that a damaged store leaves among its prizes: the prizes
// that can serve are paid once, each passed over is told of, and neither a launch after it nor the reply sent again
// pays more.
TEST_F(RaceRankingsTest, AKeptClaimWithAPrizeThatCannotServePaysTheOthersOnceAtTheNextLaunch) {
    WiredPlayer player(Persistence(), Timing());
    const auto balance = [&](const char* id) { return player.Currencies.CurrencyState()->GetBalance(id); };
    const auto launch = [&] {
        auto relaunched = std::make_unique<WeeklyRacingManager>();
        relaunched->CurrencyManager = &player.Currencies;
        relaunched->PersistenceManager = &Persistence();
        relaunched->BackendHelper = &Backend;
        relaunched->RaceRankingsManager = &Rankings;
        relaunched->BackendConfigurationManager = &Configuration();
        relaunched->TutorialManager = &Tutorials;
        relaunched->GiveReward();
        return relaunched;
    };
    const std::string diamonds = R"({"v": "diamond", "a": 3})";
    const std::string huge(600 * 1024, 'w');
    const std::tuple<const char*, std::string, int, int> cases[] = {
        {"a hole", fmt::format(R"("pRs": [{}, null])", diamonds), 3, 0},
        {"a flag", fmt::format(R"("pRs": [true, {}])", diamonds), 3, 0},
        {"a list", fmt::format(R"("pRs": [{}, [], {{"v": "dynamite", "a": 4}}])", diamonds), 3, 4},
        {"a currency past a text's bound", fmt::format(R"("pRs": [{}, {{"v": "{}", "a": 4}}])", diamonds, huge), 3, 0},
        {"an amount past the cap", fmt::format(R"("pRs": [{}, {{"v": "dynamite", "a": 1000000001}}])", diamonds), 3, 0},
        {"an amount of 0", fmt::format(R"("pRs": [{{"v": "dynamite", "a": 0}}, {}])", diamonds), 3, 0},
        {"a hole in the older form", R"("rs": [null, {"c": "diamond", "a": 3}])", 3, 0},
        {"an older form's prize of no form", R"("rs": [{"c": "diamond", "a": 3}, "dynamite"])", 3, 0},
    };
    int tournament = 0;
    for (const auto& [name, prizes, paidDiamonds, paidDynamite] : cases) {
        SCOPED_TRACE(name);
        const std::string id = fmt::format("w{}", ++tournament);
        UserPrefs::SetString(WeeklyRacingManager::RewardToClaimKey,
                             fmt::format(R"({{"tId": "{}", "t": 1, "tP": 10, {}}})", id, prizes));
        UserPrefs::SetInt(WeeklyRacingManager::RewardStateKey, static_cast<int>(WeeklyRacingRewardState::GiveReward));
        const int diamondsBefore = balance("diamond"), dynamiteBefore = balance("dynamite");
        Reports.clear();

        const auto relaunched = launch();
        EXPECT_EQ(balance("diamond") - diamondsBefore, paidDiamonds);
        EXPECT_EQ(balance("dynamite") - dynamiteBefore, paidDynamite);
        EXPECT_FALSE(Reports.empty()) << "what was passed over is told of";
        EXPECT_TRUE(relaunched->IsTournamentPaid(id));

        // A kill before the backend took the confirmation, and the reply that names the claim whole, sent again.
        const auto again = launch();
        again->SetRewardState(WeeklyRacingRewardState::FetchReward);
        again->SetRewardToClaim(Sent(fmt::format(
            R"([{{"tId": "{}", "t": 1, "tCP": 10, "pRs": [{}, {{"v": "dynamite", "a": 4}}]}}])", id, diamonds)));
        again->GiveReward();
        EXPECT_EQ(balance("diamond") - diamondsBefore, paidDiamonds) << "paid once";
        EXPECT_EQ(balance("dynamite") - dynamiteBefore, paidDynamite) << "paid once";
    }
}

TEST_F(RaceRankingsTest, AReplyThatNamesATournamentPaidAlreadyOwesNothing) {
    UserPrefs::SetString(WeeklyRacingManager::PaidTournamentsKey, R"(["w0", "w1"])");
    const std::string paid = R"({"tId": "w1", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 50}]})";
    Weekly.SetRewardToClaim(Sent(paid));
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::Idle);
    EXPECT_FALSE(Weekly.RewardToClaim());

    // Fetching a finished week's reward, a reply that names only what was paid is a reply without a reward.
    Configure(Tournament("w2", -1, 100), "null");
    Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
    Weekly.SetRewardToClaim(Sent("[" + paid + "]"));
    EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::Idle);
    EXPECT_FALSE(Weekly.RewardToClaim());

    Weekly.SetRewardToClaim(Sent("[" + paid + R"(, {"tId": "w2", "t": 0, "pRs": [{"v": "diamond", "a": 5}]}])"));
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
        Weekly.SetRewardToClaim(Sent(reply));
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
    // Each copy is told once, as it is read, where the list made whole told the first a second time.
    for (const std::string& key : {std::string(WeeklyRacingManager::PaidTournamentsKey), copy})
        EXPECT_EQ(std::ranges::count_if(Reports,
                                        [&](const std::string& report) {
                                            return report.starts_with("The saved " + key + " could not be used");
                                        }),
                  1)
            << key << testing::PrintToString(Reports);
    EXPECT_EQ(UserPrefs::GetString(copy), UserPrefs::GetString(WeeklyRacingManager::PaidTournamentsKey));
    EXPECT_TRUE(Weekly.IsTournamentPaid("w1"));

    // A reward that the backend names as not yet claimed comes, once, with the list damaged before it.
    const std::string next = R"([{"tId": "w3", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 50}]}])";
    for (int reply = 0; reply < 2; ++reply) {
        if (reply == 0) bothDamaged();
        Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
        Weekly.SetRewardToClaim(Sent(next));
        Weekly.GiveReward();
        EXPECT_EQ(diamonds(), paid + 50) << reply;
    }
    EXPECT_TRUE(Weekly.IsTournamentPaid("w1"));
    EXPECT_TRUE(Weekly.IsTournamentPaid("w3"));

    // Both damaged while a claim waits to be paid: it is not paid yet, as its payment moves it on, and it pays.
    Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
    Weekly.SetRewardToClaim(Sent(R"([{"tId": "w4", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 7}]}])"));
    ASSERT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::GiveReward);
    bothDamaged();
    Weekly.GiveReward();
    EXPECT_EQ(diamonds(), paid + 57);
    EXPECT_TRUE(Weekly.IsTournamentPaid("w4"));
}

// Once the backend has confirmed a week's claim, a reply replayed from before it still names that week. With both
// copies of the list of those paid damaged, no week that the backend confirmed is paid again (the week before last as
// well as last week), told, and the next week's reward still comes once.
TEST_F(RaceRankingsTest, AWeekThatTheBackendConfirmedIsNotPaidAgainByAReplayedReplyWithBothCopiesDamaged) {
    WiredPlayer player(Persistence(), Timing());
    Weekly.CurrencyManager = &player.Currencies;
    const auto diamonds = [&] { return player.Currencies.CurrencyState()->GetBalance("diamond"); };
    Server();
    // The week before last, paid and confirmed.
    const std::string earlier = R"({"tId": "w0", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 20}]})";
    Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
    Weekly.SetRewardToClaim(Sent("[" + earlier + "]"));
    Weekly.GiveReward();
    ASSERT_TRUE(RunUntil([&] { return Weekly.RewardState() == WeeklyRacingRewardState::Idle; }));
    ASSERT_EQ(diamonds(), 20);
    Configure(Tournament("w1", -100, -1), Tournament("w2", -1, 100));
    const std::string prize = R"({"tId": "w1", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 50}]})";
    Server().AddWeeklyReward("w1", prize);
    Weekly.EndCurrentTournament();
    ASSERT_TRUE(RunUntil([&] { return Weekly.RewardState() == WeeklyRacingRewardState::GiveReward; }));
    Weekly.GiveReward();
    ASSERT_TRUE(RunUntil([&] { return Weekly.RewardState() == WeeklyRacingRewardState::Idle; }));
    ASSERT_EQ(diamonds(), 70);

    const std::string copy = "StoredKeys.Copy." + std::string(WeeklyRacingManager::PaidTournamentsKey);
    const std::pair<std::optional<std::string>, std::optional<std::string>> damage[] = {
        {"7", "{}"}, {std::nullopt, "plenty"}, {"[[]]", std::nullopt}};
    for (const auto& [list, itsCopy] : damage) {
        for (const std::string& replayed :
             {"[" + earlier + "]", "[" + prize + "]", "[" + earlier + "," + prize + "]"}) {
            SCOPED_TRACE(list.value_or("(gone)") + " and " + itsCopy.value_or("(gone)") + ", replayed " + replayed);
            for (const auto& [key, text] :
                 {std::pair(std::string(WeeklyRacingManager::PaidTournamentsKey), list), std::pair(copy, itsCopy)}) {
                if (text)
                    UserPrefs::SetString(key, *text);
                else
                    UserPrefs::Remove(key);
            }
            Reports.clear();
            Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
            Weekly.SetRewardToClaim(Sent(replayed));
            Weekly.GiveReward();
            EXPECT_EQ(diamonds(), 70) << "a week that the backend confirmed is paid no more";
            EXPECT_TRUE(Weekly.IsTournamentPaid("w0"));
            EXPECT_TRUE(Weekly.IsTournamentPaid("w1"));
            EXPECT_THAT(UserPrefs::GetString(WeeklyRacingManager::PaidTournamentsKey),
                        testing::AllOf(testing::HasSubstr(R"("w0")"), testing::HasSubstr(R"("w1")")));
        }
    }
    Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
    Weekly.SetRewardToClaim(Sent(R"([{"tId": "w2", "t": 1, "tCP": 10, "pRs": [{"v": "diamond", "a": 7}]}])"));
    Weekly.GiveReward();
    EXPECT_EQ(diamonds(), 77);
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
        Weekly.SetRewardToClaim(
            Sent(fmt::format(R"([{{"tId": "{}", "t": 1, "tCP": 10, "pRs": [{{"v": "diamond", "a": 50}}]}}])", id)));
        EXPECT_EQ(Weekly.RewardState(), WeeklyRacingRewardState::FetchReward) << "the claim waits for a sound one";
        EXPECT_FALSE(Weekly.RewardToClaim());
        ASSERT_EQ(Reports.size(), 1u);
        EXPECT_THAT(Reports[0], testing::HasSubstr(R"(The entry "rRs"[0] was refused)"));
        EXPECT_LT(Reports[0].size(), 400u) << "the report holds the id whole";
        EXPECT_LT(UserPrefs::GetString(WeeklyRacingManager::RewardToClaimKey).size(), 1000u);
    }
    Weekly.SetRewardToClaim(
        Sent(fmt::format(R"([{{"tId": "{}", "t": 1, "tCP": 10, "pRs": [{{"v": "diamond", "a": 50}}]}}])", longest)));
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
        {"12.5", 0}, {"1e300", 0}, {R"("x")", 0}, {"null", 0}, {"[10]", 0}, {R"("10")", 0},
    };
    for (const auto& [share, kept] : cases) {
        Reports.clear();
        Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
        Weekly.SetRewardToClaim(
            Sent(fmt::format(R"([{{"tId": "w1", "t": 1, "tCP": {}, "pRs": [{{"v": "diamond", "a": 50}}]}}])", share)));
        ASSERT_TRUE(Weekly.RewardToClaim()) << share;
        EXPECT_EQ(Weekly.RewardToClaim()->TierPercentage, kept) << share;
        EXPECT_EQ(Weekly.RewardToClaim()->Rewards.size(), 1u) << share;
        if (kept == 0 && std::string_view(share) != "null")
            EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr(R"("rRs"[0]."tCP")"))) << share;
        EXPECT_EQ(Need(WeeklyRacingRewardClaim::ReadKept(Weekly.RewardToClaim()->Write(), "A claim")).TierPercentage,
                  kept)
            << share;
    }
    Reports.clear();
    EXPECT_EQ(Need(WeeklyRacingRewardClaim::ReadKept(R"({"tId": "w1", "tP": "-5"})", "A claim")).TierPercentage, 0);
    EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr("The share of players -5 is outside 1 to 100")));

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

// Every shape of a sound reply of the rankings endpoint, each place of it damaged alone: the rankings list only rows
// that it sent, each player once, and its claim pays once at most, whatever the reply holds and however often it comes.
// The shapes are written where BRISKLANE_TABLE_SHAPES names, for the playtest that serves each to the rankings screen
// and the race yard.
TEST_F(RaceRankingsTest, EveryShapeOfAReplyListsOnlyRowsThatItSentAndPaysItsClaimOnceAtMost) {
    WiredPlayer player(Persistence(), Timing());
    Weekly.CurrencyManager = &player.Currencies;
    Configure(Tournament("w2", -1, 100), "null");
    const auto balance = [&](const char* id) { return player.Currencies.CurrencyState()->GetBalance(id); };
    Config::PlayedShapes written;
    int shapes = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(SoundRankingsReply)) {
        SCOPED_TRACE(shape.Name + ": " + shape.Text);
        written.Write("rankings", shape);
        ++shapes;
        ASSERT_NO_THROW(Rankings.OnGetFinish(shape.Text));
        for (const auto type : {PlayerRankingType::Global, PlayerRankingType::Weekly}) {
            std::set<std::string> seen;
            for (const PlayerRanking& ranking : Rankings.GetRankings(type)) {
                const std::string name = ranking.Name ? ranking.Name->Letters() : "";
                if (ranking.Name)
                    EXPECT_NE(shape.Text.find(fmt::format(R"("n":"{}")", name)), std::string::npos) << name;
                EXPECT_TRUE(seen.insert(fmt::format("{} {}", name, ranking.Rank)).second) << name << " twice";
            }
        }
        UserPrefs::Remove(WeeklyRacingManager::PaidTournamentsKey);
        UserPrefs::Remove("StoredKeys.Copy." + std::string(WeeklyRacingManager::PaidTournamentsKey));
        std::optional<WeeklyRacingClaimsSent> claims;
        try {
            claims = RankingsReply::Read(shape.Text).Claims;
        } catch (const Engine::FormatError&) {
            // No such document: the week waits for another reply.
        }
        const int diamonds = balance("diamond"), dynamite = balance("dynamite");
        std::pair<int, int> paid;
        for (int reply = 0; reply < 2; ++reply) {
            if (Weekly.RewardState() != WeeklyRacingRewardState::FetchReward)
                Weekly.SetRewardState(WeeklyRacingRewardState::FetchReward);
            Weekly.SetRewardToClaim(claims);
            Weekly.GiveReward();
            Weekly.OnPostFinish("{}");
            const std::pair now(balance("diamond") - diamonds, balance("dynamite") - dynamite);
            if (reply == 1) EXPECT_EQ(now, paid) << "paid again";
            paid = now;
        }
        EXPECT_GE(paid.first, 0);
        EXPECT_GE(paid.second, 0);
    }
    EXPECT_GT(shapes, 100);
    EXPECT_TRUE(written.Written());
}

// Every shape of the server's answer to a claim, each place of it damaged alone: it reads as an answer, which
// confirms the claim, only where it sends a code of the 200s or none; any other reads as a refusal or as no outcome,
// told, and the claim stays owed to the server. The shapes are written where BRISKLANE_TABLE_SHAPES names, for the
// playtest that confirms a weekly reward's claim at the race yard against each.
TEST_F(RaceRankingsTest, EveryShapeOfAClaimsAnswerConfirmsItOnlyWhereItIsAnAnswer) {
    const std::regex answer(R"(^\{("responseCode":2[0-9][0-9])?\}$)");
    Config::PlayedShapes written;
    int shapes = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(R"({"responseCode": 200})")) {
        SCOPED_TRACE(shape.Name + ": " + shape.Text);
        written.Write("claim-answer", shape);
        ++shapes;
        std::optional<int> code;
        bool read = true;
        try {
            code = ReplyCode::Read(shape.Text, {});
        } catch (const Engine::FormatError&) {
            read = false;
        }
        EXPECT_EQ(read && (!code || (*code >= 200 && *code < 300)), std::regex_match(shape.Text, answer));
    }
    EXPECT_GT(shapes, 10);
    EXPECT_TRUE(written.Written());
}

} // namespace
} // namespace Korvalen::Brisklane
