/*
 * Drives the pop-up scheduler with three fake pop-ups and a clock that the tests move, to check
 * cooldowns, show caps, transition rules, chains and saved counters. The fixture allows each fake
 * to open on the way to Home but ranks only a. A test adjusts the configuration, calls Start, then
 * asks through Visit. The counters of a live in the preferences, which is how limits outlast
 * StartAgain.
 */
#include "promo/popups/MasterPopupManager.h"
#include "backend/persistence/UserPrefs.h"
#include "backend/timing/AppSession.h"
#include "promo/popups/MasterPopupManagerConfiguration.h"
#include "support/BackendTest.h"
#include "support/ReportLog.h"

#include <gmock/gmock.h>

namespace Korvalen {
namespace {

// Answers with a fixed willingness, so a refusal while IsWilling holds comes from the scheduler's
// own rules. Shows counts the openings.
struct FakePopup : MasterPopup {
    bool IsWilling = true;
    int Shows = 0;

    bool CanEnqueue(const std::string&, const std::string&) override { return true; }
    bool CanOpen(const std::string&, const std::string&, MasterPopupResolution& resolution) override {
        resolution = IsWilling ? MasterPopupResolution::CanOpen : MasterPopupResolution::NoData;
        return IsWilling;
    }
    void Open(const std::string&, const std::string&) override { ++Shows; }
};

class MasterPopupManagerTest : public BackendTest {
protected:
    MasterPopupManagerTest() {
        Popups.Scheduling = std::make_shared<MasterPopupManagerBackendConfiguration>();
        for (const auto& [id, popup] : {std::pair("a", &A), std::pair("b", &B), std::pair("c", &C)}) {
            popup->Configuration = std::make_shared<MasterPopupConfiguration>();
            popup->Configuration->Id = id;
            popup->Configuration->AllowedTransitions = {{"*", "Home"}};
            Popups.AvailableMasterPopups.push_back(popup);
        }
        Popups.Scheduling->PopupIdsByPriority = {"a"};
    }

    void Start() {
        Session.emplace(Timing(), UserPrefs::Preferences());
        Scheduler.emplace(Configuration(), *Session, Timing(), UserPrefs::Preferences(), Popups);
        Pass(TimeSpan::FromSeconds(1));
    }

    // The scheduler goes before the session it was built on. A's data in memory is wiped, so
    // limits that still hold after this were read back from the preferences.
    void StartAgain() {
        Scheduler.reset();
        Session.reset();
        A.Data = {};
        Relaunch();
        Start();
    }

    /// Asks for a pop-up, and closes the one that opens.
    bool Visit(const std::string& from = "Run", const std::string& to = "Home") {
        const bool hasOpened = Scheduler->TryOpenNextMasterPopup(from, to);
        if (hasOpened) Scheduler->OnMasterPopupClosed();
        return hasOpened;
    }

    // Members are destroyed in reverse order, so the scheduler goes first, then the session, and
    // the pop-ups that the list points to go last.
    FakePopup A, B, C;
    MasterPopupManagerConfiguration Popups;
    std::optional<AppSession> Session;
    std::optional<MasterPopupManager> Scheduler;
};

TEST_F(MasterPopupManagerTest, OpensOneAtATimeWithACooldownBetweenThem) {
    Start();
    ASSERT_TRUE(Scheduler->TryOpenNextMasterPopup("Run", "Home"));
    EXPECT_FALSE(Visit());
    Scheduler->OnMasterPopupClosed();
    Pass(TimeSpan::FromSeconds(14));
    EXPECT_FALSE(Visit());
    Pass(TimeSpan::FromSeconds(1));

    // The second of the two visits follows with no time passed, which the override of 0 makes
    // possible.
    A.Configuration->TemporaryGlobalCooldownOverride = 0;
    EXPECT_TRUE(Visit());
    EXPECT_TRUE(Visit());
}

TEST_F(MasterPopupManagerTest, KeepsItsOwnCooldownAndTheDailyCapAcrossARestart) {
    Popups.Scheduling->GlobalCooldownBetweenPopups = 0;
    A.Configuration->SecondsCooldownAfterLastShow = 120;
    A.Configuration->DailyShowCap = 2;
    Start();
    ASSERT_TRUE(Visit());

    StartAgain();
    EXPECT_FALSE(Visit());
    Pass(TimeSpan::FromSeconds(121));
    EXPECT_TRUE(Visit());

    StartAgain();
    // Waits out the pop-up's own cooldown of 120 seconds, so that the refusal comes from the daily
    // cap of 2.
    Pass(TimeSpan::FromSeconds(121));
    EXPECT_FALSE(Visit());
    Pass(TimeSpan::FromDays(1));
    EXPECT_TRUE(Visit());
}

// A relaunch two zones west, a few minutes into the same local date: the day of the cap goes on to that zone's
// midnight.
TEST_F(MasterPopupManagerTest, TheDailyCapHoldsAcrossAMoveOfZone) {
    Popups.Scheduling->GlobalCooldownBetweenPopups = 0;
    A.Configuration->DailyShowCap = 2;
    // 10:05 UTC on 4 January is 00:05 on the 5th at +14. Two hours later, 12:05 UTC at +12 is
    // again 00:05 on the 5th, so the cap stays used up.
    Engine::Clock::SetZone(TimeSpan::FromHours(14));
    Engine::Clock::Set(DateTime(2027, 1, 4, 10, 5, 0, DateTimeKind::Utc));
    Start();
    EXPECT_TRUE(Visit());
    EXPECT_TRUE(Visit());
    EXPECT_FALSE(Visit());

    Engine::Clock::Advance(TimeSpan::FromHours(2));
    StartAgain();
    Engine::Clock::SetZone(TimeSpan::FromHours(12));
    EXPECT_FALSE(Visit());
    // To a minute before midnight there, and then to midnight.
    Pass(DateTime(2027, 1, 5, 11, 59, 0, DateTimeKind::Utc) - Engine::Clock::UtcNow());
    // It is 23:59 on the 5th at +12, while midnight at +14 passed almost two hours ago; the cap
    // follows the new zone.
    EXPECT_FALSE(Visit());
    Pass(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(Visit());
}

TEST_F(MasterPopupManagerTest, AChainedPopupPassesThoseOfHigherPriority) {
    BigQueryEventBuilder::ActiveGroupIds().insert("mpl-events");
    // No pop-up has the id unknown, so it drops out, and the chain of a moves c ahead of b: a,c,b.
    // The two resolutions are a's refusal and c's opening; b is not reached.
    Popups.Scheduling->PopupIdsByPriority = {"a", "unknown", "b", "c"};
    A.Configuration->PopupIdQueueChain = {"c"};
    A.IsWilling = false;
    Start();

    EXPECT_TRUE(Visit());
    EXPECT_EQ(C.Shows, 1);
    EXPECT_EQ(Events("popup-request").at(0)["p5"].Value(), "a,c,b");
    EXPECT_EQ(Events("popup-resolution").size(), 2u);
}

TEST_F(MasterPopupManagerTest, FollowsTransitionRulesAndStateGroups) {
    Popups.Scheduling->GlobalCooldownBetweenPopups = 0;
    Popups.Scheduling->StateGroups = {{"Menus", {"Shop", "Settings"}}};
    // Replaces the fixture's rule for Home. Shop belongs to Menus and may go anywhere but Run,
    // where the prohibition wins; Run is not in Menus, so Run to Home is refused.
    A.Configuration->AllowedTransitions = {{"Menus", "*"}};
    A.Configuration->ProhibitedTransitions = {{"*", "Run"}};
    Start();

    EXPECT_TRUE(Visit("Shop", "Home"));
    EXPECT_FALSE(Visit("Shop", "Run"));
    EXPECT_FALSE(Visit("Run", "Home"));
}

TEST_F(MasterPopupManagerTest, UnreadableCountersStartAfresh) {
    A.Configuration->LifetimeShowCap = 1;
    // The broken record counts as no shows, so the first visit opens; that show is counted, and
    // the lifetime cap of 1 refuses the next.
    UserPrefs::SetString("InternalMasterPopUp.a", "{broken");
    Start();
    EXPECT_TRUE(Visit());
    Pass(TimeSpan::FromSeconds(20));
    EXPECT_FALSE(Visit());
}

// The record is read again at each configuration that arrives: what it refused is set back once and told of once,
// whether a field or the whole record.
TEST_F(MasterPopupManagerTest, ADamagedRecordIsToldOfOnceHoweverOftenItIsReadAgain) {
    const std::pair<const char*, const char*> cases[] = {{R"({"tlc": "plenty", "dsc": 1})", R"("tlc" was refused)"},
                                                         {"7", R"("InternalMasterPopUp.a" was refused)"}};
    for (const auto& [damaged, told] : cases) {
        SCOPED_TRACE(damaged);
        StartAgain();
        ReportLog log;
        UserPrefs::SetString("InternalMasterPopUp.a", damaged);
        // Each delivery reads the record again, so five reads must yield exactly one message.
        for (int configuration = 0; configuration < 5; ++configuration) Deliver("{}");
        EXPECT_THAT(log.Messages, testing::ElementsAre(testing::HasSubstr(told)));
    }
}

} // namespace
} // namespace Korvalen
