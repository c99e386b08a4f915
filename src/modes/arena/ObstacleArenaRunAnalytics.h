#pragma once

#include "modes/RunKindAnalytics.h"

namespace Korvalen::Brisklane {

class ObstacleArenaManager;
class TransportMetaCollectionManager;

/// A stage of the arena: its start counts the stage's runs, a pause reports as an endless run's does, and the end
/// reports the stage reached; the run's summary carries the stage.
class ObstacleArenaRunAnalytics : public RunKindAnalytics {
public:
    ObstacleArenaRunAnalytics(ObstacleArenaManager& arena, const TransportMetaCollectionManager& transports)
        : _arena(arena), _transports(transports) {}

    void OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const override;
    void OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const override;
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override;
    void AddRunData(JSONClass& data, const RunnerStateData& run) const override;

    void ObstacleArenaRunStartedAnalytics(const RunnerAnalytics& analytics) const;
    void ObstacleArenaRunFinishedAnalytics(const RunnerAnalytics& analytics, const RunnerStateData& run) const;

private:
    ObstacleArenaManager& _arena;
    const TransportMetaCollectionManager& _transports;
};

} // namespace Korvalen::Brisklane
