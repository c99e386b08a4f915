#include "modes/contest/ContestRunAnalytics.h"

#include "data/run/RunnerStateData.h"
#include "modes/RunnerAnalytics.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/race/RaceRunAnalytics.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Korvalen::Brisklane {

namespace {

std::string StartPoint(const RunnerStateData& run) {
    return run.Restart ? "restart" : "start";
}

std::string SurvivalOutcome(const RunnerStateData& run) {
    const RaceData& race = run.RaceData;
    if (run.FinishType == "cancel") return "cancel";
    return race.DidBeatSurvival ? "win" : std::to_string(race.NumberOfSurvivalCheckpointPassed);
}

std::string TimeTrialOutcome(const RunnerStateData& run) {
    if (run.FinishType == "cancel") return "cancel";
    return run.RaceData.DidBeatTimeTrial() ? "win" : "lose";
}

void ReportSurvivalFinish(RunnerAnalytics& analytics, const RunnerStateData& run) {
    analytics.SharedRunFinishAnalytics(run);
    const RaceData& race = run.RaceData;
    const std::vector collected{race.SpeedUpBoosterHitData, race.SpeedDownBoosterHitData, race.WaterBoosterHitData};
    analytics.AnalyticsHelper->TrackSurvivalFinish(
        RaceAnalytics::DurationMs(race), analytics.CharacterId(), RaceAnalytics::Attempt(race), race.TrackIndex,
        SurvivalOutcome(run), RaceAnalytics::BoostersAtStart(race), collected, race.NumberOfCrashes);
}

void ReportTimeTrialFinish(RunnerAnalytics& analytics, const DailyContestManager& contest, const RunnerStateData& run) {
    analytics.SharedRunFinishAnalytics(run);
    const RaceData& race = run.RaceData;
    const std::vector collected{race.SpeedUpBoosterHitData, race.SpeedDownBoosterHitData, race.SprintBoosterHitData};
    analytics.AnalyticsHelper->TrackTimeTrialFinish(
        RaceAnalytics::DurationMs(race), analytics.CharacterId(), contest.GetCurrentDifficultyAnalyticsId(),
        RaceAnalytics::Attempt(race), race.TrackIndex, TimeTrialOutcome(run), RaceAnalytics::BoostersAtStart(race),
        collected, race.NumberOfCrashes);
}

} // namespace

void SurvivalRunAnalytics::OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const {
    const RaceData& race = run.RaceData;
    analytics.AnalyticsHelper->TrackSurvivalStart(analytics.CharacterId(), RaceAnalytics::Attempt(race),
                                                  race.TrackIndex, StartPoint(run),
                                                  RaceAnalytics::BoostersAtStart(race));
}

void SurvivalRunAnalytics::OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const {
    ReportSurvivalFinish(analytics, run);
}

void SurvivalRunAnalytics::OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const {
    ReportSurvivalFinish(analytics, run);
}

void TimeTrialRunAnalytics::OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const {
    const RaceData& race = run.RaceData;
    analytics.AnalyticsHelper->TrackTimeTrialStart(analytics.CharacterId(), _contest.GetCurrentDifficultyAnalyticsId(),
                                                   RaceAnalytics::Attempt(race), race.TrackIndex, race.Ranking,
                                                   StartPoint(run), RaceAnalytics::BoostersAtStart(race));
}

void TimeTrialRunAnalytics::OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const {
    ReportTimeTrialFinish(analytics, _contest, run);
}

void TimeTrialRunAnalytics::OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const {
    ReportTimeTrialFinish(analytics, _contest, run);
}

} // namespace Korvalen::Brisklane
