#include "modes/race/RaceRunAnalytics.h"

#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "modes/RunnerAnalytics.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Korvalen::Brisklane {

namespace {

/// In finishing order; -1 for an opponent that is missing.
std::vector<int> OpponentTimesMs(const RaceData& race) {
    std::vector<int> times;
    for (const auto& result : race.Results) {
        if (result != race.CurrentPlayer) times.push_back(Math::ToInt(result->Time.TotalMilliseconds()));
    }
    times.resize(2, -1);
    return times;
}

} // namespace

std::vector<std::string> RaceAnalytics::BoostersAtStart(const RaceData& race) {
    std::vector<std::string> boosters;
    if (race.DidStartWithHelmet) boosters.push_back("helmet");
    if (race.DidStartWithSprint) boosters.push_back("sprint");
    return boosters;
}

bool RaceAnalytics::HasFinished(const RaceData& race) {
    return race.CurrentPlayer && race.CurrentPlayer->Time > TimeSpan::Zero();
}

int RaceAnalytics::DurationMs(const RaceData& race) {
    if (HasFinished(race)) return Math::ToInt(race.CurrentPlayer->Time.TotalMilliseconds());
    return Math::ToInt((GameTime::Time() - race.GameTimeAtStart) * 1000.0);
}

int RaceAnalytics::Attempt(const RaceData& race) {
    return race.NumberTotalRetries + 1;
}

void RaceRunAnalytics::OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const {
    RaceStartedAnalytics(analytics, run);
}

void RaceRunAnalytics::OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const {
    RaceFinishAnalytics(analytics, run);
}

void RaceRunAnalytics::OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const {
    RaceFinishAnalytics(analytics, run);
}

void RaceRunAnalytics::RaceStartedAnalytics(RunnerAnalytics& analytics, const RunnerStateData& run) {
    const RaceData& race = run.RaceData;
    analytics.AnalyticsHelper->TrackRaceStart(analytics.CharacterId(), std::to_string(race.TrackIndex), race.Ranking,
                                              run.Restart ? "restart" : "start", RaceAnalytics::BoostersAtStart(race));
}

void RaceRunAnalytics::RaceFinishAnalytics(RunnerAnalytics& analytics, const RunnerStateData& run) {
    analytics.SharedRunFinishAnalytics(run);
    const RaceData& race = run.RaceData;
    const std::vector collected{race.SpeedUpBoosterHitData, race.SpeedDownBoosterHitData, race.SprintBoosterHitData};
    const auto place = RaceAnalytics::HasFinished(race) ? std::optional(race.CurrentPlayer->Place) : std::nullopt;
    const std::vector<int> opponents = OpponentTimesMs(race);
    analytics.AnalyticsHelper->TrackRaceFinish(
        RaceAnalytics::DurationMs(race), analytics.CharacterId(), race.TrackIndex, place, race.Ranking,
        run.FinishType == "cancel" ? "cancel" : "finish", race.NumberOfCrashes, opponents[0], opponents[1],
        RaceAnalytics::BoostersAtStart(race), collected);
}

} // namespace Korvalen::Brisklane
