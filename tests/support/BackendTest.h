#pragma once

#include "backend/config/BackendConfigurationManager.h"
#include "backend/timing/AppTiming.h"
#include "foundation/json/JSONNode.h"
#include "foundation/logging/KvLog.h"
#include "local_backend/LocalBackend.h"
#include "platform/native/NativeObject.h"
#include "platform/native/plugins/BackendPlugins.h"
#include "player/record/BrskPersistenceManager.h"
#include "support/EngineTest.h"

namespace Korvalen {

/// For code that needs preferences, a configuration, a player's record or a server. The preference store and the
/// server are the real ones; the rest of the host is `Activity`. The clock stands still at `StartTime`.
class BackendTest : public EngineTest {
protected:
    static constexpr const char* UserId = "user-1";
    static constexpr const char* PlayerStateSecret = "state-secret";
    static constexpr const char* CouponSecret = "coupon-secret";
    /// What the game's settings give for the two race endpoints.
    static constexpr const char* RaceRunSecret = "signing.race-run.test";
    static constexpr const char* RankingsSecret = "signing.rankings.test";
    static const DateTime StartTime;

    struct FakeGrid : IGridPlugin {
        std::string Stored = "{}";
        std::string LoadGridData() override { return Stored; }
    };

    BackendTest();

    /// Each of these is made on first use, and again after `Relaunch`.
    BackendConfigurationManager& Configuration();
    AppTiming& Timing();
    Brisklane::BrskPersistenceManager& Persistence();
    /// Until it is first asked for, the game has no server.
    Tools::LocalBackend& Server();

    /// Kills the game at the end of this frame, and starts it again on the same data.
    void Relaunch();
    /// Lets the clock and one frame pass.
    static void Pass(TimeSpan time);
    /// Announces a fresh configuration document and waits for its delivery.
    void Deliver(const std::string& document);
    /// The analytics events of that id so far.
    std::vector<JSONNode> Events(std::string_view eventId) const;

    /// Runs frames until the task is done, and gives its result.
    template <class T>
    static T Await(Engine::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    std::shared_ptr<NativeMethodTable> Activity = std::make_shared<NativeMethodTable>("Activity");
    FakeGrid Grid;
    IPlayerIdProvider* PlayerIdProvider = nullptr;
    /// The messages of the exceptions that the game has reported as handled.
    std::vector<std::string> Reports;

private:
    struct Reporter : IReportSubscriber {
        explicit Reporter(std::vector<std::string>& reports) : Reports(reports) {}
        void LeaveBreadcrumb(const std::string&) override {}
        void LeaveBreadcrumb(const std::string&, BreadcrumbType, const BreadcrumbMetadata&) override {}
        void NotifyException(const std::exception& exception) override { Reports.push_back(exception.what()); }
        void NotifyFatalException(const std::exception& exception) override { ADD_FAILURE() << exception.what(); }
        std::vector<std::string>& Reports;
    };

    void AttachHost(DateTime now);

    Reporter _reporter{Reports};
    std::vector<std::string> _events;
    std::optional<Tools::LocalBackend> _server;
    std::optional<BackendConfigurationManager> _configuration;
    std::optional<AppTiming> _timing;
    std::optional<Brisklane::BrskPersistenceManager> _persistence;
};

} // namespace Korvalen
