/*
 * Drives a run's record through GameTime and RunnerStateData and checks what is cleared, scored,
 * grouped and saved. The fixture prepares the record and starts a run; tests then write fields
 * directly, advance the clock by hand and close the run with EndRun, whose argument is the score
 * to beat. Time is shared static state, so it is reset along with the run.
 */
#include "data/modes/DailyContest.h"
#include "data/run/GameTime.h"
#include "data/run/RunnerConfiguration.h"
#include "data/run/RunnerStateData.h"
#include "data/run/SaveMeConfig.h"
#include "support/DesktopTest.h"

namespace Korvalen::Brisklane {
namespace {

using SegmentStatus = DetailedSegmentsData::SegmentStatus;

class RunRecordTest : public DesktopTest {
protected:
    RunRecordTest() {
        Run.Init();
        StartRun();
    }

    // Also called in the middle of a test to begin a second run on the same record. The clock is
    // static and outlives the fixture, so without its reset a run would begin with time left over
    // from before.
    void StartRun() {
        GameTime::Reset();
        Run.Reset({.Multiplier = 3, .NumberOfAllRuns = 4});
    }

    /// In steps that a float holds exactly.
    static void PassSeconds(float seconds) {
        // A sixteenth is exact in binary, so the sum carries no rounding error, and it stays under
        // the 0.1 s to which a long frame is clamped. PassSeconds(12.5f) makes 200 steps.
        for (int step = 0; step < seconds * 16; ++step) GameTime::Advance(1.0f / 16);
    }

    RunnerStateData Run;
};

TEST_F(RunRecordTest, TheClockClampsLongFramesAndEasesBackAfterAPause) {
    GameTime::Advance(0.5f);
    EXPECT_FLOAT_EQ(GameTime::Time(), 0.1f);

    GameTime::Pause();
    GameTime::Advance(0.05f);
    EXPECT_EQ(GameTime::DeltaTime(), 0);
    EXPECT_FLOAT_EQ(GameTime::NonScaledTime(), 0.1f);

    GameTime::Resume(0);
    for (int frame = 0; frame < 60; ++frame) GameTime::Advance(1.0f / 60);
    // The expected value is 1 - (59/60)^60, about 0.635: the scale after 60 frames that each close
    // a sixtieth of the remaining gap to 1. One second is therefore not enough to return to full
    // speed.
    EXPECT_NEAR(GameTime::TimeScaling(), 0.635f, 0.001f);
}

TEST_F(RunRecordTest, ResetClearsTheRunButKeepsWhatOutlastsIt) {
    Run.Score = 500;
    Run.ExtraMultiplier = 2;
    Run.PowerupsPickupCount[PickupBoostType::Magnet] = 2;
    Run.AnalyticsEvents.Add(AnalyticsEvent("run", "x"));
    Run.RaceData.NumberOfCrashes = 2;
    Run.RaceData.NumberTotalRetries = 1;
    Run.MagnetPowerLevel = 4;

    StartRun();

    EXPECT_EQ(Run.Score, 0);
    EXPECT_EQ(Run.ExtraMultiplier, 1);
    EXPECT_EQ(Run.PowerupsPickupCount.at(PickupBoostType::Magnet), 0);
    EXPECT_TRUE(Run.AnalyticsEvents.IsEmpty());
    EXPECT_EQ(Run.RaceData.NumberOfCrashes, 0);
    EXPECT_EQ(Run.RaceData.TrackIndex, -1);
    EXPECT_EQ(Run.RaceData.NumberTotalRetries, 1);
    EXPECT_EQ(Run.MagnetPowerLevel, 4);
    // The count is 100 more than the 4 runs that StartRun passes in, since no finish has been
    // recorded here.
    EXPECT_EQ(Run.RunsSinceLastCoonChaseFinish, 104);
}

TEST_F(RunRecordTest, HighScoresCompareAsWholeNumbers) {
    // A float has 24 significant bits, so 16777217 would round to 16777216 and the new score would
    // look equal to the old one.
    constexpr std::int64_t BeyondAFloat = 1 << 24;
    Run.Score = BeyondAFloat + 1;
    Run.EndRun(BeyondAFloat);
    EXPECT_TRUE(Run.IsHighScoreReached);
    Run.EndRun(BeyondAFloat + 1);
    EXPECT_FALSE(Run.IsHighScoreReached);
}

TEST_F(RunRecordTest, StatisticsAreKeptForTheNextLaunch) {
    PassSeconds(12.5f);
    Run.LastSpeedReached = 18;
    Run.BossFightData.DidWinPlaneStage = true;
    Run.SetRareWorldEntered();
    Run.EndRun(0);

    // A fresh record sees the finished run only through storage: EndRun must have written the
    // values that Init reads here. The 12.5 seconds come back as 12 whole ones, and the 4 is the
    // run number given to Reset.
    RunnerStateData next;
    next.Init();
    EXPECT_EQ(next.CumulativeRunDuration, 12);
    EXPECT_EQ(next.MaxSpeedReached, 18);
    EXPECT_EQ(next.NumberOfRunsOnLastCoonChaseFinish, 4);
    EXPECT_EQ(next.BossFightData.CumulativeBossFightWinCount, 1);
}

TEST_F(RunRecordTest, SegmentsAreGroupedBetweenContinues) {
    Run.CurrentSegmentId = "a";
    Run.CurrentStatus = SegmentStatus::SavedByHelmet;
    Run.DistanceTravelled = 40;
    PassSeconds(2);
    Run.AddCurrentSegmentIdToPassedSegments();
    Run.AddCurrentSegmentDetailedData(nullptr);
    Run.GroupRunSegmentData();
    EXPECT_EQ(Run.CurrentStatus, SegmentStatus::Run);

    Run.CurrentStatus = SegmentStatus::Crashed;
    Run.DistanceTravelled = 55;
    PassSeconds(1);
    // EndRun closes the last group itself. Its figures are differences from the previous group: 55
    // - 40 = 15 for distance and 1000 ms for time, with no segment id passed since.
    Run.EndRun(0);

    ASSERT_EQ(Run.DetailedPassedSegments.size(), 1);
    EXPECT_EQ(Run.DetailedPassedSegments[0].Status, SegmentStatus::Crashed);
    EXPECT_THAT(Run.PassedSegments, testing::ElementsAre(testing::FieldsAre(0, 2000, 40, testing::ElementsAre("a")),
                                                         testing::FieldsAre(1, 1000, 15, testing::IsEmpty())));
}

TEST_F(RunRecordTest, AFinishTimeRoundsHalvesUpAndBeatsAnEqualTime) {
    RaceData& race = Run.RaceData;
    EXPECT_FALSE(race.DidBeatTimeTrial());
    // Once a finish time is set, an offer is needed to compare it with, so asking without one
    // throws; before that the answer is simply false.
    race.GameTimeAtFinish = 12.3445f;
    EXPECT_EQ(race.TimeAtFinish(), 12.345f);
    EXPECT_THROW(race.DidBeatTimeTrial(), Engine::InvalidOperationError);

    const auto offer = std::make_shared<TimeTrialOfferData>();
    offer->Times = {12.344f, 12.345f};
    race.CurrentOfferData = offer;
    race.TrackIndex = 0;
    EXPECT_FALSE(race.DidBeatTimeTrial());
    race.TrackIndex = 1;
    EXPECT_TRUE(race.DidBeatTimeTrial());
}

// IsDue takes runs, then minutes. Both 7 runs and 10 minutes must have passed, unless 1440 minutes
// have, which suffice with no run at all. A hundred runs do not make up for one missing minute.
TEST(RunConfiguration, ARareEventNeedsRunsAndMinutesOrAWholeDay) {
    const WorldEntranceSpawnConfig spacing;
    EXPECT_TRUE(spacing.IsDue(7, 10));
    EXPECT_TRUE(spacing.IsDue(0, 1440));
    EXPECT_FALSE(spacing.IsDue(6, 1439));
    EXPECT_FALSE(spacing.IsDue(100, 9));
}

TEST(RunConfiguration, BoosterNamesAreExact) {
    EXPECT_EQ(SaveMeBoostTypes::GetBoostType("doubleCoins"), PickupBoostType::DoubleCoins);
    EXPECT_THROW(SaveMeBoostTypes::GetBoostType("Plane"), Engine::ArgumentError);
}

} // namespace
} // namespace Korvalen::Brisklane
