/*
 * Turns the state of a survival or time trial run into its start and finish analytics events.
 * Entering a run sends "started"; pausing and leaving go through one report function per mode,
 * which calls the shared finish analytics before sending "finish". The hooks reduce the run to
 * plain values, and the static Track functions build the events from them. Both modes use the same
 * event names, so P2 tells them apart: "survival" for one, the difficulty's id for the other.
 */
#include "modes/contest/ContestRunAnalytics.h"

#include "data/run/RunnerStateData.h"
#include "modes/RunnerAnalytics.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/race/RaceRunAnalytics.h"

namespace Korvalen::Brisklane {

namespace {

std::string StartPoint(const RunnerStateData& run) {
    return run.Restart ? "restart" : "start";
}

// A cancel outranks a win. A run that was not won reports its checkpoints as text, so failing
// after three gives "3" and failing before the first gives "0".
std::string SurvivalOutcome(const RunnerStateData& run) {
    const RaceData& race = run.RaceData;
    if (run.FinishType == "cancel") return "cancel";
    return race.DidBeatSurvival ? "win" : std::to_string(race.NumberOfSurvivalCheckpointPassed);
}

// Cancel is tested first here too, but a failed time trial is a plain "lose" with no measure of
// progress.
std::string TimeTrialOutcome(const RunnerStateData& run) {
    if (run.FinishType == "cancel") return "cancel";
    return run.RaceData.DidBeatTimeTrial() ? "win" : "lose";
}

// Shared by pause and exit, so that both report the same fields.
void ReportSurvivalFinish(RunnerAnalytics& analytics, const RunnerStateData& run) {
    analytics.SharedRunFinishAnalytics(run);
    const RaceData& race = run.RaceData;
    // Survival counts the water booster as its third kind, where the time trial counts the sprint
    // booster. The vector's element type is deduced, so all the entries must have the same type.
    const std::vector collected{race.SpeedUpBoosterHitData, race.SpeedDownBoosterHitData, race.WaterBoosterHitData};
    SurvivalRunAnalytics::TrackSurvivalFinish(RaceAnalytics::DurationMs(race), analytics.CharacterId(),
                                              RaceAnalytics::Attempt(race), race.TrackIndex, SurvivalOutcome(run),
                                              RaceAnalytics::BoostersAtStart(race), collected, race.NumberOfCrashes);
}

// Needs the contest manager because the difficulty's id is not taken from the run: it is whatever
// is current when the report is made.
void ReportTimeTrialFinish(RunnerAnalytics& analytics, const DailyContestManager& contest, const RunnerStateData& run) {
    analytics.SharedRunFinishAnalytics(run);
    const RaceData& race = run.RaceData;
    const std::vector collected{race.SpeedUpBoosterHitData, race.SpeedDownBoosterHitData, race.SprintBoosterHitData};
    TimeTrialRunAnalytics::TrackTimeTrialFinish(RaceAnalytics::DurationMs(race), analytics.CharacterId(),
                                                contest.GetCurrentDifficultyAnalyticsId(), RaceAnalytics::Attempt(race),
                                                race.TrackIndex, TimeTrialOutcome(run),
                                                RaceAnalytics::BoostersAtStart(race), collected, race.NumberOfCrashes);
}

} // namespace

// Sends only what is known at the start: the attempt, the track, the starting boosters and whether
// this is a restart.
void SurvivalRunAnalytics::OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const {
    const RaceData& race = run.RaceData;
    TrackSurvivalStart(analytics.CharacterId(), RaceAnalytics::Attempt(race), race.TrackIndex, StartPoint(run),
                       RaceAnalytics::BoostersAtStart(race));
}

void SurvivalRunAnalytics::OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const {
    ReportSurvivalFinish(analytics, run);
}

void SurvivalRunAnalytics::OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const {
    ReportSurvivalFinish(analytics, run);
}

// Differs from the survival start by the difficulty and the ranking, which TrackTimeTrialStart
// receives as `percent`.
void TimeTrialRunAnalytics::OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const {
    const RaceData& race = run.RaceData;
    TrackTimeTrialStart(analytics.CharacterId(), _contest.GetCurrentDifficultyAnalyticsId(),
                        RaceAnalytics::Attempt(race), race.TrackIndex, race.Ranking, StartPoint(run),
                        RaceAnalytics::BoostersAtStart(race));
}

void TimeTrialRunAnalytics::OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const {
    ReportTimeTrialFinish(analytics, _contest, run);
}

void TimeTrialRunAnalytics::OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const {
    ReportTimeTrialFinish(analytics, _contest, run);
}

// The events

void SurvivalRunAnalytics::TrackSurvivalStart(const std::string& charId, int retries, int trackId,
                                              const std::string& startPoint, const std::vector<std::string>& boosters) {
    // No elapsed time is set on a start event; only the finish events carry one.
    JSONClass data;
    RaceAnalytics::AddBoosters(data, boosters);
    RaceAnalytics::Event("started", charId, data)
        .SetP2("survival")
        .SetP3(retries)
        .SetP4(trackId)
        .SetP5(startPoint)
        .Add();
}

// P5 holds the outcome here but the start point in the "started" event, so its meaning depends on
// the event's name.
void SurvivalRunAnalytics::TrackSurvivalFinish(int64_t elapsedMs, const std::string& charId, int retries, int trackId,
                                               const std::string& finishType, const std::vector<std::string>& boosters,
                                               const std::vector<BoosterData>& boostersCollected, int numOfCrashes) {
    JSONClass data;
    // Survival asks for the picked-up detail only, while the time trial's finish leaves the detail
    // at its default. Changing one mode does not change the other.
    RaceAnalytics::AddBoosters(data, boosters, boostersCollected, RaceAnalytics::BoosterDetail::PickedUpOnly);
    data["nc"] = numOfCrashes;
    RaceAnalytics::Event("finish", charId, data)
        .SetElapsedTime(elapsedMs)
        .SetP2("survival")
        .SetP3(retries)
        .SetP4(trackId)
        .SetP5(finishType)
        .Add();
}

void TimeTrialRunAnalytics::TrackTimeTrialStart(const std::string& charId, const Json::Text& difficulty, int retries,
                                                int trackId, float percent, const std::string& startPoint,
                                                const std::vector<std::string>& boosters) {
    JSONClass data;
    // The ranking travels in the data under "r", since P2 to P5 are already taken by the other
    // values.
    data["r"] = percent;
    RaceAnalytics::AddBoosters(data, boosters);
    RaceAnalytics::Event("started", charId, data)
        .SetP2(difficulty)
        .SetP3(retries)
        .SetP4(trackId)
        .SetP5(startPoint)
        .Add();
}

// Mirrors the survival finish field for field, except that P2 carries the difficulty, so the
// retries, track and outcome stay in the same slots for both modes.
void TimeTrialRunAnalytics::TrackTimeTrialFinish(int64_t elapsedMs, const std::string& charId,
                                                 const Json::Text& difficulty, int retries, int trackId,
                                                 const std::string& finishType,
                                                 const std::vector<std::string>& boosters,
                                                 const std::vector<BoosterData>& boostersCollected, int numOfCrashes) {
    JSONClass data;
    RaceAnalytics::AddBoosters(data, boosters, boostersCollected);
    // The crash count is written under the same "nc" key as in survival, which keeps the two modes
    // comparable.
    data["nc"] = numOfCrashes;
    RaceAnalytics::Event("finish", charId, data)
        .SetElapsedTime(elapsedMs)
        .SetP2(difficulty)
        .SetP3(retries)
        .SetP4(trackId)
        .SetP5(finishType)
        .Add();
}

} // namespace Korvalen::Brisklane
