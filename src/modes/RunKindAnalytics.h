#pragma once

#include "foundation/json/JSONNode.h"

namespace Korvalen::Brisklane {

class RunnerAnalytics;
class RunnerStateData;

/// What one kind of run reports of itself as it starts, pauses and ends, beside what every run's summary holds. A
/// kind's join adds it to the run's analytics (`RunnerAnalytics::AddKind`); a kind without one reports nothing.
class RunKindAnalytics {
public:
    virtual ~RunKindAnalytics() = default;

    virtual void OnEnter(RunnerAnalytics&, const RunnerStateData&) const {}
    virtual void OnPause(RunnerAnalytics&, RunnerStateData&) const {}
    virtual void OnExit(RunnerAnalytics&, RunnerStateData&) const {}
    /// Adds the kind's own fields to the run's summary, at their place among the shared ones.
    virtual void AddRunData(JSONClass&, const RunnerStateData&) const {}
};

} // namespace Korvalen::Brisklane
