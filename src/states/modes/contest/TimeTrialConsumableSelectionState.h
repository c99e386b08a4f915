/*
 * Fills in what the shared daily contest lobby leaves open for a time trial: the run mode, the
 * screen's look and the premium mode's name.
 */
#pragma once

#include "states/modes/contest/DailyContestConsumableSelectionState.h"

namespace Korvalen::Brisklane {

/// The lobby before a time trial.
class TimeTrialConsumableSelectionState : public DailyContestConsumableSelectionState {
public:
    using DailyContestConsumableSelectionState::DailyContestConsumableSelectionState;

    RunnerMode Mode() const override { return RunnerMode::TimeTrial; }

protected:
    // Defined in DailyContestConsumableSelectionState.cpp, next to the survival version.
    void ResetScreen() override;
    std::string GetPremiumMode() const override { return "premium"; }
};

} // namespace Korvalen::Brisklane
