/*
 * Holds a daily contest's lobby for a fixed wait, then starts the screen's countdown once. OnEnter
 * arms the timer, and OnUpdate runs it down through TryToStartCountdown. The two kinds of contest
 * differ here only in ResetScreen, and both versions stand at the end.
 */
#include "states/modes/contest/DailyContestConsumableSelectionState.h"

#include "engine/core/time/Time.h"
#include "states/home/BaseHomeState.h"
#include "states/modes/contest/SurvivalConsumableSelectionState.h"
#include "states/modes/contest/TimeTrialConsumableSelectionState.h"

namespace Korvalen::Brisklane {

RunnerMode DailyContestConsumableSelectionState::Mode() const {
    throw Engine::InvalidOperationError("This should always be overridden.");
}

void DailyContestConsumableSelectionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    ConsumableSelectionState::OnEnter(previousState, data);
    ConsumableSelectionTimer = WaitBeforeCountdown;
    // Cleared on each entry, or a second visit to the same state object would never count down.
    _countdownStarted = false;
    LogicController()->IsLoadingBots = false;
    ResetScreen();
    // Power-ups paid for before a trip to the shop are the player's still: they come back with him, as in a race.
    if (const auto selection = data.Shared<ConsumableSelectionData>()) ToggleConsumables(*selection);
}

void DailyContestConsumableSelectionState::OnUpdate() {
    ConsumableSelectionState::OnUpdate();
    TryToStartCountdown();
}

void DailyContestConsumableSelectionState::TryToStartCountdown() {
    // The timer stays at or below zero once it has run out, so without this flag StartCountDown
    // would be called on every later update.
    if (_countdownStarted) return;
    // From 5 seconds, with updates of 0.02 seconds, the countdown starts after about 250 of them.
    ConsumableSelectionTimer -= Engine::Time::Delta();
    if (ConsumableSelectionTimer > 0) return;
    _countdownStarted = true;
    UiController()->StartCountDown();
}

void DailyContestConsumableSelectionState::OnAction(GameAction action, const Payload& data) {
    // Swallowed here, so the base class never sees them.
    if (action == GameAction::Close || action == GameAction::BackButton) return;
    ConsumableSelectionState::OnAction(action, data);
}

void TimeTrialConsumableSelectionState::ResetScreen() {
    UiController()->ResetForTimeTrial();
}

void SurvivalConsumableSelectionState::ResetScreen() {
    UiController()->ResetForSurvival();
}

} // namespace Korvalen::Brisklane
