/*
 * Drives the analytics classes and reads back what they send, picked by event id through Events
 * and examined as JSON. The fixture sets the active event groups and gives the helper a frame
 * counter, while Pass moves the clock between calls. The tests cover time on a screen, text that
 * must not follow the device's language, forced events, and a run's records being sent at a pause.
 */
#include "data/run/RunnerStateData.h"
#include "engine/core/Application.h"
#include "foundation/game/ScreenFPSCounter.h"
#include "modes/RunnerAnalytics.h"
#include "modes/race/RaceRunAnalytics.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/SharedEventsManager.h"
#include "support/BackendTest.h"

namespace Korvalen::Brisklane {

namespace {

class GameAnalyticsTest : public BackendTest {
protected:
    GameAnalyticsTest() {
        // The assignment replaces the whole set, so the group that AttachHost inserted in the base
        // constructor is gone here.
        BigQueryEventBuilder::ActiveGroupIds() = {"screen", "video-offers", "world-info"};
        Helper.ScreenFPSCounter = Engine::SceneObject::Create("Counter")->AddComponent<ScreenFPSCounter>().Get();
    }

    AnalyticsHelper Helper;
    SharedEventsManager Shared;
};

TEST_F(GameAnalyticsTest, TheTimeOnAScreenLeavesOutPauses) {
    Helper.DoScreenEnterAnalytics(std::nullopt, "HomeState", "None", 0);
    Pass(TimeSpan::FromSeconds(2));
    Helper.OnAppPause();
    Pass(TimeSpan::FromSeconds(60));
    Helper.OnAppResume();
    Pass(TimeSpan::FromSeconds(3));
    Helper.DoScreenEnterAnalytics("HomeState", "ShopState", "Shop", 12);

    const auto events = Events("screen-enter");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["p1"].Value(), "StartUp");
    EXPECT_FALSE(events[0].HasKey("res"));
    // 2 s before the pause and 3 s after the resume make 5000 ms; counting the 60 s between them
    // would give 65000.
    EXPECT_EQ(events[1]["res"].AsInt(), 5000);
}

TEST_F(GameAnalyticsTest, IdsAndNumbersAreTheSameInEveryLanguage) {
    // Turkish lowers "I" to a dotless letter and writes decimals with a comma, so conversions that
    // follow the locale would spoil both "infiniterun" and "0.5".
    Engine::Application::SetSystemLanguage("tr");
    EXPECT_EQ(AnalyticsHelper::GetConvertedEnum(RunnerMode::InfiniteRun), "infiniterun");
    RaceRunAnalytics::TrackRaceStart("orrin", "3", 0.5f, "start", {"helmet"});
    EXPECT_EQ(JSON::Parse(Events("started").at(0)["data"].Value())["r"].Value(), "0.5");
}

TEST_F(GameAnalyticsTest, OnlyACompletedPurchaseIsForced) {
    Shared.AddShopItemEvent("item-click", "shop", "pack");
    Shared.AddShopItemEvent("item-complete", "shop", "pack");
    EXPECT_TRUE(Events("item-click").empty());
    EXPECT_EQ(Events("item-complete").size(), 1u);
}

TEST_F(GameAnalyticsTest, APauseSendsWhatTheRunHasRecordedOnce) {
    RunnerAnalytics analytics;
    analytics.SharedEventsManager = &Shared;
    analytics.AnalyticsHelper = &Helper;
    RunnerStateData run;
    run.CheckpointEventsDataList.Add({CurrencyType::GoldBar, 50, 150, 9000, false});
    run.CheckpointEventsDataList.Add({CurrencyType::Dynamite, 1, 6, 18000, true});
    run.WorldDetourEventsDataList.Add({"subway", "tunnel", false, 100});
    run.ContinueRunOfferEvents.Add({.GroupId = "video-offers", .EventId = "popup-show", .SpeedAtCrash = 12.9f});
    run.AnalyticsEvents.Add(AnalyticsEvent("tutorials", "step", true).SetP3(0));

    analytics.OnPauseAnalytics(run);
    // The second pause with the same run must add nothing: two checkpoints are expected below, not
    // four.
    analytics.OnPauseAnalytics(run);

    const auto checkpoints = Events("checkpoint");
    ASSERT_EQ(checkpoints.size(), 2u);
    EXPECT_EQ(checkpoints[0]["gid"].Value(), "gc-info");
    // Only the second checkpoint, whose last value is true, carries p4, and it holds that entry's
    // third value, 6.
    EXPECT_FALSE(checkpoints[0].HasKey("p4"));
    EXPECT_EQ(checkpoints[1]["p2"].Value(), "2");
    EXPECT_EQ(checkpoints[1]["p4"].AsInt(), 6);
    // 12.9 is rounded to 13; cutting off the fraction would give 12.
    EXPECT_EQ(JSON::Parse(Events("popup-show").at(0)["data"].Value())["speedAtCrash"].AsInt(), 13);
    // P3 was set to 0, and a zero that was set still has to be written as a key.
    EXPECT_TRUE(Events("step").at(0).HasKey("p3"));
    EXPECT_TRUE(Events("world-detour").empty());
    EXPECT_TRUE(Events("finish").empty());
}

} // namespace

} // namespace Korvalen::Brisklane
