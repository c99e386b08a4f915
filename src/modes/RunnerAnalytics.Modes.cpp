/*
 * Reports the starts, pauses and ends of race, lava, extraction and arena runs. Each function
 * reads the run's state and the manager of its mode, and passes the values on to an analytics
 * helper or event builder. The race functions serve survival, time trial and plain races, and
 * branch on the run's mode. The other finish functions first send the steps of the continue offers
 * through `DoContinueRunAnalytics`, then the finish event itself. Order matters in two places: the
 * lava summary has to be built before the passed segments are cleared, and the arena's start event
 * before its run count is raised.
 */
#include "modes/RunnerAnalytics.h"

#include "data/collection/TransportData.h"
#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "events/lava/FloorIsLavaManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Korvalen::Brisklane {

namespace {

// The names come in a fixed order, helmet before sprint, and the list is empty when the race began
// with neither.
AnalyticsHelper::Boosters BoostersAtStart(const RaceData& race) {
    AnalyticsHelper::Boosters boosters;
    if (race.DidStartWithHelmet) boosters.push_back("helmet");
    if (race.DidStartWithSprint) boosters.push_back("sprint");
    return boosters;
}

// Having a current player is not enough: a time of zero means that the finish was not reached.
bool HasFinished(const RaceData& race) {
    return race.CurrentPlayer && race.CurrentPlayer->Time > TimeSpan::Zero();
}

// A finished race gives the player's recorded time. One that was cut short gives the game time
// since its start, which is in seconds and so is multiplied: 42.5 becomes 42500.
int DurationMs(const RaceData& race) {
    if (HasFinished(race)) return Math::ToInt(race.CurrentPlayer->Time.TotalMilliseconds());
    return Math::ToInt((GameTime::Time() - race.GameTimeAtStart) * 1000.0);
}

/// In finishing order; -1 for an opponent that is missing.
std::vector<int> OpponentTimesMs(const RaceData& race) {
    // The player's own result is left out by comparing the pointers, so an opponent with an equal
    // time is still listed.
    std::vector<int> times;
    for (const auto& result : race.Results) {
        if (result != race.CurrentPlayer) times.push_back(Math::ToInt(result->Time.TotalMilliseconds()));
    }
    // Leaves exactly two entries, which lets `RaceFinishAnalytics` index 0 and 1 without a check.
    // A lone time of 41000 becomes {41000, -1}, and a third opponent would be dropped.
    times.resize(2, -1);
    return times;
}

// Cancelling is tested first and so overrides the mode. A survival run that was not won reports
// the number of checkpoints passed as text, such as "3", so readers of this value must accept
// numbers beside words.
std::string RaceOutcome(const RunnerStateData& run) {
    const RaceData& race = run.RaceData;
    if (run.FinishType == "cancel") return "cancel";
    if (run.Mode == RunnerMode::Survival)
        return race.DidBeatSurvival ? "win" : std::to_string(race.NumberOfSurvivalCheckpointPassed);
    if (run.Mode == RunnerMode::TimeTrial) return race.DidBeatTimeTrial() ? "win" : "lose";
    return "finish";
}

// Reaching the extraction point outranks the status. Whatever is neither that nor a surrender
// counts as a crash.
const char* ExtractionOutcome(const RunnerStateData& run) {
    if (run.ExtractionPointEntered) return "extraction";
    return run.CurrentStatus == DetailedSegmentsData::SegmentStatus::GiveUp ? "cancel" : "crash";
}

} // namespace

// Modes other than survival and time trial fall through to the plain race, whose event carries no
// attempt number and takes the track index as text.
void RunnerAnalytics::RaceStartedAnalytics(const RunnerStateData& run) {
    const RaceData& race = run.RaceData;
    const auto boosters = BoostersAtStart(race);
    const std::string startPoint = run.Restart ? "restart" : "start";
    // Retries are counted from zero and attempts from one, so a first try is attempt 1.
    const int attempt = race.NumberTotalRetries + 1;

    if (run.Mode == RunnerMode::Survival) {
        AnalyticsHelper->TrackSurvivalStart(CharacterId(), attempt, race.TrackIndex, startPoint, boosters);
    } else if (run.Mode == RunnerMode::TimeTrial) {
        AnalyticsHelper->TrackTimeTrialStart(CharacterId(), DailyContestManager->GetCurrentDifficultyAnalyticsId(),
                                             attempt, race.TrackIndex, race.Ranking, startPoint, boosters);
    } else {
        AnalyticsHelper->TrackRaceStart(CharacterId(), std::to_string(race.TrackIndex), race.Ranking, startPoint,
                                        boosters);
    }
}

// The events gathered during the run go out first, then the one finish event that fits the mode.
void RunnerAnalytics::RaceFinishAnalytics(const RunnerStateData& run) {
    SharedRunFinishAnalytics(run);
    const RaceData& race = run.RaceData;
    const bool isSurvival = run.Mode == RunnerMode::Survival;
    const auto boosters = BoostersAtStart(race);
    // The third slot depends on the mode: water boosters in survival, sprint boosters elsewhere.
    // The order of the three is what tells them apart.
    const std::vector collected{race.SpeedUpBoosterHitData, race.SpeedDownBoosterHitData,
                                isSurvival ? race.WaterBoosterHitData : race.SprintBoosterHitData};
    const int attempt = race.NumberTotalRetries + 1;

    if (isSurvival) {
        AnalyticsHelper->TrackSurvivalFinish(DurationMs(race), CharacterId(), attempt, race.TrackIndex,
                                             RaceOutcome(run), boosters, collected, race.NumberOfCrashes);
    } else if (run.Mode == RunnerMode::TimeTrial) {
        AnalyticsHelper->TrackTimeTrialFinish(
            DurationMs(race), CharacterId(), DailyContestManager->GetCurrentDifficultyAnalyticsId(), attempt,
            race.TrackIndex, RaceOutcome(run), boosters, collected, race.NumberOfCrashes);
    } else {
        // An unfinished race has no place to report. `HasFinished` also guards the access to the
        // current player, which may be null.
        const auto place = HasFinished(race) ? std::optional(race.CurrentPlayer->Place) : std::nullopt;
        const std::vector<int> opponents = OpponentTimesMs(race);
        AnalyticsHelper->TrackRaceFinish(DurationMs(race), CharacterId(), race.TrackIndex, place, race.Ranking,
                                         RaceOutcome(run), race.NumberOfCrashes, opponents[0], opponents[1], boosters,
                                         collected);
    }
}

void RunnerAnalytics::FloorIsLavaRunStartedAnalytics(const RunnerStateData& run) {
    FloorIsLavaBqEvents::AddBqEventRunStarted(*FloorIsLavaManager, run, CharacterId());
}

// The finish function calls this too, so offer steps are reported even when the run ends without a
// pause.
void RunnerAnalytics::FloorIsLavaRunPausedAnalytics(const RunnerStateData& run) {
    DoContinueRunAnalytics(run, "continue-run-lava");
}

// The summary lists the passed segments, so they may be cleared only after the finish event has
// been built. The clearing is why the run is taken by a mutable reference.
void RunnerAnalytics::FloorIsLavaRunFinishedAnalytics(RunnerStateData& run) {
    FloorIsLavaRunPausedAnalytics(run);
    FloorIsLavaBqEvents::AddBqEventRunFinish(*FloorIsLavaManager, run, CharacterId(), GetRunDataJson(run));
    SharedRunFinishAnalytics(run);
    run.PassedSegments.clear();
}

void RunnerAnalytics::ExtractionModeRunPausedAnalytics(const RunnerStateData& run) {
    DoContinueRunAnalytics(run, "continue-run-extraction");
}

void RunnerAnalytics::ExtractionModeRunFinishedAnalytics(const RunnerStateData& run) {
    ExtractionModeRunPausedAnalytics(run);
    JSONClass data;
    data["numOfSegments"] = run.NumOfSegmentsSuccessfullyRan;
    data["runSeqNum"] = ExtractionModeManager->RunCount();
    data["runFinNum"] = ExtractionModeManager->SuccessCount();
    data["diamond"] = run.DiamondCollected;
    data["goldBar"] = run.GoldBarsCollected;
    data["characterPartType0"] = run.ExtractionCharacterPartType0Collected;
    data["characterPartType1"] = run.ExtractionCharacterPartType1Collected;
    data["extractionPointSeqNum"] = run.ExtractionPointBlockCountPlayerPassed;
    // A run may name a character that replaces the selected one, and its id is then reported. An
    // empty override means the player's own choice.
    BigQueryEventBuilder::Create("extraction", "run-finish", true)
        .SetElapsedTime(run.RunDurationMs())
        .SetP1(run.OverrideSelectedCharacterId.empty() ? CharacterId() : run.OverrideSelectedCharacterId)
        .SetP2(ExtractionOutcome(run))
        .SetP3(run.Multiplier)
        .SetP5(ExtractionModeManager->LiveOpsEventId())
        .SetCustomData(data.ToString())
        .Add();
}

void RunnerAnalytics::ObstacleArenaRunStartedAnalytics() {
    Brisklane::ObstacleArenaManager& arena = *ObstacleArenaManager;
    ObstacleArenaBqEvents::AddRunStartedBqEvent(CharacterId(), arena.GetTotalStageRuns(), arena.GetCurrentStageInt(),
                                                arena.TicketManager->Balance(),
                                                TransportMetaCollectionManager->SelectedTransport->Customization.Id);
    // Raised only after the event is built, so the event carries the total from before this run.
    arena.IncreaseTotalStageRuns();
}

void RunnerAnalytics::ObstacleArenaRunFinishedAnalytics(const RunnerStateData& run) {
    DoContinueRunAnalytics(run, "continue-run-obstacle-arena");
    const Brisklane::ObstacleArenaManager& arena = *ObstacleArenaManager;
    ObstacleArenaBqEvents::AddObstacleArenaRunFinishedEvent(run, CharacterId(), arena.GetTotalStageRuns(),
                                                            arena.GetCurrentStageIntAfterFinish(),
                                                            arena.TournamentSaveMeCountThisRun());
}

} // namespace Korvalen::Brisklane
