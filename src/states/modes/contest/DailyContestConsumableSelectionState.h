#pragma once

#include "states/modes/race/ConsumableSelectionState.h"

namespace Korvalen::Brisklane {

/// The lobby before a daily contest: no opponents to find, only a wait before the countdown. Back does not leave it.
class DailyContestConsumableSelectionState : public ConsumableSelectionState {
public:
    static constexpr float WaitBeforeCountdown = 5;

    using ConsumableSelectionState::ConsumableSelectionState;

    /// Seconds left before the countdown starts.
    float ConsumableSelectionTimer = 0;

    RunnerMode Mode() const override;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnUpdate() override;
    void OnAction(GameAction action, const Payload& data) override;

protected:
    /// The screen's look for this kind of contest.
    virtual void ResetScreen() = 0;

private:
    void TryToStartCountdown();

    bool _countdownStarted = false;
};

} // namespace Korvalen::Brisklane
