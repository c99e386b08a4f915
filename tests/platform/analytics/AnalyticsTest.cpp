/*
 * Follows analytics events from the builder to the envelope that is sent and to the desktop's
 * count of them. The fixture collects each envelope in Sent through the builder's hook, and
 * Activate raises a configuration download that names the active event groups. The tests check the
 * envelope's exact JSON, the cutting of long texts, the switching of on-demand events by group,
 * and what the performance tracker sends for a device and for a screen.
 */
#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/UserPrefs.h"
#include "backend/timing/AppTiming.h"
#include "desktop/Settings.h"
#include "desktop/plugins/Reporting.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/text/Reported.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "foundation/util/OutsideValues.h"
#include "platform/analytics/BigQueryManager.h"
#include "platform/analytics/FrameworkBqEvents.h"
#include "platform/device/DeviceManager.h"
#include "platform/native/plugins/AnalyticsPlugins.h"
#include "platform/native/plugins/BackendPlugins.h"
#include "platform/performance/PerformanceTracker.h"
#include "support/DesktopTest.h"
#include "support/ReportLog.h"

#include <algorithm>

namespace Korvalen {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

struct HighQuality : IPerformanceTrackerAppInfoProvider {
    std::string CurrentQuality() const override { return "high"; }
};

class AnalyticsTest : public DesktopTest {
protected:
    // The members are built before this body runs, so the configuration and the manager exist when
    // the first download is raised. It leaves no group active.
    AnalyticsTest() {
        BigQueryEventBuilder::OnAddEvent() = [this](const std::string& envelope) { Sent.push_back(envelope); };
        Activate("");
    }

    // The groups are pasted into the JSON list as they stand, so a caller brings its own quotes
    // and commas. An empty text gives an empty list.
    void Activate(const std::string& groups) {
        NativePlatformContext::GridPlugin()->OnFreshDataDownload.Raise(R"({"activeEventGroups":[)" + groups + "]}");
        Frames(3);
    }

    // Parses twice, because the envelope's "data" is a text that itself holds JSON. At least one
    // event must have been sent.
    JSONNode LastPayload() const { return JSON::Parse(JSON::Parse(Sent.back())["data"].Value()); }

    std::vector<std::string> Sent;
    // Must stay above Analytics, which is built from it: members are built in the order of their
    // declaration and destroyed in reverse.
    BackendConfigurationManager Configuration{*NativePlatformContext::GridPlugin()};
    BigQueryManager Analytics{*NativePlatformContext::BigQueryPlugin(), Configuration};
};

TEST_F(AnalyticsTest, TheEnvelopeIsCompactValidJson) {
    Engine::Clock::Set(DateTime::FromUnixMilliseconds(1234));
    // Five hours behind is -5 * 3600 * 1000 = -18000000 milliseconds, the "rtzo" expected below.
    Engine::Clock::SetZone(TimeSpan::FromHours(-5));
    // An empty text and a zero are values and are sent, while nullopt leaves its key out, so the
    // envelope has no "p2".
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

TEST_F(AnalyticsTest, EveryReportLogLineAndEventQuotesAMegabyteByItsStartAlone) {
    // A megabyte of a letter of two bytes, as a damaged save or a hostile reply may hold.
    std::string megabyte;
    while (megabyte.size() < (1 << 20)) megabyte += "é";
    // Within a report's bound, and cut between two letters: as many first bytes of "é" as second ones.
    const auto bounded = [](std::string_view text) {
        // The 64 bytes leave room for the words that a message puts around the quoted text.
        return text.size() <= Engine::MostBytesOfAReport + 64 &&
               std::ranges::count(text, '\xC3') == std::ranges::count(text, '\xA9');
    };

    struct Crumbs : ReportLog {
        void LeaveBreadcrumb(const std::string& message) override { Texts.push_back(message); }
        void LeaveBreadcrumb(const std::string& message, Enterprise::BreadcrumbType,
                             const Enterprise::BreadcrumbMetadata& metadata) override {
            Texts.push_back(message);
            for (const auto& [key, value] : metadata) Texts.insert(Texts.end(), {key, value});
        }
        // Passes the exception on so that Messages is still filled, and keeps the description of
        // the first one only.
        void NotifyException(const std::exception& exception) override {
            ReportLog::NotifyException(exception);
            if (Described.empty()) Described = Enterprise::KvLog::Describe(exception);
        }
        std::vector<std::string> Texts;
        std::string Described;
    } reports;
    std::vector<std::string> lines;
    const int listener =
        Engine::Log::AddListener([&](const Engine::LogEntry& entry) { lines.push_back(entry.Message); });

    Enterprise::KvLog::Report.NotifyException(Engine::FormatError("The saved value {} was set back", megabyte));
    Enterprise::KvLog::Report.LeaveBreadcrumb(megabyte);
    Enterprise::KvLog::Report.LeaveBreadcrumb(megabyte, Enterprise::BreadcrumbType::State, {{megabyte, megabyte}});
    Engine::Log::Warning(megabyte);
    Engine::Log::Error(megabyte);
    // The group starts as "g" but is then replaced by the long text, so the group id is put to the
    // test as well.
    BigQueryEventBuilder::Create("g", megabyte, true)
        .SetGroupId(megabyte)
        .SetP1(megabyte)
        .SetP2(megabyte)
        .SetP5(megabyte)
        .SetCustomData(megabyte)
        .Add();
    // The listener writes to a local list by reference, so it must be gone before that list is.
    Engine::Log::RemoveListener(listener);

    // Each text of the event keeps what the desktop's stand-in takes of a record's text as it reads the event through
    // the door: none is refused there, and the event is counted under its group and id as the game cut them.
    ASSERT_EQ(reports.Messages.size(), 1u) << testing::PrintToString(reports.Messages);
    EXPECT_TRUE(reports.Messages[0].starts_with("The saved value é"));
    for (const std::string& message : reports.Messages) EXPECT_TRUE(bounded(message)) << message.size();
    EXPECT_TRUE(reports.Described.starts_with("FormatError: The saved value é")) << "a failure keeps its name";
    // One text from the plain breadcrumb, then the message, key and value of the one with
    // metadata.
    EXPECT_EQ(reports.Texts.size(), 4u);
    for (const std::string& text : reports.Texts) EXPECT_TRUE(bounded(text)) << text.size();
    // The warning and the error give a line each; whatever else was logged meanwhile is held to
    // the same bound.
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_TRUE(bounded(line)) << line.size();
    ASSERT_EQ(Sent.size(), 1u);
    // Six long texts went in, so eight times the bound leaves room for the keys and the small
    // fields.
    ASSERT_LE(Sent[0].size(), 8 * Engine::MostBytesOfAReport);
    const JSONNode envelope = JSON::Parse(Sent[0]);
    for (const char* key : {"gid", "eid", "p1", "p2", "p5", "data"}) {
        EXPECT_TRUE(bounded(envelope[key].Value())) << key << " " << envelope[key].Value().size();
        EXPECT_LE(envelope[key].Value().size(), Enterprise::Outside::MostBytesOfAText) << key;
        EXPECT_TRUE(envelope[key].Value().ends_with("é...")) << key;
    }
    EXPECT_EQ(Desktop::Reporting::EventCount(envelope["gid"].Value() + "." + envelope["eid"].Value()), 1);
}

// A report that the game makes of a text just past what a record's text holds, or within it, reaches the reader of the
// events whole or by its start: never refused there, so that no report is lost whole.
TEST_F(AnalyticsTest, AReportOfEveryLengthReachesTheReaderOfTheEvents) {
    ReportLog reports;
    const std::size_t most = Enterprise::Outside::MostBytesOfAText;
    for (const std::size_t length : {most - 1, most, most + 1, Engine::MostBytesOfAReport, std::size_t{100'000}}) {
        SCOPED_TRACE(length);
        const std::string message(length, 'm');
        reports.Messages.clear();
        // The count runs on from one length to the next, so each pass compares it with its own
        // start.
        const int before = Desktop::Reporting::EventCount("error.error");
        BigQueryEventBuilder::Create("error", "error", true).SetP2(message).SetP5(message).Add();
        EXPECT_EQ(Desktop::Reporting::EventCount("error.error"), before + 1);
        EXPECT_EQ(reports.Messages, std::vector<std::string>()) << "refused by the reader of the events";
        const std::string sent = JSON::Parse(Sent.back())["p5"].Value();
        // A text up to the bound arrives whole. One byte more, and it arrives at exactly the
        // bound, its last three bytes being the dots.
        EXPECT_EQ(sent.size(), std::min(length, most));
        EXPECT_EQ(sent.ends_with("m..."), length > most);
    }
}

TEST_F(AnalyticsTest, OnDemandEventsFollowTheConfigurationsGroups) {
    // The same event is posted three times: before its group is active, while it is, and after.
    // Only the middle one is counted.
    const auto event = CdnConfigSuccess::Create(5, "type", "url", "hash");
    event.Post();
    // The blank and the null entry are dropped, which leaves one active group.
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
    // Runs the lifecycle's update actions on each step of the loop.
    Engine::Loop::On(Engine::Phase::Update).Add(&LifecycleEventHandler::TriggerOnUpdateActions);

    Activate(R"("performance")");
    // A second download with the same group must not send the device again, so the count stays at
    // 1.
    Activate(R"("performance")");
    EXPECT_EQ(Desktop::Reporting::EventCount("performance.device-info"), 1);
    EXPECT_GT(LastPayload()["sMs"].AsLong(), 0);

    // Brief gets two frames, one too few for an event, so the only state event is the one for
    // Home.
    tracker.ScreenDidChange("Brief");
    Frames(2);
    tracker.ScreenDidChange("Home");
    Frames(5);
    LifecycleEventHandler::TriggerOnPauseActions();
    LifecycleEventHandler::TriggerOnResumeActions();
    // This long step comes after a pause and a resume and must not enter Home's figures: the count
    // stays at 5 frames and the average near 16.7.
    Engine::Loop::Step(60);
    tracker.ScreenWillChange("Run");

    EXPECT_EQ(Desktop::Reporting::EventCount("performance.state"), 1);
    EXPECT_EQ(JSON::Parse(Sent.back())["p1"].Value(), "Home");
    EXPECT_EQ(LastPayload()["sC"].AsInt(), 5);
    // 1000 / 60 is 16.667, which this tolerance would refuse, so the average is expected rounded
    // to one decimal.
    EXPECT_NEAR(LastPayload()["a"].AsDouble(), 16.7, 0.001);
}

} // namespace
} // namespace Korvalen
