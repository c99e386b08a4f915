/*
 * Turns the state of a race run into two analytics events, "started" and "finish". Entering the
 * run sends the first; pausing and leaving both go through RaceFinishAnalytics, so one run can
 * send several finish events. The steps that take a RunnerStateData read the run and hand plain
 * values to the Track functions, which build the JSON and send it. The RaceAnalytics helpers keep
 * no state, so other runs of the "race" group can call them in any order.
 */
#include "modes/race/RaceRunAnalytics.h"

#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "modes/RunnerAnalytics.h"

namespace Korvalen::Brisklane {

namespace {

/// In finishing order; -1 for an opponent that is missing.
std::vector<int> OpponentTimesMs(const RaceData& race) {
    std::vector<int> times;
    for (const auto& result : race.Results) {
        if (result != race.CurrentPlayer) times.push_back(Math::ToInt(result->Time.TotalMilliseconds()));
    }
    // Resizing both pads and cuts: one opponent at 61.5 s gives {61500, -1}, and the time of a
    // third would be dropped. RaceFinishAnalytics relies on exactly two entries when it indexes
    // them.
    times.resize(2, -1);
    return times;
}

} // namespace

BigQueryEventBuilder RaceAnalytics::Event(std::string_view eventId, const std::string& charId, const JSONNode& data) {
    return BigQueryEventBuilder::Create("race", eventId, true).SetP1(charId).SetCustomData(data.ToString());
}

void RaceAnalytics::AddBoosters(JSONClass& data, const Boosters& atStart, const std::vector<BoosterData>& collected,
                                BoosterDetail detail) {
    data["b"] = SimpleJsonUtils::CreateJsonArray(atStart);
    for (const BoosterData& booster : collected) {
        JSONClass counts;
        counts["pu"] = booster.PickedUp;
        if (detail == BoosterDetail::All) {
            counts["fu"] = booster.FilledUp;
            counts["a"] = booster.Activated;
        }
        // Entries are keyed by the booster's id, so the ids in one list must differ or the later
        // counts replace the earlier. An empty list, as at a start, leaves "boostersPickedUp"
        // unwritten.
        data["boostersPickedUp"][booster.BoostAnalyticsId()] = counts;
    }
}

std::vector<std::string> RaceAnalytics::BoostersAtStart(const RaceData& race) {
    std::vector<std::string> boosters;
    if (race.DidStartWithHelmet) boosters.push_back("helmet");
    if (race.DidStartWithSprint) boosters.push_back("sprint");
    return boosters;
}

// A time of zero means that the player is still running. A true result also promises that
// CurrentPlayer is set, so callers may then dereference it.
bool RaceAnalytics::HasFinished(const RaceData& race) {
    return race.CurrentPlayer && race.CurrentPlayer->Time > TimeSpan::Zero();
}

int RaceAnalytics::DurationMs(const RaceData& race) {
    if (HasFinished(race)) return Math::ToInt(race.CurrentPlayer->Time.TotalMilliseconds());
    // The game clock counts in seconds: a race started at 12.5 and asked about at 20.0 has lasted
    // 7500 ms.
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
    // The "started" event carries the track as text in P2, while "finish" carries it as a number
    // in P4.
    TrackRaceStart(analytics.CharacterId(), std::to_string(race.TrackIndex), race.Ranking,
                   run.Restart ? "restart" : "start", RaceAnalytics::BoostersAtStart(race));
}

void RaceRunAnalytics::RaceFinishAnalytics(RunnerAnalytics& analytics, const RunnerStateData& run) {
    analytics.SharedRunFinishAnalytics(run);
    const RaceData& race = run.RaceData;
    const std::vector collected{race.SpeedUpBoosterHitData, race.SpeedDownBoosterHitData, race.SprintBoosterHitData};
    // A pause in mid-race has no place yet, and sends none instead of whatever Place holds by
    // then.
    const auto place = RaceAnalytics::HasFinished(race) ? std::optional(race.CurrentPlayer->Place) : std::nullopt;
    const std::vector<int> opponents = OpponentTimesMs(race);
    // Any finish type other than "cancel" is reported as "finish".
    TrackRaceFinish(RaceAnalytics::DurationMs(race), analytics.CharacterId(), race.TrackIndex, place, race.Ranking,
                    run.FinishType == "cancel" ? "cancel" : "finish", race.NumberOfCrashes, opponents[0], opponents[1],
                    RaceAnalytics::BoostersAtStart(race), collected);
}

void RaceRunAnalytics::TrackRaceStart(const std::string& charId, const std::string& trackId, float percent,
                                      const std::string& startPoint, const RaceAnalytics::Boosters& boosters) {
    JSONClass data;
    data["r"] = percent;
    RaceAnalytics::AddBoosters(data, boosters);
    RaceAnalytics::Event("started", charId, data).SetP2(trackId).SetP5(startPoint).Add();
}

void RaceRunAnalytics::TrackRaceFinish(int durationMs, const std::string& charId, int trackId,
                                       std::optional<int> position, float percent, const std::string& finishType,
                                       int numOfCrashes, int o1p, int o2p, const RaceAnalytics::Boosters& boosters,
                                       const std::vector<BoosterData>& boostersCollected) {
    JSONClass data;
    data["r"] = percent;
    data["nc"] = numOfCrashes;
    data["op"]["op1"] = o1p;
    data["op"]["op2"] = o2p;
    RaceAnalytics::AddBoosters(data, boosters, boostersCollected);
    RaceAnalytics::Event("finish", charId, data)
        .SetElapsedTime(durationMs)
        .SetP3(position)
        .SetP4(trackId)
        .SetP5(finishType)
        .Add();
}

} // namespace Korvalen::Brisklane
