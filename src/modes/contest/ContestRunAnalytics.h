/*
 * Declares how survival and time trial runs are reported to analytics when a run is entered,
 * paused or left. The overridden hooks receive the run's record, while the static Track methods
 * take plain values and so need no instance. Entering can only read the record; pausing and
 * leaving receive it as mutable. The time trial class also refers to the contest manager, and its
 * events carry a difficulty, which survival's do not.
 */
#pragma once

#include "foundation/json/JsonRecord.h"
#include "modes/RunKindAnalytics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

class DailyContestManager;
struct BoosterData;

/// A survival run's start and finish; a pause reports the finish so far.
class SurvivalRunAnalytics : public RunKindAnalytics {
public:
    void OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const override;
    void OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const override;
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override;

    static void TrackSurvivalStart(const std::string& charId, int retries, int trackId, const std::string& startPoint,
                                   const std::vector<std::string>& boosters);
    // Takes whole milliseconds, so a time kept in another unit must be converted before the call.
    static void TrackSurvivalFinish(int64_t elapsedMs, const std::string& charId, int retries, int trackId,
                                    const std::string& finishType, const std::vector<std::string>& boosters,
                                    const std::vector<BoosterData>& boostersCollected, int numOfCrashes);
};

/// A time trial's start and finish, with the day's difficulty; a pause reports the finish so far.
class TimeTrialRunAnalytics : public RunKindAnalytics {
public:
    explicit TimeTrialRunAnalytics(const DailyContestManager& contest) : _contest(contest) {}

    void OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const override;
    void OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const override;
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override;

    // The caller passes the difficulty in, since a static method cannot reach _contest.
    static void TrackTimeTrialStart(const std::string& charId, const Json::Text& difficulty, int retries, int trackId,
                                    float percent, const std::string& startPoint,
                                    const std::vector<std::string>& boosters);
    static void TrackTimeTrialFinish(int64_t elapsedMs, const std::string& charId, const Json::Text& difficulty,
                                     int retries, int trackId, const std::string& finishType,
                                     const std::vector<std::string>& boosters,
                                     const std::vector<BoosterData>& boostersCollected, int numOfCrashes);

private:
    // Not owned and never reseated: the manager must outlive this object.
    const DailyContestManager& _contest;
};

} // namespace Korvalen::Brisklane
