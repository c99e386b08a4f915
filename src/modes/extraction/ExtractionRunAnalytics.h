#pragma once

#include "modes/RunKindAnalytics.h"

namespace Korvalen::Brisklane {

class ExtractionModeManager;

/// An extraction run reports its continue offers at a pause, and its loot and outcome at the end.
class ExtractionRunAnalytics : public RunKindAnalytics {
public:
    explicit ExtractionRunAnalytics(ExtractionModeManager& extraction) : _extraction(extraction) {}

    void OnPause(RunnerAnalytics& analytics, RunnerStateData& run) const override;
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override;

private:
    ExtractionModeManager& _extraction;
};

} // namespace Korvalen::Brisklane
