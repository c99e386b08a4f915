#pragma once

#include "modes/RunKindAnalytics.h"

#include <string>
#include <vector>

namespace Korvalen::Brisklane {

struct RaceData;

/// What the race-like runs report alike: the boosters that they started with, how long they took.
namespace RaceAnalytics {
std::vector<std::string> BoostersAtStart(const RaceData& race);
bool HasFinished(const RaceData& race);
/// The player's time once finished, else the time so far.
int DurationMs(const RaceData& race);
/// Retries count from the first start.
int Attempt(const RaceData& race);
} // namespace RaceAnalytics

/// A race's start and finish; a pause reports the finish so far.
class RaceRunAnalytics : public RunKindAnalytics {
public:
    void OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const override;
    void OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const override;
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override;

    static void RaceStartedAnalytics(RunnerAnalytics& analytics, const RunnerStateData& run);
    static void RaceFinishAnalytics(RunnerAnalytics& analytics, const RunnerStateData& run);
};

} // namespace Korvalen::Brisklane
