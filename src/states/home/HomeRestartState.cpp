/*
 * Enters home with its input switched off and starts the next run from the first update after
 * entry, taking the mode from the entry data or, without any, from the last run.
 */
#include "states/home/HomeRestartState.h"

#include "data/run/RunnerStateData.h"
#include "runner/session/RunnerManager.h"

namespace Korvalen::Brisklane {

void HomeRestartState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseHomeState::OnEnter(previousState, data);
    _stateData = data.Shared<HomeRestartStateData>();
    RefreshUi();
    SetUiInteractable(false);
    FirstStart = false;
    _canCallPlayInUpdate = true;
}

// These actions are swallowed so that they cannot disturb the pending run; others go to the base.
void HomeRestartState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::BackButton:
    case GameAction::Left:
    case GameAction::Right:
    case GameAction::Buy: break;
    default: BaseHomeState::OnAction(action, data);
    }
}

void HomeRestartState::OnUpdate() {
    // The exchange disarms the flag, so PlayGame is called once per entry, however many updates
    // follow.
    if (!std::exchange(_canCallPlayInUpdate, false)) return;
    if (_stateData)
        PlayGame(_stateData->RunnerMode, _stateData->IsRestart);
    else
        PlayGame(Need(RunnerManager->RunnerStateData).Mode, true);
}

} // namespace Korvalen::Brisklane
