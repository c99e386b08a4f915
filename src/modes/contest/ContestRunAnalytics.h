#pragma once

#include "modes/RunKindAnalytics.h"

namespace Korvalen::Brisklane {

class DailyContestManager;

/// A survival run's start and finish; a pause reports the finish so far.
class SurvivalRunAnalytics : public RunKindAnalytics {
public:
    void OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const override;
    void OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const override;
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override;
};

/// A time trial's start and finish, with the day's difficulty; a pause reports the finish so far.
class TimeTrialRunAnalytics : public RunKindAnalytics {
public:
    explicit TimeTrialRunAnalytics(const DailyContestManager& contest) : _contest(contest) {}

    void OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const override;
    void OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const override;
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override;

private:
    const DailyContestManager& _contest;
};

} // namespace Korvalen::Brisklane
