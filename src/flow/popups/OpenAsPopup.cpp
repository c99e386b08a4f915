/*
 * Forces a state machine over to a game state or dialog that opens by itself, passing the previous
 * and current state names as enter data, and reports whether the target really took over.
 */
#include "flow/popups/OpenAsPopup.h"

#include "data/popups/MasterPopups.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"

namespace Korvalen::Brisklane {

bool OpenAsPopup(BaseGameState& state, const std::string& previousStateName, const std::string& currentStateName) {
    BrskGameStateManager& machine = *state.GameStateManager;
    const auto data = std::make_shared<BrskMasterPopupStateEnterData>(previousStateName, currentStateName);
    if (!machine.TryForceChangeState(&state, data)) return false;
    // An accepted change may still be under way; the target is then only the next state, not yet
    // the current one.
    return &state == (StateManagerBase::Flags().StateChanging ? machine.NextState() : machine.CurrentState());
}

bool OpenAsPopup(BaseDialogState& dialog, const std::string& previousStateName, const std::string& currentStateName) {
    BrskDialogStateManager& machine = *dialog.DialogStateManager;
    const auto data = std::make_shared<BrskMasterPopupStateEnterData>(previousStateName, currentStateName);
    return machine.TryForceChangeState(&dialog, data) && machine.CurrentState() == &dialog;
}

} // namespace Korvalen::Brisklane
