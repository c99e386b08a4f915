#pragma once

#include "modes/RunKindAnalytics.h"

namespace Korvalen::Brisklane {

class ExtractionModeManager;

/// An extraction run reports its continue offers at a pause, and its loot and outcome at the end.
class ExtractionRunAnalytics : public RunKindAnalytics {
public:
    explicit ExtractionRunAnalytics(ExtractionModeManager& extraction) : _extraction(extraction) {}

    void OnPause(RunnerAnalytics&, RunnerStateData& run) const override { ExtractionModeRunPausedAnalytics(run); }
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override {
        ExtractionModeRunFinishedAnalytics(analytics, run);
    }

    static void ExtractionModeRunPausedAnalytics(const RunnerStateData& run);
    void ExtractionModeRunFinishedAnalytics(const RunnerAnalytics& analytics, const RunnerStateData& run) const;

private:
    ExtractionModeManager& _extraction;
};

} // namespace Korvalen::Brisklane
