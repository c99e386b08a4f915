#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/UserPrefs.h"
#include "backend/timing/AppTiming.h"
#include "desktop/Settings.h"
#include "desktop/plugins/Reporting.h"
#include "engine/core/Loop.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "platform/analytics/BigQueryManager.h"
#include "platform/analytics/FrameworkBqEvents.h"
#include "platform/device/DeviceManager.h"
#include "platform/native/plugins/AnalyticsPlugins.h"
#include "platform/native/plugins/BackendPlugins.h"
#include "platform/performance/PerformanceTracker.h"
#include "support/DesktopTest.h"

namespace Korvalen {
namespace {

using testing::ElementsAre;

struct HighQuality : IPerformanceTrackerAppInfoProvider {
    std::string CurrentQuality() const override { return "high"; }
};

class AnalyticsTest : public DesktopTest {
protected:
    AnalyticsTest() {
        BigQueryEventBuilder::OnAddEvent() = [this](const std::string& envelope) { Sent.push_back(envelope); };
        Activate("");
    }

    void Activate(const std::string& groups) {
        NativePlatformContext::GridPlugin()->OnFreshDataDownload.Raise(R"({"activeEventGroups":[)" + groups + "]}");
        Frames(3);
    }

    JSONNode LastPayload() const { return JSON::Parse(JSON::Parse(Sent.back())["data"].Value()); }

    std::vector<std::string> Sent;
    BackendConfigurationManager Configuration{*NativePlatformContext::GridPlugin()};
    BigQueryManager Analytics{*NativePlatformContext::BigQueryPlugin(), Configuration};
};

TEST_F(AnalyticsTest, TheEnvelopeIsCompactValidJson) {
    Engine::Clock::Set(DateTime::FromUnixMilliseconds(1234));
    Engine::Clock::SetZone(TimeSpan::FromHours(-5));
    BigQueryEventBuilder::Create("g", "e", true, true)
        .SetP1("")
        .SetP2(std::nullopt)
        .SetP3(0)
        .SetCustomData("\"é\t\x01")
        .Add();
    EXPECT_THAT(
        Sent,
        ElementsAre(
            R"({"gid":"g","eid":"e","p1":"","p3":0,"data":"\"é\t\u0001","wifi":2,"rts":1234,"rtzo":-18000000,"oDE":false,"immediate":true})"));
}

TEST_F(AnalyticsTest, OnDemandEventsFollowTheConfigurationsGroups) {
    const auto event = CdnConfigSuccess::Create(5, "type", "url", "hash");
    event.Post();
    Activate(R"("cdn-config"," ",null)");
    EXPECT_THAT(BigQueryEventBuilder::ActiveGroupIds(), ElementsAre("cdn-config"));
    event.Post();
    Activate("");
    event.Post();
    EXPECT_EQ(Desktop::Reporting::EventCount("cdn-config.success"), 1);
}

TEST_F(AnalyticsTest, TheTrackerSendsTheDeviceOnceAndOnlyScreensOfThreeFramesOrMore) {
    Desktop::Settings::Set("store-group", "googleplay");
    const AppTiming timing(UserPrefs::Preferences());
    DeviceManager device;
    const HighQuality quality;
    PerformanceTracker tracker(timing, Analytics, device, UserPrefs::Preferences(), quality);
    Engine::Loop::On(Engine::Phase::Update).Add(&LifecycleEventHandler::TriggerOnUpdateActions);

    Activate(R"("performance")");
    Activate(R"("performance")");
    EXPECT_EQ(Desktop::Reporting::EventCount("performance.device-info"), 1);
    EXPECT_GT(LastPayload()["sMs"].AsLong(), 0);

    tracker.ScreenDidChange("Brief");
    Frames(2);
    tracker.ScreenDidChange("Home");
    Frames(5);
    LifecycleEventHandler::TriggerOnPauseActions();
    LifecycleEventHandler::TriggerOnResumeActions();
    Engine::Loop::Step(60);
    tracker.ScreenWillChange("Run");

    EXPECT_EQ(Desktop::Reporting::EventCount("performance.state"), 1);
    EXPECT_EQ(JSON::Parse(Sent.back())["p1"].Value(), "Home");
    EXPECT_EQ(LastPayload()["sC"].AsInt(), 5);
    EXPECT_NEAR(LastPayload()["a"].AsDouble(), 16.7, 0.001);
}

} // namespace
} // namespace Korvalen
