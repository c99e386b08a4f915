/*
 * Gives backend tests a device to run on: an Android activity with prepared answers, a clock set
 * to a fixed time, and a record of analytics events. Configuration, timing, persistence and the
 * local server are made on first request and then kept, and making persistence also makes the
 * first two. Deliver hands in a configuration document, Pass moves the clock, and Relaunch drops
 * the kept services and attaches the host again.
 */
#include "support/BackendTest.h"

#include "backend/config/BackendSettings.h"
#include "backend/persistence/UserPrefs.h"
#include "desktop/plugins/PreferenceStore.h"
#include "engine/io/KeyValueStore.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/AndroidPluginManager.h"

namespace Korvalen {

const DateTime BackendTest::StartTime(2031, 5, 17, 12, 0, 0, DateTimeKind::Utc);

BackendTest::BackendTest() {
    Activity->AnswerWith("getUid", UserId);
    Activity->AnswerWith("getAppId", "com.korvalen.brisklane");
    Activity->AnswerWith("getAppVersion", "1.0.0");
    Activity->AnswerWith("getUserAgentName", "Brisklane/1.0.0");
    Activity->AnswerWith("getCommonQueryParamsString", fmt::format("uid={}", UserId));
    Activity->AnswerWith("getWebQueryParamsString", "");
    Activity->AnswerWith("getStoreGroup", "googleplay");
    Activity->AnswerWith("getPublisherId", "");
    // Answered by a function, not a fixed value, because the server may be made later; until
    // Server() is called the address is empty.
    Activity->Answer("getServerBaseUrl", [this] { return _server ? _server->BaseUrl() : ""; });
    // The two signing keys are the same constants that Server() hands to the local backend, so
    // both sides agree. Other names get ".test" added: "a.b" gives "a.b.test".
    Activity->Answer("getBuildSetting", [](const NativeArguments& call) -> std::string {
        const auto key = call.at(0).As<std::string>();
        if (key == "signing.player-state") return PlayerStateSecret;
        if (key == "signing.coupon") return CouponSecret;
        return key + ".test";
    });
    Activity->Answer("onUserStateRestore", [] {});
    Activity->Answer("onAdjustmentChange", [] {});
    AttachHost(StartTime);
}

void BackendTest::AttachHost(DateTime now) {
    Engine::Clock::Set(now);
    // Runs at each relaunch too, so a zone chosen by a test falls back to zero there, while the
    // time is carried over.
    Engine::Clock::SetZone(TimeSpan::Zero());
    AndroidPluginManager::Attach(Activity);
    Desktop::InstallPreferenceStore();
    KvLog::Report.Subscribe(_reporter);
    BigQueryEventBuilder::ActiveGroupIds().insert("cdn-config");
    BigQueryEventBuilder::OnAddEvent() = [this](const std::string& envelope) { _events.push_back(envelope); };
}

BackendConfigurationManager& BackendTest::Configuration() {
    return _configuration ? *_configuration : _configuration.emplace(Grid);
}

AppTiming& BackendTest::Timing() {
    return _timing ? *_timing : _timing.emplace(UserPrefs::Preferences());
}

Brisklane::BrskPersistenceManager& BackendTest::Persistence() {
    if (_persistence) return *_persistence;
    return _persistence.emplace(PersistenceServices{Configuration(), UserPrefs::Preferences(), PlayerIdProvider,
                                                    BackendSettings::ForPlayerState(), Timing()});
}

Tools::LocalBackend& BackendTest::Server() {
    if (!_server)
        _server.emplace(Tools::LocalBackend::Options{.PlayerStateSecret = PlayerStateSecret,
                                                     .CouponSecret = CouponSecret,
                                                     .RaceRunSecret = RaceRunSecret,
                                                     .RankingsSecret = RankingsSecret});
    return *_server;
}

void BackendTest::Relaunch() {
    Frames();
    Engine::KeyValueStore::Abandon();
    // Persistence goes first because it was built from the timing and the configuration.
    _persistence.reset();
    _timing.reset();
    _configuration.reset();
    // Read before Restart and handed to AttachHost, so the new launch goes on from the current
    // time and not from StartTime.
    const DateTime now = Engine::Clock::UtcNow();
    Restart();
    AttachHost(now);
}

void BackendTest::Pass(TimeSpan time) {
    Engine::Clock::Advance(time);
    Frames();
}

void BackendTest::Deliver(const std::string& document) {
    Engine::Trackable watcher;
    bool isDelivered = false;
    // The listener is added before the document is raised, so a delivery that happens at once is
    // noticed as well as one that takes some frames.
    Configuration().OnNewConfigurationDownload.Add(&watcher, [&] { isDelivered = true; });
    Grid.OnFreshDataDownload.Raise(document);
    EXPECT_TRUE(RunUntil([&] { return isDelivered; }));
}

// Events come in the order they were sent; an id that was never sent gives an empty list.
std::vector<JSONNode> BackendTest::Events(std::string_view eventId) const {
    std::vector<JSONNode> events;
    for (const std::string& envelope : _events) {
        if (JSONNode event = JSON::Parse(envelope); event["eid"].Value() == eventId) events.push_back(event);
    }
    return events;
}

} // namespace Korvalen
