#pragma once

#include "states/modes/contest/DailyContestConsumableSelectionState.h"

namespace Korvalen::Brisklane {

/// The lobby before a survival run, which has no overdrive to take.
class SurvivalConsumableSelectionState : public DailyContestConsumableSelectionState {
public:
    using DailyContestConsumableSelectionState::DailyContestConsumableSelectionState;

    RunnerMode Mode() const override { return RunnerMode::Survival; }

protected:
    void ResetScreen() override;
    std::string GetPremiumMode() const override { return "survival"; }
};

} // namespace Korvalen::Brisklane
