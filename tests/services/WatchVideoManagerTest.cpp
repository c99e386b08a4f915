#include "services/ads/WatchVideoManager.h"
#include "backend/persistence/UserPrefs.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/time/SavedClock.h"
#include "player/record/LocalRepositories.h"
#include "support/BackendTest.h"

namespace Korvalen::Brisklane {

namespace {

class WatchVideoManagerTest : public BackendTest {
protected:
    void Configure(const std::string& offers) {
        Videos.BackendConfigurationManager = &Configuration();
        Videos.Init();
        Deliver(R"({"ext": {"rVC": )" + offers + "}}");
    }

    void Watch(WatchVideoType type, int thenMinutes) {
        Videos.DidWatchVideo(type);
        Pass(TimeSpan::FromMinutes(thenMinutes));
    }

    WatchVideoManager Videos{{}};
};

TEST_F(WatchVideoManagerTest, AnOfferWaitsForItsCooldownAndStopsAtItsDailyCap) {
    Configure(R"({"cRC": {"dC": 2, "c": 10}})");
    Watch(WatchVideoType::ContinueRun, 10);
    EXPECT_FALSE(Videos.CanContinueRunByWatchingVideo());
    Pass(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Videos.CanContinueRunByWatchingVideo());

    Watch(WatchVideoType::ContinueRun, 30);
    EXPECT_FALSE(Videos.CanContinueRunByWatchingVideo());
    Pass(TimeSpan::FromDays(1));
    EXPECT_TRUE(Videos.CanContinueRunByWatchingVideo());
}

// Each stop a zone further west and a few minutes into the same local date, where the day counted at the first goes
// on: the cap is the day's, wherever the day is spent.
TEST_F(WatchVideoManagerTest, TheDailyCapHoldsAcrossZones) {
    Configure(R"({"cRC": {"dC": 3, "c": 0}})");
    struct Stop {
        int Zone;
        DateTime At;
    };
    const auto utc = [](int hour, int minute) { return DateTime(2027, 1, 4, hour, minute, 0, DateTimeKind::Utc); };
    const std::pair<const char*, std::vector<Stop>> trips[] = {
        {"west", {{14, utc(10, 5)}, {12, utc(12, 8)}, {10, utc(14, 11)}}},
        {"control", {{14, utc(10, 5)}, {14, utc(12, 8)}, {14, utc(14, 11)}}},
    };
    // Each trip a week after the one before.
    TimeSpan later;
    for (const auto& [trip, stops] : trips) {
        int watched = 0;
        for (const Stop& stop : stops) {
            Engine::Clock::SetZone(TimeSpan::FromHours(stop.Zone));
            Engine::Clock::Set(stop.At + later);
            for (int tries = 0; tries < 5 && Videos.CanContinueRunByWatchingVideo(); ++tries) {
                Videos.DidWatchVideo(WatchVideoType::ContinueRun);
                ++watched;
            }
        }
        EXPECT_EQ(watched, 3) << trip;
        // The next day, in the zone of the last stop.
        Engine::Clock::Set(utc(14, 0).AddDays(1) + later);
        EXPECT_TRUE(Videos.CanContinueRunByWatchingVideo()) << trip;
        later += TimeSpan::FromDays(7);
    }
}

TEST_F(WatchVideoManagerTest, ACooldownPastTheCalendarsEndLastsForever) {
    Engine::Clock::Set(DateTime(9998, 6, 1));
    Configure(R"({"cRC": {"dC": 5, "c": 2147483647}})");
    Watch(WatchVideoType::ContinueRun, 10);
    EXPECT_FALSE(Videos.CanContinueRunByWatchingVideo());
    EXPECT_FALSE(Videos.VideoAvailableInVideoBlockWithCooldown(WatchVideoType::ContinueRun, 1, 2147483647));
}

TEST_F(WatchVideoManagerTest, ALongBreakBeginsANewBlock) {
    const auto isAvailable = [&] { return Videos.VideoAvailableInVideoBlockWithCooldown(WatchVideoType::Yard, 3, 60); };
    for (const int minutes : {120, 5, 5}) Watch(WatchVideoType::Yard, minutes);
    EXPECT_TRUE(isAvailable());
    Watch(WatchVideoType::Yard, 60);
    EXPECT_FALSE(isAvailable());
    Pass(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(isAvailable());
}

TEST_F(WatchVideoManagerTest, OffersTheCharacterTrackAtTheConfiguredRank) {
    for (const auto& [rank, cost] : {std::pair(0, 100), std::pair(2, 200), std::pair(5, 300)}) {
        Configure(fmt::format(R"({{"cC": {{"dC": -1, "mU": 2, "uC": {}}}}})", rank));
        const auto track =
            Videos.GetCharacterUpgradeableTrackByWatchingVideo({{.UpgradeCost = 300},
                                                                {.UpgradeCost = 100},
                                                                {.UpgradeCost = 200},
                                                                {.UpgradeCost = 900, .CurrentElementIndex = 3}});
        EXPECT_EQ(track.value().UpgradeCost, cost);
    }
}

// Doubling whose least is above its most doubles no run: the section is refused and said, where it was taken without
// a word, and one whose most is -1 has no bound.
TEST_F(WatchVideoManagerTest, DoublingWhoseLeastIsAboveItsMostIsRefusedAndSaid) {
    Configure(R"({"dBC": {"mDbs": 500, "mDbas": 100, "dC": -1, "c": 0}})");
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_THAT(Reports[0], testing::HasSubstr(R"("ext"."rVC"."dBC" was refused)"));
    EXPECT_THAT(Reports[0], testing::HasSubstr("lacks a least no more than its most"));
    Reports.clear();
    Configure(R"({"dBC": {"mDbs": 500, "mDbas": -1, "dC": -1, "c": 0}})");
    EXPECT_THAT(Reports, testing::IsEmpty());
    EXPECT_FALSE(Videos.CanDoubleGoldBarsByWatchingVideo(499));
    EXPECT_TRUE(Videos.CanDoubleGoldBarsByWatchingVideo(100000));
}

TEST_F(WatchVideoManagerTest, OffersAYardTrackOnlyToThoseWhoSpentAndAreShort) {
    Configure(R"({"yC": {"dC": -1, "gBT": 500}, "bVC": {"mBRG": 1, "mBRGD": 2, "mBD": 5, "mBRD": 1}})");
    const auto offered = [&](int goldSpent, int gold, int dynamite, int diamonds) {
        const auto track = Videos.GetYardUpgradeableTrackByWatchingVideo(
            {{0, CurrencyType::Diamond, 10, 0, 2}, {1, CurrencyType::GoldBar, 100, 0, 1}}, goldSpent, 0, gold, dynamite,
            diamonds);
        return track ? track->TrackIndex : -1;
    };
    EXPECT_EQ(offered(500, 99, 4, 9), 1);
    EXPECT_EQ(offered(499, 99, 4, 9), 0);
    EXPECT_EQ(offered(500, 100, 0, 9), 0);
    EXPECT_EQ(offered(500, 0, 5, 10), -1);
}

// A launch whose random source is seeded as an earlier one was draws the same ids again; the watch is still stored.
TEST_F(WatchVideoManagerTest, AWatchWhoseIdComesRoundAgainIsStoredUnderAFreshOne) {
    Engine::Random::Seed(7);
    Watch(WatchVideoType::Yard, 1);
    Engine::Random::Seed(7);
    Watch(WatchVideoType::Yard, 1);
    const auto watched = VideoWatchRepository().GetWatchedVideos();
    ASSERT_EQ(watched.size(), 2u);
    EXPECT_NE(watched[0].Id, watched[1].Id);
}

// The device's clock set 420 days ahead, where the day's cap is reached, and put right at the next launch: today's
// videos count as they did before the lead, those watched before it still count, and the far day's go with its clock.
TEST_F(WatchVideoManagerTest, AFarClockPutRightGivesBackTodaysCountAndKeepsTheVideosWatchedBeforeIt) {
    Configure(R"({"cRC": {"dC": 3, "c": 0}})");
    // The process ends, and the next launch is handed what the save kept of the clock.
    const auto relaunch = [] {
        const DateTime latest = Engine::Clock::Latest();
        const auto jump = Engine::SavedClock::LastFarJump();
        const auto back = Engine::SavedClock::LastReturn();
        Engine::Clock::ForgetLatest();
        Engine::SavedClock::Restore(latest, jump, back);
    };
    // Watches until the cap stops it, and tells how many.
    const auto watchAll = [&] {
        int watched = 0;
        for (; watched < 5 && Videos.CanContinueRunByWatchingVideo(); ++watched) Watch(WatchVideoType::ContinueRun, 1);
        return watched;
    };
    for (const int before : {0, 2}) {
        Engine::Clock::Set(DateTime(2031, 5, 5, 9, 0, 0, DateTimeKind::Utc));
        UserPrefs::Clear();
        for (int video = 0; video < before; ++video) Watch(WatchVideoType::ContinueRun, 1);

        Engine::Clock::UtcNow();
        Engine::Clock::Shift(TimeSpan::FromDays(420));
        relaunch();
        EXPECT_EQ(watchAll(), 3) << "the far day is a day of its own";

        Engine::Clock::Shift(-TimeSpan::FromDays(420));
        relaunch();
        EXPECT_EQ(VideoWatchRepository().GetVideosWatchedToday().size(), static_cast<size_t>(before));
        EXPECT_EQ(watchAll(), 3 - before) << before << " watched before the lead";
    }
}

// A video watched just before midnight waits out its whole cooldown: the new day empties the day's count toward the
// cap, not the time since the last video. So too where the device moves a zone east or west meanwhile, into a new
// date at once.
TEST_F(WatchVideoManagerTest, ACooldownRunsOnAcrossMidnight) {
    Configure(R"({"cRC": {"dC": 2, "c": 30}})");
    int week = 0;
    for (const auto& [trip, zoneAfter] : {std::pair("staying", 1), std::pair("east", 10), std::pair("west", -8)}) {
        UserPrefs::Clear();
        Engine::Clock::SetZone(TimeSpan::FromHours(1));
        Engine::Clock::Set(DateTime(2027, 1, 4, 22, 50, 0, DateTimeKind::Utc).AddDays(7 * week++));
        ASSERT_TRUE(Videos.CanContinueRunByWatchingVideo()) << trip;
        Watch(WatchVideoType::ContinueRun, 15);
        Engine::Clock::SetZone(TimeSpan::FromHours(zoneAfter));
        EXPECT_FALSE(Videos.CanContinueRunByWatchingVideo()) << trip << ": 15 minutes after the video, past midnight";
        Pass(TimeSpan::FromMinutes(15) + TimeSpan::FromSeconds(1));
        EXPECT_TRUE(Videos.CanContinueRunByWatchingVideo()) << trip << ": the cooldown is over";
    }
    // A block of videos that ended just before midnight waits for its break too.
    UserPrefs::Clear();
    Engine::Clock::SetZone(TimeSpan());
    Engine::Clock::Set(DateTime(2027, 3, 1, 23, 40, 0, DateTimeKind::Utc));
    for (int video = 0; video < 3; ++video) Watch(WatchVideoType::Yard, 5);
    Pass(TimeSpan::FromMinutes(10));
    EXPECT_FALSE(Videos.VideoAvailableInVideoBlockWithCooldown(WatchVideoType::Yard, 3, 60));
    Pass(TimeSpan::FromMinutes(45) + TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Videos.VideoAvailableInVideoBlockWithCooldown(WatchVideoType::Yard, 3, 60));
}

} // namespace

} // namespace Korvalen::Brisklane
