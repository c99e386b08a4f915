/*
 * Turns the state of an extraction run into analytics. The finish report first repeats the pause
 * report, then sends one event that joins the run's loot and outcome with the event's own counts
 * of runs and successes. It takes the run as const, so reporting leaves its state as it was.
 */
#include "modes/extraction/ExtractionRunAnalytics.h"

#include "data/run/RunnerStateData.h"
#include "modes/RunnerAnalytics.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Brisklane {

namespace {

const char* Outcome(const RunnerStateData& run) {
    // The entered point is tested first, so a run that got out is an "extraction" whatever its
    // status. Of the others, GiveUp makes a "cancel" and the rest are a "crash".
    if (run.ExtractionPointEntered) return "extraction";
    return run.CurrentStatus == DetailedSegmentsData::SegmentStatus::GiveUp ? "cancel" : "crash";
}

} // namespace

void ExtractionRunAnalytics::ExtractionModeRunPausedAnalytics(const RunnerStateData& run) {
    RunnerAnalytics::DoContinueRunAnalytics(run, "continue-run-extraction");
}

void ExtractionRunAnalytics::ExtractionModeRunFinishedAnalytics(const RunnerAnalytics& analytics,
                                                                const RunnerStateData& run) const {
    ExtractionModeRunPausedAnalytics(run);
    JSONClass data;
    data["numOfSegments"] = run.NumOfSegmentsSuccessfullyRan;
    data["runSeqNum"] = _extraction.RunCount();
    data["runFinNum"] = _extraction.SuccessCount();
    data["diamond"] = run.DiamondCollected;
    data["goldBar"] = run.GoldBarsCollected;
    data["characterPartType0"] = run.ExtractionCharacterPartType0Collected;
    data["characterPartType1"] = run.ExtractionCharacterPartType1Collected;
    data["extractionPointSeqNum"] = run.ExtractionPointBlockCountPlayerPassed;
    BigQueryEventBuilder::Create("extraction", "run-finish", true)
        .SetElapsedTime(run.RunDurationMs())
        .SetP1(run.OverrideSelectedCharacterId.empty() ? analytics.CharacterId() : run.OverrideSelectedCharacterId)
        .SetP2(Outcome(run))
        .SetP3(run.Multiplier)
        .SetP5(_extraction.LiveOpsEventId())
        .SetCustomData(data.ToString())
        .Add();
}

} // namespace Korvalen::Brisklane
