/*
 * Shows one completed mission and closes after SecondsShown, or sooner on Close or BackButton.
 * OnEnter sets the timer anew, so a state object that is opened again starts its full four
 * seconds.
 */
#include "dialogs/missions/MissionCompleteDialogState.h"

#include "engine/core/time/Time.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "modes/missions/BaseMissionController.h"
#include "ui/run/missions/MissionDialogController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float SecondsShown = 4;

} // namespace

void MissionCompleteDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    _timer = SecondsShown;
    DialogController()->ShowMissionCompleted(Need(data.Pointer<BaseMissionController>()));
    DialogStateManager->CloseDialogOnMainStateExit();
}

void MissionCompleteDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::Close || action == DialogAction::BackButton) {
        ChangeState(nullptr);
    } else {
        CommonDialogState::OnAction(action, data);
    }
}

void MissionCompleteDialogState::OnUpdate() {
    CommonDialogState::OnUpdate();
    // The clock runs only while Dialog is set, and a timer at or below zero stops here, so that
    // the timeout calls ChangeState once per opening.
    if (!Dialog || _timer <= 0) return;
    _timer -= Engine::Time::Delta();
    if (_timer <= 0) ChangeState(nullptr);
}

} // namespace Korvalen::Brisklane
