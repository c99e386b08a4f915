/*
 * Checks how running time is counted and split into sessions, on a clock the tests move by hand.
 * Pass lets foreground time go by, StayAway puts a gap between a pause and a resume, and Relaunch
 * follows with a new start. What Timing() and AppSession report afterwards shows which stretches
 * were kept. The steps of a test build on one another, so their order matters.
 */
#include "backend/persistence/UserPrefs.h"
#include "backend/timing/AppSession.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "support/BackendTest.h"

namespace Korvalen {
namespace {

using namespace testing;

TimeSpan Minutes(double count) {
    return TimeSpan::FromMinutes(count);
}

class TimingTest : public BackendTest {
protected:
    /// No frame runs in the background.
    static void StayAway(TimeSpan time) {
        // The shift must lie between the pause and the resume, or the gap would count as
        // foreground time. A negative span turns the clock back.
        LifecycleEventHandler::TriggerOnPauseActions();
        Engine::Clock::Shift(time);
        LifecycleEventHandler::TriggerOnResumeActions();
    }
};

TEST_F(TimingTest, EveryForegroundStretchCountsAndNoBackgroundTimeDoes) {
    EXPECT_TRUE(Timing().IsFirstStart());
    for (const int minutes : {5, 7}) {
        Pass(Minutes(minutes));
        StayAway(Minutes(60));
    }
    Relaunch();

    EXPECT_FALSE(Timing().IsFirstStart());
    EXPECT_EQ(Timing().FirstStartTime(), StartTime);
    EXPECT_EQ(Timing().ActiveDuration(), Minutes(12));
    EXPECT_EQ(Timing().FirstStartRunningDuration(), Minutes(12));
    EXPECT_EQ(Timing().GetRunningTime("!start"), TimeSpan::Zero());
}

TEST_F(TimingTest, ANewVersionRestartsItsRunningTime) {
    Timing();
    Pass(Minutes(5));
    StayAway(Minutes(1));
    Relaunch();
    EXPECT_FALSE(Timing().IsAppUpdate());
    // The minute away is left out, and a relaunch on the same version keeps the five.
    EXPECT_EQ(Timing().GetRunningTime("!appUpdate"), Minutes(5));

    Activity->AnswerWith("getAppVersion", "1.1.0");
    Relaunch();
    EXPECT_TRUE(Timing().IsAppUpdate());
    EXPECT_EQ(Timing().GetRunningTime("!appUpdate"), TimeSpan::Zero());
}

TEST_F(TimingTest, ASessionEndsAfterMoreThanThreeMinutesAway) {
    AppSession session(Timing(), UserPrefs::Preferences());
    std::vector<int> ids;
    // The lists below hold no 0, so registering during the first session announces nothing.
    session.RegisterAndTriggerOnNewSessionEvent([&](int id) { ids.push_back(id); });
    Pass(Minutes(2));

    StayAway(Minutes(3));
    EXPECT_TRUE(session.IsFirstSession());
    StayAway(Minutes(3) + TimeSpan::FromSeconds(1));
    EXPECT_EQ(session.PreviousSessionDuration(), Minutes(2));
    EXPECT_EQ(Events("new-session").at(1)["p4"].AsLong(), 120'000);
    // A clock turned back while the game is away makes its time stand still: the session goes on.
    StayAway(Minutes(-10));
    StayAway(Minutes(3));
    EXPECT_THAT(ids, ElementsAre(1));
    EXPECT_EQ(session.SessionIdForCurrentDate(), 1);
    // The two shifts above leave the clock 7 minutes behind, so this one lands 6:01 ahead of where
    // it stood.
    StayAway(Minutes(10) + Minutes(3) + TimeSpan::FromSeconds(1));
    EXPECT_THAT(ids, ElementsAre(1, 2));
    EXPECT_EQ(session.SessionIdForCurrentDate(), 2);
}

TEST_F(TimingTest, AStartOnTheNextDayBeginsThatDaysFirstSession) {
    {
        const AppSession yesterday(Timing(), UserPrefs::Preferences());
        StayAway(Minutes(10));
    }
    Pass(TimeSpan::FromDays(1));
    Relaunch();

    AppSession session(Timing(), UserPrefs::Preferences());
    int announced = -1;
    session.RegisterAndTriggerOnNewSessionEvent([&](int id) { announced = id; });

    // Ids run on across launches: 0 and 1 yesterday, 2 now, while the count for the date restarts
    // at 0.
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(session.SessionIdForCurrentDate(), 0);
    EXPECT_EQ(Timing().ActiveDaysSinceInstall(), 2);
}

} // namespace
} // namespace Korvalen
