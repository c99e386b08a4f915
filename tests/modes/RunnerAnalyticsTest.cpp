/*
 * Checks which events RunnerAnalytics sends when a run pauses or ends, depending on whether its
 * mode has a kind added through AddKind. The fixture adds one, for extraction. Each test passes a
 * run from RunOf to the pause or exit call, then reads back the sent events by name.
 */
#include "modes/RunnerAnalytics.h"

#include "backend/persistence/UserPrefs.h"
#include "data/run/RunnerStateData.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "modes/extraction/ExtractionRunAnalytics.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/SharedEventsManager.h"
#include "support/BackendTest.h"

namespace Korvalen::Brisklane {

namespace {

class RunnerAnalyticsTest : public BackendTest {
protected:
    RunnerAnalyticsTest() {
        Analytics.SharedEventsManager = &Shared;
        Analytics.AnalyticsHelper = &Helper;
        Extraction.Preferences = &UserPrefs::Preferences();
        Analytics.AddKind(RunnerMode::Extraction, std::make_unique<ExtractionRunAnalytics>(Extraction));
    }

    /// A run that has reached a checkpoint, which only the endless run's lines report.
    static RunnerStateData RunOf(RunnerMode mode) {
        RunnerStateData run;
        run.Mode = mode;
        run.OverrideSelectedCharacterId = "lent";
        run.CheckpointEventsDataList.Add({CurrencyType::GoldBar, 50, 150, 9000, false});
        return run;
    }

    // Analytics holds plain pointers to Helper and Shared; declared before it, they are destroyed
    // after it.
    AnalyticsHelper Helper;
    SharedEventsManager Shared;
    ExtractionModeManager Extraction;
    RunnerAnalytics Analytics;
};

TEST_F(RunnerAnalyticsTest, AKindEndsWithTheLinesThatItsJoinAddedInPlaceOfTheEndlessRunsOwn) {
    using enum DetailedSegmentsData::SegmentStatus;
    struct Case {
        bool ReachedTheExit;
        DetailedSegmentsData::SegmentStatus Status;
        const char* Outcome;
    };
    // The first run is Crashed too, yet expects "extraction": reaching the exit outranks the
    // status, which otherwise picks "cancel" or "crash".
    const Case cases[] = {{true, Crashed, "extraction"}, {false, GiveUp, "cancel"}, {false, Crashed, "crash"}};
    for (const Case& c : cases) {
        RunnerStateData run = RunOf(RunnerMode::Extraction);
        run.ExtractionPointEntered = c.ReachedTheExit;
        run.CurrentStatus = c.Status;
        Analytics.OnExitAnalytics(run);
        // Events pile up across the loop, so the last one belongs to this case.
        const JSONNode finish = Events("run-finish").back();
        EXPECT_EQ(finish["gid"].Value(), "extraction");
        EXPECT_EQ(finish["p1"].Value(), "lent");
        EXPECT_EQ(finish["p2"].Value(), c.Outcome);
    }
    EXPECT_EQ(Events("run-finish").size(), 3u);
    EXPECT_TRUE(Events("checkpoint").empty());
}

TEST_F(RunnerAnalyticsTest, AKindThatNoJoinAddedReportsNothingButForgetsWhatItRecorded) {
    RunnerStateData run = RunOf(RunnerMode::PathTraining);
    // Gives the calls below something to drop: the list must end up empty although no event is
    // sent from it.
    run.ContinueRunOfferEvents.Add({.GroupId = "video-offers", .EventId = "popup-show"});
    Analytics.OnPauseAnalytics(run);
    Analytics.OnExitAnalytics(run);
    EXPECT_TRUE(Events("checkpoint").empty());
    EXPECT_TRUE(Events("popup-show").empty());
    EXPECT_TRUE(Events("finish").empty());
    EXPECT_TRUE(run.ContinueRunOfferEvents.IsEmpty());

    // The same checkpoint is reported for an endless run, so the silence above comes from the
    // mode, not from an empty run.
    RunnerStateData endless = RunOf(RunnerMode::InfiniteRun);
    Analytics.OnPauseAnalytics(endless);
    EXPECT_EQ(Events("checkpoint").size(), 1u);
}

} // namespace

} // namespace Korvalen::Brisklane
